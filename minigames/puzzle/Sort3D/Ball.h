#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/tween/Tween.h"

namespace Basketball::BasketballSort3D {

enum class BallColor { Yellow = 0, Orange = 1, Blue = 2, Pink = 3, Green = 4, Red = 5, Purple = 6 };

// A ball and its two-leg move: across to above a tube's mouth, then down into its slot.
class Ball : public engine::Component {
 public:
  BallColor color = BallColor::Red;

  // Taps are refused during the first leg and taken again at its end; the zero vector means no
  // second leg. A running move is killed first, so a ball lifted mid-descent is not carried back.
  void Move(const engine::Vector3& position, const engine::Vector3& secondPosition, float duration, float secondDuration);

  bool IsMoving() const { return leg_.IsActive(); }

 private:
  void FirstLegDone();

  engine::Tween leg_;
  engine::Vector3 second_;
  float secondDuration_ = 0;
};

}  // namespace Basketball::BasketballSort3D
