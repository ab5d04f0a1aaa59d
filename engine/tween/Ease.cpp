/*
 * Maps a clamped progress value to an eased one through closed-form curves, and converts between
 * eases and their text names. EaseValue first replaces unusable parameters, so the helper
 * functions it dispatches to can rely on t in [0, 1], an amplitude of at least 1 and a positive
 * period. The in-out forms run two scaled halves that meet at 0.5. Nothing is stored between
 * calls. Both name functions use one table indexed by the enumerator's value.
 */
#include "engine/tween/Ease.h"

#include <cctype>
#include <cmath>

#include "engine/core/math/Mathf.h"

namespace engine {
namespace {

constexpr float kPi = Mathf::PI;

// Four parabolas of equal curvature joined end to end; each branch moves t to the centre of its
// own arc and then lifts it. For t = 0.5 the second arc applies: t becomes about -0.0455, and
// 7.5625 * t * t + 0.75 gives 0.765625. The in and in-out bounces are mirrored from this function.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float PowIn(float t, int power) {
  float r = 1.0f;
  for (int i = 0; i < power; ++i) r *= t;
  return r;
}
float PowOut(float t, int power) { return 1.0f - PowIn(1.0f - t, power); }
// The second half is the first turned about (0.5, 0.5), so both give 0.5 at the middle. With power
// 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float PowInOut(float t, int power) {
  if (t < 0.5f) return PowIn(2.0f * t, power) * 0.5f;
  return 1.0f - PowIn(2.0f - 2.0f * t, power) * 0.5f;
}

// Elastic with the amplitude a >= 1 and period p: the phase shift keeps the curve through (0, 0)
// and (1, 1).
float InElastic(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  // asin needs 1 / a to be at most 1, which is why EaseValue raises smaller amplitudes to 1. With
  // a = 1 the shift is a quarter period: p = 0.3 gives s = 0.075.
  const float s = p / (2.0f * kPi) * std::asin(1.0f / a);
  return -(a * std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - s) * 2.0f * kPi / p));
}
float OutElastic(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float s = p / (2.0f * kPi) * std::asin(1.0f / a);
  return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / p) + 1.0f;
}
float InOutElastic(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float s = p / (2.0f * kPi) * std::asin(1.0f / a);
  const float u = 2.0f * t - 1.0f;
  if (u < 0.0f) return -0.5f * a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * 2.0f * kPi / p);
  return 0.5f * a * std::pow(2.0f, -10.0f * u) * std::sin((u - s) * 2.0f * kPi / p) + 1.0f;
}

// The order must match the enumerators of Ease, because EaseName indexes by enumerator value and
// ParseEase casts the index back. A new ease needs its name at the same position.
constexpr std::string_view kNames[kEaseCount] = {
    "Linear",    "InSine",     "OutSine",      "InOutSine",  "InQuad",    "OutQuad",     "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",  "InOutQuart",  "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",      "OutCirc",
    "InOutCirc", "InBack",     "OutBack",      "InOutBack",  "InElastic", "OutElastic",  "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float amplitude, float period) {
  if (std::isnan(t)) return 0.0f;
  t = Mathf::Clamp01(t);
  // The comparison is negated so that NaN, which fails every ordered comparison, also takes the
  // default. The isfinite test is there for positive infinity.
  if (!(overshoot >= 0.0f) || !std::isfinite(overshoot)) overshoot = kDefaultBackOvershoot;
  if (!(amplitude >= 1.0f) || !std::isfinite(amplitude)) amplitude = 1.0f;
  const bool validPeriod = period > 0.0f && std::isfinite(period);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    case Ease::InQuad: return PowIn(t, 2);
    case Ease::OutQuad: return PowOut(t, 2);
    case Ease::InOutQuad: return PowInOut(t, 2);
    case Ease::InCubic: return PowIn(t, 3);
    case Ease::OutCubic: return PowOut(t, 3);
    case Ease::InOutCubic: return PowInOut(t, 3);
    case Ease::InQuart: return PowIn(t, 4);
    case Ease::OutQuart: return PowOut(t, 4);
    case Ease::InOutQuart: return PowInOut(t, 4);
    case Ease::InQuint: return PowIn(t, 5);
    case Ease::OutQuint: return PowOut(t, 5);
    case Ease::InOutQuint: return PowInOut(t, 5);
    // The formula gives 2^-10, about 0.001, at t = 0, so the start is pinned to exactly 0.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(Mathf::Max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                      : (std::sqrt(Mathf::Max(0.0f, 1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t))) + 1.0f) * 0.5f;
    // The result leaves [0, 1] by design: with the default overshoot, t = 0.5 gives about -0.088.
    // Callers must accept values outside the range.
    case Ease::InBack: return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
    }
    case Ease::InOutBack: {
      const float s = overshoot * 1.525f;
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((s + 1.0f) * u - s) * 0.5f;
      }
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((s + 1.0f) * u + s) + 2.0f) * 0.5f;
    }
    case Ease::InElastic: return InElastic(t, amplitude, validPeriod ? period : 0.3f);
    case Ease::OutElastic: return OutElastic(t, amplitude, validPeriod ? period : 0.3f);
    case Ease::InOutElastic: return InOutElastic(t, amplitude, validPeriod ? period : 0.45f);
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
  }
  // Reached when ease holds a number that is no enumerator, such as one cast from an integer; it
  // then acts as Linear.
  return t;
}

std::string_view EaseName(Ease ease) {
  const int i = static_cast<int>(ease);
  return i >= 0 && i < kEaseCount ? kNames[i] : std::string_view("Linear");
}

std::optional<Ease> ParseEase(std::string_view name) {
  for (int i = 0; i < kEaseCount; ++i) {
    const std::string_view candidate = kNames[i];
    if (candidate.size() != name.size()) continue;
    bool same = true;
    // The casts to unsigned char matter: passing tolower a negative char other than EOF is
    // undefined.
    for (size_t c = 0; c < name.size() && same; ++c)
      same = std::tolower(static_cast<unsigned char>(name[c])) == std::tolower(static_cast<unsigned char>(candidate[c]));
    if (same) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace engine
