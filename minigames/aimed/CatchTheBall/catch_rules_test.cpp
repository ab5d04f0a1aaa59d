// CatchTheBall's rules: the level table, shot accounting, the launch-point draw, the drag mapping
// and the score text.
#include <gtest/gtest.h>

#include <string>

#include "engine/device/Haptics.h"
#include "engine/testing/TestGame.h"
#include "minigames/aimed/CatchTheBall/LaunchManager.h"
#include "engine/ui/RichText.h"
#include "minigames/aimed/CatchTheBall/catch_test_support.h"
#include "template/core/Playframe.h"

namespace catch_test {
namespace {

// The rows spell the level table out again, so an accidental edit to kLevelTable fails here.
TEST(CatchTheBallRules, TheLevelSetsTheBudgetAndGravityAndOtherIndicesKeepTheScene) {
  const struct {
    int level;
    int shots;
    float gravity;
  } rows[] = {{0, 15, -18}, {1, 15, -21.6f}, {2, 15, -23.4f}, {3, 13, -18}, {4, 12, -21.6f}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.level);
    CatchGame game({row.level});
    EXPECT_EQ(game.Shots().maxBallShotAmount, row.shots);
    EXPECT_FLOAT_EQ(game.Shots()._gravity, row.gravity);
  }
  CatchGame game;
  auto& shots = game.Shots();
  // 7 and -9 occur in no table row, so finding them unchanged proves that LevelScores wrote
  // nothing.
  shots.maxBallShotAmount = 7;
  shots._gravity = -9;
  // 5 is the first index past the table, -1 the last one before it.
  for (int outside : {-1, 5, 12}) {
    shots.currentLevel = outside;
    shots.LevelScores();
    EXPECT_EQ(shots.maxBallShotAmount, 7);
    EXPECT_FLOAT_EQ(shots._gravity, -9);
  }
}

TEST(CatchTheBallRules, LaunchPointsNeverStartAtZeroNorRepeat) {
  CatchGame game;
  auto& shots = game.Shots();
  // The value a fresh level starts with, so the first draw has to be 1 or 2.
  shots.lastRandomNumber = 0;
  int previous = shots.GenerateRandomNumber(0, 3);
  EXPECT_NE(previous, 0);
  int counts[3] = {0, 0, 0};
  for (int i = 0; i < 200; ++i) {
    const int n = shots.GenerateRandomNumber(0, 3);
    ASSERT_NE(n, previous);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 3);
    ++counts[n];
    previous = n;
  }
  // An even spread gives each point about 200 / 3 = 67 draws. A floor of 40 leaves room for chance
  // but still exposes a point that is rarely chosen.
  for (int c : counts) EXPECT_GT(c, 40);
}

// Holds every lob where it is, so that only the script resolves lobs.
void Freeze(CatchGame& game) {
  // Must run again after each event, because resolving a lob launches another ball that would
  // otherwise fall, land and use up a shot on its own.
  for (auto& ball : game.Shots().balls) {
    if (ball && ball->ActiveSelf()) ball->GetComponent<Rigidbody>()->SetIsKinematic(true);
  }
}

// Calls ShootTheBall directly instead of pressing, so the counters a test has set decide whether a
// lob starts. The ball is frozen at its launch point, before a physics step can move it.
GameObject* Fire(CatchGame& game) {
  game.Shots().ShootTheBall();
  Freeze(game);
  return game.BallInFlight();
}

// One scripted step. Catch, Floor and Zone call ShootManager's handlers directly for the chosen
// ball; Wait only lets time pass for `seconds` and ignores `ball`.
struct Event {
  enum Kind { Catch, Floor, Zone, Wait } kind;
  int ball;  // 0: the first lob, 1: the lob fired after it
  double seconds = 0;
};

// Starting counters, a script and the totals expected after it. wantInFlight counts the lobs still
// unresolved at the end, so 0 shows that the chain stopped.
struct AccountingCase {
  const char* name;
  int scored, shot;  // counters before the first lob
  std::vector<Event> events;
  int wantScored, wantShot, wantInFlight;
  bool wantWon, wantFailed;
};

// Plays each script against the real handlers. In the row with a miss inside another ball's
// window, catching ball 0 gives 1 scored and 1 shot and fires ball 1. Its floor hit follows while
// hasScored may still be set, yet raises the shots to 2 and fires a third ball, the 1 left in
// flight.
TEST(CatchTheBallRules, EachLobResolvesOnce) {
  const AccountingCase rows[] = {
      {"a catch fires the next lob", 0, 0, {{Event::Catch, 0}}, 1, 1, 1, false, false},
      {"a re-entry counts once", 0, 0, {{Event::Catch, 0}, {Event::Catch, 0}}, 1, 1, 1, false, false},
      {"a caught ball landing late uses no shot", 0, 0, {{Event::Catch, 0}, {Event::Wait, 0, 1.0}, {Event::Floor, 0}}, 1, 1, 1, false, false},
      {"a miss inside another ball's window counts", 0, 0, {{Event::Catch, 0}, {Event::Floor, 1}}, 1, 2, 1, false, false},
      {"a zone removal counts as a landing", 0, 0, {{Event::Zone, 0}}, 0, 1, 1, false, false},
      {"the last catch on the last shot wins", 9, 14, {{Event::Catch, 0}}, 10, 15, 0, true, false},
      {"a miss on the last shot while short fails", 5, 14, {{Event::Floor, 0}}, 5, 15, 0, false, true},
      {"a catch after the goal earns nothing", 10, 11, {{Event::Catch, 0}}, 10, 11, 1, true, false},
  };
  for (const AccountingCase& row : rows) {
    SCOPED_TRACE(row.name);
    CatchGame game;
    auto& shots = game.Shots();
    auto& record = Haptics::Record();
    // ShootTheBall refuses to fire at a score of 10, so the row that starts there launches its lob
    // at 9 and gets its real score afterwards.
    shots.ballScored = row.scored < 10 ? row.scored : 9;
    shots.ballShotAmount = row.shot;
    GameObject* first = Fire(game);
    ASSERT_NE(first, nullptr);
    shots.ballScored = row.scored;  // the goal already reached: the lob was fired before
    const int64_t balance = game.Balance();
    std::vector<GameObject*> lobs{first};
    for (const Event& e : row.events) {
      if (e.kind == Event::Wait) {
        game.Game().StepSeconds(e.seconds);
        continue;
      }
      // An index may name a lob already recorded or the very next one, but nothing beyond that.
      ASSERT_LT(static_cast<size_t>(e.ball), lobs.size() + 1);
      if (static_cast<size_t>(e.ball) == lobs.size()) lobs.push_back(game.BallInFlight());
      GameObject* ball = lobs[e.ball];
      ASSERT_NE(ball, nullptr);
      if (e.kind == Event::Catch) shots.OnCatch(*ball);
      if (e.kind == Event::Floor) shots.OnLanded(*ball, true);
      if (e.kind == Event::Zone) shots.OnLanded(*ball, false);
      Freeze(game);
      // The lob fired by the first catch is recorded at once, so index 1 keeps meaning that ball
      // whatever the later events launch.
      if (lobs.size() == 1 && e.kind == Event::Catch) lobs.push_back(game.BallInFlight());
    }
    // The end of the level is polled, so one frame has to pass before isGameOver can reflect the
    // counters.
    game.Game().Step(1);
    EXPECT_EQ(shots.ballScored, row.wantScored);
    EXPECT_EQ(shots.ballShotAmount, row.wantShot);
    EXPECT_EQ(shots.BallsInFlight(), row.wantInFlight);
    EXPECT_EQ(game.Manager().isGameOver, row.wantWon || row.wantFailed);
    if (row.wantFailed) {
      EXPECT_TRUE(game.Failed());
      EXPECT_NE(std::find(record.pulses.begin(), record.pulses.end(), HapticKind::Failure), record.pulses.end());
      // Longer than the 2.0 s a win needs to show its panel, so a win wrongly following the loss
      // would be visible by now.
      game.Game().StepSeconds(2.5);
      EXPECT_FALSE(game.Completed());
    }
    if (row.wantWon) {
      // A catch that counts pays 5. In the row that starts at 10 the goal is already met, so the
      // balance must not move.
      const bool paid = row.scored < 10;
      game.Game().StepSeconds(1.5);
      EXPECT_EQ(game.Balance() - balance, paid ? 5 : 0);
      ASSERT_TRUE(game.Game().StepUntil([&] { return game.Completed(); }, 120));
      EXPECT_FALSE(game.Failed());
    }
  }
}

TEST(CatchTheBallRules, TheWinCelebratesAtHalfASecondAndShowsThePanelAtTwo) {
  CatchGame game;
  auto& shots = game.Shots();
  shots.ballScored = 9;
  // The catch then spends the last shot and reaches the goal together, so the loss check has to
  // give way to the win.
  shots.ballShotAmount = shots.maxBallShotAmount - 1;
  GameObject* last = Fire(game);
  ASSERT_NE(last, nullptr);
  shots.OnCatch(*last);
  const double caught = Time::TimeSinceStart();
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Completed(); }, 300));
  // 0.5 s to the celebration plus 1.5 s to the panel. The tolerance is three frames at 60 per
  // second, 0.05 s, which absorbs the frame-by-frame polling.
  EXPECT_NEAR(Time::TimeSinceStart() - caught, 2.0, 3.0 / 60);
}

TEST(CatchTheBallRules, DragsMoveTheHoopOnlyInsideItsRangeAndWriteTheFlag) {
  CatchGame game({0, /*tutorialSeen*/ false});
  EXPECT_EQ(game.Manager().finalScoreText->Text(), "0 / 10");
  EXPECT_TRUE(game.Manager().tutorial->ActiveSelf());
  EXPECT_EQ(Prefs::GetInt(GameManager::TUTORIAL_KEY, 0), 0);
  // The ray starts on the near plane and the hoop's distance is taken from there, so the hoop lands
  // a few centimetres beyond the pointer's spot.
  for (float x : {-0.9f, 0.3f, 0.95f}) {
    SCOPED_TRACE(x);
    game.DragHoopTo(x);
    EXPECT_NEAR(game.Hoop()->Position().x, x, 0.05f);
    EXPECT_NEAR(game.Hoop()->Position().y, 0, 1e-4f);
    EXPECT_NEAR(game.Hoop()->Position().z, 0, 1e-4f);
  }
  EXPECT_FALSE(game.Manager().tutorial->ActiveSelf());
  EXPECT_EQ(Prefs::GetInt(GameManager::TUTORIAL_KEY, 0), 1);
  // Beyond the range the hoop stays where the last point inside it put it.
  const float before = game.Hoop()->Position().x;
  // Cleared so that the last check can tell whether a drag that leaves the hoop in place still
  // writes the flag.
  Prefs::SetInt(GameManager::TUTORIAL_KEY, 0);
  // Well past MAX_X = 1.02, so the small offset of the pointer mapping cannot bring the point back
  // into range.
  const Vector2 at = *game.ToScreen({1.6f, 0, 0});
  game.Game().Drag({at, at + Vector2(10, 0), at + Vector2(20, 0)});
  EXPECT_FLOAT_EQ(game.Hoop()->Position().x, before);
  EXPECT_EQ(Prefs::GetInt(GameManager::TUTORIAL_KEY, 0), 1);
}

TEST(CatchTheBallRules, AnEmptyPoolLeavesTheLevelWaiting) {
  CatchOptions options;
  options.layout.poolSize = 1;
  options.layout.poolExpands = false;
  CatchGame game(options);
  auto& shots = game.Shots();
  GameObject* only = Fire(game);
  ASSERT_NE(only, nullptr);
  // The pool's single ball has to stay active, or it could be handed out again.
  only->SetActive(true);
  shots.ShootTheBall();  // nothing idle, no growth
  EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Warning, "no ball"));
  // The refused lob leaves the first ball's state alone and does not end the level.
  EXPECT_EQ(shots.BallsInFlight(), 1);
  EXPECT_FALSE(game.Manager().isGameOver);
}

}  // namespace
}  // namespace catch_test

namespace catch_test {
namespace {

// Judges the arc by its result: four launches in a row, each ball followed until it falls through
// its target's height.
TEST(CatchTheBallHarness, SpaceLaunchesABallThatLandsOnTheDrawnTarget) {
  Content content;
  AddCatchTheBallScene(content);
  engine::testing::TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot(V2_SCENE_NAME));
  game.Step(1);
  GameObject* managerObject = GameObject::Find("LaunchManager");
  ASSERT_NE(managerObject, nullptr);
  auto* launches = managerObject->GetComponent<Basketball::CatchTheBallv2::LaunchManager>();
  EXPECT_EQ(launches->_launchCount, 3);
  EXPECT_EQ(launches->_targetCount, 3);
  for (int shot = 0; shot < 4; ++shot) {
    SCOPED_TRACE(shot);
    game.PressKey("space");
    game.Step(1);
    // Released after one step so that the next round's press registers as a new key-down.
    game.ReleaseKey("space");
    GameObject* ball = launches->LastBall();
    ASSERT_NE(ball, nullptr);
    const Vector3 target = launches->LastTarget();
    // Where the ball comes down through the target's height, between two physics steps.
    Vector3 previous = ball->GetTransform()->Position();
    std::optional<Vector3> landed;
    game.StepUntil([&] {
      const Vector3 p = ball->GetTransform()->Position();
      // The ball must have been at or above the target's height one step earlier, so a climb from
      // below is not taken for the landing.
      if (previous.y >= target.y && p.y < target.y && p.y < previous.y) {
        // The share of the step at which the height was crossed. From 0.1 above to 0.3 below, t =
        // 0.1 / 0.4 = 0.25, so the landing lies a quarter of the way from previous to p.
        const float t = (previous.y - target.y) / (previous.y - p.y);
        landed = previous + (p - previous) * t;
      }
      previous = p;
      return landed.has_value();
    }, 200);
    // The search gives up after 200 steps, so a ball that never comes down fails here instead of
    // hanging the test.
    ASSERT_TRUE(landed.has_value());
    EXPECT_LT(Vector3::Distance(*landed, target), 0.05f);
  }
}

}  // namespace
}  // namespace catch_test
