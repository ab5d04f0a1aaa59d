/*
 * Looks the ball up again on each call, replacing whatever Contain held, even with none.
 */
#include "minigames/puzzle/SortIt/BallPlaceHolder.h"

#include "engine/core/object/GameObject.h"

namespace Basketball::SortIt {

void BallPlaceHolder::Refresh() { Contain = engine::Ref<BallInfo>(GetGameObject()->GetComponentInChildren<BallInfo>()); }

}  // namespace Basketball::SortIt
