#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/tween/BezierSpline.h"
#include "engine/tween/SplineWalker.h"

namespace Basketball::BasketFlip {

// The camera's rail: each physics step it eases towards the rail's point at NormalizedT.
class CameraBezier : public engine::SplineWalker {
 public:
  engine::Vector3 _velocity;
  engine::Ref<engine::BezierSpline> _spline;
  float Speed = 5;

  CameraBezier() { executeOnUpdate = false; }

  engine::BezierSpline* Spline() const override { return _spline.Get(); }
  bool MovingForward() const override { return true; }
  // Clamps NormalizedT into [0, 1], then smooths towards its point with time Speed × dt.
  void Execute(float deltaTime) override;
  void FixedUpdate() override;
};

}  // namespace Basketball::BasketFlip
