#pragma once

#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector3.h"

namespace engine {

// Unit quaternion rotation (x, y, z imaginary, w real). Rotations follow the left-handed convention:
// a positive angle turns clockwise when looking along the axis, so AngleAxis(90, Up) * Forward == Right.
// Angles are in degrees.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  // Defaults to the identity rather than the (invalid) zero quaternion.
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Rotation by z degrees about forward, then x about right, then y about up:
  // Euler(x, y, z) == AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
  // The angles Euler would need, each in [0, 360). x is in [0, 90] or [270, 360); when x is +-90
  // (gimbal lock) z is 0 and the whole turn about the vertical goes into y.
  Vector3 EulerAngles() const;

  // Rotation by angle degrees about axis (normalised here); a zero axis gives the identity.
  static Quaternion AngleAxis(float angle, const Vector3& axis);
  // angle in [0, 360]; axis is unit length (Right for the identity).
  void ToAngleAxis(float& angle, Vector3& axis) const;

  constexpr Quaternion operator-() const { return {-x, -y, -z, -w}; }

  // Composition: (a * b) * v == a * (b * v), so b applies first.
  friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // q v q* expanded: v + w t + u x t with u = (x, y, z) and t = 2 u x v.
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
  }
  Quaternion& operator*=(const Quaternion& o) { return *this = *this * o; }

  // Approximate: the same rotation within float noise. q and -q are the same rotation.
  friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return Mathf::Abs(Dot(a, b)) > 1.0f - 1e-6f;
  }

  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }

  // Unit length, or the identity when too short to normalise.
  Quaternion Normalized() const {
    const float m = std::sqrt(Dot(*this, *this));
    return m > 1e-6f ? Quaternion(x / m, y / m, z / m, w / m) : Identity();
  }
  void Normalize() { *this = Normalized(); }

  // Inverse rotation (conjugate divided by the squared length, so non-unit input works too).
  static constexpr Quaternion Inverse(const Quaternion& q) {
    const float sqr = Dot(q, q);
    if (sqr == 0.0f) return Identity();
    return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
  }

  // Angle in degrees between two rotations, [0, 180].
  static float Angle(const Quaternion& a, const Quaternion& b);

  // Interpolation along the shortest arc. Slerp keeps constant angular speed; Lerp normalises a
  // straight blend, which is cheaper and close for small angles. The non-Unclamped forms clamp t.
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);

  // from turned towards to by at most maxDegreesDelta, never past to.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

  // Shortest rotation taking direction from to direction to; identity if either is zero.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

  // Rotation whose Forward is forward and whose Up is as close to up as possible.
  // Zero forward gives the identity; forward parallel to up falls back to FromToRotation(Forward, forward).
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
  void SetLookRotation(const Vector3& forward, const Vector3& up = Vector3::Up()) { *this = LookRotation(forward, up); }

  // Rotation from an orthonormal basis: the images of Right, Up and Forward.
  static Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward);
};

}  // namespace engine
