#pragma once
#include <string_view>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Animator;
}

namespace Basketball::JumpBall {

// The animation relay of each of the three characters: parameters in, clip events out.
class BasketballPlayer : public engine::Component {
 public:
  static constexpr const char* SUCCESS = "success";
  static constexpr const char* ON_CLICK = "onClick";
  static constexpr const char* OPPONENT = "opponent";
  static constexpr const char* THROW = "throw";

  engine::Ref<engine::Animator> _animator;

  void Awake() override;

  void SetAnimator();
  void SetInitialAnimationParameter(bool success);
  void SetAndPlayAnimation(std::string_view parameter, bool value);

  // Clip events.
  void ThrowBall();
  void AnimationEndTime();
  // Turns to (0, -130, 0) over 0.2 s and moves to the controller's playerJumpPosition over 0.4 s.
  void JumpForDance();
};

}  // namespace Basketball::JumpBall
