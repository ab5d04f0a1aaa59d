#pragma once
#include <functional>
#include <optional>

#include "engine/core/math/Vector3.h"
#include "minigames/aimed/ThreePointContest/MTouchType.h"
#include "shell/kit/LaunchVelocity.h"

namespace Basketball::ThreePointContest {

// The ladder's fixed apex heights, in metres above the launch point.
inline constexpr float WEAKEST_HEIGHT = 2.0f;
inline constexpr float WEAK_HEIGHT = 2.3f;
inline constexpr float STRONG_HEIGHT = 4.1f;

// Swipe length at which the bar is full, and the shortest swipe that shoots, in pixels.
inline constexpr float FULL_SWIPE_PIXELS = 500.0f;
inline constexpr float MIN_SWIPE_PIXELS = 8.0f;
// Swipe mode: drags raise the bar only this long after the press; the clock stops at the cap.
inline constexpr float SWIPE_FILL_WINDOW = 0.35f;
inline constexpr float SWIPE_CLOCK_CAP = 0.5f;
// Hold mode: the bar's fill per second held.
inline constexpr float HOLD_FILL_RATE = 3.0f;

// The apex height a release picks from the bar value `v`. `referenceHeight` is the scene's
// `Height`; in hold mode v = 1 keeps `previousHeight`.
float HeightForBar(MTouchType mode, float v, float referenceHeight, float previousHeight);

// Uniform draw from [a, b]; the controller uses the world's stream, tests inject extremes.
using RangeDraw = std::function<float(float, float)>;

// The aim point of a shot: the hoop's target plus a scatter of ±radius in x and z, then moved
// short and low when `height` is below the reference or long and high when above it. Draws, in
// order: rx, rz, then the three offsets of the weak or strong move.
engine::Vector3 AimPoint(const engine::Vector3& target, float radius, float height, float referenceHeight,
                         const RangeDraw& draw);

// The plain apex launch (kit), the one formula the shot uses.
std::optional<Base::LaunchVelocity> CalculateLaunchVelocity(const engine::Vector3& start, const engine::Vector3& target,
                                                            float height, float gravity);

}  // namespace Basketball::ThreePointContest
