#pragma once
#include "shell/kit/InputRelayManager.h"
#include "template/core/SingletonBehaviour.h"

namespace Basketball::DropBall {

// The pointer relay: its receiver is the full-screen touch area of the scene's canvas. It runs
// before everything else in the scene, so listeners that bind when enabled find it.
class InputManager : public ::Basketball::Base::InputRelayManager<InputManager, ::SingletonBehaviour<InputManager>> {
 public:
  static constexpr int executionOrder = -100;
};

}  // namespace Basketball::DropBall
