// The layout's levels under the real rules: the swing keeps its amplitude and touches nothing
// before the cut, and a release on each frame of one full swing finds a winning window of at least
// four frames (its centre is the layout's reference cut) and at least one losing release.
#include "minigames/action/BasketRope/basket_rope_test_support.h"

namespace {

using namespace basket_rope_test;

class BasketRopeLevel : public ::testing::TestWithParam<int> {};

TEST_P(BasketRopeLevel, TheSwingKeepsItsAmplitudeAndTouchesNothingForTwentySeconds) {
  const int level = GetParam();
  const BasketRopeLevelRow row = BasketRopeLayout{}.levels[level];
  BasketRopeGame g(AtLevel(level));
  // Contact is judged by haptic pulses. The count taken here leaves out any pulse from booting the
  // level.
  const size_t pulses = g.Haptics().size();
  float lowest = 0, highest = 0;
  for (int i = 0; i < 20 * 60; ++i) {
    g.Game().Step();
    const float a = g.SwingAngle();
    lowest = std::fmin(lowest, a), highest = std::fmax(highest, a);
  }
  const float amplitude = std::fabs(row.startAngle);
  // Both extremes must lie within 5 degrees of the start angle, so a swing that decays or gains
  // height fails.
  EXPECT_NEAR(highest, amplitude, 5);
  EXPECT_NEAR(-lowest, amplitude, 5);
  EXPECT_EQ(g.Haptics().size(), pulses) << "the ball touched something before the cut";
  EXPECT_TRUE(g.Manager().IsContinue());
}

struct Release {
  int frame;
  float angle;
  int direction;
  Outcome outcome;
};

TEST_P(BasketRopeLevel, AReleaseOnEachFrameOfOneSwingHasAWinningWindowAndALoss) {
  const int level = GetParam();
  const BasketRopeLevelRow row = BasketRopeLayout{}.levels[level];
  // The small-angle period 2π√(length / gravity) is stretched by 1.12, since wide swings take
  // longer. Length 2 and gravity 9.81 would give about 3.18 s, so 190 frames after truncation,
  // plus 2.
  const float period = 2 * 3.14159265f * std::sqrt(row.length / row.gravity.Magnitude()) * 1.12f;
  const int frames = static_cast<int>(period * 60) + 2;
  std::vector<Release> releases;
  for (int k = 0; k < frames; ++k) {
    BasketRopeGame g(AtLevel(level));
    g.HoldDown();
    g.Game().Step(13 + k);
    // Angle and direction are read before ReleaseNow steps the game, while the ball still hangs on
    // the rope. Running is a placeholder until Settle gives the outcome.
    const Release r{k, g.SwingAngle(), g.SwingDirection(), Outcome::Running};
    g.ReleaseNow();
    ASSERT_TRUE(g.Controller().IsCut()) << k;
    releases.push_back({r.frame, r.angle, r.direction, g.Settle()});
  }
  int best = 0, bestStart = -1, run = 0, losses = 0;
  std::string map;
  for (size_t i = 0; i < releases.size(); ++i) {
    const Outcome o = releases[i].outcome;
    map += o == Outcome::Won ? 'W' : o == Outcome::Lost ? '.' : '?';
    losses += o == Outcome::Lost;
    // For "..W.WWWW" the best run of 4 ends at i = 7 and starts at 7 − 4 + 1 = 4. The strict
    // comparison keeps the first of equally long windows, and a '?' breaks a run just as a loss
    // does.
    run = o == Outcome::Won ? run + 1 : 0;
    if (run > best) best = run, bestStart = static_cast<int>(i) - run + 1;
  }
  SCOPED_TRACE(map);
  EXPECT_GE(best, 4);
  EXPECT_GE(losses, 1);
  if (bestStart >= 0) {
    // An even length picks the later middle frame: start 4 and length 4 give index 6.
    const Release& centre = releases[static_cast<size_t>(bestStart + best / 2)];
    std::printf("level %d: widest window %d frames, centre %.1f deg, direction %d (stored %.1f, %d)\n%s\n", level + 1,
                best, centre.angle, centre.direction, row.cutAngle, row.cutDirection, map.c_str());
    // The stored reference cut lies inside the widest window.
    float low = 180, high = -180;
    for (int i = bestStart; i < bestStart + best; ++i) {
      low = std::fmin(low, releases[static_cast<size_t>(i)].angle);
      high = std::fmax(high, releases[static_cast<size_t>(i)].angle);
    }
    EXPECT_EQ(centre.direction, row.cutDirection);
    EXPECT_NEAR(centre.angle, row.cutAngle, 1.5f);
    EXPECT_GE(row.cutAngle, low);
    EXPECT_LE(row.cutAngle, high);
  }
}

// The range is half-open, so 0 to 4 run as Level1 to Level5. The tests index levels directly, so
// the layout must hold at least five rows.
INSTANTIATE_TEST_SUITE_P(EveryLevel, BasketRopeLevel, ::testing::Range(0, 5),
                         [](const auto& info) { return "Level" + std::to_string(info.param + 1); });

}  // namespace
