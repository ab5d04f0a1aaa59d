// The Wheel played headless through the test driver: taps timed from the slider clips.
#include "minigames/aimed/Wheel/wheel_test_support.h"

namespace {

using namespace wheel_test;

// The level preference counts from 0 while LevelNo counts from 1, hence the level + 1 below. Both
// progress counters are read before the first throw, because the test checks how much they grow.
TEST(WheelPlay, EveryLevelIsWinnable) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    WheelGame wheel(AtLevel(level));
    ASSERT_EQ(LevelManager::Instance()->LevelNo, level + 1);
    const int64_t start = wheel.Balance();
    const int counter = Prefs::GetInt("WheelLevelManager");
    const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
    for (int k = 0; k < 6; ++k) ASSERT_TRUE(wheel.ThrowAndScore()) << "basket " << k;
    EXPECT_TRUE(wheel.Manager().LevelFinished);
    // Each of the six baskets pays one coin, so a balance that grew by 13 leaves a bonus of 7. The
    // bonus is already in the balance here, before the completed menu is shown.
    const int64_t bonus = wheel.Balance() - start - 6;
    EXPECT_GE(bonus, 5);
    EXPECT_LE(bonus, 10);
    ASSERT_TRUE(wheel.Game().StepUntil([&] { return wheel.Shown(UIElementType::LevelCompletedMenu); }, 200));
    wheel.Game().StepSeconds(1.0);
    Playframe::UI()->OnLevelCompletedNextClicked();
    wheel.Game().Step(3);
    EXPECT_EQ(Prefs::GetInt("WheelLevelManager"), counter + 1);
    EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
  }
}

}  // namespace

namespace {

using namespace wheel_test;

// Both coins must have been earned before the failure, otherwise the return to the starting
// balance would prove nothing.
TEST(WheelPlay, ATapIntoASliderAfterTwoBasketsLosesTheLevel) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    WheelGame wheel(AtLevel(level));
    const int64_t start = wheel.Balance();
    ASSERT_TRUE(wheel.ThrowAndScore());
    ASSERT_TRUE(wheel.ThrowAndScore());
    EXPECT_EQ(wheel.Balance(), start + 2);
    ASSERT_TRUE(wheel.WaitForBall());
    // With hit set, the wait ends when a slider is about to stand in the ball's path, the opposite
    // of the wait inside ThrowAndScore.
    ASSERT_TRUE(wheel.WaitForSafeThrow(/*hit*/ true));
    wheel.Tap();
    ASSERT_TRUE(wheel.Game().StepUntil([&] { return wheel.Manager().LevelFailed(); }, 120));
    EXPECT_EQ(wheel.Balance(), start);
    ASSERT_TRUE(wheel.Game().StepUntil([&] { return wheel.Shown(UIElementType::LevelFailedMenu); }, 60));
    EXPECT_FALSE(wheel.Shown(UIElementType::LevelCompletedMenu));
  }
}

TEST(WheelPlay, SevenHoopsClockwiseStillScoreEveryHoopDespiteTheIntegerStep) {
  WheelGameOptions options;
  options.layout.hoopCount = 7;
  options.layout.counterClockwise = false;
  WheelGame wheel(options);
  // 360 / 7 is 51 in integers, negative for clockwise. Seven such steps add up to 357 degrees, so
  // the wheel never quite completes a turn.
  EXPECT_EQ(wheel.Wheel().StepDegrees(), -51);
  const int64_t start = wheel.Balance();
  for (int k = 0; k < 7; ++k) ASSERT_TRUE(wheel.ThrowAndScore()) << "basket " << k;
  EXPECT_TRUE(wheel.Manager().LevelFinished);
  EXPECT_GE(wheel.Balance() - start, 7 + 5);
  EXPECT_TRUE(wheel.Game().StepUntil([&] { return wheel.Shown(UIElementType::LevelCompletedMenu); }, 200));
}

}  // namespace
