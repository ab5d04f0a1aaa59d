#pragma once

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/tween/BezierSpline.h"

namespace engine {

// What a walker does at the end of its spline.
enum class WalkerTravel { Once, Loop, PingPong };

// Moves its object along a spline at `speed` world units per second. Game walkers override
// Execute to move their own way; the base calls Execute from Update while `executeOnUpdate`.
class SplineWalker : public Component {
 public:
  Ref<BezierSpline> spline;
  float speed = 5.0f;
  WalkerTravel travel = WalkerTravel::Loop;
  bool lookForward = false;  // turn the object along the tangent
  bool executeOnUpdate = true;

  virtual BezierSpline* Spline() const { return spline.Get(); }
  virtual bool MovingForward() const { return movingForward_; }
  float NormalizedT() const { return normalizedT_; }
  // Clamped to [0, 1]; NaN reads 0.
  void SetNormalizedT(float t);
  bool ReachedEnd() const { return reachedEnd_; }

  // Advances by speed * deltaTime along the arc length and places the object.
  virtual void Execute(float deltaTime);
  // Places the object at the current NormalizedT without moving along.
  void Place();

  void Update() override;

 protected:
  float normalizedT_ = 0.0f;
  bool movingForward_ = true;
  bool reachedEnd_ = false;
};

}  // namespace engine
