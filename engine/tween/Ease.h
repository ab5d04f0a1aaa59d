#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The standard easing functions. OutQuad is the default of every tween.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;
// Overshoot of the back eases.
inline constexpr float kDefaultBackOvershoot = 1.70158f;

// Eased progress for t in [0, 1] (t is clamped; NaN reads 0). Back eases use `overshoot` (default
// when NaN or negative); elastic eases use `amplitude` (at least 1) and `period` (0 or less: 0.3,
// 0.45 for in-out).
float EaseValue(Ease ease, float t, float overshoot = kDefaultBackOvershoot, float amplitude = 1.0f, float period = 0.0f);

// "OutQuad" and so on; the names are those of the enumerators.
std::string_view EaseName(Ease ease);
// Case-insensitive; nullopt for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
