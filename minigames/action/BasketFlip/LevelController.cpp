/*
 * Supplies the level's start position and hands out its trampolines, using up the list as it goes.
 */
#include "minigames/action/BasketFlip/LevelController.h"

#include "engine/core/object/Transform.h"
#include "minigames/action/BasketFlip/JumpHandler.h"

namespace Basketball::BasketFlip {

using namespace engine;

Vector3 LevelController::PlayerPosition() const {
  const Transform* marker = _playerPosition.Get();
  return marker ? marker->Position() : Vector3::Zero();
}

JumpHandler* LevelController::GetTarget() {
  // Empty references are dropped on the way: from {null, A, B} the call returns A and leaves {B}.
  while (!_targets.empty()) {
    JumpHandler* first = _targets.front().Get();
    _targets.erase(_targets.begin());
    if (first) return first;
  }
  return nullptr;
}

}  // namespace Basketball::BasketFlip
