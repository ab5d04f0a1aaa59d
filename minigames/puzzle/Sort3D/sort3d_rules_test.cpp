// Sort3D's rules on small fixtures of the real scene, driven by taps.
#include "engine/core/storage/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/device/QualitySettings.h"
#include "minigames/puzzle/Sort3D/TubeRules.h"
#include "minigames/puzzle/Sort3D/TutorialController.h"
#include "minigames/puzzle/Sort3D/sort3d_test_support.h"

namespace {

using namespace sort3d_test;

// One frame in seconds. Timing checks allow 2.5 of these, about 0.042 s, since legs end on whole
// frames.
constexpr double kFrame = 1.0 / 60.0;

// Frames until CanPlay comes back, from now.
int FramesUntilCanPlay(Sort3DGame& game) {
  // The cap of 200 frames makes a game that never gives play back fail the caller's bound instead
  // of hanging the test.
  int n = 0;
  while (!game.Manager().CanPlay && n < 200) {
    game.Game().Step(1);
    ++n;
  }
  return n;
}

// Covers the slot formula at its edges: 5 − 4 + 0 = 1 skips the extra lowest slot, while 3 − 4 + 0
// = −1 looks just like the answer for a full tube.
TEST(Sort3DTubeRules, FreeSlotDestinationAndLegTimes) {
  EXPECT_EQ(TubeRules::FreeSlotIndex(4, 4, 0), 0);
  EXPECT_EQ(TubeRules::FreeSlotIndex(4, 4, 3), 3);
  EXPECT_EQ(TubeRules::FreeSlotIndex(4, 4, 4), -1);
  EXPECT_EQ(TubeRules::FreeSlotIndex(5, 4, 0), 1) << "extra slots below stay unused";
  EXPECT_EQ(TubeRules::FreeSlotIndex(3, 4, 0), -1 + 0) << "a short list gives an index outside it";
  EXPECT_EQ(TubeRules::DestinationFor(true), TubeRules::Destination::Tapped);
  EXPECT_EQ(TubeRules::DestinationFor(false), TubeRules::Destination::Home);
  const auto across = TubeRules::LegTimes(TubeRules::Destination::Tapped, -0.65f, 0.65f, 1.75f, 0.22f);
  EXPECT_FLOAT_EQ(across.across, 1.3f * 0.2f);
  EXPECT_FLOAT_EQ(across.down, (1.75f - 0.22f) * 0.2f);
  EXPECT_FLOAT_EQ(TubeRules::LegTimes(TubeRules::Destination::Home, -0.65f, 0.65f, 1.75f, 1.24f).across, 0.05f);
}

// Measures both legs in frames. Play comes back at the end of the first leg, so the count to
// CanPlay times the crossing and the second loop times the drop.
TEST(Sort3DTaps, LegTimesFollowTheDistancesAndTapsWaitForTheFirstLeg) {
  Sort3DGame game(Fixture({"RRGB", "GGB", ""}, 3));
  ASSERT_TRUE(game.Manager().CanPlay);
  game.TapTube(0);  // lifts B: 0.05 s
  EXPECT_FALSE(game.Manager().CanPlay);
  EXPECT_LE(FramesUntilCanPlay(game), 4);
  Ball* ball = game.Manager()._currentBall.Get();
  ASSERT_NE(ball, nullptr);
  EXPECT_NEAR(ball->GetTransform()->Position().y, game.Layout().mouthY, 1e-3f);
  // Across two tubes (1.3 m): 0.26 s, then down 1.75 → 0.22: 0.306 s.
  game.Game().Press(game.Screen(game.TapPoint(2)));
  // Press, one step and release are spelled out so that counting starts one frame after the press;
  // TapTube would use up another frame of the leg. The 0.26 s crossing is about 16 frames.
  game.Game().Step(1);
  game.Game().Release();
  const int across = FramesUntilCanPlay(game);
  EXPECT_NEAR(across * kFrame, 0.26, 2.5 * kFrame);
  EXPECT_NEAR(ball->GetTransform()->Position().x, game.TubeAt(2)->GetTransform()->Position().x, 1e-3f);
  const Vector3 slot = game.TubeAt(2)->placeholders[0]->Position();
  int down = 0;
  // Stops at the slot's height or after 100 frames, so a ball that never arrives fails the
  // duration check below.
  while (std::abs(ball->GetTransform()->Position().y - slot.y) > 1e-4f && down < 100) {
    game.Game().Step(1);
    ++down;
  }
  EXPECT_NEAR(down * kFrame, (1.75 - 0.22) * 0.2, 2.5 * kFrame);
  EXPECT_EQ(game.Stacks(), (std::vector<std::string>{"RRG", "GGB", "B"}));
}

// Tapping a full tube and tapping the ball's own tube both leave the stacks as they were, but by
// different legs: the first goes home in SHORT_LEG, the second crosses no distance.
TEST(Sort3DTaps, AFullTubeSendsTheBallHomeAndItsOwnTubeTakesItBackAtOnce) {
  Sort3DGame game(Fixture({"RRGB", "GGB", "R"}, 3));
  game.TapTube(2);  // lift R
  ASSERT_TRUE(game.WaitCanPlay());
  Ball* ball = game.Manager()._currentBall.Get();
  game.Game().Press(game.Screen(game.TapPoint(0)));  // full: home in 0.05 s
  game.Game().Step(1);
  game.Game().Release();
  // SHORT_LEG is 0.05 s, or 3 frames at 60 a second; the bound of 4 leaves one frame for rounding.
  EXPECT_LE(FramesUntilCanPlay(game), 4);
  EXPECT_NEAR(ball->GetTransform()->Position().x, game.TubeAt(2)->GetTransform()->Position().x, 1e-3f);
  game.Game().StepSeconds(0.5);
  EXPECT_EQ(game.Stacks(), (std::vector<std::string>{"RRGB", "GGB", "R"}));
  EXPECT_NEAR(ball->GetTransform()->Position().y, game.Layout().slotY[0], 1e-3f);
  // Own tube: a first leg of 0 s.
  game.TapTube(2);
  ASSERT_TRUE(game.WaitCanPlay());
  // The lift emptied tube 2, so it has room and counts as the tapped tube, not as home: |Δx| is 0,
  // and so is the first leg.
  game.Game().Press(game.Screen(game.TapPoint(2)));
  game.Game().Step(1);
  game.Game().Release();
  EXPECT_LE(FramesUntilCanPlay(game), 2);
  game.Game().StepSeconds(0.5);
  EXPECT_EQ(game.Stacks(), (std::vector<std::string>{"RRGB", "GGB", "R"}));
}

// Play is withheld only during the first leg. A tap in the crossing is refused, while a tap in the
// drop may lift the same ball again and has to replace its running movement.
TEST(Sort3DTaps, RefusedDuringAFirstLegTakenDuringASecondAndALiftMidDescentIsClean) {
  Sort3DGame game(Fixture({"RRGB", "GGB", ""}, 3));
  game.TapTube(0);
  ASSERT_TRUE(game.WaitCanPlay());
  game.Game().Press(game.Screen(game.TapPoint(2)));  // 0.26 s across
  game.Game().Step(1);
  game.Game().Release();
  // Four frames have passed since the press, well short of the 16 or so that the crossing takes,
  // so the next tap falls inside the first leg.
  game.Game().Step(3);
  ASSERT_FALSE(game.Manager().CanPlay);
  game.TapTube(1);  // refused
  EXPECT_EQ(game.Stacks(), (std::vector<std::string>{"RRG", "GGB", "B"}));
  EXPECT_FALSE(game.Manager()._currentBall);
  ASSERT_TRUE(game.WaitCanPlay());
  // Now the ball descends into tube 2: a tap there lifts it straight back up, and it stays up.
  Ball* ball = game.TubeAt(2)->_ballStack.back().Get();
  game.Game().Step(2);
  ASSERT_TRUE(ball->IsMoving());
  game.TapTube(2);
  EXPECT_EQ(game.Manager()._currentBall.Get(), ball);
  // The interrupted drop would take about 0.306 s, so 0.6 s is long enough for it to pull the ball
  // down if it were still running.
  game.Game().StepSeconds(0.6);
  EXPECT_NEAR(ball->GetTransform()->Position().y, game.Layout().mouthY, 1e-3f) << "the old leg did not carry it back down";
  EXPECT_EQ(game.Stacks(), (std::vector<std::string>{"RRG", "GGB", ""}));
}

// Follows the count through 0, 1, 0, 1, 1 and 2. Goal 3 is kept out of reach, so no win interrupts
// the sequence.
TEST(Sort3DCount, CompletionIsRaisedAtTheFillingTapAndFollowsLiftsAndReturns) {
  Sort3DGame game(Fixture({"RRRB", "BBB", "", "GGGG"}, 3));
  EXPECT_EQ(game.Manager()._completedTubeCount, 0) << "a tube full of one colour at the start does not count";
  game.TapTube(0);
  ASSERT_TRUE(game.WaitCanPlay());
  game.Game().Press(game.Screen(game.TapPoint(1)));
  game.Game().Step(1);
  EXPECT_EQ(game.Manager()._completedTubeCount, 1) << "at the tap, while the ball still moves";
  EXPECT_TRUE(game.TubeAt(1)->isTubeCompleted());
  game.Game().Release();
  ASSERT_TRUE(game.WaitCanPlay());
  // Waits out the drop before lifting again: even the longest, to the bottom slot, takes 0.306 s.
  game.Game().StepSeconds(0.4);
  game.TapTube(1);  // lift from the completed tube
  EXPECT_EQ(game.Manager()._completedTubeCount, 0);
  EXPECT_FALSE(game.TubeAt(1)->isTubeCompleted());
  ASSERT_TRUE(game.WaitCanPlay());
  game.TapTube(1);  // and back
  EXPECT_EQ(game.Manager()._completedTubeCount, 1);
  // The tube full from the start counts once it is completed again.
  ASSERT_TRUE(game.WaitCanPlay());
  game.Game().StepSeconds(0.4);
  // GGGG was full at the start but never counted, so this lift must not lower the count that tube
  // 1 holds; putting the ball back then raises it to 2.
  game.TapTube(3);
  EXPECT_EQ(game.Manager()._completedTubeCount, 1) << "it never counted, so lifting from it takes nothing";
  ASSERT_TRUE(game.WaitCanPlay());
  game.TapTube(3);
  EXPECT_EQ(game.Manager()._completedTubeCount, 2);
  EXPECT_FALSE(game.Manager().LevelWon());
}

// Moves tube 1's B onto BBB, which meets goal 1 at the second tap. Pay goes by tubes holding
// balls, not by completed ones: BBBB and the lone R give 10 each and the empty tube gives nothing.
TEST(Sort3DWin, ReachingTheGoalWinsOncePaysNonEmptyTubesAndShowsThePanelLater) {
  Sort3DGame game(Fixture({"BBB", "RB", ""}, 1));
  struct Pay {
    int delta;
    std::optional<Vector2> point;
  };
  std::vector<Pay> pays;
  // Replaces the payout callback with a recorder, so the amounts and their screen points can be
  // checked without depending on the balance.
  game.Manager().incrementFanCount = [&](int d, std::optional<Vector2> p, float, float) { pays.push_back({d, p}); };
  const Vector3 mouth0 = game.TubeAt(0)->SelectedBallPosition();
  const Vector3 mouth1 = game.TubeAt(1)->SelectedBallPosition();
  game.TapTube(1);
  ASSERT_TRUE(game.WaitCanPlay());
  game.Game().Press(game.Screen(game.TapPoint(0)));
  game.Game().Step(1);
  game.Game().Release();
  ASSERT_TRUE(game.Manager().LevelWon());
  const int64_t winFrame = game.Game().Frame();
  // Taps during the celebration change nothing: the first leg's end gives no play back.
  game.Game().StepSeconds(0.3);
  // The crossing of 0.65 m takes 0.13 s, so after 0.3 s the first leg is over and only the win can
  // be holding play back.
  EXPECT_FALSE(game.Manager().CanPlay);
  game.TapTube(0);
  game.TapTube(2);
  EXPECT_EQ(game.Stacks(), (std::vector<std::string>{"BBBB", "R", ""}));
  EXPECT_FALSE(game.Manager()._currentBall);
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Completed(); }, 240));
  // Counted from the frame of the winning tap: the level ends about 2.2 s later, well within the
  // 240 frames allowed above.
  EXPECT_NEAR((game.Game().Frame() - winFrame) * kFrame, 2.2, 0.05);
  ASSERT_EQ(pays.size(), 2u) << "tubes 0 and 1 hold balls; tube 2 is empty";
  for (const Pay& pay : pays) EXPECT_EQ(pay.delta, 10);
  ASSERT_TRUE(pays[0].point && pays[1].point);
  EXPECT_NEAR(pays[0].point->x, game.Screen(mouth0).x, 1);
  EXPECT_NEAR(pays[1].point->x, game.Screen(mouth1).x, 1);
  game.Game().StepSeconds(1);
  EXPECT_EQ(pays.size(), 2u) << "the win ran once";
}

// An active level outside 0 to 4 falls back to 0, and a level 0 with a non-zero key becomes 1. So
// 9 with key 1 goes to 0 and then to 1, while 5 without a key stays at 0. A key of 0 acts like an
// absent one.
TEST(Sort3DLevels, PickFromTheActiveLevelAndTheTutorialKey) {
  struct Row {
    int active;
    std::optional<int> key;
    int played;
  };
  for (const Row& row : {Row{0, std::nullopt, 0}, Row{0, 1, 1}, Row{0, 7, 1}, Row{3, std::nullopt, 3},
                         Row{-1, std::nullopt, 0}, Row{9, 1, 1}, Row{0, 0, 0}, Row{4, 0, 4}, Row{5, std::nullopt, 0}}) {
    EXPECT_EQ(LevelManager::PickLevel(row.active, 5, row.key), row.played)
        << row.active << " key " << (row.key ? std::to_string(*row.key) : "absent");
  }
}

// Taps through the whole order and checks which tubes are lit at two moments: straight after each
// tap, when none is, and one delay later, when just the next one is.
TEST(Sort3DTutorial, EachAcceptedTapLightsTheNextTubeAfterAFifthOfASecond) {
  Sort3DOptions options;
  options.activeLevel = 0;
  options.tutorialKey.reset();
  Sort3DGame game(options);
  ASSERT_EQ(game.LevelNo(), 0);
  // Reads one flag per tube from its collider and checks that the finger agrees, so a finger never
  // points at a tube that can't be tapped.
  auto lit = [&] {
    std::vector<bool> on;
    for (Tube* tube : game.Tubes()) {
      const bool collider = tube->tubeCollider->Enabled();
      EXPECT_EQ(collider, tube->tutorialFinger->ActiveSelf()) << "collider and finger go together";
      on.push_back(collider);
    }
    return on;
  };
  EXPECT_EQ(lit(), (std::vector<bool>{true, false, false})) << "the routine's first step has run";
  const std::vector<int> order = game.Layout().levels[0].tutorialTubeOrder;
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE("tap " + std::to_string(i));
    ASSERT_TRUE(game.WaitCanPlay());
    game.Game().Press(game.Screen(game.TapPoint(order[i])));
    game.Game().Step(1);
    game.Game().Release();
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, false})) << "the tapped tube goes dark at once";
    game.Game().StepSeconds(TutorialController::NEXT_TUBE_DELAY);
    std::vector<bool> expected(3, false);
    // After the last tap there is no next tube, so all three are expected to stay dark.
    if (i + 1 < order.size()) expected[static_cast<size_t>(order[i + 1])] = true;
    EXPECT_EQ(lit(), expected);
  }
  EXPECT_TRUE(game.Manager().LevelWon());
  EXPECT_EQ(Prefs::GetInt(LevelManager::TUTORIAL_KEY, 0), 1) << "the tutorial's win writes the key";
}

// The manager sets the distance to 10 while enabled and keeps the earlier value in
// prevShadowDistance, which disabling it has to put back.
TEST(Sort3DSettings, ShadowDistanceWhileTheGameManagerIsEnabled) {
  Sort3DGame game(Fixture({"RRGB", "GGB", ""}, 3));
  const float before = game.Manager().prevShadowDistance;
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 10);
  game.Manager().SetEnabled(false);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), before);
}

// With two slots left and an empty tube the index is 2 − 4 + 0 = −2. The tube must report it and
// answer with its mouth rather than read outside the list.
TEST(Sort3DLayoutFaults, AShortSlotListLogsAndUsesTheMouth) {
  Sort3DGame game(Fixture({"RRGB", "GG", ""}, 3));
  Tube* tube = game.TubeAt(2);
  tube->placeholders.resize(2);  // capacity 4: the first free slot is index −2
  game.Game().Log().StartCapture();
  EXPECT_NEAR(tube->GetPlaceholderPosition().y, game.Layout().mouthY, 1e-3f);
  EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Error, "has no slot"));
}

}  // namespace

namespace {

using namespace sort3d_test;

// First a tap that meets no tube, then taps with no camera to aim them; neither may lift a ball or
// change a stack.
TEST(Sort3DFaults, ATapOffTheTubesOrWithoutACameraDoesNothing) {
  Sort3DGame game(Fixture({"RRGB", "GGB", ""}, 3));
  game.TapAt(Vector3(0, 3.5f, 0));
  EXPECT_FALSE(game.Manager()._currentBall);
  EXPECT_TRUE(game.Manager().CanPlay);
  EXPECT_TRUE(game.Haptics().empty()) << "no haptic for a tap that meets no tube";
  // The screen point is worked out while the camera still exists, because it is reused after the
  // camera is destroyed.
  const Vector2 at = game.Screen(game.TapPoint(0));
  Destroy(Camera::Main()->GetGameObject());
  game.Game().Step(1);
  game.Game().Log().StartCapture();
  for (int i = 0; i < 3; ++i) game.Game().Tap(at);
  EXPECT_FALSE(game.Manager()._currentBall);
  EXPECT_EQ(game.Stacks()[0], "RRGB");
  // Three taps give one error: the missing camera is reported once and not at every tap.
  EXPECT_EQ(game.Game().Log().Count(LogLevel::Error), 1u);
}

// The scene holds nothing but a GameManager, so the missing InputManager has to be logged at start
// and the frames after it must still run.
TEST(Sort3DFaults, AGameManagerWithoutARelayLogsAndRuns) {
  Content content;
  content.AddScene("Bare", [](Scene&) { GameObject::Create("GameManager")->AddComponent<GameManager>(); });
  engine::testing::TestGame game(std::move(content));
  game.Log().StartCapture();
  ASSERT_TRUE(game.Boot("Bare"));
  game.Step(3);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "no InputManager"));
}

}  // namespace
