#pragma once
#include "shell/kit/InputRelayManager.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::JumpBall {

// The tip-off's pointer relay: its receiver is the full-screen touch area of the scene's canvas.
class InputManager : public Base::InputRelayManager<InputManager, Basketball::JumpBall::SingletonBehaviour<InputManager>> {};

}  // namespace Basketball::JumpBall
