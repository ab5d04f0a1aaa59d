/*
 * Creates a copy of the item's model under a parent and places it with local values, so the
 * placement is relative to that parent; a missing model or copy gives null.
 */
#include "template/items/CustomizationModel.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"

namespace PlayframeNamespace {

engine::Transform* CustomizationModel::Instantiate(engine::Transform* parent) const {
  engine::PrefabRef model = Model();
  if (!model) return nullptr;
  engine::GameObject* copy = engine::Instantiate(model, parent);
  if (!copy) return nullptr;
  engine::Transform* transform = copy->GetTransform();
  transform->SetLocalPosition(m_position);
  transform->SetLocalEulerAngles(m_rotation);
  transform->SetLocalScale(m_scale);
  return transform;
}

}  // namespace PlayframeNamespace
