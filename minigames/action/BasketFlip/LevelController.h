#pragma once
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Transform;
}

namespace Basketball::BasketFlip {

class JumpHandler;

// One level: the first jump's apex height, the start marker and the trampolines in order. One per
// level object; only the active level's one wakes.
class LevelController : public Base::SingletonBehaviour<LevelController> {
 public:
  float _launchHeight = 2.5f;
  engine::Ref<engine::Transform> _playerPosition;
  std::vector<engine::Ref<JumpHandler>> _targets;

  float LaunchHeight() const { return _launchHeight; }
  engine::Vector3 PlayerPosition() const;
  // Removes and returns the first target; null when none is left.
  JumpHandler* GetTarget();
};

}  // namespace Basketball::BasketFlip
