/*
 * Ties each value type that a tween can carry to a TweenValueKind and to a pair of conversions to
 * and from Vector4, so that a record can store one form of getter and setter for them all. Pack
 * and Unpack of a type must agree on the order of components. The general template is declared
 * without a body, so a type with no specialization is turned away at compile time.
 */
#pragma once

#include <type_traits>

#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

// The value types a tween can carry, and how each packs into a Vector4.
template <class T>
struct TweenValueTraits;

// Components that a type does not need are packed as 0 and ignored by Unpack, so a round trip
// gives the value back unchanged.
template <>
struct TweenValueTraits<float> {
  static constexpr TweenValueKind kind = TweenValueKind::Float;
  static Vector4 Pack(float v) { return {v, 0, 0, 0}; }
  static float Unpack(const Vector4& v) { return v.x; }
};
template <>
struct TweenValueTraits<Vector2> {
  static constexpr TweenValueKind kind = TweenValueKind::Vector2;
  static Vector4 Pack(const Vector2& v) { return {v.x, v.y, 0, 0}; }
  static Vector2 Unpack(const Vector4& v) { return {v.x, v.y}; }
};
template <>
struct TweenValueTraits<Vector3> {
  static constexpr TweenValueKind kind = TweenValueKind::Vector3;
  static Vector4 Pack(const Vector3& v) { return {v.x, v.y, v.z, 0}; }
  static Vector3 Unpack(const Vector4& v) { return {v.x, v.y, v.z}; }
};
template <>
struct TweenValueTraits<Vector4> {
  static constexpr TweenValueKind kind = TweenValueKind::Vector4;
  static Vector4 Pack(const Vector4& v) { return v; }
  static Vector4 Unpack(const Vector4& v) { return v; }
};
template <>
struct TweenValueTraits<Color> {
  static constexpr TweenValueKind kind = TweenValueKind::Color;
  static Vector4 Pack(const Color& c) { return {c.r, c.g, c.b, c.a}; }
  static Color Unpack(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
};
template <>
struct TweenValueTraits<Quaternion> {
  static constexpr TweenValueKind kind = TweenValueKind::Quaternion;
  static Vector4 Pack(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
  static Quaternion Unpack(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
};

// Naming kind in the undefined general template makes the requirement false instead of a hard
// error, so To with an int property is rejected at the call.
template <class T>
concept TweenValue = requires { TweenValueTraits<T>::kind; };

}  // namespace engine
