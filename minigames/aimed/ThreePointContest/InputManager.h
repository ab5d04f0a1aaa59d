#pragma once
#include "shell/kit/InputRelayManager.h"
#include "template/core/SingletonBehaviour.h"

namespace Basketball::ThreePointContest {

// The pointer relay of the mode: its receiver is the full-screen touch area of the scene's canvas.
class InputManager : public Base::InputRelayManager<InputManager, ::SingletonBehaviour<InputManager>> {};

}  // namespace Basketball::ThreePointContest
