#pragma once
#include "engine/core/object/Ref.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class GameObject;
}

namespace Basketball::BasketballSort3D {

// The record of one level, on that level's own object: only the activated level's record wakes
// and becomes Instance.
class Level : public SingletonBehaviour<Level> {
 public:
  engine::Ref<engine::GameObject> level;
  int goal = 1;
  bool isItTutorialLevel = false;
};

}  // namespace Basketball::BasketballSort3D
