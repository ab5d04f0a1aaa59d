// The demonstration in a window (SDL offscreen): both scenes drawn mid-play, with the court, the
// character, the rack and the bar. Screenshots go to the test's temporary folder (kept when
// BRISKO_DEMO_SHOTS names one).
#include <cstdlib>
#include <filesystem>

#include "engine/device/Screen.h"
#include "engine/gfx/Frontend.h"
#include "engine/testing/Fixtures.h"
#include "minigames/aimed/ThreePointContest/contest_test_support.h"

namespace {

using namespace contest_test;

TEST(ContestDemo, BothScenesDrawTheCourtTheCharacterTheRackAndTheBar) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  auto frontend = engine::Frontend::Open(engine::WindowOptions{540, 960, "ThreePointContest", false}, error);
  if (!frontend) GTEST_SKIP() << error;
  engine::testing::TempDir temp("tpc-demo");
  const char* keep = std::getenv("BRISKO_DEMO_SHOTS");
  const std::string shots = keep ? keep : temp.Path();
  for (bool v2 : {false, true}) {
    SCOPED_TRACE(v2 ? "V2" : "classic");
    ContestOptions options;
    options.v2 = v2;
    engine::testing::TestGame::Options driver = DriverOptions();
    driver.screenWidth = 540;
    driver.screenHeight = 960;
    engine::testing::TestGame game(ContestContent(options), driver);
    engine::Screen::SetResolution(540, 960);
    ASSERT_TRUE(game.Boot(LayoutOf(options).sceneName));
    auto frame = [&] {
      frontend->PollEvents(game.GetWorld());
      game.Step(1);
      frontend->Draw(game.GetWorld());
    };
    for (int i = 0; i < 64; ++i) frame();
    // Mid-hold: the bar is rising.
    game.Press({270, 400});
    for (int i = 0; i < 12; ++i) frame();
    ASSERT_GT(PowerBar::Instance()->GetValue(), 0.0f);
    const std::string path = shots + (v2 ? "/three-point-contest-v2.png" : "/three-point-contest.png");
    EXPECT_TRUE(frontend->SaveScreenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
    game.Release();
    frame();
  }
}

}  // namespace
