// The mini-game table: names, level managers, the default order and the callout rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/storage/Prefs.h"
#include "engine/testing/TestGame.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/LevelManagers.h"
#include "shell/registry/Minigames.h"
#include "shell/registry/TutorialFlags.h"
#include "shell/remote/RemoteConfigs.h"

namespace Brisko {
namespace {

using engine::testing::TestGame;

// Position i of the result belongs to the type numbered i, because GameTypes() lists the types in
// numeric order, which the first test checks. The golden lists below rely on this: they compare by
// position and name no type.
std::vector<const ILevelManager*> ManagersInOrder() {
  std::vector<const ILevelManager*> managers;
  for (GameType type : Minigames::GameTypes()) managers.push_back(Minigames::LevelManagers().at(type));
  return managers;
}

// Checks the enum against its list, its names and its numbers. ASSERT_EQ on the size stops the
// test before the loop can index past the end of a shorter list.
TEST(RegistryGameType, NamesAndNumbersRoundTripCaseSensitively) {
  ASSERT_EQ(Minigames::GameTypes().size(), 33u);
  for (int32_t i = 0; i < GameTypeCount; ++i) {
    GameType type = static_cast<GameType>(i);
    EXPECT_EQ(Minigames::GameTypes()[i], type);
    EXPECT_EQ(GameTypeFromName(GameTypeName(type)), type) << i;
    EXPECT_EQ(GameTypeFromValue(i), type);
  }
  // Lookup compares the whole text exactly. A change of case, a leading space, an empty text or a
  // type's number written as text, such as "8", finds nothing. Two spellings are easy to mix up:
  // the type JumpJumpJumpv2 has a small v, ThreePointContestV2 a capital one.
  const std::pair<const char*, std::optional<GameType>> names[] = {
      {"Mod8", GameType::Mod8},       {"Wheel", GameType::Wheel},         {"JumpJumpJumpv2", GameType::JumpJumpJumpv2},
      {"RunRun", GameType::RunRun},   {"wheel", std::nullopt},            {"WHEEL", std::nullopt},
      {" Wheel", std::nullopt},       {"JumpJumpJumpV2", std::nullopt},   {"ThreePointContestv2", std::nullopt},
      {"", std::nullopt},             {"8", std::nullopt},
  };
  for (auto [name, type] : names) EXPECT_EQ(GameTypeFromName(name), type) << name;
  EXPECT_EQ(GameTypeFromValue(-1), std::nullopt);
  // Valid numbers run from 0 to 32, so 33 is the first one past the end and -1 the first one
  // before the start.
  EXPECT_EQ(GameTypeFromValue(33), std::nullopt);
  // Values forced outside the enum must still be answered: the name is empty and the manager is
  // null.
  EXPECT_EQ(GameTypeName(static_cast<GameType>(33)), "");
  EXPECT_EQ(Minigames::LevelManager(static_cast<GameType>(40)), nullptr);
}

// The counter key is the Prefs key under which a mini-game's level counter is read, as the
// DrawLine test at the end shows. Changing one of these texts would make an existing player's
// counter unreachable, so the list is written out in full and not derived from the type names.
// Note that Mod8Swipe and JumpJumpJumpv2 follow the spelling of their own entries.
TEST(RegistryMinigames, CounterKeysAreTheStoredClassNames) {
  const std::vector<std::string> golden = {
      "Mod8LevelManager",         "Mod8SwipeLevelManager",        "Mod15LevelManager",
      "Mod16LevelManager",        "Mod17LevelManager",            "Mod18LevelManager",
      "Mod18v2LevelManager",      "BasketRopeLevelManager",       "Mod20LevelManager",
      "CardMatchingLevelManager", "CatchTheBallLevelManager",     "Match3DLevelManager",
      "BasketRaceLevelManager",   "SortItLevelManager",           "BeadSortingLevelManager",
      "JumpBallLevelManager",     "DropBallLevelManager",         "DrawLineLevelManager",
      "Sort3DLevelManager",       "BasketFlipLevelManager",       "WheelLevelManager",
      "JumpJumpJumpLevelManager", "JumpJumpJumpv2LevelManager",   "NetKnotsLevelManager",
      "FlappyDunkLevelManager",   "BallPumpLevelManager",         "ThreePointContestLevelManager",
      "ThreePointContestV2LevelManager", "PathMasterLevelManager", "BowlingLevelManager",
      "BallCloseCallLevelManager", "TapDunkLevelManager",         "RunRunLevelManager",
  };
  std::vector<std::string> keys;
  for (const ILevelManager* manager : ManagersInOrder()) keys.emplace_back(manager->CounterKey());
  EXPECT_EQ(keys, golden);
  // The named classes are the registry's instances.
  EXPECT_NE(dynamic_cast<const Mod8LevelManager*>(Minigames::LevelManagers().at(GameType::Mod8)), nullptr);
  // The casts check the dynamic type of the registered object, which a matching key text alone
  // would not prove.
  EXPECT_NE(dynamic_cast<const ThreePointContestV2LevelManager*>(
                Minigames::LevelManagers().at(GameType::ThreePointContestV2)),
            nullptr);
  // A manager built on the spot gives the same key as the registered one, so the key does not
  // depend on registration.
  EXPECT_EQ(WheelLevelManager().CounterKey(), "WheelLevelManager");
}

// The pairs are in type order. Scene names follow no common pattern, so they cannot be worked out
// from the type name: JumpJumpJumpv2 has scene JumpJumpJumpV2, and BallCloseCall has
// YetAnotherCPIGame.
TEST(RegistryMinigames, ScenesAndLevelCountsAndGetSceneIgnoresItsArgument) {
  const std::vector<std::pair<std::string, int>> golden = {
      {"Mod8Scene", 5},        {"Mod8SceneV2", 5},      {"Mod15", 5},          {"Mod16Game", 5},
      {"Mod17Game", 5},        {"Mod18", 4},            {"Mod18v2", 5},        {"BasketballRope", 5},
      {"Mod20", 5},            {"CardMatchingGame", 5}, {"CatchTheBall", 5},   {"Match3D", 5},
      {"BasketRace", 5},       {"SortIt", 5},           {"BeadSortingScene", 5}, {"JumpBallGame", 5},
      {"DropBall", 5},         {"DrawLine", 5},         {"Sort3DGame", 5},     {"BasketFlip", 5},
      {"Wheel", 5},            {"JumpJumpJump", 5},     {"JumpJumpJumpV2", 4}, {"NetKnotsScene", 4},
      {"FlappyDunk", 5},       {"BallPump", 5},         {"ThreePointContestGame", 5}, {"ThreePointContestV2Game", 5},
      {"PathMasterGame", 5},   {"BowlingGame", 3},      {"YetAnotherCPIGame", 1}, {"TapDunk", 1},
      {"RunRun", 5},
  };
  std::vector<std::pair<std::string, int>> actual;
  for (const ILevelManager* manager : ManagersInOrder()) {
    actual.emplace_back(manager->GetScene(0), manager->LevelCount());
    // The levels tried include a negative one and 1000, which is far above every level count in
    // the list, so a manager that used the level as an index or a suffix would show up here.
    for (int level : {-7, 1, 4, 1000}) EXPECT_EQ(manager->GetScene(level), manager->GetScene(0));
  }
  EXPECT_EQ(actual, golden);
}

// The TestGame gives a world whose remote table starts empty, so the first comparison sees the
// built-in defaults. The second half then sets remote values in that same world.
TEST(RegistryMinigames, CalloutKeysGiveTheirDefaultsAndRemoteTextWins) {
  TestGame game;
  const std::vector<std::pair<std::string, std::string>> golden = {
      {"shoot_balls", "Tap To Shoot"},
      {"shoot_balls_swipe", "Swipe To Shoot"},
      {"help_mod15", "Aim Basketball"},
      {"help_mod16", ""},
      {"help_mod17", ""},
      {"help_mod18", "Aim Basketball"},
      {"help_mod18v2", "Aim Basketball"},
      {"help_BasketballRope", "Cut it Rope"},
      {"help_Mod20", "Swipe to Spin"},
      {"help_cardmatch", "Match Cards"},
      {"catch_balls", "Drag To Control Hoop"},
      {"help_Match3D", "Match the Objects"},
      {"help_BasketballRace", "Swipe to Basket"},
      {"sort_balls", "Drag To Move Ball"},
      {"help_beadsorting", "Sort Balls"},
      {"help_jumpBall", ""},
      {"help_DropBall", "Drag to Move the Hoop"},
      {"help_drawline", "Draw Path"},
      {"help_sort3D", ""},
      {"help_BasketFlip", "Tap to Jump"},
      {"help_Wheel", "Tap to shoot"},
      {"help_jumpjumpjump", "Beat Opponents"},
      {"help_jumpjumpjump", "Beat Opponents"},
      {"help_netknots", "Untie The Knots"},
      {"dunk_balls", "Tap To Shoot"},
      {"help_BallPump", "Hold to Inflate the Ball"},
      {"help_threePointContest", ""},
      {"help_threePointContest", ""},
      {"help_pathMaster", ""},
      {"help_bowlingGame", "Tap Tap"},
      {"help_ballclosecall", "Catch The Ball"},
      {"help_tapDunk", ""},
      {"help_RunRun", "Swipe to Pass"},
  };
  std::vector<std::pair<std::string, std::string>> actual;
  // Row i of LevelManagerRows supplies the key and manager i supplies the text, so this also
  // checks that both tables are in the same order. A swapped row would pair a key with another
  // game's text.
  for (int i = 0; i < GameTypeCount; ++i)
    actual.emplace_back(LevelManagerRows[i].calloutKey, ManagersInOrder()[i]->CalloutText());
  EXPECT_EQ(actual, golden);

  // Read at every call: a remote value replaces the default, an empty one included.
  const ILevelManager& wheel = *Minigames::LevelManager(GameType::Wheel);
  auto& remote = shell::RemoteConfigs::Current();
  remote.Set("help_Wheel", std::string("Spin it"));
  EXPECT_EQ(wheel.CalloutText(), "Spin it");
  // An empty remote text counts as present, so it blanks the callout and does not bring back "Tap
  // to shoot".
  remote.Set("help_Wheel", std::string());
  EXPECT_EQ(wheel.CalloutText(), "");
  // A shared key reaches both of its mini-games.
  remote.Set("help_jumpjumpjump", std::string("Jump!"));
  EXPECT_EQ(Minigames::LevelManager(GameType::JumpJumpJump)->CalloutText(), "Jump!");
  EXPECT_EQ(Minigames::LevelManager(GameType::JumpJumpJumpv2)->CalloutText(), "Jump!");
}

// The order is a list of type numbers and starts with 26, ThreePointContest. The two types left
// out, 22 and 23, are JumpJumpJumpv2 and NetKnots; they remain registered and can still be looked
// up.
TEST(RegistryMinigames, DefaultOrderHas31EntriesWithout22And23) {
  const std::vector<int> golden = {26, 8, 10, 11, 9, 4, 14, 21, 12, 5, 24, 16, 27, 13, 15, 1,
                                   0,  6, 18, 3,  7, 25, 2, 20, 17, 19, 28, 29, 30, 31, 32};
  std::vector<int> order;
  for (GameType type : Minigames::DefaultMinigameOrder()) order.push_back(static_cast<int>(type));
  EXPECT_EQ(order, golden);
  std::set<int> distinct(order.begin(), order.end());
  // With 31 entries in the list, 31 distinct numbers mean that no mini-game appears twice.
  EXPECT_EQ(distinct.size(), 31u);
  EXPECT_FALSE(distinct.count(22));
  EXPECT_FALSE(distinct.count(23));
}

// Covers the 29 managers whose answer does not hang on a tutorial flag: 17 show the callout and 12
// do not. Having a text and showing it are separate rules. CardMatching has the default text
// "Match Cards" but is absent from the list below.
TEST(RegistryMinigames, FixedCalloutRules) {
  TestGame game;
  std::vector<GameType> shown;
  for (GameType type : Minigames::GameTypes()) {
    switch (type) {
      case GameType::Mod15:
      case GameType::Mod18:
      case GameType::Mod18v2:
      // Inside the switch, continue moves on to the next type of the for loop, so these four never
      // reach the ShowCallout call.
      case GameType::DrawLine: continue;  // flag-driven, tested below
      default: break;
    }
    if (Minigames::LevelManager(type)->ShowCallout()) shown.push_back(type);
  }
  using T = GameType;
  EXPECT_EQ(shown, (std::vector<GameType>{T::Mod8, T::Mod8Swipe, T::BasketRope, T::Mod20, T::CatchTheBall, T::Match3D,
                                          T::BasketRace, T::SortIt, T::BeadSorting, T::DropBall, T::BasketFlip,
                                          T::Wheel, T::NetKnots, T::FlappyDunk, T::BallPump, T::Bowling, T::RunRun}));
}

// The callout is the counterpart of the tutorial: it is hidden while the tutorial is due and shown
// once it is not. For Mod15 and Mod18 the presence of the stored key decides, whatever its value.
// Mod18 and Mod18v2 share one key, so their columns are equal in each row. DrawLine shows the
// callout when its key is stored or when the active level index is not 0.
TEST(RegistryMinigames, TutorialFlagsDecideTheCallout) {
  struct Case {
    const char* storedKey;  // nullptr: a fresh install
    int storedValue;
    int activeLevel;
    bool mod15, mod18, mod18v2, drawLine;
  };
  const Case cases[] = {
      {nullptr, 0, 0, false, false, false, false},
      {nullptr, 0, 2, false, false, false, true},  // DrawLine's tutorial is on level index 0 only
      {TutorialFlags::Mod15TutorialKey, 1, 0, true, false, false, false},
      {TutorialFlags::Mod15TutorialKey, 0, 3, true, false, false, true},  // any stored value, 0 included
      {TutorialFlags::Mod18TutorialKey, 1, 0, false, true, true, false},
      {TutorialFlags::Mod18TutorialKey, -4, 1, false, true, true, true},
      {TutorialFlags::DrawLineTutorialKey, 1, 0, false, false, false, true},
      {TutorialFlags::DrawLineTutorialKey, 0, 4, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.storedKey ? c.storedKey : "fresh") + " level " + std::to_string(c.activeLevel));
    // A new game for each row drops the key and the reader of the row before. Without it, the
    // Mod15 key of an earlier row would still turn that callout on in the Mod18 rows.
    TestGame game;
    if (c.storedKey) engine::Prefs::SetInt(c.storedKey, c.storedValue);
    int activeLevel = c.activeLevel;
    // Replaces the reader that follows the level flow, so a row can choose its level index without
    // setting up an order or a counter.
    TutorialFlags::SetActiveLevelReader([&] { return activeLevel; });
    EXPECT_EQ(Minigames::LevelManager(GameType::Mod15)->ShowCallout(), c.mod15);
    EXPECT_EQ(Minigames::LevelManager(GameType::Mod18)->ShowCallout(), c.mod18);
    EXPECT_EQ(Minigames::LevelManager(GameType::Mod18v2)->ShowCallout(), c.mod18v2);
    EXPECT_EQ(Minigames::LevelManager(GameType::DrawLine)->ShowCallout(), c.drawLine);
  }
}

// Uses one world to show that a flag change takes effect at the next call, then a second world to
// show that nothing carries over. The inner braces end the first world before the second one
// starts.
TEST(RegistryTutorialFlags, ReadAtEveryCallAndFreshPerWorld) {
  {
    TestGame game;
    EXPECT_TRUE(TutorialFlags::Mod15ShouldShowTutorial());
    EXPECT_TRUE(TutorialFlags::Mod18ShouldShowTutorial());
    EXPECT_TRUE(TutorialFlags::DrawLineShouldShowTutorial());  // a fresh install plays level index 0
    // The key is spelled out here, not taken from TutorialFlags, so renaming the stored key fails
    // the test even if the constant changes with it.
    engine::Prefs::SetInt("Mod15Tutorial", 1);
    EXPECT_FALSE(TutorialFlags::Mod15ShouldShowTutorial());
    EXPECT_TRUE(TutorialFlags::Mod18ShouldShowTutorial());
    // Removing the key brings the tutorial back, so the answer was not cached by the earlier
    // calls.
    engine::Prefs::DeleteKey("Mod15Tutorial");
    EXPECT_TRUE(TutorialFlags::Mod15ShouldShowTutorial());
    TutorialFlags::SetActiveLevelReader([] { return 1; });
    EXPECT_FALSE(TutorialFlags::DrawLineShouldShowTutorial());
  }
  TestGame game;
  EXPECT_TRUE(TutorialFlags::DrawLineShouldShowTutorial()) << "the reader belongs to its world";
}

// Installs no reader, so the level index comes through the default path: the mini-game order, the
// manager's counter in Prefs, and its level count of 5.
TEST(RegistryTutorialFlags, DrawLineReadsTheLevelFlowsActiveLevel) {
  TestGame game;
  // With DrawLine as the sole entry in the order, the active level is DrawLine's own.
  GameMaster::SetMinigameOrder({GameType::DrawLine});
  const ILevelManager& drawLine = *Minigames::LevelManager(GameType::DrawLine);
  // The counter modulo 5 is the level index.
  const std::pair<int, bool> counters[] = {{0, false}, {2, true}, {5, false}, {6, true}};
  for (auto [counter, shown] : counters) {
    // A counter of 5 gives 5 % 5 = 0, the tutorial level again, so the callout is hidden; 6 gives
    // 1 and shows it. No tutorial key is stored, so the level index alone decides.
    engine::Prefs::SetInt(std::string(drawLine.CounterKey()), counter);
    EXPECT_EQ(drawLine.ShowCallout(), shown) << counter;
  }
}

}  // namespace
}  // namespace Brisko
