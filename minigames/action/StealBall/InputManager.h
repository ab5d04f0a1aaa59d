#pragma once
#include "shell/kit/InputRelayManager.h"
#include "template/core/SingletonBehaviour.h"

namespace Basketball::StealBall {

// The steal's pointer relay, on the template's singleton base.
class InputManager : public Base::InputRelayManager<InputManager, ::SingletonBehaviour<InputManager>> {};

}  // namespace Basketball::StealBall
