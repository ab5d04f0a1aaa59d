// The tutorial hands, the remote touch mode, the level choice, the top bar and the registration.
#include "engine/anim/Animator.h"
#include "engine/testing/Fixtures.h"
#include "engine/ui/Image.h"
#include "minigames/aimed/ThreePointContest/ScoreCounter.h"
#include "minigames/aimed/ThreePointContest/TopBarController.h"
#include "minigames/aimed/ThreePointContest/contest_test_support.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"

namespace {

using namespace contest_test;

// A null reference counts as not shown, so callers can pass a hand that was not set. ActiveSelf
// reads the object's own flag, not that of its parents.
bool Active(const Ref<Animator>& hand) { return hand && hand->GetGameObject()->ActiveSelf(); }

// At most one hand shows, and the touch mode picks which: "0" the hold hand, "1" the swipe hand.
// Either a stored key or a level above zero is enough to hide both.
TEST(ContestTutorial, ShownOnlyAtLevelZeroWithoutTheKeyInTheRemoteVariant) {
  struct Case {
    int level;
    bool seen;
    const char* swipe;
    bool hold, swipeHand;
  };
  const Case cases[] = {
      {0, false, "0", true, false}, {0, false, "1", false, true}, {0, true, "0", false, false},
      {1, false, "0", false, false}, {4, false, "1", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.seen ? " seen" : "") + " swipe " + c.swipe);
    ContestGame contest({false, c.level, c.seen, std::string(c.swipe)});
    EXPECT_EQ(Active(contest.Manager().holdTutorialAnimation), c.hold);
    EXPECT_EQ(Active(contest.Manager().swipeTutorialAnimation), c.swipeHand);
    // The current animator is read only in the cases that expect a hand.
    if (c.hold || c.swipeHand) {
      EXPECT_TRUE(contest.Manager()._currentTutorialAnimator->GetBool(GameManager::NOT_TOUCHED));
    }
  }
}

// Three games run one after another on the same data folder, so the stored key is all that links
// them. Only run 1 presses: run 0 must leave nothing behind that hides the hand in run 1, and run
// 2 must start without it.
TEST(ContestTutorial, FirstPressHidesItAndStoresTheKeyLeavingBeforeShowsItAgain) {
  engine::testing::TempDir data("tpc-tutorial");
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    ContestOptions options;
    options.tutorialSeen = false;
    engine::testing::TestGame::Options driver = DriverOptions();
    // Without the shared folder, run 2 could not find what run 1 stored.
    driver.dataDir = data.Path();
    engine::testing::TestGame game(ContestContent(options), driver);
    ASSERT_TRUE(game.Boot(ClassicLayout().sceneName));
    game.StepSeconds(0.5);
    auto manager = GameManager::Instance();
    // Run 0 leaves before any press; run 1 presses; run 2 finds the key stored on disk.
    EXPECT_EQ(Active(manager->holdTutorialAnimation), run < 2);
    if (run != 1) continue;
    Ref<Animator> hand = manager->holdTutorialAnimation;
    game.Tap(ContestGame::Centre());
    EXPECT_FALSE(Active(hand));
    EXPECT_FALSE(hand->GetBool(GameManager::NOT_TOUCHED));
    EXPECT_EQ(Prefs::GetInt(GameManager::TUTORIAL_KEY), 1);
  }
}

// An empty expected mode marks text that is not a strict integer: it must log an error naming the
// key and fall back to hold. Valid numbers must log nothing, and -1 and 2 show that swipe is not
// tied to the value 1.
TEST(ContestRemote, SwipeValueIsAStrictIntegerAndAnythingElseIsLoggedAndHold) {
  const std::pair<const char*, std::optional<MTouchType>> cases[] = {
      {"0", MTouchType::HoldAndRelease}, {"1", MTouchType::Swipe}, {"-1", MTouchType::Swipe}, {" 2 ", MTouchType::Swipe},
      {"", std::nullopt},                {"abc", std::nullopt},   {"1.0", std::nullopt},  {"99999999999", std::nullopt},
  };
  for (const auto& [text, mode] : cases) {
    SCOPED_TRACE(std::string("'") + text + "'");
    ContestOptions options;
    options.swipe = text;
    options.tutorialSeen = false;
    ContestGame contest(options);
    EXPECT_EQ(contest.Manager().touchType, mode.value_or(MTouchType::HoldAndRelease));
    EXPECT_EQ(contest.Game().Log().Contains(LogLevel::Error, "point3_swipe"), !mode.has_value());
    // The creation steps before the mode stay done: faded in, and the tutorial shown.
    EXPECT_TRUE(Active(contest.Manager()._currentTutorialAnimator));
    auto bar = PowerBar::Instance();
    ASSERT_TRUE(bar);
    // The mode also decides which of the two power bars is the live instance, so the object's name
    // shows that the right one was activated.
    EXPECT_EQ(bar->GetGameObject()->Name(), contest.Manager().touchType == MTouchType::Swipe ? "SwipePowerBar" : "HoldAndReleasePowerBar");
  }
  // Not set at all: the default "0".
  ContestGame contest;
  EXPECT_EQ(contest.Manager().touchType, MTouchType::HoldAndRelease);
  EXPECT_FALSE(contest.Game().Log().Contains(LogLevel::Error, "point3_swipe"));
}

// An index outside the list goes to the first level; it is neither clamped nor wrapped. With five
// levels, 99 gives 0, where clamping or a remainder would both give 4. The rule is checked first
// as a plain function, then through the live manager.
TEST(ContestLevels, ActiveLevelOutsideTheListPlaysTheFirstLevelObject) {
  const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {4, 4}, {5, 0}, {-7, 0}, {99, 0}};
  for (const auto& [active, expected] : cases) EXPECT_EQ(LevelManager::LevelIndexFor(active, 5), expected) << active;
  ContestGame contest;
  auto levels = LevelManager::Instance();
  for (const auto& [active, expected] : cases) {
    // Every level object is switched off first, so the active one found below was turned on by
    // this call and not left over from the case before.
    for (auto& level : levels->levels) level->SetActive(false);
    levels->ActivateLevel(active);
    EXPECT_EQ(levels->levelNo, expected);
    EXPECT_EQ(levels->level.Get(), levels->levels[static_cast<size_t>(expected)].Get());
    EXPECT_TRUE(levels->level->ActiveSelf());
  }
}

// Builds all ten variant and level pairs and compares the live scene with the layout table. The
// last ball of each rack must be the money ball, with its own layer and the layout's coin value.
TEST(ContestLevels, ActiveLevelPicksItsLevelObjectAndItsRacks) {
  for (bool v2 : {false, true}) {
    for (int level = 0; level < 5; ++level) {
      ContestGame contest({v2, level, true, std::nullopt});
      const ContestLayout& layout = v2 ? V2Layout() : ClassicLayout();
      const LevelLayout& table = layout.levels[static_cast<size_t>(level)];
      EXPECT_EQ(LevelManager::Instance()->levelNo, level);
      const auto& groups = contest.Controller().ballStandAndPositionsGroups;
      ASSERT_EQ(static_cast<int>(groups.size()), table.racks);
      for (auto& group : groups) {
        ASSERT_EQ(static_cast<int>(group->ballStand->balls.size()), table.ballsPerRack);
        Ball* money = group->ballStand->balls.back().Get();
        EXPECT_EQ(money->ballType, BallTypes::MONEY_BALL);
        EXPECT_EQ(money->GetGameObject()->Layer(), LayerMask::NameToLayer(SELECTED_BALL_LAYER));
        EXPECT_EQ(money->score, layout.moneyCoins);
      }
      EXPECT_EQ(contest.Manager().goal, layout.goal);
      EXPECT_FLOAT_EQ(contest.Controller().Height, layout.height);
    }
  }
}

TEST(ContestLevels, EveryLevelHoldsMoreBallsThanTheGoalAndTheLastOneMore) {
  // The outcome is fixed when the last ball leaves the hand, so a level needs at least goal + 1 balls.
  for (const ContestLayout* layout : {&ClassicLayout(), &V2Layout()}) {
    SCOPED_TRACE(layout->sceneName);
    ASSERT_EQ(layout->levels.size(), 5u);
    for (const LevelLayout& level : layout->levels) EXPECT_GT(level.BallCount(), layout->goal);
    // The last level is the tightest allowed. With a goal of 2 it would hold three balls: the
    // first two baskets can still win, while the third ball leaves the hand after the result is
    // settled.
    EXPECT_EQ(layout->levels.back().BallCount(), layout->goal + 1);
  }
}

// Index 5 is the first one past the five images and -1 the last one before them; both must leave
// the bar unchanged.
TEST(ContestTopBar, ShowScoreTurnsOnOneCheckAndIgnoresIndicesOutsideTheList) {
  ContestGame contest;
  auto bar = TopBarController::Instance();
  ASSERT_EQ(bar->checkImages.size(), 5u);
  auto shown = [&] {
    int n = 0;
    for (auto& image : bar->checkImages) n += image->Enabled() ? 1 : 0;
    return n;
  };
  bar->ShowScore(-1);
  bar->ShowScore(5);
  EXPECT_EQ(shown(), 0);
  bar->ShowScore(4);
  // One call lights one image: score index 4 turns on the fifth check without filling in the four
  // before it.
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(bar->checkImages[4]->Enabled());
}

// The registry and the layouts each hold the scene names, and a scene is booted by name, so the
// two must match exactly.
TEST(ContestScenes, RegisteredUnderTheRegistrySceneNames) {
  EXPECT_EQ(Brisko::Minigames::LevelManager(Brisko::GameType::ThreePointContest)->GetScene(0), ClassicLayout().sceneName);
  EXPECT_EQ(Brisko::Minigames::LevelManager(Brisko::GameType::ThreePointContestV2)->GetScene(0), V2Layout().sceneName);
  Content content;
  AddThreePointContestScenes(content);
  AddThreePointContestScenes(content);  // the layers are named once
  int ballLayers = 0;
  // Each matching layer adds one. If the second registration named the layers again, the count
  // would pass 2.
  for (const auto& [index, name] : content.layers) ballLayers += name == BALL_LAYER || name == SELECTED_BALL_LAYER;
  EXPECT_EQ(ballLayers, 2);
}

}  // namespace
