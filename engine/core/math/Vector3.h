#pragma once

#include <cassert>
#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector2.h"

namespace engine {

// Left-handed, y up, z forward: Cross(Right, Up) == Forward.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr explicit Vector3(const Vector2& v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

  constexpr Vector2 XY() const { return {x, y}; }

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

  // Out-of-range indices assert in debug builds and clamp to the last component otherwise.
  constexpr float& operator[](int i) {
    assert(i >= 0 && i < 3);
    return i == 0 ? x : (i == 1 ? y : z);
  }
  constexpr float operator[](int i) const {
    assert(i >= 0 && i < 3);
    return i == 0 ? x : (i == 1 ? y : z);
  }

  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }

  // Unit vector in the same direction, or zero for vectors too short to have a direction.
  Vector3 Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Zero();
  }
  void Normalize() { *this = Normalized(); }

  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3& operator+=(const Vector3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vector3& operator-=(const Vector3& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr Vector3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }

  friend constexpr Vector3 operator+(Vector3 a, const Vector3& b) { return a += b; }
  friend constexpr Vector3 operator-(Vector3 a, const Vector3& b) { return a -= b; }
  friend constexpr Vector3 operator*(Vector3 v, float s) { return v *= s; }
  friend constexpr Vector3 operator*(float s, Vector3 v) { return v *= s; }
  friend constexpr Vector3 operator/(Vector3 v, float s) { return v /= s; }
  // Component-wise product, the same as Scale.
  friend constexpr Vector3 operator*(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  friend constexpr Vector3 operator/(const Vector3& a, const Vector3& b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }

  // Approximate: equal when closer than 1e-5, so values that went through arithmetic still compare.
  friend constexpr bool operator==(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() < 1e-10f; }

  static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }
  static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }

  static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
  static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }

  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqrDistance = delta.SqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
      return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
  }

  // Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
  static float Angle(const Vector3& from, const Vector3& to) {
    // atan2 of |cross| and dot stays accurate near 0 and 180 degrees, unlike acos of the dot.
    return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
  }
  // Angle in degrees, positive when rotating from towards to is clockwise looking along axis,
  // i.e. the angle Quaternion::AngleAxis would need.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const Vector3 cross = Cross(from, to);
    const float angle = std::atan2(cross.Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
    return Dot(axis, cross) < 0.0f ? -angle : angle;
  }

  // Some unit vector perpendicular to v (v need not be normalised; zero gives Right).
  static Vector3 AnyPerpendicular(const Vector3& v) {
    // Cross with the world axis least aligned with v, so the result is never tiny.
    const float ax = Mathf::Abs(v.x), ay = Mathf::Abs(v.y), az = Mathf::Abs(v.z);
    const Vector3 other = (ax <= ay && ax <= az) ? Right() : (ay <= az ? Up() : Forward());
    const Vector3 p = Cross(v, other).Normalized();
    return p == Zero() ? Right() : p;
  }

  static Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sqr = onNormal.SqrMagnitude();
    if (sqr < 1e-15f) return Zero();
    return onNormal * (Dot(v, onNormal) / sqr);
  }
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

  // Mirrors direction off a surface with the given unit normal.
  static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
  }

  static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqr));
  }

  // Interpolates direction along the great circle and length linearly; t is clamped.
  static Vector3 Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    if (lengthA < 1e-6f || lengthB < 1e-6f) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float angle = Angle(dirA, dirB) * Mathf::Deg2Rad;
    return TurnTowards(dirA, dirB, angle * t) * Mathf::LerpUnclamped(lengthA, lengthB, t);
  }

  // Turns current's direction towards target's by at most maxRadiansDelta (never past it) and moves its length
  // towards target's by at most maxMagnitudeDelta. Negative deltas turn away / move away.
  static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float lengthA = current.Magnitude();
    const float lengthB = target.Magnitude();
    if (lengthA < 1e-6f || lengthB < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 dirA = current / lengthA;
    const Vector3 dirB = target / lengthB;
    const float angle = Angle(dirA, dirB) * Mathf::Deg2Rad;
    const float turn = angle - Mathf::Clamp(angle - maxRadiansDelta, 0.0f, Mathf::PI);
    const float length = Mathf::MoveTowards(lengthA, lengthB, maxMagnitudeDelta);
    return TurnTowards(dirA, dirB, turn) * length;
  }

  // Makes normal unit length and tangent a unit vector perpendicular to it (in the plane of both).
  static void OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal = normal.Normalized();
    if (normal == Zero()) normal = Up();
    tangent = ProjectOnPlane(tangent, normal).Normalized();
    if (tangent == Zero()) tangent = AnyPerpendicular(normal);
  }
  // As above, then binormal becomes the unit vector perpendicular to both.
  static void OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    binormal = ProjectOnPlane(ProjectOnPlane(binormal, normal), tangent).Normalized();
    if (binormal == Zero()) binormal = Cross(normal, tangent);
  }

  // Vector form of Mathf::SmoothDamp: maxSpeed limits the length of the change.
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 clampedTarget = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;
    if (Dot(target - current, output - target) >= 0.0f) {  // reached or passed
      output = target;
      velocity = Zero();
    }
    return output;
  }
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float deltaTime) {
    return SmoothDamp(current, target, velocity, smoothTime, Mathf::Infinity, deltaTime);
  }

 private:
  // Unit from turned by radians in the plane through from and to (both unit length).
  static Vector3 TurnTowards(const Vector3& from, const Vector3& to, float radians) {
    Vector3 side = to - from * Dot(from, to);
    const float sideLength = side.Magnitude();
    if (sideLength < 1e-6f) {
      // Same direction: nothing to turn through. Opposite: every plane works, pick one.
      if (Dot(from, to) > 0.0f) return from;
      side = AnyPerpendicular(from);
    } else {
      side /= sideLength;
    }
    return from * std::cos(radians) + side * std::sin(radians);
  }
};

}  // namespace engine
