#pragma once
#include "shell/kit/InputRelayManager.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::Match3D {

template <class T>
using SingletonBehaviour = Basketball::Base::SingletonBehaviour<T>;

// Match3D's pointer relay; it runs first so that the item controller's enable finds it.
class InputManager : public Base::InputRelayManager<InputManager, SingletonBehaviour<InputManager>> {
 public:
  static constexpr int executionOrder = -100;
};

}  // namespace Basketball::Match3D
