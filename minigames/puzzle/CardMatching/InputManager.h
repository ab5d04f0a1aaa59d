#pragma once
#include "shell/kit/InputRelayManager.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::CardMatching {

// CardMatching's pointer relay; it runs first so that the card controller's enable finds it.
class InputManager : public Base::InputRelayManager<InputManager, SingletonBehaviour<InputManager>> {
 public:
  static constexpr int executionOrder = -100;
};

}  // namespace Basketball::CardMatching
