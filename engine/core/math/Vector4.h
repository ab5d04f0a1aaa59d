/*
 * Four-component float vector, a plain value type that works in constant expressions wherever no
 * square root is needed. The compound assignments do the arithmetic, and the matching binary
 * operators reuse them on a copy of one operand. Magnitude, Normalized, Distance and the
 * approximate equality all rest on SqrMagnitude, so w counts there just as much as x, y and z.
 */
#pragma once

#include <cassert>
#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // Explicit, so a Vector3 never becomes a Vector4 silently. w defaults to 0; pass 1 for a point
  // that a matrix should translate.
  constexpr explicit Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}

  // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3).
  constexpr Vector3 XYZ() const { return {x, y, z}; }

  static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Out-of-range indices assert in debug builds and clamp to the last component otherwise.
  constexpr float& operator[](int i) {
    assert(i >= 0 && i < 4);
    return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
  }
  constexpr float operator[](int i) const {
    assert(i >= 0 && i < 4);
    return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
  }

  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector4 Normalized() const {
    // Only lengths above 1e-5 are divided by; anything shorter gives zero rather than a blown-up
    // or NaN result.
    const float m = Magnitude();
    return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : Zero();
  }
  void Normalize() { *this = Normalized(); }

  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4& operator+=(const Vector4& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    w += o.w;
    return *this;
  }
  constexpr Vector4& operator-=(const Vector4& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    w -= o.w;
    return *this;
  }
  constexpr Vector4& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    w *= s;
    return *this;
  }
  constexpr Vector4& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    w /= s;
    return *this;
  }

  // a is taken by value, so += changes the copy and the caller's operand stays as it was.
  friend constexpr Vector4 operator+(Vector4 a, const Vector4& b) { return a += b; }
  friend constexpr Vector4 operator-(Vector4 a, const Vector4& b) { return a -= b; }
  friend constexpr Vector4 operator*(Vector4 v, float s) { return v *= s; }
  friend constexpr Vector4 operator*(float s, Vector4 v) { return v *= s; }
  friend constexpr Vector4 operator/(Vector4 v, float s) { return v /= s; }
  // Component-wise product, the same as Scale.
  friend constexpr Vector4 operator*(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }

  // Approximate: equal when closer than 1e-5.
  friend constexpr bool operator==(const Vector4& a, const Vector4& b) { return (a - b).SqrMagnitude() < 1e-10f; }

  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }
  static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) { return a * b; }
  // t is not limited: 2 lands as far beyond b as b is from a, and negative values go back past a.
  static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }
  static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
};

}  // namespace engine
