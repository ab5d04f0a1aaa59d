#pragma once
#include "engine/core/object/Ref.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class GameObject;
}

namespace Basketball::ThreePointContest {

// Shows the bar of the touch mode: activating it makes it the power-bar instance.
class GUIManager : public ::SingletonBehaviour<GUIManager> {
 public:
  engine::Ref<engine::GameObject> SwipePowerBar;
  engine::Ref<engine::GameObject> HoldAndReleasePowerBar;

  void Start() override;
};

}  // namespace Basketball::ThreePointContest
