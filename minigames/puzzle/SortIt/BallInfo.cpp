/*
 * Stores the object of the ball's parent at the moment of the call, or null for a ball without
 * one.
 */
#include "minigames/puzzle/SortIt/BallInfo.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"

namespace Basketball::SortIt {

void BallInfo::SetCurrentParentName() {
  engine::Transform* parent = GetTransform()->Parent();
  currentParent = engine::Ref<engine::GameObject>(parent ? parent->GetGameObject() : nullptr);
}

}  // namespace Basketball::SortIt
