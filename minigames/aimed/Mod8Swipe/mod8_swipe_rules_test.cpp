// Mod8Swipe's rules on the booted scene: which swipe throws at which hoop, the shooter's turn, the
// level set-up, the basket and hoop turn, the end, and the hoop changer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/storage/Prefs.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "minigames/aimed/Mod8Swipe/HoopChanger.h"
#include "minigames/aimed/Mod8Swipe/mod8_swipe_test_support.h"

namespace mod8_swipe_test {
namespace {

int Count(const std::vector<HapticKind>& pulses, HapticKind kind) {
  return static_cast<int>(std::count(pulses.begin(), pulses.end(), kind));
}

// Looks through the direct children of hoopParent instead of manager.hoops, so the lookup does not
// depend on the level's hoop list. It gives null for an unknown name, and callers dereference the
// result unchecked, so a name in a case table must exist in the scene.
Hoop* Named(GameManager& manager, const std::string& name) {
  for (Transform* child : manager.hoopParent->Children()) {
    if (child->GetGameObject()->Name() == name) return child->GetGameObject()->GetComponent<Hoop>();
  }
  return nullptr;
}

// --- selection -------------------------------------------------------------------------------

struct SelectionCase {
  const char* name;
  int level;
  // The swipe: straight at `toward` (empty: straight up) for `length` px, or the raw `delta`.
  const char* toward;
  float length;
  // Read when `toward` is empty; `length` is ignored then.
  Vector2 delta;
  // Hoops whose isTurned flag is set by hand before the swipe, with no basket, animation or
  // payout.
  std::vector<const char*> turned;
  // Goes into the scene layout before boot. At 90 the cones of neighbouring hoops overlap, which
  // is how the table tests who wins a tie.
  float cornerAngle;
  // The hoop whose aim point and apex the throw takes (empty: nothing is thrown) and the row.
  const char* source;
  // The row that _tempHoops must hold after a throw. It can differ from the row of `source`, and
  // it is not read when nothing is thrown.
  bool topRow;
};

class Mod8SwipeSelection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(Mod8SwipeSelection, TheSwipePicksTheRowTheHoopAndTheAimSource) {
  const SelectionCase c = GetParam();
  SwipeOptions options{c.level};
  options.layout.cornerAngle = c.cornerAngle;
  SwipeGame game(options);
  auto& manager = game.Manager();
  ASSERT_TRUE(game.WaitForBall());
  // The flags are set after the ball is ready and before the swipe, because the choice of hoop
  // depends on them.
  for (const char* name : c.turned) Named(manager, name)->isTurned = true;
  // Dereferencing the string tests its first character, so an empty name selects the raw delta.
  const Vector2 end = *c.toward ? SwipeGame::SwipeEnd(*Named(manager, c.toward), c.length) : kPressPoint + c.delta;
  game.SwipeTo(end);
  game.Game().Step(1);

  // The early return also keeps the empty source name away from Named, which would return null for
  // it.
  if (!*c.source) {
    EXPECT_TRUE(manager.ballInHand) << "nothing thrown";
    EXPECT_TRUE(manager.currentBall);
    return;
  }
  ASSERT_FALSE(manager.ballInHand) << "a throw";
  EXPECT_FALSE(manager.currentBall);
  Hoop* source = Named(manager, c.source);
  const Vector3 aim = source->_targetPoint->Position() + Vector3(0, GameManager::AIM_LIFT, 0);
  // Height has no scatter, while x and z may each land up to TargetRadius away from the aim point.
  // The 1e-4 slack absorbs float rounding.
  EXPECT_NEAR(manager.targetPos.y, aim.y, 1e-4f);
  EXPECT_LE(std::fabs(manager.targetPos.x - aim.x), source->TargetRadius + 1e-4f);
  EXPECT_LE(std::fabs(manager.targetPos.z - aim.z), source->TargetRadius + 1e-4f);
  EXPECT_FLOAT_EQ(manager.Height, source->Height);
  const auto& row = c.topRow ? manager._topRowhoops : manager._bottomRowHoops;
  // The sizes must match first: this form of std::equal takes its length from the first range and
  // would read past the end of a shorter _tempHoops.
  ASSERT_EQ(manager._tempHoops.size(), row.size());
  EXPECT_TRUE(std::equal(row.begin(), row.end(), manager._tempHoops.begin()));
}

// The cases sit on both sides of the limits. SidewaysLong is about 306 px long, well over the 50
// px length bound, yet it rises 60 px and so throws nothing. Level 0 lists bottom hoops alone, so
// even a 900 px swipe stays in that row. A turned bottom hoop passes the throw to the top hoop of
// its column while the chosen row stays the bottom one, hence source T1 with topRow false.
INSTANTIATE_TEST_SUITE_P(
    Swipes, Mod8SwipeSelection,
    ::testing::Values(
        SelectionCase{"TooShort", 2, "", 0, {0, 40}, {}, 20, "", false},
        SelectionCase{"Downward", 2, "", 0, {0, -300}, {}, 20, "", false},
        SelectionCase{"Rising99", 2, "", 0, {0, 99}, {}, 20, "", false},
        SelectionCase{"SidewaysLong", 2, "", 0, {300, 60}, {}, 20, "", false},
        // 100 px up is the shortest rise that throws (its length also passes the 50 px bound).
        SelectionCase{"Rising100", 2, "", 0, {0, 100}, {}, 20, "B1", false},
        SelectionCase{"BottomSwipe", 2, "B2", kBottomSwipe, {}, {}, 20, "B2", false},
        SelectionCase{"TopSwipe", 2, "T0", kTopSwipe, {}, {}, 20, "T0", true},
        SelectionCase{"LevelZeroLongSwipe", 0, "B0", kTopSwipe, {}, {}, 20, "B0", false},
        SelectionCase{"OverlappingConesTakeTheEarlierHoop", 2, "B1", kBottomSwipe, {}, {}, 90, "B0", false},
        SelectionCase{"TurnedBottomHoopThrowsAtTheTopOfItsColumn", 2, "B1", kBottomSwipe, {}, {"B1"}, 20, "T1", false},
        SelectionCase{"TurnedTopHoopIsStillAimedAt", 2, "T2", kTopSwipe, {}, {"T2"}, 20, "T2", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mod8SwipeRules, ShooterYawFollowsTheLandingColumnWithHalvesToEven) {
  // The column is rounded to a whole number and its sign alone sets the yaw: 0.5 rounds to 0 and
  // gives 0, 0.51 rounds to 1 and gives 24, and 2.5 rounds to 2 and still gives 24, not 48.
  // Rounding halves away from zero would break the two 0.5 cases.
  const std::pair<float, float> cases[] = {{-1.5f, -24}, {-0.5f, 0}, {0.5f, 0}, {0.51f, 24}, {2.5f, 24}};
  for (auto [x, yaw] : cases) EXPECT_FLOAT_EQ(GameManager::ShooterYaw(x), yaw) << x;
}

TEST(Mod8SwipeRules, TheShooterTurnsTowardTheHoopOverHalfASecond) {
  SwipeGame game;
  auto& manager = game.Manager();
  ASSERT_TRUE(game.WaitForBall());
  game.SwipeAt(*Named(manager, "T2"), kTopSwipe);
  // Slightly longer than the turn, so the yaw is read at rest and not on the way.
  game.Game().StepSeconds(0.6);
  EXPECT_NEAR(manager._player->LocalEulerAngles().y, 24, 0.5f);
}

TEST(Mod8SwipeRules, PressesWithoutABallAndSwipesWhileThrowingAreIgnored) {
  SwipeGame game;
  auto& manager = game.Manager();
  ASSERT_TRUE(game.WaitForBall());
  game.SwipeAt(*Named(manager, "B0"), kBottomSwipe);
  game.Game().Step(1);
  ASSERT_FALSE(manager.ballInHand);
  // Kept for comparison: a second throw would pick a new target, so an unchanged x shows that the
  // swipe at B2 was dropped.
  const Vector3 first = manager.targetPos;
  // Mid-throw: no ball in hand, so the press takes nothing and the swipe throws nothing.
  game.SwipeAt(*Named(manager, "B2"), kBottomSwipe);
  game.Game().Step(1);
  EXPECT_EQ(manager.targetPos.x, first.x);
  // The ignored input must not block the cycle either: the next ball still has to reach the hand.
  ASSERT_TRUE(game.WaitForBall());
  EXPECT_TRUE(manager.currentBall);
}

TEST(Mod8SwipeRules, AnEmptyPoolLeavesNothingInHandAndSwipesWait) {
  SwipeOptions options;
  // With a single ball in the pool, the first throw uses it up and no other can be handed out
  // while it is away.
  options.layout.poolSize = 1;
  SwipeGame game(options);
  auto& manager = game.Manager();
  ASSERT_TRUE(game.WaitForBall());
  game.SwipeAt(*Named(manager, "B0"), kBottomSwipe);
  game.Game().StepSeconds(1.5);
  EXPECT_FALSE(manager.currentBall);
  EXPECT_FALSE(manager.ballInHand);
  // This swipe has no ball to throw. It must pass without a crash and without ending the level.
  game.SwipeAt(*Named(manager, "B2"), kBottomSwipe);
  game.Game().StepSeconds(0.5);
  EXPECT_FALSE(manager.isGameOver);
}

TEST(Mod8SwipeRules, TheTutorialShowsUnlessItsKeyHoldsOneAndThePressWritesIt) {
  // Zero stands for a key that was not stored at all, 2 for a stored value other than one, and 1
  // for a tutorial already seen.
  for (int stored : {0, 2, 1}) {
    // tutorialSeen is false here because GameOptions would otherwise store the key itself and hide
    // the cases under test.
    MinigameGameOptions options = GameOptions({2, false});
    if (stored) options.prefs.push_back({GameManager::TUTORIAL_KEY, stored});
    MinigameGame game(options);
    auto& manager = *GameManager::Instance();
    EXPECT_EQ(manager.tutorial->ActiveSelf(), stored != 1) << stored;
    game.Game().Tap(kPressPoint);
    EXPECT_EQ(Prefs::GetInt(GameManager::TUTORIAL_KEY, 0), 1);
    EXPECT_FALSE(manager.tutorial->ActiveSelf());
    EXPECT_FALSE(Input::MultiTouchEnabled()) << "multi-touch is off while the level runs";
  }
}

// --- level set-up ----------------------------------------------------------------------------

std::vector<std::string> Names(const std::vector<Ref<GameObject>>& objects) {
  std::vector<std::string> names;
  for (auto& o : objects) names.push_back(o->Name());
  return names;
}
std::vector<std::string> Names(const std::vector<Ref<Image>>& images) {
  std::vector<std::string> names;
  for (auto& i : images) names.push_back(i->GetGameObject()->Name());
  return names;
}

struct SetUpCase {
  int level;
  // In the order of manager.hoops, top row before bottom row. turnedHoops and the icon lists are
  // matched to it by index.
  std::vector<std::string> hoops;
  std::vector<std::string> darkIcons;
  // Whether levelOneUiIcon is shown; the row icons are then expected to be hidden.
  bool levelOnePanel;
};

class Mod8SwipeLevelSetUp : public ::testing::TestWithParam<SetUpCase> {};

TEST_P(Mod8SwipeLevelSetUp, HoopsAndIconsMatchAndEachTurnedHoopClearsItsIcon) {
  const SetUpCase c = GetParam();
  SwipeGame game({c.level});
  auto& manager = game.Manager();
  EXPECT_EQ(Names(manager.hoops), c.hoops);
  EXPECT_EQ(Names(manager.darkImageUI), c.darkIcons);
  EXPECT_EQ(manager.greenImageUI.size(), c.darkIcons.size());
  EXPECT_EQ(manager.levelOneUiIcon->ActiveSelf(), c.levelOnePanel);
  for (auto& image : manager.darkImageUI) EXPECT_EQ(image->GetGameObject()->ActiveSelf(), !c.levelOnePanel);
  ASSERT_EQ(manager.turnedHoops.size(), c.hoops.size());

  // One hoop's scorer is enough, since CheckIfHoopIsTurned goes over all the level's hoops and not
  // just its own.
  auto* scorer = manager.hoops.front()->GetComponentInChildren<ScoreManager>(true);
  // Hoops are turned one by one so that a shifted index shows up. On level 1, turning T1 at index
  // 0 must clear "HoopIcons dark 1", the first entry of that level's list, and leave the next
  // hoop's entry unset.
  for (size_t i = 0; i < manager.hoops.size(); ++i) {
    manager.hoops[i]->GetComponent<Hoop>()->isTurned = true;
    scorer->CheckIfHoopIsTurned();
    EXPECT_TRUE(manager.turnedHoops[i]);
    // The bound guards against an icon list shorter than the hoop list.
    if (i < manager.darkImageUI.size()) EXPECT_FALSE(manager.darkImageUI[i]->GetGameObject()->ActiveSelf());
    if (c.level == 0) EXPECT_FALSE(manager.darkImageUILevelOne[i]->GetGameObject()->ActiveSelf());
    if (i + 1 < manager.turnedHoops.size()) EXPECT_FALSE(manager.turnedHoops[i + 1]);
  }
}

// Icons 0 to 2 belong to the top row's columns and 3 to 5 to the bottom row's. Level 1 plays T1,
// T2, B0 and B1 and so keeps icons 1, 2, 3 and 4. Level 0 keeps all six in the list although it
// has three hoops, because its own panel is shown instead.
INSTANTIATE_TEST_SUITE_P(
    Levels, Mod8SwipeLevelSetUp,
    ::testing::Values(
        SetUpCase{0, {"B0", "B1", "B2"}, {"HoopIcons dark 0", "HoopIcons dark 1", "HoopIcons dark 2", "HoopIcons dark 3", "HoopIcons dark 4", "HoopIcons dark 5"}, true},
        SetUpCase{1, {"T1", "T2", "B0", "B1"}, {"HoopIcons dark 1", "HoopIcons dark 2", "HoopIcons dark 3", "HoopIcons dark 4"}, false},
        SetUpCase{2, {"T0", "T1", "T2", "B0", "B1", "B2"}, {"HoopIcons dark 0", "HoopIcons dark 1", "HoopIcons dark 2", "HoopIcons dark 3", "HoopIcons dark 4", "HoopIcons dark 5"}, false}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST(Mod8SwipeRules, ShortIconAndHoopListsAreLoggedAndDoNotCrash) {
  for (int level : {0, 1}) {
    SwipeOptions options{level};
    options.layout.rowIcons = 3;
    options.layout.levelOneIcons = 1;
    options.layout.levelHoops = {0};
    SwipeGame game(options);
    auto& manager = game.Manager();
    // Level 1 wants icons 1 to 4, but with three icons in the scene just 1 and 2 exist, so two
    // remain. Level 0 takes all three.
    EXPECT_EQ(manager.darkImageUI.size(), level == 1 ? 2u : 3u) << level;
    auto* scorer = manager.hoops.front()->GetComponentInChildren<ScoreManager>(true);
    // All flags are set before a single check, so one call has to cope with several newly turned
    // hoops and with missing icons.
    for (auto& hoop : manager.hoops) hoop->GetComponent<Hoop>()->isTurned = true;
    scorer->CheckIfHoopIsTurned();
    game.Game().Step(2);
    EXPECT_TRUE(manager.isGameOver) << "every listed hoop turned";
  }
}

// --- basket, turn and end --------------------------------------------------------------------

TEST(Mod8SwipeRules, TheArmingTriggerOpensTheScoreTriggerForOneAndAHalfSeconds) {
  SwipeGame game;
  auto* enabler = Named(game.Manager(), "B1")->GetGameObject()->GetComponentInChildren<ScoreTriggerEnabler>();
  Collider* scoreTrigger = enabler->_scoreTriggerCollider.Get();
  ASSERT_NE(scoreTrigger, nullptr);
  EXPECT_FALSE(scoreTrigger->Enabled());
  // Raised directly, so the timing is tested without a ball flying through the trigger.
  enabler->ScoreTriggerEnablerAndDisabler.Invoke();
  EXPECT_TRUE(scoreTrigger->Enabled());
  // The checks at 1.4 s and 1.6 s bracket the closing time.
  game.Game().StepSeconds(1.4);
  EXPECT_TRUE(scoreTrigger->Enabled());
  game.Game().StepSeconds(0.2);
  EXPECT_FALSE(scoreTrigger->Enabled());
}

TEST(Mod8SwipeRules, ABasketPaysFiveOnceThenTheHoopTurnsAndItsIconClears) {
  SwipeGame game;
  auto& manager = game.Manager();
  const int64_t balance = game.Balance();
  Hoop* hoop = Named(manager, "B2");
  auto* scorer = hoop->GetGameObject()->GetComponentInChildren<ScoreManager>(true);
  Collider* ball = manager.currentBall->GetComponent<Collider>();
  scorer->OnTriggerEnter(*ball);
  // A second entry of the same ball must change nothing: one heavy pulse here, and a single payout
  // in the balance at the end.
  scorer->OnTriggerEnter(*ball);
  EXPECT_EQ(Count(game.Haptics(), HapticKind::HeavyImpact), 1);
  Transform* ring = scorer->ring->GetTransform();
  // Looking at 0.45 s and again at 0.55 s pins the turn to about half a second after the basket.
  game.Game().StepSeconds(0.45);
  EXPECT_FALSE(hoop->isTurned);
  EXPECT_NEAR(ring->LocalEulerAngles().z, 0, 0.01f);
  game.Game().StepSeconds(0.1);
  EXPECT_TRUE(hoop->isTurned);
  // The ring is already in its final place when isTurned flips, while its rotation goes on and is
  // checked 0.6 s later.
  EXPECT_EQ(ring->LocalPosition(), Vector3(ScoreManager::TURNED_X, ScoreManager::TURNED_Y, ScoreManager::TURNED_Z));
  // 0.45 m aside and 0.24 m down, in metres.
  EXPECT_NEAR((ring->Position() - hoop->GetTransform()->Position()).x, -0.45f, 1e-3f);
  EXPECT_NEAR((ring->Position() - hoop->GetTransform()->Position()).y, -0.244f, 1e-3f);
  // T0 to T2 hold indices 0 to 2 and B0 to B2 hold 3 to 5, so B2 is 5. Icon 4, of its neighbour
  // B1, must stay lit.
  EXPECT_TRUE(manager.turnedHoops[5]);
  EXPECT_FALSE(manager.darkImageUI[5]->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(manager.darkImageUI[4]->GetGameObject()->ActiveSelf());
  game.Game().StepSeconds(0.6);
  const Vector3 euler = ring->LocalEulerAngles();
  // Euler angles may come back as -90 or as 270; adding 90 and taking the remainder by 360 gives 0
  // for both.
  EXPECT_NEAR(std::fabs(std::remainder(euler.z + 90, 360.0f)), 0, 0.5f) << euler.z;
  game.Game().StepSeconds(2.0);
  EXPECT_EQ(game.Balance() - balance, ScoreManager::COINS);
  EXPECT_FALSE(manager.isGameOver);
}

TEST(Mod8SwipeRules, TheLastTurnCompletesTheLevelOnceAfterOneAndAHalfSeconds) {
  SwipeGame game({0});
  auto& manager = game.Manager();
  for (auto& hoop : manager.hoops) {
    auto* scorer = hoop->GetComponentInChildren<ScoreManager>(true);
    // The trigger is called by hand with the ball still in hand, so all three hoops score in the
    // same frame without a throw.
    scorer->OnTriggerEnter(*manager.currentBall->GetComponent<Collider>());
  }
  ASSERT_TRUE(game.Game().StepUntil([&] { return manager.isGameOver; }, 120));
  EXPECT_EQ(Count(game.Haptics(), HapticKind::MediumImpact), 1);
  // The end also takes away the ball that was waiting in hand.
  EXPECT_FALSE(manager.currentBall);
  // Completion is still missing at 1.4 s after the end and present at 1.55 s.
  game.Game().StepSeconds(1.4);
  EXPECT_FALSE(game.Completed());
  game.Game().StepSeconds(0.15);
  EXPECT_TRUE(game.Completed());
  game.Game().StepSeconds(1.0);
  EXPECT_EQ(Count(game.Haptics(), HapticKind::MediumImpact), 1) << "the end runs once";
}

TEST(Mod8SwipeRules, ASceneWithNoHoopsCompletesOnItsFirstFrame) {
  SwipeOptions options;
  options.layout.topRow.clear();
  options.layout.bottomRow.clear();
  options.layout.levelHoops.clear();
  SwipeGame game(options);
  EXPECT_TRUE(game.Manager().hoops.empty());
  // With an empty list, "every hoop is turned" holds at once, so the game is already over before
  // the test steps a frame.
  EXPECT_TRUE(game.Manager().isGameOver);
  ASSERT_TRUE(game.StepUntilEnded(120));
  EXPECT_TRUE(game.Completed());
}

// --- the hoop changer ------------------------------------------------------------------------

TEST(Mod8SwipeRules, TheHoopChangerSwapsTheGoldenHoopBehindSmoke) {
  SwipeGame game;
  auto changer = HoopChanger::Instance();
  ASSERT_TRUE(changer);
  EXPECT_TRUE(changer->_goldenHoop->ActiveSelf()) << "nothing starts it";
  game.Game().StepSeconds(1.0);
  EXPECT_TRUE(changer->_goldenHoop->ActiveSelf());
  // -1 means that no pick has been made yet.
  EXPECT_EQ(changer->LastPick(), -1);

  changer->ChangeHoop();
  // The pick is made inside the ChangeHoop call, before its timed steps, so it can be read at
  // once.
  const int pick = changer->LastPick();
  ASSERT_GE(pick, 0);
  ASSERT_LE(pick, 2);
  // The order maps picks to hoops: 0 is yellow, 1 purple and 2 green.
  GameObject* picked[] = {changer->_yellowHoop.Get(), changer->_purpleHoop.Get(), changer->_greenHoop.Get()};
  // Counted from the call, the smoke is off at 0.35 s and on at 0.45 s. The golden hoop still
  // stands at 1.3 s, and by 1.45 s it has been swapped and the smoke is off.
  game.Game().StepSeconds(0.35);
  EXPECT_FALSE(changer->_smokeParticle->ActiveSelf());
  game.Game().StepSeconds(0.1);
  EXPECT_TRUE(changer->_smokeParticle->ActiveSelf());
  game.Game().StepSeconds(0.85);
  EXPECT_TRUE(changer->_goldenHoop->ActiveSelf());
  game.Game().StepSeconds(0.15);
  EXPECT_FALSE(changer->_goldenHoop->ActiveSelf());
  EXPECT_TRUE(picked[pick]->ActiveSelf());
  EXPECT_FALSE(changer->_smokeParticle->ActiveSelf());

  // Uniform over the three.
  std::set<int> seen;
  // With even picks, the chance that 40 draws miss one of the three values is below one in a
  // million. No time is stepped, so just the picks are tested.
  for (int i = 0; i < 40; ++i) {
    changer->ChangeHoop();
    seen.insert(changer->LastPick());
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace mod8_swipe_test
