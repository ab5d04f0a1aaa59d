#pragma once
#include "shell/kit/InputRelayManager.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::Mod16 {

// Mod16's pointer relay: its receiver is the full-screen touch area of the scene's canvas.
class InputManager : public Base::InputRelayManager<InputManager, SingletonBehaviour<InputManager>> {};

}  // namespace Basketball::Mod16
