#pragma once

#include <cmath>
#include <limits>

namespace engine {

// Scalar helpers for gameplay code. Angles are in degrees unless a function says radians
// (the trigonometric wrappers take radians, like <cmath>).
namespace Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Machine epsilon of float: the gap between 1 and the next representable value.
inline constexpr float Epsilon = std::numeric_limits<float>::epsilon();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }
constexpr int Max(int a, int b) { return a > b ? a : b; }

constexpr float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

// Where value lies between a and b, clamped to [0, 1]; 0 when the range is empty.
constexpr float InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

constexpr float MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// Hermite interpolation: eases in and out, with zero slope at both ends.
constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = t * t * (3.0f - 2.0f * t);
  return from + (to - from) * t;
}

inline bool IsFinite(float f) { return std::isfinite(f); }
inline bool IsNaN(float f) { return std::isnan(f); }

inline float Sqrt(float f) { return std::sqrt(f); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Tan(float radians) { return std::tan(radians); }
inline float Asin(float f) { return std::asin(f); }
inline float Acos(float f) { return std::acos(f); }
inline float Atan(float f) { return std::atan(f); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Pow(float f, float p) { return std::pow(f, p); }
inline float Exp(float f) { return std::exp(f); }
inline float Log(float f) { return std::log(f); }
inline float Log(float f, float base) { return std::log(f) / std::log(base); }
inline float Log10(float f) { return std::log10(f); }
inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }

// Sign(0) is +1 so that callers can multiply by it without losing the value's magnitude.
constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

// Rounds half-way cases to the even neighbour, independent of the FPU rounding mode.
inline float Round(float f) {
  if (!std::isfinite(f)) return f;
  const float lower = std::floor(f);
  const float fraction = f - lower;  // exact for floats
  if (fraction > 0.5f) return lower + 1.0f;
  if (fraction < 0.5f) return lower;
  return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

// Converts to int, saturating at the int range and mapping NaN to 0: a plain cast of an
// out-of-range float is undefined behaviour.
constexpr int ToIntSaturated(float f) {
  if (!(f == f)) return 0;
  if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (f < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}

inline int RoundToInt(float f) { return ToIntSaturated(Round(f)); }
inline int FloorToInt(float f) { return ToIntSaturated(std::floor(f)); }
inline int CeilToInt(float f) { return ToIntSaturated(std::ceil(f)); }

// Wraps t into [0, length). length must be positive.
inline float Repeat(float t, float length) {
  float r = t - std::floor(t / length) * length;
  // Rounding can land exactly on length (e.g. a tiny negative t); that is the same as 0.
  if (r >= length) r = 0.0f;
  return r < 0.0f ? 0.0f : r;
}

// Goes 0 -> length -> 0 as t increases. length must be positive.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

// Shortest signed difference from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// Lerp that takes the short way round the circle; t is clamped.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

// Equal within a relative tolerance of 1e-6, or an absolute floor for values near zero.
inline bool Approximately(float a, float b) { return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f); }

// Critically damped spring towards target (a closed-form approximation of exp(-omega*dt)).
// Never passes the target; velocity is carried between calls by the caller.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float clampedTarget = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = clampedTarget + (change + temp) * decay;
  // Reaching or passing the target (or moving at all when already there) ends the motion.
  if ((output - target) * (target - current) >= 0.0f) {
    output = target;
    velocity = 0.0f;
  }
  return output;
}

inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  return SmoothDamp(current, target, velocity, smoothTime, Infinity, deltaTime);
}

}  // namespace Mathf
}  // namespace engine
