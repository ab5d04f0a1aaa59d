#pragma once
#include "engine/core/math/Vector2.h"
#include "engine/core/object/Component.h"

namespace Basketball::RunRun {

// The horizontal swipe that passes the ball.
class PlayerController : public engine::Component {
 public:
  engine::Vector2 mouseStartPos;
  float swipeThreshold = 0;

  // The pass a swipe of dx pixels asks for from the carrier's lane: −1, 1, or 0 for none.
  static int PassDirection(int dx, int threshold, int carrierLane);

  void Start() override;
  void Update() override;

 private:
  bool pressAccepted_ = false;  // a press not over the interface since the last release
};

}  // namespace Basketball::RunRun
