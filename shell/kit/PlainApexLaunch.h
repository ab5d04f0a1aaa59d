#pragma once
#include <optional>

#include "engine/core/math/Vector3.h"
#include "shell/kit/LaunchVelocity.h"

namespace Basketball::Base {

// The flight shared by both launch rules: from the start through an apex `height` above it to a point
// `dy` above the start and `horizontal` away, under the vertical gravity `gravity`:
//   t = √(−2h/g) + √(2(dy − h)/g),  v = horizontal / t + (0, √(−2gh), 0).
// None unless g < 0, both radicands are ≥ 0, t > 0 and v is finite. 32-bit floats, in this order.
std::optional<LaunchVelocity> ApexFlight(const engine::Vector3& horizontal, float dy, float height, float gravity);

// The plain apex launch that the aimed mini-games share: a throw from `start` through an apex
// `height` above it, landing on `target` under the vertical gravity `gravity` (negative):
//   t = √(−2h/g) + √(2(Δy − h)/g),  v = (horizontal offset) / t + (0, −sign(g)·√(−2gh), 0).
// A target above the apex (Δy > h, a layout fault) clamps the second radicand to 0 and logs an
// error, so the arc stays finite. A result that is not finite (g ≥ 0, a zero or negative height,
// zero flight time) is logged and reported as none: the caller leaves its body untouched.
// 32-bit floats throughout.
//   if (auto launch = PlainApexLaunch(body->Position(), target, 1.5f, -9.81f)) body->SetVelocity(launch->velocity);
std::optional<LaunchVelocity> PlainApexLaunch(const engine::Vector3& start, const engine::Vector3& target, float height,
                                              float gravity);

}  // namespace Basketball::Base
