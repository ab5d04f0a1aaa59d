#pragma once

#include <cassert>
#include <cmath>

#include "engine/core/math/Mathf.h"

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

  // Out-of-range indices assert in debug builds and clamp to the last component otherwise.
  constexpr float& operator[](int i) {
    assert(i >= 0 && i < 2);
    return i == 0 ? x : y;
  }
  constexpr float operator[](int i) const {
    assert(i >= 0 && i < 2);
    return i == 0 ? x : y;
  }

  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }

  // Unit vector in the same direction, or zero for vectors too short to have a direction.
  Vector2 Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? Vector2(x / m, y / m) : Zero();
  }
  void Normalize() { *this = Normalized(); }

  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2& operator+=(const Vector2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(const Vector2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }

  friend constexpr Vector2 operator+(Vector2 a, const Vector2& b) { return a += b; }
  friend constexpr Vector2 operator-(Vector2 a, const Vector2& b) { return a -= b; }
  friend constexpr Vector2 operator*(Vector2 v, float s) { return v *= s; }
  friend constexpr Vector2 operator*(float s, Vector2 v) { return v *= s; }
  friend constexpr Vector2 operator/(Vector2 v, float s) { return v /= s; }
  // Component-wise product, the same as Scale.
  friend constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }

  // Approximate: equal when closer than 1e-5, so values that went through arithmetic still compare.
  friend constexpr bool operator==(const Vector2& a, const Vector2& b) { return (a - b).SqrMagnitude() < 1e-10f; }

  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  // The z of the 3D cross product: positive when b is counter-clockwise from a.
  static constexpr float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }
  static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
  static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return a * b; }
  static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }

  static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
  static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }

  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float sqrDistance = delta.SqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
      return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
  }

  // Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
  static float Angle(const Vector2& from, const Vector2& to) { return Mathf::Abs(SignedAngle(from, to)); }
  // Signed angle in degrees, (-180, 180]; positive when to is counter-clockwise from from.
  static float SignedAngle(const Vector2& from, const Vector2& to) {
    // atan2 of cross and dot stays accurate near 0 and 180 degrees, unlike acos of the dot.
    return std::atan2(Cross(from, to), Dot(from, to)) * Mathf::Rad2Deg;
  }

  // v rotated 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }

  // Mirrors direction off a surface with the given unit normal.
  static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
  }

  static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqr));
  }

  // Vector form of Mathf::SmoothDamp: maxSpeed limits the length of the change.
  static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector2 clampedTarget = current - change;
    const Vector2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector2 output = clampedTarget + (change + temp) * decay;
    if (Dot(target - current, output - target) >= 0.0f) {  // reached or passed
      output = target;
      velocity = Zero();
    }
    return output;
  }
  static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                            float deltaTime) {
    return SmoothDamp(current, target, velocity, smoothTime, Mathf::Infinity, deltaTime);
  }
};

}  // namespace engine
