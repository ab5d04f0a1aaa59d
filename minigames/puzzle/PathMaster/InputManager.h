#pragma once
#include "shell/kit/InputRelayManager.h"
#include "template/core/SingletonBehaviour.h"

namespace Basketball::PathMaster {

// PathMaster's pointer relay; it runs first so that the controller's enable finds it.
class InputManager : public Base::InputRelayManager<InputManager, ::SingletonBehaviour<InputManager>> {
 public:
  static constexpr int executionOrder = -100;
};

}  // namespace Basketball::PathMaster
