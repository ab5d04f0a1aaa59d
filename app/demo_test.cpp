// The demonstration in a window (SDL offscreen): the splash for about 3 s, then the first level of
// the order (a stub while the mini-games are not in the build); Next and Restart move the flow on.
// Screenshots of each step go to the test's temporary folder (kept when BRISKO_DEMO_SHOTS names one).
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/GameContent.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/device/Screen.h"
#include "engine/gfx/Frontend.h"
#include "engine/testing/Fixtures.h"
#include "engine/testing/TestGame.h"
#include "engine/testing/UiDriver.h"
#include "shell/flow/GameMaster.h"
#include "shell/flow/testing/StubLevels.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace {

TEST(Demonstration, SplashThenTheFirstLevelNextAndRestartMoveOn) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  auto frontend = engine::Frontend::Open(engine::WindowOptions{540, 960, "demo", false}, error);
  if (!frontend) GTEST_SKIP() << error;
  engine::testing::TempDir temp("brisko-demo");
  const char* keep = std::getenv("BRISKO_DEMO_SHOTS");
  const std::string shots = keep ? keep : temp.Path();

  engine::Content content = brisko::BuildGameContent();
  shell::testing::AddStubLevels(content);  // only where no real scene is registered
  engine::testing::TestGame::Options options;
  options.screenWidth = 540;
  options.screenHeight = 960;
  engine::testing::TestGame game(std::move(content), options);
  shell::testing::StubLevelRecord::Current().showCompletedOnFirstFrame = false;
  engine::Screen::SetResolution(540, 960);
  ASSERT_TRUE(game.Boot());
  auto frame = [&] {
    frontend->PollEvents(game.GetWorld());
    game.Step(1);
    frontend->Draw(game.GetWorld());
  };
  auto scene = [] { return engine::SceneManager::GetActiveScene().Name(); };
  auto until = [&](const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) frame();
    return done();
  };
  auto settled = [&] { return !Playframe::UI()->IsLevelTransitionInProgress(); };

  EXPECT_EQ(scene(), "Splash");
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_TRUE(frontend->SaveScreenshot(shots + "/1-splash.png"));
  // About 3 s of splash (the desktop stand-in has no file: the fetch completes at once).
  int splashFrames = 60;
  while (scene() == "Splash" && splashFrames < 600) {
    frame();
    ++splashFrames;
  }
  EXPECT_GE(splashFrames, 180);
  EXPECT_LE(splashFrames, 230);
  const std::string first = shell::testing::SceneOf(Brisko::Minigames::DefaultMinigameOrder().front());
  EXPECT_EQ(scene(), first);
  ASSERT_TRUE(until(settled, 120));
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_TRUE(frontend->SaveScreenshot(shots + "/2-first-level.png"));

  // Next: the level-completed panel's button moves on to the second mini-game.
  engine::testing::UiDriver driver(game);
  // The text variant waits for the button (and continues by itself after 1 s).
  Playframe::UI()->SetLevelCompleteAnimation(PlayframeNamespace::UIModule::LevelCompleteAnim::LevelCompleteText);
  Playframe::UI()->Show(UIElementType::LevelCompletedMenu);
  ASSERT_TRUE(until([&] { return driver.IsVisible("NextLevelButton"); }, 120));
  for (int i = 0; i < 20; ++i) frame();  // the panel's own animation; the text variant waits 1 s
  EXPECT_TRUE(frontend->SaveScreenshot(shots + "/3-level-completed.png"));
  EXPECT_TRUE(driver.Tap("NextLevelButton"));
  ASSERT_TRUE(until([&] { return scene() != first && settled(); }, 300));
  const std::string second = shell::testing::SceneOf(Brisko::Minigames::DefaultMinigameOrder()[1]);
  EXPECT_EQ(scene(), second);
  EXPECT_EQ(GameMaster::CompletedLevelCount(), 1);
  EXPECT_EQ(Playframe::UI()->CurrentLevelLabel(), "LEVEL 2");

  // Restart: the failed panel's restart reloads the same level.
  Playframe::UI()->Show(UIElementType::LevelFailedMenu);
  ASSERT_TRUE(until([&] { return driver.IsVisible("LevelFailedRestartButton"); }, 120));
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_TRUE(frontend->SaveScreenshot(shots + "/4-level-failed.png"));
  const uint64_t fades = Playframe::UI()->LevelTransitionCount();
  EXPECT_TRUE(driver.Tap("LevelFailedRestartButton"));
  ASSERT_TRUE(until([&] { return Playframe::UI()->LevelTransitionCount() > fades && settled(); }, 300));
  EXPECT_EQ(scene(), second);
  EXPECT_EQ(GameMaster::CompletedLevelCount(), 1);
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_TRUE(frontend->SaveScreenshot(shots + "/5-restarted.png"));
}

}  // namespace
