#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "minigames/puzzle/PathMaster/ColorEnum.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Basketball::PathMaster {

class Ball;

// A hoop target: its colour, the point runners aim at and strokes snap to, its ball and its hoop's
// animator.
class Target : public engine::Component {
 public:
  static constexpr const char* PLAY_TRIGGER = "Play";

  ColorEnum color = ColorEnum::BLUE;
  engine::Ref<engine::Transform> targetObj;
  engine::Ref<Ball> ball;
  engine::Ref<engine::Animator> animatedObj;

  // Each logs when its part is missing.
  void ReleaseBall();
  void ResetBall();
  void PlayTargetAnimation();
};

}  // namespace Basketball::PathMaster
