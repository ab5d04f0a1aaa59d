/*
 * Drives a kinematic body along a spline: a fixed step advances t, PointAt and RotationAt turn it
 * into a pose, and the body receives that pose. Awake has to come first, because it supplies the
 * body and the interpolator the pose code relies on; Start then hands the obstacle to the
 * controller. Saving and restoring carry only t, since position and rotation both follow from it.
 */
#include "minigames/aimed/Mod18/ObstacleMod18.h"

#include <cmath>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/aimed/Mod18/Mod18.h"

namespace Brisko::BasketballMod18 {

using namespace engine;

Vector4 ObstacleMod18::InterpolateExtraDataAsQuaternion(const Vector4& data1, const Vector4& data2, float t) {
  const Quaternion q = Quaternion::LerpUnclamped(Quaternion(data1.x, data1.y, data1.z, data1.w),
                                                 Quaternion(data2.x, data2.y, data2.z, data2.w), t);
  return {q.x, q.y, q.z, q.w};
}

void ObstacleMod18::Awake() {
  rb = GetComponent<Rigidbody>();
  extraDataLerpAsQuaternionFunction = &ObstacleMod18::InterpolateExtraDataAsQuaternion;
}

void ObstacleMod18::Start() {
  if (auto controller = Mod18::Instance()) controller->AddObstacle(this);
}

Vector3 ObstacleMod18::PointAt(float t) const { return spline->GetPoint(t); }

Quaternion ObstacleMod18::RotationAt(float t) const {
  const Vector4 e = spline->GetExtraData(t, extraDataLerpAsQuaternionFunction);
  return Quaternion(e.x, e.y, e.z, e.w);
}

void ObstacleMod18::FixedUpdate() {
  const float next = normalizedT + speed * Time::FixedDeltaTime();
  // Tested before normalizedT is written, so a bad speed cannot spoil the last good t. A usable
  // sum wraps: 0.95 plus 0.1 gives 1.05, stored as 0.05.
  if (!std::isfinite(next)) {
    Log::Error("ObstacleMod18: t is not finite (speed " + std::to_string(speed) + "); the obstacle stays");
    return;
  }
  // Wrap down by whole laps; a negative t stays (the spline reads it as its start).
  normalizedT = next >= 1.0f ? next - std::floor(next) : next;
  rb->SetPosition(PointAt(normalizedT));
  rb->SetRotation(RotationAt(normalizedT));
}

void ObstacleMod18::RestoreState() {
  normalizedT = savedNormalizedT;
  Transform* tr = GetTransform();
  // The transform is set directly too, so code that reads it right after the restore sees the
  // saved pose.
  tr->SetPositionAndRotation(PointAt(normalizedT), RotationAt(normalizedT));
  rb->SetPosition(tr->Position());
  rb->SetRotation(tr->Rotation());
}

}  // namespace Brisko::BasketballMod18
