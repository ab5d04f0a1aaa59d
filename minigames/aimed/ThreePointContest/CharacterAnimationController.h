#pragma once
#include <cstdint>

#include "engine/core/event/Event.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Animator;
}

namespace Basketball::ThreePointContest {

// The character's animator triggers and the key frames its clips call by name.
class CharacterAnimationController : public engine::Component {
 public:
  static constexpr const char* SHOOT_TRIGGER = "ShootIt";
  static constexpr const char* TAKE_TRIGGER = "TakeIt";

  int32_t _shootItTriggerID = 0;
  int32_t _takeItTriggerID = 0;
  engine::Ref<engine::Animator> _animator;
  engine::Event<> OnShootEventHandler;
  engine::Event<> OnTakeEventHandler;

  void Awake() override;
  // Key frame: the shot's release point (sets Player.launchIt, then raises OnShootEventHandler).
  virtual void Shooted();
  // Key frame: the ball is in the hand (raises OnTakeEventHandler).
  virtual void TookIt();
  virtual void ShootIt();
  virtual void TakeIt();
  // Key frame: shows the hand ball.
  virtual void SetFakeBallVisible();
};

}  // namespace Basketball::ThreePointContest
