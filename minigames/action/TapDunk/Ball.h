#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"

namespace Basketball::TapDunk {

// The failure ball: its animator bounces it off the rim when "play" is set.
class Ball : public engine::Component {
 public:
  static constexpr const char* PLAY = "play";

  engine::Ref<engine::Animator> animator;

  void Awake() override { TakeAnimator(); }
  // The scene's animator, else this object's own.
  engine::Animator* TakeAnimator() {
    if (!animator) animator = GetGameObject()->GetComponent<engine::Animator>();
    return animator.Get();
  }
};

}  // namespace Basketball::TapDunk
