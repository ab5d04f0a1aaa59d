/*
 * Moves an object along a spline at an even speed by stepping in arc length. Execute turns the
 * stored fraction into a distance, applies the travel mode and stores the fraction again; Place
 * then reads it to set position and, if asked, rotation. The fraction is of length, not the
 * curve's own parameter.
 */
#include "engine/tween/SplineWalker.h"

#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"

namespace engine {

void SplineWalker::SetNormalizedT(float t) {
  normalizedT_ = std::isnan(t) ? 0.0f : Mathf::Clamp01(t);
  reachedEnd_ = false;
}

void SplineWalker::Update() {
  if (executeOnUpdate) Execute(Time::DeltaTime());
}

void SplineWalker::Execute(float deltaTime) {
  BezierSpline* path = Spline();
  if (!path || !std::isfinite(deltaTime) || !std::isfinite(speed)) return;
  const float length = path->Length();
  // Returning here also keeps the division by length below away from zero.
  if (length <= 0.0f) {
    Place();
    return;
  }
  // Walk in distance so that the speed is even however the segments are spaced.
  float distance = normalizedT_ * length;
  const float step = speed * deltaTime;
  switch (travel) {
    case WalkerTravel::Once:
      distance += movingForward_ ? step : -step;
      if (distance >= length || distance <= 0.0f) reachedEnd_ = true;
      distance = Mathf::Clamp(distance, 0.0f, length);
      break;
    case WalkerTravel::Loop:
      distance = Mathf::Repeat(distance + (movingForward_ ? step : -step), length);
      break;
    case WalkerTravel::PingPong: {
      // Unfold the back-and-forth into one cycle of twice the length, so any step lands right.
      float unfolded = movingForward_ ? distance : 2.0f * length - distance;
      // On a length of 10, moving forward at 9 with a step of 3 gives 12 unfolded: the walker now
      // moves backward at distance 8.
      unfolded = Mathf::Repeat(unfolded + step, 2.0f * length);
      movingForward_ = unfolded <= length;
      distance = movingForward_ ? unfolded : 2.0f * length - unfolded;
      break;
    }
  }
  normalizedT_ = Mathf::Clamp01(distance / length);
  Place();
}

void SplineWalker::Place() {
  BezierSpline* path = Spline();
  if (!path) return;
  Transform* transform = GetTransform();
  // Converts distance to the curve parameter that GetPoint and GetTangent take.
  const float t = path->NormalizedTAtDistance(normalizedT_ * path->Length());
  transform->SetPosition(path->GetPoint(t));
  if (lookForward) {
    const Vector3 tangent = path->GetTangent(t);
    transform->SetRotation(Quaternion::LookRotation(movingForward_ ? tangent : -tangent));
  }
}

}  // namespace engine
