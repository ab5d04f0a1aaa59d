#include <gtest/gtest.h>

#include "shell/flow/testing/StubLevels.h"
#include "shell/kit/testing/MinigameGame.h"

namespace Basketball::Base::testing {
namespace {

// The boot every mini-game's tests stand on: the order holds only the game, its level counter and
// the listed preferences are written before the first scene, and the booted scene is the level's.
TEST(MinigameGame, BootsTheGamesLevelThroughTheFlow) {
  MinigameGameOptions options;
  options.type = Brisko::GameType::Wheel;
  options.activeLevel = 3;
  options.prefs = {{"WheelTutorial", 1}};
  options.addScenes = [](engine::Content& content) { shell::testing::AddStubLevels(content); };
  MinigameGame game(options);
  const auto& plays = shell::testing::StubLevelRecord::Current().plays;
  ASSERT_FALSE(plays.empty());
  EXPECT_EQ(plays.front().scene, game.SceneName());
  EXPECT_EQ(plays.front().level, 3);
  EXPECT_EQ(engine::Prefs::GetInt("WheelTutorial", 0), 1);
  EXPECT_FALSE(engine::Prefs::HasKey("Mod15Tutorial"));
  EXPECT_GE(game.Balance(), 0);
}

}  // namespace
}  // namespace Basketball::Base::testing
