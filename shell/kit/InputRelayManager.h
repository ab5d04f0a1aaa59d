#pragma once
#include "engine/core/object/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "shell/kit/InputReceiver.h"

namespace Basketball::Base {

// The scene singleton that re-raises its receiver's pointer notifications to the mini-game's
// components. Each mini-game declares its manager in one line on the base it stands on:
//   class InputManager : public Basketball::Base::InputRelayManager<InputManager,
//                                                                    Basketball::Base::SingletonBehaviour<InputManager>> {};
//   class InputManager : public Basketball::Base::InputRelayManager<InputManager, ::SingletonBehaviour<InputManager>> {};
// Listeners reach it through Instance() and assign one callback each (the last assignment wins).
template <class Derived, class Base>
class InputRelayManager : public Base {
 public:
  engine::Ref<InputReceiver> inputReceiver;  // set in the scene

  PointerCallback OnPointerDownEvent;
  PointerCallback OnPointerUpEvent;
  PointerCallback OnDragEvent;

  // The base step first, then the receiver is bound. A duplicate that is removing itself leaves
  // the receiver to the live instance, so a stray second manager cannot silence the input.
  void Awake() override {
    Base::Awake();
    if (Base::Instance().Get() != static_cast<Derived*>(this)) return;
    BindReceiver();
  }

  void OnPointDown(engine::PointerEventData& data) { OnPointerDownEvent(data); }
  void OnPointUp(engine::PointerEventData& data) { OnPointerUpEvent(data); }
  void OnDrag(engine::PointerEventData& data) { OnDragEvent(data); }

 private:
  void BindReceiver() {
    InputReceiver* receiver = inputReceiver.Get();
    if (!receiver) return;
    auto* self = static_cast<Derived*>(this);
    // The receiver holds our handle: once this manager is gone its calls land on nothing.
    receiver->OnPointerDownEvent = PointerCallback::Bind(self, &InputRelayManager::OnPointDown);
    receiver->OnPointerUpEvent = PointerCallback::Bind(self, &InputRelayManager::OnPointUp);
    receiver->OnDragEvent = PointerCallback::Bind(self, &InputRelayManager::OnDrag);
  }
};

}  // namespace Basketball::Base
