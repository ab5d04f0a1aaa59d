/*
 * Plays the shell's level flow headless, with stub scenes and a recording SDK, and checks the
 * state left behind. A test builds a ShellGame, boots a scene, then calls GameMaster or presses a
 * panel's button and steps frames until the load and its fade are over. Stored progress that
 * steers the boot is written between construction and Boot. CoinsTable carries one balance through
 * all its steps, so the order of its blocks matters.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/core/scene/SceneManager.h"
#include "engine/core/storage/Prefs.h"
#include "engine/testing/UiDriver.h"
#include "shell/flow/GameMasterState.h"
#include "shell/flow/testing/ShellGame.h"
#include "shell/registry/Minigames.h"
#include "template/shop/ShopModule.h"

namespace {

using Brisko::GameType;
using shell::LevelStatus;
using shell::testing::SceneOf;
using shell::testing::ShellGame;
using shell::testing::ShellGameOptions;
using shell::testing::Quiet;
using shell::testing::BootFirstLevel;


// Booting into a level reports the first Start, so each expected list begins with it. Showing the
// failed panel twice in one try reports one Fail, and pressing Next after a failure adds no
// Success: the list goes from Fail straight to the next Start.
TEST(LevelFlow, AnalyticsEventsPerPath) {
  struct Case {
    const char* name;
    std::function<void(ShellGame&)> act;
    std::vector<LevelStatus> expected;
  };
  auto failedPanel = [](ShellGame& s) { s.UI().Show(UIElementType::LevelFailedMenu, 0); };
  const std::vector<Case> cases = {
      {"next", [](ShellGame& s) { EXPECT_TRUE(s.UI().NextLevelButtonClicked()); },
       {LevelStatus::Start, LevelStatus::Success, LevelStatus::Start}},
      {"failed twice, restart",
       [&](ShellGame& s) {
         failedPanel(s);
         s.UI().Hide(UIElementType::LevelFailedMenu, 0);
         failedPanel(s);
         EXPECT_TRUE(s.UI().RestartLevelButtonClicked());
       },
       {LevelStatus::Start, LevelStatus::Fail, LevelStatus::Start}},
      {"failed, next",
       [&](ShellGame& s) {
         failedPanel(s);
         EXPECT_TRUE(s.UI().NextLevelButtonClicked());
       },
       {LevelStatus::Start, LevelStatus::Fail, LevelStatus::Start}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellGame shell(Quiet());
    BootFirstLevel(shell);
    const std::string first = shell.ActiveScene();
    c.act(shell);
    // A restart loads a scene of the same name, so the wait for another name uses up its 600
    // frames and returns false; the second operand accepts that case.
    ASSERT_TRUE(shell.StepUntilSceneChanges(first) || shell.ActiveScene() == first);
    shell.game.StepSeconds(0.6);
    EXPECT_EQ(shell.sdk->LevelStatuses(), c.expected);
  }
  // Success carries the raised count and the scene just played.
  ShellGame shell(Quiet());
  BootFirstLevel(shell);
  shell.UI().NextLevelButtonClicked();
  const auto events = shell.sdk->LevelEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].progress, 1);
  EXPECT_EQ(events[1].level, SceneOf(GameType::ThreePointContest));
  EXPECT_EQ(events[0].progress, 0);
  EXPECT_EQ(events[0].time, 0.0);
}

// Neither the splash nor the shop counts as a level, so the event list must stay empty through
// both. The shop flag is set before LoadActiveLevel, which then picks the shop.
TEST(LevelFlow, SplashAndShopSendNoEvents) {
  ShellGame shell(Quiet());
  ASSERT_TRUE(shell.Boot());
  shell.game.Step(10);
  EXPECT_TRUE(shell.sdk->LevelStatuses().empty());
  GameMaster::SetShouldOpenShop(true);
  ASSERT_TRUE(GameMaster::LoadActiveLevel());
  ASSERT_TRUE(shell.StepUntilSceneChanges("Splash"));
  EXPECT_EQ(shell.ActiveScene(), GameMaster::SHOP_SCENE_NAME);
  EXPECT_TRUE(shell.sdk->LevelStatuses().empty());
}

TEST(LevelFlow, CoinsTable) {
  ShellGame shell(Quiet());
  BootFirstLevel(shell);
  auto* shop = Playframe::Shop();
  auto* ui = Playframe::UI();
  auto reset = [&](int64_t balance) {
    shop->IncrementCoins(balance - shop->Coins(), false);
    shell.game.Step(1);
  };
  // 0 changes nothing and spawns nothing.
  reset(50);
  const size_t flying = ui->activeSpawnedCoins.size();
  GameMaster::IncrementFanCount(0, engine::Vector2{100, 100});
  EXPECT_EQ(shop->Coins(), 50);
  EXPECT_EQ(ui->activeSpawnedCoins.size(), flying);
  // Never below 0.
  reset(200);
  // 200 − 500 would be −300; the stored balance and the displayed total must both read 0 at once,
  // with no frame stepped in between.
  GameMaster::IncrementFanCount(-500);
  EXPECT_EQ(shop->Coins(), 0);
  EXPECT_EQ(ui->DisplayedTotalCoins, 0);
  // With a point: at most 30 icons that together carry the delta.
  GameMaster::IncrementFanCount(100, engine::Vector2{300, 400});
  EXPECT_EQ(shop->Coins(), 100);
  EXPECT_EQ(ui->activeSpawnedCoins.size() - flying, 30u);
  // A restart takes back the coins of the try (snapshot taken at the level's start).
  shell.game.StepSeconds(2);
  // The test writes the snapshot itself, because the balance has changed since the level began.
  // From 100, the try makes +12 and −3, which gives 109; the restart must bring back 100 and empty
  // the snapshot.
  GameMaster::State().lastCoinAmount = shop->Coins();
  const int64_t snapshot = shop->Coins();
  GameMaster::IncrementFanCount(12);
  GameMaster::IncrementFanCount(-3);
  EXPECT_TRUE(ui->RestartLevelButtonClicked());
  EXPECT_EQ(shop->Coins(), snapshot);
  EXPECT_FALSE(GameMaster::State().lastCoinAmount.has_value());
}

// Loads two levels in a row with the engine settings bent beforehand. The stub applies its odd
// values in Awake, so the first load ends with 0.3 and 24 only if the shell's reset came earlier;
// a later reset would leave 1 and 60. The second stub sets nothing, which shows the reset alone.
TEST(LevelFlow, UnloadRestoresEngineSettingsAndTheNextSceneKeepsItsOwn) {
  ShellGameOptions options = Quiet();
  options.oddSettings = true;
  ShellGame shell(options);
  BootFirstLevel(shell);
  const GameMasterState& s = GameMaster::State();
  // Only the new scene's own settings are left after the load: the reset ran before its objects.
  shell::testing::SetOddEngineSettings();
  const std::string first = shell.ActiveScene();
  ASSERT_TRUE(shell.UI().NextLevelButtonClicked());
  ASSERT_TRUE(shell.StepUntilSceneChanges(first));
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.3f) << "the new scene's value survived";
  EXPECT_EQ(engine::Time::TargetFrameRate(), 24);

  // Without odd settings in the next scene, every setting is back.
  shell.Record().oddSettings = false;
  shell::testing::SetOddEngineSettings();
  const std::string second = shell.ActiveScene();
  ASSERT_TRUE(shell.UI().NextLevelButtonClicked());
  ASSERT_TRUE(shell.StepUntilSceneChanges(second, 2000));
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), s.initialFixedDeltaTime);
  EXPECT_EQ(engine::Physics::Gravity(), engine::Vector3(0, -9.81f, 0));
  EXPECT_EQ(engine::Physics2D::Gravity(), engine::Vector2(0, -9.81f));
  EXPECT_EQ(engine::QualitySettings::Level(), s.initialQualityLevel);
  EXPECT_FLOAT_EQ(engine::QualitySettings::ShadowDistance(), s.initialShadowDistance);
  EXPECT_EQ(engine::QualitySettings::GetShadowProjection(), engine::ShadowProjection::StableFit);
  EXPECT_EQ(engine::QualitySettings::AntiAliasing(), s.initialAntiAliasing);
  EXPECT_TRUE(engine::Input::MultiTouchEnabled());
  EXPECT_TRUE(engine::Input::SimulateMouseWithTouches());
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
}

TEST(LevelFlow, CalloutAtTimeScaleZero) {
  // (tap after this many seconds shown, or none) -> the callout is gone within [low, high] s.
  struct Case {
    double tapAt;
    double low, high;
  };
  for (const Case& c : {Case{0.4, 1.45, 1.9}, Case{0.6, 0.6, 0.95}, Case{-1, 1.45, 1.9}}) {
    SCOPED_TRACE(c.tapAt);
    ShellGame shell(Quiet());
    // Mod20 (position 1 of the default order) shows its callout, "Swipe to Spin".
    engine::Prefs::SetInt("LastGameIndex", 1);
    ASSERT_TRUE(shell.Boot(SceneOf(GameType::Mod20)));
    engine::Time::SetTimeScale(0);
    EXPECT_EQ(shell.UI().CalloutLabel(), "Swipe to Spin");
    ASSERT_TRUE(shell.game.StepUntil([&] { return shell.UI().IsVisible(UIElementType::CalloutText); }, 60));
    const double dt = shell.game.GetOptions().frameTime;
    double shown = 0;
    bool tapped = false;
    // The limit of 3 s ends the loop if the callout never leaves; shown is then above every high
    // bound, so the case fails.
    while (shell.UI().IsVisible(UIElementType::CalloutText) && shown < 3) {
      if (c.tapAt >= 0 && !tapped && shown >= c.tapAt) {
        shell.game.Tap({540, 200});
        tapped = true;
        shown += 2 * dt;
        continue;
      }
      shell.game.Step(1);
      shown += dt;
    }
    EXPECT_GE(shown, c.low);
    EXPECT_LE(shown, c.high);
  }
}

// Out-of-range stored numbers must still give a position inside the order. The index is reduced
// modulo the length of 10 to a non-negative result: 25 gives 5, −3 gives 7, INT_MAX (2147483647)
// gives 7, and INT_MIN has remainder −8, which becomes 2.
TEST(LevelFlow, StoredIndicesAlwaysPlayValidPositions) {
  struct Case {
    int storedIndex;
    int storedCounter;
    int orderLength;
    int expectedPosition;
  };
  const std::vector<GameType> ten = {GameType::Mod8,  GameType::Mod8Swipe, GameType::Mod15,   GameType::Mod16,
                                     GameType::Mod17, GameType::Mod18,     GameType::Mod18v2, GameType::BasketRope,
                                     GameType::Mod20, GameType::CardMatching};
  for (const Case& c : {Case{25, 0, 10, 5}, Case{-3, -7, 10, 7}, Case{INT_MAX, INT_MAX, 10, 7}, Case{INT_MIN, 3, 10, 2}}) {
    SCOPED_TRACE(c.storedIndex);
    ShellGame shell(Quiet());
    engine::Prefs::SetInt("LastGameIndex", c.storedIndex);
    ASSERT_TRUE(shell.Boot(SceneOf(GameType::ThreePointContest)));
    GameMaster::SetMinigameOrder(ten);
    const GameType active = GameMaster::GetActiveGame();
    EXPECT_EQ(active, ten[c.expectedPosition]);
    const ILevelManager* manager = GameMaster::GetLevelManager();
    engine::Prefs::SetInt(std::string(manager->CounterKey()), c.storedCounter);
    const int level = GameMaster::GetActiveLevel();
    EXPECT_GE(level, 0);
    EXPECT_LT(level, manager->LevelCount());
    GameMaster::IncrementActiveLevel();
    EXPECT_EQ(GameMaster::GameTypeIndex(), (c.expectedPosition + 1) % c.orderLength);
    const int counter = engine::Prefs::GetInt(std::string(manager->CounterKey()));
    // Neither −7 nor INT_MAX may simply be raised by one: the first would stay negative and the
    // second would overflow.
    EXPECT_GT(counter, 0) << "no overflow";
  }
}

// What the run loads next, its label and the shop's tab, from the stored progress.
TEST(LevelFlow, WhatLoadsNextFromTheStoredProgress) {
  const std::vector<GameType>& order = Brisko::Minigames::DefaultMinigameOrder();
  struct Case {
    const char* name;
    int lastGameIndex;
    int shopVisitCount;  // the shop is due when above 0
    std::set<std::string> missing;
    int levelsCompletedFirst;  // levels completed after boot, before the load; the shop is then closed
    std::string scene;
    std::string label;
    int tab;    // the shop's selected tab index, or -1
    int level;  // the level index played, or -1 for the shop
  };
  // Shop visits 1 and 7 select tab index 2, visit 6 index 4. Without Mod20 at position 1 the load
  // moves on to position 2, yet the label stays LEVEL 1, since a skip completes nothing.
  // Completing 31 levels from position 0 returns to position 0, now at level index 1, and the
  // label shows 31 + 1.
  const std::vector<Case> cases = {
      {"a bonus mini-game due behind the shop", 5, 1, {}, 0, GameMaster::SHOP_SCENE_NAME, "BONUS LEVEL", 2, -1},
      {"the sixth shop visit", 0, 6, {}, 0, GameMaster::SHOP_SCENE_NAME, "LEVEL 1", 4, -1},
      {"the seventh shop visit takes tab 3 again", 0, 7, {}, 0, GameMaster::SHOP_SCENE_NAME, "LEVEL 1", 2, -1},
      {"a mini-game out of the build is skipped", 1, 0, {SceneOf(GameType::Mod20)}, 0, SceneOf(GameType::CatchTheBall),
       "LEVEL 1", -1, 0},
      {"31 levels wrap the full order to its second round", 0, 0, {}, 31, SceneOf(GameType::ThreePointContest),
       "LEVEL 32", -1, 1},
  };
  // The table's numbers rest on this order: 31 entries make one full round, and position 5 is a
  // bonus game. A changed order stops the test here instead of failing case by case.
  ASSERT_EQ(order.size(), 31u);
  ASSERT_EQ(order[5], GameType::Mod17);
  ASSERT_TRUE(GameMaster::IsBonusLevel(GameType::Mod17));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellGameOptions options = Quiet();
    options.missingScenes = c.missing;
    ShellGame shell(options);
    engine::Prefs::SetInt("LastGameIndex", c.lastGameIndex);
    if (c.shopVisitCount > 0) {
      engine::Prefs::SetInt("ShopVisitCount", c.shopVisitCount);
      engine::Prefs::SetInt("ShouldOpenShop", 1);
    }
    // The skipped mini-game has levels of its own behind it.
    const std::string mod20Key(Brisko::Minigames::LevelManager(GameType::Mod20)->CounterKey());
    engine::Prefs::SetInt(mod20Key, 4);
    BootFirstLevel(shell);
    for (int i = 0; i < c.levelsCompletedFirst; ++i) GameMaster::IncrementActiveLevel();
    if (c.levelsCompletedFirst > 0) GameMaster::SetShouldOpenShop(false);
    // Activations are counted rather than names compared, because the 31-level case loads
    // ThreePointContest while ThreePointContest is active, and a wait for another name would not
    // notice it.
    int activations = 0;
    engine::ListenerId listener =
        engine::SceneManager::ActiveSceneChanged().Add([&](const engine::Scene&, const engine::Scene&) { ++activations; });
    ASSERT_TRUE(GameMaster::LoadActiveLevel());
    ASSERT_TRUE(shell.game.StepUntil([&] { return activations > 0 && !shell.UI().IsLevelTransitionInProgress(); }, 600));
    // The listener writes to a local counter that is destroyed before shell is, so it has to be
    // removed first.
    engine::SceneManager::ActiveSceneChanged().Remove(listener);
    EXPECT_EQ(shell.ActiveScene(), c.scene);
    EXPECT_EQ(shell.UI().CurrentLevelLabel(), c.label);
    if (c.tab >= 0) {
      EXPECT_EQ(Playframe::Shop()->selectedTab, c.tab);
    }
    if (c.level >= 0) {
      EXPECT_EQ(GameMaster::GetActiveLevel(), c.level);
    }
    EXPECT_EQ(GameMaster::CompletedLevelCount(), c.levelsCompletedFirst);
    // From position 0, the second completion is the one that plays Mod20 at position 1 and raises
    // its 4 to 5. Skipping Mod20 must leave the 4 alone.
    EXPECT_EQ(engine::Prefs::GetInt(mod20Key), c.levelsCompletedFirst > 1 ? 5 : 4) << "Mod20's own counter";
    if (!c.missing.empty()) {
      EXPECT_EQ(engine::Prefs::GetInt("LastGameIndex"), 2) << "the stored index moved past it";
    }
  }
}

// With both entries of the order absent, the search must come to an end instead of circling for
// ever, and the failed load must leave things as they were: no fade, no completed level, the same
// scene.
TEST(LevelFlow, NoSceneOfTheOrderInTheBuildLoadsNothing) {
  ShellGameOptions options = Quiet();
  ShellGame shell(options);
  BootFirstLevel(shell);
  GameMaster::SetMinigameOrder({GameType::NetKnots, GameType::JumpJumpJumpv2});
  GameMaster::State().scenesInBuild.erase(SceneOf(GameType::NetKnots));
  GameMaster::State().scenesInBuild.erase(SceneOf(GameType::JumpJumpJumpv2));
  const int completed = GameMaster::CompletedLevelCount();
  EXPECT_FALSE(GameMaster::LoadActiveLevel());
  EXPECT_TRUE(shell.game.Log().Contains(engine::LogLevel::Error, "No scene of the mini-game order is in the build"));
  EXPECT_FALSE(shell.UI().IsLevelTransitionInProgress());
  EXPECT_EQ(GameMaster::CompletedLevelCount(), completed);
  shell.game.Step(30);
  EXPECT_EQ(shell.ActiveScene(), SceneOf(GameType::ThreePointContest));
}

}  // namespace
