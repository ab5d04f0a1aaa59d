#pragma once
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector4.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/tween/BezierSpline.h"

namespace engine {
class Rigidbody;
}

namespace Brisko::BasketballMod18 {

// A board that travels a looped spline on a kinematic body, turned by the spline's per-point
// extra data read as quaternions. The basket prediction saves it, steps it by hand and restores it.
class ObstacleMod18 : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::BezierSpline> spline;
  float speed = 0;  // spline fraction per second
  float normalizedT = 0.25f;
  float savedNormalizedT = 0;
  // Kept here so that no step builds an interpolator.
  engine::ExtraDataInterpolator extraDataLerpAsQuaternionFunction;

  void SaveState() { savedNormalizedT = normalizedT; }
  // Back to the saved t: the transform, then the body, from the spline.
  void RestoreState();

  // The two records as quaternions (x, y, z, w), blended without clamping and normalised.
  static engine::Vector4 InterpolateExtraDataAsQuaternion(const engine::Vector4& data1, const engine::Vector4& data2, float t);

  // The pose of the spline at t: its point and its extra data as a rotation.
  engine::Vector3 PointAt(float t) const;
  engine::Quaternion RotationAt(float t) const;

  void Awake() override;
  void Start() override;
  // Advances t by speed × the fixed step, wrapping at 1, and places the body. The prediction calls
  // it directly, last registered obstacle first.
  void FixedUpdate() override;
};

}  // namespace Brisko::BasketballMod18
