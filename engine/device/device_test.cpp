/*
 * Checks the static device settings through a booted TestGame, which supplies the current world
 * that those calls read and write. Each test builds its own game, then follows one pattern: look
 * at the starting values, change them through the public calls, and confirm that a refused value
 * leaves the old one in place. Refusals are also looked up in the game's log by a piece of their
 * message, so rewording an error in the device code can fail a test here.
 */
#include <gtest/gtest.h>

#include "engine/core/app/Application.h"
#include "engine/device/Connectivity.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/device/Screen.h"
#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

TEST(Screen, HeadlessStartsAtTheReferenceSizeAndRefusesBadValues) {
  TestGame game;
  game.Boot();
  EXPECT_EQ(Screen::Width(), 1080);
  EXPECT_EQ(Screen::Height(), 1920);
  EXPECT_FLOAT_EQ(Screen::Dpi(), 0.0f);
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));

  // One negative side refuses the whole call, so the valid height of 100 must not be stored
  // either.
  Screen::SetResolution(-1, 100);
  EXPECT_EQ(Screen::Width(), 1080);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "negative size"));
  // NaN never compares equal, so the next check would fail if it had been stored.
  Screen::SetDpi(std::nanf(""));
  EXPECT_FLOAT_EQ(Screen::Dpi(), 0.0f);
  Screen::SetResolution(0, 0);  // minimised
  EXPECT_EQ(Screen::Width(), 0);
}

TEST(Screen, SafeAreaFollowsTheScreenUntilSetAndStaysOnIt) {
  TestGame game;
  game.Boot();
  Screen::SetResolution(1080, 2340);
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 2340));
  Screen::SetSafeArea(Rect(0, 100, 1080, 2140));
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 100, 1080, 2140));
  Screen::SetResolution(540, 960);
  // The area's top edge was 100 + 2140 = 2240. It is clamped to 960, which leaves a height of 860
  // above the unchanged lower edge at 100; the right edge drops from 1080 to 540.
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 100, 540, 860)) << "clipped to the smaller screen";
  Screen::ResetSafeArea();
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 540, 960));

  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  EXPECT_EQ(Screen::SleepTimeoutSeconds(), SleepTimeout::NeverSleep);
  // Negative but neither -1 nor -2, so the earlier NeverSleep has to survive.
  Screen::SetSleepTimeout(-7);
  EXPECT_EQ(Screen::SleepTimeoutSeconds(), SleepTimeout::NeverSleep);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "-7 is not a time-out"));
}

TEST(Haptics, ASwitchedOffPulseIsDroppedAndEveryKindIsRecorded) {
  TestGame game;
  game.Boot();
  // The recorder goes in before Initialize so that it is the output whose initialization is
  // counted below.
  RecordingHapticOutput& recorder = Haptics::Record();
  Haptics::Initialize();
  EXPECT_TRUE(Haptics::IsInitialized());
  EXPECT_EQ(recorder.initializeCount, 1);
  EXPECT_TRUE(Haptics::Enabled());

  Haptics::SetEnabled(false);
  EXPECT_FALSE(Haptics::Play(HapticKind::LightImpact));
  EXPECT_TRUE(recorder.pulses.empty());

  Haptics::SetEnabled(true);
  // Written out by hand: a kind added to HapticKind is not covered until it is listed here too.
  // The order matters, because the recorded pulses are compared as a sequence.
  const HapticKind kinds[] = {HapticKind::Selection,   HapticKind::Success,      HapticKind::Warning,
                              HapticKind::Failure,     HapticKind::LightImpact,  HapticKind::MediumImpact,
                              HapticKind::HeavyImpact, HapticKind::Soft};
  for (HapticKind kind : kinds) EXPECT_TRUE(Haptics::Play(kind));
  EXPECT_EQ(recorder.pulses, std::vector<HapticKind>(std::begin(kinds), std::end(kinds)));
}

TEST(Haptics, TheSwitchIsThePlayersSettingAndTheDesktopLogsPulses) {
  TestGame game;
  game.Boot();
  Haptics::SetEnabled(false);
  EXPECT_EQ(Prefs::GetInt(Haptics::enabledKey, 1), 0);
  // A later start reads the stored switch.
  game.GetWorld().Get<HapticsState>().enabled = true;
  // Memory now says on while the preferences hold 0, so a false result afterwards can only come
  // from the stored value.
  Haptics::Initialize();
  EXPECT_FALSE(Haptics::Enabled());

  Haptics::SetEnabled(true);
  // No recorder is installed in this test, so the pulse reaches the default logging output.
  Haptics::Play(HapticKind::MediumImpact);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Info, "haptic: medium"));
}

TEST(QualitySettings, LevelsApplyTheirValuesAndBadValuesAreRefused) {
  TestGame game;
  game.Boot();
  const int start = QualitySettings::Level();
  ASSERT_GE(QualitySettings::LevelCount(), 2);
  QualitySettings::SetLevel(0, true);
  EXPECT_EQ(QualitySettings::Level(), 0);
  EXPECT_TRUE(QualitySettings::ExpensiveChangesPending());
  EXPECT_EQ(QualitySettings::LevelName(0), "Very Low");
  EXPECT_EQ(QualitySettings::AntiAliasing(), 0);
  QualitySettings::SetLevel(start);
  // Taken after the return to the start level, since SetLevel(0) had replaced the distance with
  // 15. This is the value the refused calls must leave alone.
  const float distance = QualitySettings::ShadowDistance();

  struct Bad {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*apply)();
  };
  const Bad bad[] = {
      {"no level 99", [] { QualitySettings::SetLevel(99); }},
      {"SetShadowDistance", [] { QualitySettings::SetShadowDistance(-1); }},
      {"SetShadowDistance", [] { QualitySettings::SetShadowDistance(std::nanf("")); }},
      {"3 is not 0, 1, 2 or 4", [] { QualitySettings::SetShadowCascades(3); }},
      {"3 is not 0, 2, 4 or 8", [] { QualitySettings::SetAntiAliasing(3); }},
  };
  for (const Bad& b : bad) {
    // The text serves twice: it names the failing row and is the fragment expected in the error
    // log.
    SCOPED_TRACE(b.what);
    b.apply();
    EXPECT_TRUE(game.Log().Contains(LogLevel::Error, b.what));
  }
  EXPECT_EQ(QualitySettings::Level(), start);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), distance);

  // Distance, anti-aliasing and cascades are set singly here, with no level change after them that
  // would overwrite them.
  QualitySettings::SetShadowDistance(35);
  QualitySettings::SetShadowProjection(ShadowProjection::CloseFit);
  QualitySettings::SetAntiAliasing(4);
  QualitySettings::SetShadowCascades(4);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 35);
  EXPECT_EQ(QualitySettings::GetShadowProjection(), ShadowProjection::CloseFit);
  EXPECT_EQ(QualitySettings::AntiAliasing(), 4);
  EXPECT_EQ(QualitySettings::ShadowCascades(), 4);
}

TEST(Connectivity, ReadsAndSetsTheWorldsReachability) {
  TestGame game;
  game.Boot();
  const std::pair<int, Reachability> codes[] = {
      {0, Reachability::NotReachable}, {1, Reachability::ViaCarrier}, {2, Reachability::ViaLocalArea}};
  for (const auto& [code, reachability] : codes) {
    Connectivity::SetCode(code);
    EXPECT_EQ(Connectivity::Code(), code);
    EXPECT_EQ(Application::InternetReachability(), reachability);
    EXPECT_EQ(Connectivity::IsReachable(), code != 0);
  }
  Connectivity::SetCode(3);
  // The refused 3 leaves the last code set by the loop, which is 2.
  EXPECT_EQ(Connectivity::Code(), 2);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "3 is not 0, 1 or 2"));
  // The test driver's switch and Connectivity must share one state: turning reachability off there
  // shows up as code 0 here.
  game.SetReachable(false);
  EXPECT_EQ(Connectivity::Code(), 0);
}

}  // namespace
