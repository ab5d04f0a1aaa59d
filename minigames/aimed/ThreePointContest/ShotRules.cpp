/*
 * Turns a bar value into an apex height, and that height into an aim point: the reference height
 * keeps just the small scatter, while a lower or higher one adds a larger miss.
 */
#include "minigames/aimed/ThreePointContest/ShotRules.h"

#include "shell/kit/PlainApexLaunch.h"

namespace Basketball::ThreePointContest {

float HeightForBar(MTouchType mode, float v, float referenceHeight, float previousHeight) {
  if (mode == MTouchType::Swipe) {
    if (v < 0.15f) return WEAKEST_HEIGHT;
    if (v < 0.35f) return WEAK_HEIGHT;
    if (v < 0.66f) return referenceHeight;
    return STRONG_HEIGHT;
  }
  // The bands differ by mode: 0.7 is the strong shot when swiping but the reference shot when
  // holding.
  if (v < 0.35f) return WEAKEST_HEIGHT;
  if (v < 0.62f) return WEAK_HEIGHT;
  if (v < 1.0f) return referenceHeight;
  return previousHeight;
}

engine::Vector3 AimPoint(const engine::Vector3& target, float radius, float height, float referenceHeight,
                         const RangeDraw& draw) {
  const float rx = draw(-radius, radius);
  const float rz = draw(-radius, radius);
  engine::Vector3 aim = target + engine::Vector3{rx, 0, -rz};
  if (height < referenceHeight) {
    const float a = draw(-1.2f, -0.6f);
    const float b = draw(0.8f, 1.5f);
    const float c = draw(-1.2f, 1.2f);
    // The draw for a is negative, so subtracting it raises x by 0.6 to 1.2, while y drops by 0.8
    // to 1.5.
    aim = aim - engine::Vector3{a, b, c};
  }
  if (height > referenceHeight) {
    const float a = draw(0.1f, 1.2f);
    const float b = draw(0.1f, 1.2f);
    const float c = draw(0.1f, 1.2f);
    aim = aim + engine::Vector3{a, b, c};
  }
  return aim;
}

std::optional<Base::LaunchVelocity> CalculateLaunchVelocity(const engine::Vector3& start, const engine::Vector3& target,
                                                            float height, float gravity) {
  return Base::PlainApexLaunch(start, target, height, gravity);
}

}  // namespace Basketball::ThreePointContest
