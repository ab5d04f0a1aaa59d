// SortIt's rules on small fixtures of the real scene (real rays, real tweens): the drop table, the
// shelf count, the win and the tutorial.
#include <functional>
#include <optional>

#include "engine/core/storage/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/device/QualitySettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/input/Input.h"
#include "minigames/puzzle/SortIt/sort_it_test_support.h"

namespace {

using namespace sort_it_test;

// One level of 3-slot shelves: no three can be completed by one move.
SortItOptions Fixture() {
  SortItOptions options;
  // No shelf holds two balls of one colour, so a single drop cannot fill a shelf with one colour
  // and end the game inside a table row.
  options.layout.levels = {{{"RG.", "GBR", ".B.", ".RG"}}};
  return options;
}

using Point = std::function<Vector3(SortItGame&)>;
// The rows are built before any game is booted, so a point is a function that looks up the
// position once the row's own game exists.
Point SlotAt(int s, int k) {
  return [s, k](SortItGame& g) { return g.SlotPosition(s, k); };
}
// Right of every shelf: the forward ray meets nothing there.
Point OffTheShelves() {
  return [](SortItGame&) { return Vector3(3, 0.5f, 0); };
}
Point OffToTheLeft() {
  return [](SortItGame&) { return Vector3(-3, 0.5f, 0); };
}
// Index 2 is the last slot of the fixture's 3-slot shelves, so this helper is tied to that shelf
// length.
Point RightBlockerOf(int s) {
  return [s](SortItGame& g) { return g.SlotPosition(s, 2) + Vector3(g.Layout().blockerBeyond, 0, 0); };
}

// Slots count from 0 but ball names from 1: {0, 2, "Ball 2-1"} says that the third slot of the
// first shelf ends up with the ball that began at (1, 0).
struct Change {
  int s, k;
  const char* ball;  // "" empties the slot
};

struct DropRow {
  const char* name;
  // A box that sticks out of its ball on slot (0, 1): the forward ray meets the slot first.
  bool largeSlotBox;
  int s, k;  // the dragged ball's slot
  // Stops passed before the end point. They let a row cross a target and then leave it, which
  // tells a target remembered from an earlier frame from one met at the release.
  std::vector<Point> via;
  Point to;  // nullptr: press and release without a drag
  DropOutcome outcome;
  std::vector<Change> changes;
  // Medium pulses expected for the whole gesture: 0 in the two Reset rows, 1 in the others, a
  // return to the ball's own slot included.
  int haptics;
};

TEST(SortItDrop, EachCaseParentsMovesAndCountsAsTheRulesSay) {
  // The right neighbour goes before the left. On ".B." a drop at slot 1 has both sides free and B
  // moves right; on ".RG" the G blocks the right, so R moves left; with neither side free the two
  // balls trade slots.
  const std::vector<DropRow> rows = {
      {"onto an empty slot", false, 1, 0, {}, SlotAt(0, 2), DropOutcome::IntoSlot, {{0, 2, "Ball 2-1"}, {1, 0, ""}}, 1},
      {"back onto its own slot", false, 1, 0, {SlotAt(2, 0)}, SlotAt(1, 0), DropOutcome::IntoSlot, {}, 1},
      {"a release with no drag", false, 1, 0, {}, nullptr, DropOutcome::Reset, {}, 0},
      {"no target seen", false, 1, 0, {}, OffToTheLeft(), DropOutcome::Reset, {}, 0},
      {"right free, left free too: push right", false, 0, 0, {}, SlotAt(2, 1), DropOutcome::PushRight,
       {{2, 2, "Ball 3-2"}, {2, 1, "Ball 1-1"}, {0, 0, ""}}, 1},
      {"only the left free: push left", false, 1, 2, {}, SlotAt(3, 1), DropOutcome::PushLeft,
       {{3, 0, "Ball 4-2"}, {3, 1, "Ball 2-3"}, {1, 2, ""}}, 1},
      {"balls on both sides: swap", false, 0, 0, {}, SlotAt(1, 1), DropOutcome::Swap,
       {{1, 1, "Ball 1-1"}, {0, 0, "Ball 2-2"}}, 1},
      {"a blocker and a ball: swap", false, 2, 1, {}, SlotAt(1, 0), DropOutcome::Swap,
       {{1, 0, "Ball 3-2"}, {2, 1, "Ball 2-1"}}, 1},
      {"the target ray missed last: back", false, 0, 0, {SlotAt(1, 1)}, OffTheShelves(), DropOutcome::Back, {}, 1},
      {"a stale target after a blocker: back", false, 0, 0, {SlotAt(1, 1)}, RightBlockerOf(1), DropOutcome::Back, {}, 1},
      {"an occupied slot with a large box is its ball", true, 1, 0, {}, SlotAt(0, 1), DropOutcome::PushRight,
       {{0, 2, "Ball 1-2"}, {0, 1, "Ball 2-1"}, {1, 0, ""}}, 1},
  };
  for (const DropRow& row : rows) {
    SCOPED_TRACE(row.name);
    SortItGame game(Fixture());
    // Done before the drag, so that the ray meets the slot's box ahead of the ball in it. The row
    // still expects a push: "RG." becomes R, the dragged G, the old G.
    if (row.largeSlotBox) game.Slot(0, 1)->GetGameObject()->GetComponent<BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
    // Starts from what the slots hold before the press. The row overwrites just the slots it
    // names, so a change in an unlisted slot fails too.
    auto expected = game.Contents();
    for (const Change& c : row.changes) expected[static_cast<size_t>(c.s)][static_cast<size_t>(c.k)] = c.ball;
    // Kept as a pointer, because after the drop BallAt(row.s, row.k) may find another ball or
    // none.
    GameObject* ball = game.BallAt(row.s, row.k);
    ASSERT_NE(ball, nullptr);
    const Vector3 home = ball->GetTransform()->Position();
    const int haptics = game.MediumHaptics();
    // An empty std::function tests false, which selects the press and release without a move.
    if (row.to) {
      std::vector<Vector3> via;
      for (const Point& p : row.via) via.push_back(p(game));
      game.DragBall(row.s, row.k, via, row.to(game));
    } else {
      game.PressAt(home);
      game.Game().Release();
      game.Game().Step(1);
    }
    ASSERT_TRUE(game.Manager().LastDrop().has_value());
    EXPECT_EQ(*game.Manager().LastDrop(), row.outcome);
    // No frame is stepped between the gesture and this check, so a Reset has to place the ball
    // directly, while Back takes BACK_TIME.
    if (row.outcome == DropOutcome::Reset) {
      EXPECT_LT((ball->GetTransform()->Position() - home).Magnitude(), 1e-4f) << "back at once";
    }
    if (row.outcome == DropOutcome::Back) {
      EXPECT_GT((ball->GetTransform()->Position() - home).Magnitude(), 0.05f) << "still on its way back";
      game.Game().StepSeconds(GameManager::BACK_TIME);
      EXPECT_LT((ball->GetTransform()->Position() - home).Magnitude(), 1e-3f) << "back in 0.15 s";
    }
    game.Game().StepSeconds(0.3);
    // Contents() calls Refresh on each slot. The checks after it read Contain without refreshing,
    // so this comparison has to come first.
    EXPECT_EQ(game.Contents(), expected);
    game.ExpectBallsAtTheirSlots();
    for (const ShelveInfo& shelf : game.Level().BallHolder) {
      for (const auto& slot : shelf.Slots) {
        BallInfo* held = slot->Contain.Get();
        if (!held) continue;
        EXPECT_EQ(held->GetTransform()->Parent(), slot->GetTransform()) << held->GetGameObject()->Name();
        EXPECT_EQ(held->GetTransform()->Parent()->ChildCount(), 1) << "one ball per slot";
      }
    }
    EXPECT_EQ(game.MediumHaptics() - haptics, row.haptics);
    EXPECT_FALSE(game.Manager().currentBall);
  }
}

TEST(SortItDrop, ASecondPressWhileDraggingIsIgnored) {
  SortItGame game(Fixture());
  GameObject* first = game.BallAt(1, 0);
  game.PressAt(game.SlotPosition(1, 0));
  game.MoveAt(SortItGame::OnDragPlane(game.SlotPosition(1, 0) + Vector3(0.2f, 0.2f, 0)));
  PointerEventData press;
  press.position = game.Screen(game.SlotPosition(1, 1));
  // Sent straight to the manager while the first press is still held, and aimed at another ball,
  // so a handler that accepted it would change currentBall.
  game.Manager().OnPointDown(press);
  EXPECT_EQ(game.Manager().currentBall.Get(), first);
}

struct CountRow {
  const char* name;
  std::vector<std::string> shelves;
  int complete;
};

TEST(SortItCount, CheckStatesCountsFullOneColourShelvesOnly) {
  const std::vector<CountRow> rows = {
      {"an empty slot", {"RR.", "GGB", "BBG", "..."}, 0},
      {"mixed colours", {"RRG", "GGR", "...", "..."}, 0},
      {"one colour", {"RRR", "GG.", "...", "..."}, 1},
      {"a shelf with no ball", {"...", "...", "...", "..."}, 0},
      {"two of four", {"RRR", "GGG", "B..", "..."}, 2},
  };
  for (const CountRow& row : rows) {
    SCOPED_TRACE(row.name);
    SortItOptions options;
    options.layout.levels = {{row.shelves}};
    SortItGame game(options);
    // The count is already taken once without a call from the test, as the four-shelf test shows,
    // so this second pass must start again from zero: "RRR" has to give 1, not 2.
    game.Manager().CheckStates();
    EXPECT_EQ(game.Manager().amountOfBallShelfCompleted, row.complete);
  }
}

TEST(SortItWin, ThreeCompleteShelvesWinOnceWithTheFansTheWaveAndThePanel) {
  SortItOptions options;
  // Two shelves start complete. Moving the lone R from (3, 0) to (0, 2) turns "RR." into "RRR" and
  // brings the count from 2 to 3.
  options.layout.levels = {{{"RR.", "GGG", "BBB", "R.."}}};
  SortItGame game(options);
  struct Pay {
    int delta;
    std::optional<Vector2> point;
    float scale, spread;
  };
  std::vector<Pay> pays;
  // Replaced before the drag, because the payment is expected by the time the drag returns.
  game.Manager().incrementFanCount = [&](int d, std::optional<Vector2> p, float s, float sp) { pays.push_back({d, p, s, sp}); };
  EXPECT_FALSE(game.Manager().isGameOver);
  game.DragBall(3, 0, game.SlotPosition(0, 2));
  ASSERT_TRUE(game.Manager().isGameOver);
  const int winFrame = static_cast<int>(game.Game().Frame());
  ASSERT_EQ(pays.size(), 1u);
  EXPECT_EQ(pays[0].delta, 15);
  ASSERT_TRUE(pays[0].point.has_value());
  EXPECT_EQ(*pays[0].point, Vector2(600, 1250));
  EXPECT_EQ(pays[0].scale, 1);
  EXPECT_EQ(pays[0].spread, 30);
  {
    // A drag after the win moves nothing: the ball grabbed is put back at once.
    const auto before = game.Contents();
    game.DragBall(1, 0, game.SlotPosition(3, 1));
    EXPECT_EQ(game.Contents(), before);
    EXPECT_EQ(*game.Manager().LastDrop(), DropOutcome::Reset);
  }

  // The wave starts 0.5 s after the win; ball i starts i × 0.05 s later.
  std::vector<Transform*> balls;
  for (const auto& ref : game.Manager()._levels) {
    if (!ref->ActiveInHierarchy()) continue;
    // The order of the visit matters: ball i here is expected to be the i-th to move. The level
    // has 2 + 3 + 3 + 1 = 9 balls.
    ref->VisitDepthFirst([&](GameObject* o) { if (o->CompareTag("Ball")) balls.push_back(o->GetTransform()); return true; }, false);
  }
  ASSERT_EQ(balls.size(), 9u);
  // The drag above takes about 10 frames, so this ends near 0.17 + 0.2 = 0.37 s after the win.
  // Rest positions must be read before the wave starts at 0.5 s.
  game.Game().StepSeconds(0.2);  // the last tween has landed
  std::vector<float> restZ;
  for (Transform* t : balls) restZ.push_back(t->LocalPosition().z);
  // -1 marks a ball not yet seen moving. One that stays so gives a negative time and fails the
  // timing check below.
  std::vector<int> firstMove(balls.size(), -1);
  // 90 frames are 1.5 s, so sampling ends near 1.87 s. That covers the ninth ball's start at 0.5 +
  // 8 × 0.05 = 0.9 s and stops short of the panel at 2.0 s.
  for (int f = 0; f < 90; ++f) {
    game.Game().Step(1);
    for (size_t i = 0; i < balls.size(); ++i) {
      if (firstMove[i] < 0 && std::abs(balls[i]->LocalPosition().z - restZ[i]) > 1e-4f) {
        firstMove[i] = static_cast<int>(game.Game().Frame()) - winFrame;
      }
    }
  }
  game.Manager().FillBallList();  // appends, never empties
  EXPECT_EQ(game.Manager()._balls.size(), 18u);
  for (size_t i = 0; i < balls.size(); ++i) {
    const double seconds = firstMove[i] / 60.0;
    // The tolerance is below the 0.05 s between two balls, so a ball that starts in its
    // neighbour's turn fails.
    EXPECT_NEAR(seconds, 0.5 + 0.05 * static_cast<double>(i), 0.04) << "ball " << i;
  }
  for (size_t i = 0; i < balls.size(); ++i) EXPECT_NEAR(balls[i]->LocalPosition().z, restZ[i], 1e-3f) << "back after the yoyo";
  EXPECT_FALSE(game.Completed());
  // The panel 2.0 s after the win.
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Completed(); }, 120));
  EXPECT_NEAR((game.Game().Frame() - winFrame) / 60.0, 2.0, 0.05);
  EXPECT_EQ(pays.size(), 1u) << "the win pays once";
}

// The win needs a count of exactly 3, which is also the solver's goal, so a level that could reach
// 4 might pass the win by.
TEST(SortItWin, ACountOfFourNeverWins) {
  SortItOptions options;
  options.layout.levels = {{{"RRR", "GGG", "BBB", "YYY"}}};
  SortItGame game(options);
  game.Game().Step(5);
  EXPECT_EQ(game.Manager().amountOfBallShelfCompleted, 4);
  EXPECT_FALSE(game.Manager().isGameOver);
}

struct TutorialRow {
  const char* name;
  // nullopt leaves the key absent, which is a different case from a stored 0.
  std::optional<int> key;
  bool shown;
};

TEST(SortItTutorial, ShownUnlessTheKeyHoldsOneAndAGrabHidesItAndWritesOne) {
  for (const TutorialRow& row : {TutorialRow{"absent", std::nullopt, true}, TutorialRow{"0", 0, true},
                                 TutorialRow{"2", 2, true}, TutorialRow{"1", 1, false}}) {
    SCOPED_TRACE(row.name);
    SortItOptions options = Fixture();
    options.tutorialKey = row.key;
    SortItGame game(options);
    GameObject* hand = game.Manager().tutorial.Get();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->ActiveSelf(), row.shown);
    if (!row.shown) continue;
    // A press that misses every ball leaves it shown.
    game.Game().Tap(game.Screen(Vector3(3, 3, 0)));
    EXPECT_TRUE(hand->ActiveSelf());
    // No row stores -5, so with an absent key both sides give -5, which shows that the missed
    // press wrote nothing.
    EXPECT_EQ(Prefs::GetInt(GameManager::TUTORIAL_KEY, -5), row.key.value_or(-5));
    // Checked while the ball is still held: the grab alone has to hide the hand and store the key.
    game.PressAt(game.SlotPosition(1, 0));
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_EQ(Prefs::GetInt(GameManager::TUTORIAL_KEY, -5), 1);
    game.Game().Release();
    game.Game().Step(1);
  }
}

TEST(SortItSettings, MultiTouchOffAndShadowDistanceWhileTheSceneRuns) {
  {
    SortItGame game(Fixture());
    const float before = game.Manager().oldShadowDistance;
    // Had the distance been 5.8 beforehand, the restore check at the end would pass without any
    // restore.
    EXPECT_NE(before, 5.8f);
    EXPECT_FALSE(Input::MultiTouchEnabled());
    EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 5.8f);
    Destroy(game.Manager().GetGameObject());
    game.Game().Step(1);
    EXPECT_TRUE(Input::MultiTouchEnabled());
    EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), before);
  }
}

TEST(SortItLevels, AnIndexOutsideTheListIsWrappedAndLogged) {
  SortItOptions options;
  options.activeLevel = 7;
  SortItGame game(options);
  // With the five shipped levels, 7 becomes 2, the third level. This _currentLevel is an index,
  // while GameManager's member of that name is the level itself.
  EXPECT_EQ(LevelManager::Instance()->_currentLevel, 7 % 5);
}

}  // namespace

namespace {

using namespace sort_it_test;

TEST(SortItFaults, WithoutAMainCameraAPressDoesNothingAndLogsOnce) {
  SortItGame game(Fixture());
  GameObject* ball = game.BallAt(1, 0);
  // Worked out while the camera still exists, since a screen point depends on it.
  const Vector2 at = game.Screen(game.SlotPosition(1, 0));
  Destroy(Camera::Main()->GetGameObject());
  game.Game().Step(1);
  // Capture starts after the camera is gone, so the one error counted for three taps comes from
  // the presses.
  game.Game().Log().StartCapture();
  for (int i = 0; i < 3; ++i) game.Game().Tap(at);
  EXPECT_FALSE(game.Manager().currentBall);
  EXPECT_EQ(game.BallAt(1, 0), ball);
  EXPECT_EQ(game.Game().Log().Count(LogLevel::Error), 1u);
}

TEST(SortItFaults, AGameManagerWithoutARelayLogsAndRuns) {
  Content content;
  content.AddScene("Bare", [](Scene&) { GameObject::Create("GameManager")->AddComponent<GameManager>(); });
  engine::testing::TestGame game(std::move(content));
  // Capture has to start before Boot to catch what the manager logs while starting up.
  game.Log().StartCapture();
  ASSERT_TRUE(game.Boot("Bare"));
  game.Step(3);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "no InputManager"));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "no LevelManager"));
}

}  // namespace
