// The whole shell headless: the real template and shell, the JSON remote stand-in on a test data
// folder, the recording SDK, stub levels for the order (two left out of the build) and the shop
// stand-in, whose close button the test presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/storage/FileSystem.h"
#include "engine/testing/Fixtures.h"
#include "engine/testing/UiDriver.h"
#include "shell/bootstrap/Bootstrap.h"
#include "shell/flow/testing/ShellGame.h"
#include "shell/registry/Minigames.h"
#include "template/shop/ShopModule.h"

namespace {

using Brisko::GameType;
using shell::LevelStatus;
using shell::testing::SceneOf;
using shell::testing::ShellGame;
using shell::testing::ShellGameOptions;

// Two mini-games of the order out of the build (ThreePointContest stays).
const std::set<std::string> kMissing = {SceneOf(GameType::Mod20), SceneOf(GameType::Mod18)};

struct Visit {
  std::string scene;
  int level = 0;
  std::string label;
  int selectedTab = -1;  // shop visits only
  int completedBefore = 0;
};

ShellGameOptions Options(const std::string& dataDir) {
  ShellGameOptions options;
  options.missingScenes = kMissing;
  options.dataDir = dataDir;
  options.remote = nullptr;  // the JSON stand-in on the data folder
  return options;
}

// Plays until `levels` more levels are completed and the next one has loaded; records every scene
// visited after the current one.
std::vector<Visit> Walk(ShellGame& shell, int levels, bool tapNext) {
  engine::testing::UiDriver driver(shell.game);
  std::vector<Visit> visits;
  const int target = GameMaster::CompletedLevelCount() + levels;
  std::string current = shell.ActiveScene();
  for (;;) {
    if (!shell.StepUntilSceneChanges(current)) {
      ADD_FAILURE() << "stuck in " << current << " after " << visits.size() << " visits";
      break;
    }
    current = shell.ActiveScene();
    Visit visit{current, GameMaster::GetActiveLevel(), shell.UI().CurrentLevelLabel(), -1,
                GameMaster::CompletedLevelCount()};
    if (current == GameMaster::SHOP_SCENE_NAME) {
      visit.selectedTab = Playframe::Shop()->selectedTab;
      visits.push_back(visit);
      shell.game.Step(2);
      EXPECT_TRUE(driver.Tap("ShopCloseButton"));
      continue;
    }
    visits.push_back(visit);
    if (GameMaster::CompletedLevelCount() >= target) break;
    if (tapNext) {
      EXPECT_TRUE(shell.game.StepUntil([&] { return driver.IsVisible("NextLevelButton"); }, 120));
      EXPECT_TRUE(driver.Tap("NextLevelButton"));
    }
  }
  return visits;
}

// The order as played: the default order without the scenes left out, round and round.
std::vector<GameType> PlayableOrder() {
  std::vector<GameType> order;
  for (GameType type : Brisko::Minigames::DefaultMinigameOrder()) {
    if (!kMissing.contains(SceneOf(type))) order.push_back(type);
  }
  return order;
}

void ExpectDefaultWalk(const std::vector<Visit>& visits) {
  const std::vector<GameType> order = PlayableOrder();
  std::vector<int> shopAfter, tabs;
  int played = 0;
  std::map<GameType, int> seen;
  for (const Visit& visit : visits) {
    if (visit.scene == GameMaster::SHOP_SCENE_NAME) {
      shopAfter.push_back(visit.completedBefore);
      tabs.push_back(visit.selectedTab);
      continue;
    }
    const GameType expected = order[played % order.size()];
    EXPECT_EQ(visit.scene, SceneOf(expected)) << "level " << played + 1;
    EXPECT_EQ(visit.completedBefore, played);
    EXPECT_EQ(visit.level, seen[expected]++ % Brisko::Minigames::LevelManager(expected)->LevelCount());
    EXPECT_EQ(visit.label, GameMaster::IsBonusLevel(expected) ? "BONUS LEVEL" : "LEVEL " + std::to_string(played + 1));
    ++played;
  }
  EXPECT_EQ(played, 37) << "36 completed and the 37th started";
  EXPECT_EQ(shopAfter, (std::vector<int>{5, 10, 20, 35}));
  EXPECT_EQ(tabs, (std::vector<int>{2, 1, 5, 0}));
  // ThreePointContest's second visit plays its level index 1.
  std::vector<int> threePoint;
  for (const Visit& visit : visits) {
    if (visit.scene == SceneOf(GameType::ThreePointContest)) threePoint.push_back(visit.level);
  }
  ASSERT_GE(threePoint.size(), 2u);
  EXPECT_EQ(threePoint[1], 1);
}

void ExpectOneStartAndSuccessPerLevel(const ShellGame& shell, int levels) {
  const auto statuses = shell.sdk->LevelStatuses();
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), LevelStatus::Fail), 0);
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), LevelStatus::Success), levels);
  // One Start per level scene loaded (the 37th level has started when the walk stops).
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), LevelStatus::Start), levels + 1);
  for (const auto& event : shell.sdk->LevelEvents()) {
    EXPECT_NE(event.level, "Splash");
    EXPECT_NE(event.level, GameMaster::SHOP_SCENE_NAME);
  }
}

TEST(EndToEnd, ThirtySixLevelsFromAFreshInstallAutoContinue) {
  engine::testing::TempDir temp("shell-e2e");
  ShellGame shell(Options(temp.Path()));
  ASSERT_TRUE(shell.Boot());
  EXPECT_EQ(shell.ActiveScene(), "Splash");
  const auto visits = Walk(shell, 36, false);
  ExpectDefaultWalk(visits);
  ExpectOneStartAndSuccessPerLevel(shell, 36);
  EXPECT_EQ(shell.sdk->CountOf("Init"), 1);
  EXPECT_TRUE(shell.game.Log().Contains(engine::LogLevel::Error,
                                        "Scene " + SceneOf(GameType::Mod20) + " isn't added to Build Settings"));
}

TEST(EndToEnd, ThirtySixLevelsWithTheTextVariantAndTappedNext) {
  engine::testing::TempDir temp("shell-e2e-text");
  ASSERT_TRUE(engine::FileSystem::WriteTextAtomic(temp.Join("remote_config.json"), R"({"level_completedAnim": "0"})"));
  ShellGame shell(Options(temp.Path()));
  ASSERT_TRUE(shell.Boot());
  // The file is read on a worker thread: give it real time, frame by frame, inside the splash.
  auto fetched = [] {
    engine::GameObject* splash = engine::GameObject::Find("Bootstrap");
    return splash && splash->GetComponent<PlayframeNamespace::Bootstrap>()->_isReady;
  };
  for (int frame = 0; frame < 150 && !fetched(); ++frame) {
    shell.game.Step(1);
    if (!fetched()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(fetched());
  const auto visits = Walk(shell, 36, true);
  EXPECT_EQ(shell.UI().LevelCompleteAnimation(), PlayframeNamespace::UIModule::LevelCompleteAnim::LevelCompleteText);
  ExpectDefaultWalk(visits);
  ExpectOneStartAndSuccessPerLevel(shell, 36);
}

TEST(EndToEnd, RelaunchAfterTwelveLevelsResumesAtTheThirteenth) {
  auto current = [](ShellGame& shell) {
    return Visit{shell.ActiveScene(), GameMaster::GetActiveLevel(), shell.UI().CurrentLevelLabel(), -1,
                 GameMaster::GameTypeIndex()};
  };
  engine::testing::TempDir straight("shell-e2e-straight");
  Visit expected;
  {
    ShellGame shell(Options(straight.Path()));
    ASSERT_TRUE(shell.Boot());
    Walk(shell, 12, false);
    expected = current(shell);
  }
  engine::testing::TempDir relaunched("shell-e2e-relaunch");
  {
    ShellGame shell(Options(relaunched.Path()));
    ASSERT_TRUE(shell.Boot());
    Walk(shell, 12, false);
    shell.game.Quit();
  }
  ShellGame shell(Options(relaunched.Path()));
  ASSERT_TRUE(shell.Boot());
  EXPECT_EQ(shell.ActiveScene(), "Splash");
  ASSERT_TRUE(shell.StepUntilSceneChanges("Splash"));
  const Visit resumed = current(shell);
  EXPECT_EQ(resumed.scene, expected.scene);
  EXPECT_EQ(resumed.level, expected.level);
  EXPECT_EQ(resumed.label, expected.label);
  EXPECT_EQ(resumed.completedBefore, expected.completedBefore) << "order position";
  EXPECT_EQ(GameMaster::CompletedLevelCount(), 12);
}

}  // namespace
