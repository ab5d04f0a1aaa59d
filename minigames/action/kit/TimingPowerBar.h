#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "minigames/action/kit/Needle.h"

namespace Brisko::Action {

// The timing bar of the tip-off games, written once. Each game declares its bar in one line on the
// singleton base it stands on and says what the window's opening does:
//   class PowerBar : public Brisko::Action::TimingPowerBar<PowerBar, SingletonBehaviour<PowerBar>> {
//    public: void OnWindowOpened();
//   };
// It sits on the object of the bar's animator (NeedleBar's root with animatorOnRoot), whose clip
// event "CanPlay" calls Derived::OnWindowOpened.
template <class Derived, class Base>
class TimingPowerBar : public Base {
 public:
  static constexpr const char* CAN_PLAY_EVENT = "CanPlay";

  engine::Ref<engine::Transform> indicator;  // the needle's pivot, whose local z the swing writes
  engine::Ref<engine::Animator> _animator;

  void Awake() override {
    Base::Awake();
    this->RegisterMethod(CAN_PLAY_EVENT, std::function<void()>([this] { static_cast<Derived*>(this)->OnWindowOpened(); }));
  }

  // The needle rests until PlayAnimations; a play asked for before this start is kept.
  void Start() override {
    TakeAnimator();
    if (!indicator) engine::Log::Error(std::string(this->GetGameObject()->Name()) + ": the timing bar has no indicator");
    if (!playRequested_) StopAnimations();
  }

  void PlayAnimations() {
    playRequested_ = true;
    if (engine::Animator* animator = TakeAnimator()) animator->SetEnabled(true);
  }
  void StopAnimations() {
    if (engine::Animator* animator = TakeAnimator()) animator->SetEnabled(false);
  }
  void HidePowerBar() { this->GetGameObject()->SetActive(false); }

  // Stops the needle, then gives its deviation from upright in [0, 180]; 180 without a needle.
  float GetIndicatorRotationZ() {
    StopAnimations();
    engine::Transform* needle = indicator.Get();
    return needle ? NeedleDeviation(needle->LocalEulerAngles().z) : 180.0f;
  }

 private:
  engine::Animator* TakeAnimator() {
    if (!_animator) _animator = this->GetGameObject()->template GetComponent<engine::Animator>();
    return _animator.Get();
  }

  bool playRequested_ = false;
};

}  // namespace Brisko::Action
