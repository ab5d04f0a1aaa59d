/*
 * Eases the camera along its rail once per physics step, and leaves it in place when no spline is
 * set.
 */
#include "minigames/action/BasketFlip/CameraBezier.h"

#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"

namespace Basketball::BasketFlip {

using namespace engine;

void CameraBezier::Execute(float deltaTime) {
  SetNormalizedT(normalizedT_);
  const BezierSpline* rail = Spline();
  if (!rail) return;
  Transform* t = GetTransform();
  // _velocity carries over between steps; Speed 5 with a 0.02 s step smooths over 0.1 s.
  t->SetPosition(Vector3::SmoothDamp(t->Position(), rail->GetPoint(normalizedT_), _velocity, Speed * deltaTime, deltaTime));
}

void CameraBezier::FixedUpdate() { Execute(Time::FixedDeltaTime()); }

}  // namespace Basketball::BasketFlip
