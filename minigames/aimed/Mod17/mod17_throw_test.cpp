// The swipe's aim test and throw targets with the draws at their extremes, the ball's phases after a
// throw, the countdown over remote values, the hoops' motion and cycling, the basket trigger, the
// engine state the scene gives back, a level without hoops, and the tutorial.
#include <cmath>
#include <string>

#include "engine/core/math/Mathf.h"
#include "engine/core/storage/Prefs.h"
#include "engine/device/QualitySettings.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RichText.h"
#include "minigames/aimed/Mod17/EventManager.h"
#include "minigames/aimed/Mod17/GUIManager.h"
#include "minigames/aimed/Mod17/InputManager.h"
#include "minigames/aimed/Mod17/mod17_test_support.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace mod17_test {
namespace {

// Turns counterclockwise where y points up: (0, 1) at 90 degrees becomes (-1, 0). The length is
// kept, so a unit direction stays one and can be scaled to a swipe length in pixels.
Vector2 Rotated(Vector2 v, float degrees) {
  const float r = degrees * Mathf::Deg2Rad;
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// One hoop of `type` at the court's centre line.
Mod17Options OneHoop(MovementType type, float localX = 0) {
  Mod17Options options = AtLevel(1);
  // The index must match the active level above. Replacing the whole list leaves one hoop, so the
  // current hoop stays the same one throughout a test.
  options.layout.levels[1].hoops = {{type, 0, 4.5f, localX}};
  return options;
}

// Swipes 180 px from the ball at `angle` degrees off the line to the hoop's aim point.
void SwipeAtAngle(Mod17Game& game, Ball* ball, float angle, float length = 180) {
  // The level must have a hoop, since the pointer is used unchecked. The test without hoops calls
  // SwipeFrom directly for that reason.
  Hoop* hoop = game.Controller()._currentHoop.Get();
  const Vector2 from = game.OnScreen(ball->GetTransform()->Position());
  const Vector2 line = (hoop->TargetScreenPoint - from).Normalized();
  game.SwipeFrom(from, from + Rotated(line, angle) * length);
}

// The local x farthest from the middle over `seconds` of frames.
float ExtremeXOver(Mod17Game& game, Hoop& hoop, double seconds) {
  // The sign is kept, so the result also tells the side. Sampling each frame catches an overshoot
  // that is over before the time is up. The call moves the game on, so later waits in a test count
  // from its end.
  float extreme = 0;
  const int frames = static_cast<int>(seconds * 60);
  for (int i = 0; i < frames; ++i) {
    game.Game().Step(1);
    const float x = hoop.GetTransform()->LocalPosition().x;
    if (std::fabs(x) > std::fabs(extreme)) extreme = x;
  }
  return extreme;
}

// The rows sit just either side of the limits: 50 degrees to each side for a throw at the hoop,
// and 50 px for a throw at all. A swipe that is too wide still throws, but at a miss target.
TEST(Mod17Throw, SwipeAngleAndLengthDecideTheThrowAndTheTarget) {
  struct Row {
    float angle;
    float length;
    bool low;  // every draw at the low end of its range, else at the high end
    bool thrown;
    bool inside;
  };
  const Row rows[] = {
      {49.9f, 180, false, true, true},  {-49.9f, 180, true, true, true}, {50.1f, 180, false, true, false},
      {-50.1f, 180, true, true, false}, {0, 49, false, false, false},    {5, 50.5f, true, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.angle) + " deg " + std::to_string(row.length) + " px");
    Mod17Game game(OneHoop(MovementType::NONE));
    Mod17Controller& c = game.Controller();
    const bool low = row.low;
    // Returning a bound of the range in place of a random value makes the target exact, so it can
    // be compared with a computed one.
    c.randomRange = [low](float a, float b) { return low ? a : b; };
    Ball* ball = game.Balls()[1];
    SwipeAtAngle(game, ball, row.angle, row.length);
    ASSERT_EQ(ball->isMoving, row.thrown);
    // The picked ball is let go on release even when the swipe was too short to throw it.
    EXPECT_FALSE(c.CurrentBall);
    if (!row.thrown) continue;
    Hoop& hoop = *c._currentHoop;
    const Vector3 t = hoop.TargetPoint()->Position();
    const Vector3 p = hoop.GetTransform()->Position();
    // A negative angle draws u on the negative side: [−r, 0] or [−2, 0].
    const bool negative = row.angle < 0;
    Vector3 expected;
    if (row.inside) {
      const float r = hoop.Radious();
      const float u = negative ? (low ? -r : 0) : (low ? 0 : r);
      const float w = low ? -r : r;
      // Inside, the target is a corner of the square around the hoop's target point. At 49.9
      // degrees with high draws, u and w are both r, which gives (t.x + r, t.y, t.z - r).
      expected = {t.x + u, t.y, t.z - w};
    } else {
      const float u = negative ? (low ? -2 : 0) : (low ? 0 : 2);
      const float v = low ? -2 : 1;
      // A miss is measured from the hoop itself and its x is mirrored. With p.x at 0, the 50.1
      // degree row draws u = 2 and v = 1 and lands at x = -2, z = p.z + 1; the -50.1 degree row
      // gives x = 2, z = p.z - 2.
      expected = {-(p.x + u), p.y, p.z + v};
    }
    EXPECT_NEAR(c._targetPosition.x, expected.x, 1e-4f);
    EXPECT_NEAR(c._targetPosition.y, expected.y, 1e-4f);
    EXPECT_NEAR(c._targetPosition.z, expected.z, 1e-4f);
    EXPECT_FLOAT_EQ(c._height, row.length < 150 ? 4.0f : 4.2f);
    // The impulse shows in the body's velocity after physics has run, hence the few frames before
    // the spin is read.
    game.Game().Step(3);
    EXPECT_GT(ball->ballRigidbody->AngularVelocity().Magnitude(), 0.1f) << "the torque impulse spins it";
    EXPECT_LE(ball->ballRigidbody->AngularVelocity().Magnitude(), 7.0f + 1e-3f);
  }
}

TEST(Mod17Throw, ASlidingHoopLeadsTheAimBy0_3InItsDirection) {
  for (Direction direction : {Direction::LEFT, Direction::RIGHT}) {
    Mod17Game game(OneHoop(MovementType::LEFT_RIGHT_PINGPONG, -0.05f));
    Mod17Controller& c = game.Controller();
    // With the high bound and a positive swipe angle the sideways draw equals the radius, which
    // leaves the 0.3 shift as the one other term in x.
    c.randomRange = [](float, float b) { return b; };
    Hoop& hoop = *c._currentHoop;
    // Set by hand so that both directions are tested without waiting out a leg of 2 s.
    hoop.CurrentDirection = direction;
    SwipeAtAngle(game, game.Balls()[1], 10);
    const Vector3 t = hoop.TargetPoint()->Position();
    const float o = direction == Direction::LEFT ? 0.3f : -0.3f;
    // The hoop slides 0.3 units a second, or 0.005 a frame, so its target point has moved on a
    // little since the throw read it. The tolerance covers two such frames.
    EXPECT_NEAR(c._targetPosition.x, t.x + o + hoop.Radious(), 0.01f) << "the hoop moved a frame";
  }
}

// Checks fall at the throw, then about 0.6, 0.9 and 3.9 s later. The collider has no material at
// first, has the controller's by 0.6 s and has lost it again by 3.9 s. The layer and the moving
// flag go back between the second and third checks.
TEST(Mod17Throw, AThrownBallFliesOnSelectedBallAndComesBackPickableAfter0_8s) {
  Mod17Game game(AtLevel(1));
  Mod17Controller& c = game.Controller();
  Ball* ball = game.Balls()[1];
  const Vector2 from = game.OnScreen(ball->GetTransform()->Position());
  game.Game().Press(from);
  game.Game().Step(1);
  EXPECT_EQ(c.CurrentBall.Get(), ball) << "a press on a resting ball picks it";
  // A press released without travel is under 50 px and throws nothing, so the ball is still at
  // rest for the real swipe.
  game.Game().Release();
  game.Game().Step(1);
  SwipeAtAngle(game, ball, 0);
  ASSERT_TRUE(ball->isMoving);
  EXPECT_EQ(ball->GetGameObject()->Layer(), SelectedBallLayer());
  EXPECT_FALSE(ball->ballCollider->SharedMaterial());
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(BallLayer(), SelectedBallLayer())) << "through the resting balls";
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(BallLayer(), BallLayer())) << "resting balls collide";
  game.Game().StepSeconds(0.6);
  EXPECT_EQ(ball->ballCollider->SharedMaterial(), c.physicMaterial);
  EXPECT_EQ(ball->GetGameObject()->Layer(), SelectedBallLayer());
  game.Game().StepSeconds(0.3);
  EXPECT_EQ(ball->GetGameObject()->Layer(), BallLayer());
  EXPECT_FALSE(ball->isMoving);
  game.Game().StepSeconds(3.0);
  EXPECT_FALSE(ball->ballCollider->SharedMaterial());
}

TEST(Mod17Countdown, TheRemoteTimerSetsTheRoundAndTheTextCountsDownFromTheFirstPress) {
  struct Row {
    std::optional<std::string> remote;
    float seconds;
  };
  const Row rows[] = {{std::nullopt, 15}, {"15", 15}, {"7.5", 7.5f}, {"abc", 15}, {"nan", 15}, {"0", 0}, {"-3", -3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.remote.value_or("absent"));
    Mod17Options options = AtLevel(1);
    options.timer = row.remote;
    Mod17Game game(options);
    RichText* text = GUIManager::Instance()->timerText.Get();
    // The text drops the fraction, so 7.5 starts as 7. A negative time is shown as it is, -3.
    EXPECT_EQ(text->Text(), std::to_string(static_cast<int>(row.seconds)));
    game.Game().StepSeconds(0.5);
    EXPECT_FALSE(game.Manager().CanCountDown) << "waits for the first press";
    game.Game().Tap(game.OnScreen({0, 8, 9}));  // the sky: picks nothing
    if (row.seconds > 1) {
      // The tap's own frames already use up some time. From 15 the rest is just under 15 and reads
      // 14, while from 7.5 it still reads 7.
      EXPECT_EQ(text->Text(), std::to_string(static_cast<int>(row.seconds) - (row.seconds == std::floor(row.seconds) ? 1 : 0)));
    }
    const double end = std::max(0.0f, row.seconds);
    // Brackets the end by 0.1 s on each side: a 15 s round still has no panel at 14.9 s and no
    // longer accepts play at 15.1 s. The clamp keeps the wait from going negative for rounds of 0
    // or -3.
    game.Game().StepSeconds(std::max(0.0, end - 0.1));
    EXPECT_FALSE(game.BonusReward());
    game.Game().StepSeconds(0.2);
    EXPECT_FALSE(game.Manager().CanPlay) << "ended on time";
    if (row.seconds > 0) EXPECT_EQ(text->Text(), "0");
    // The panel comes after a delay, so play has already stopped for a while when it shows.
    game.Game().StepSeconds(1.15);
    EXPECT_TRUE(game.BonusReward());
  }
}

TEST(Mod17Hoops, ASlideRunsTo0_55AndBackAndFlipsTheDirectionAtEachLegEnd) {
  Mod17Game game(OneHoop(MovementType::LEFT_RIGHT_PINGPONG, -0.05f));
  Hoop& hoop = *game.Controller()._currentHoop;
  const Vector2 screen = hoop.TargetScreenPoint;
  EXPECT_EQ(hoop.CurrentDirection, Direction::RIGHT);
  // A leg covers 0.6 units in 2 s. The extra 0.05 s carries the check past the turn, by when the
  // hoop is about 0.015 back from the end, within the 0.03 allowed.
  game.Game().StepSeconds(2.05);
  EXPECT_NEAR(hoop.GetTransform()->LocalPosition().x, 0.55f, 0.03f);
  EXPECT_EQ(hoop.CurrentDirection, Direction::LEFT);
  game.Game().StepSeconds(2.0);
  EXPECT_NEAR(hoop.GetTransform()->LocalPosition().x, -0.05f, 0.03f);
  EXPECT_EQ(hoop.CurrentDirection, Direction::RIGHT);
  EXPECT_EQ(hoop.TargetScreenPoint, screen) << "never refreshed while sliding";
}

// A jump from 1.2 heads for the mirrored -1.2, swings out to -1.3 and settles at -1.1.
TEST(Mod17Hoops, AMirrorJumpOvershootsRestsNearerTheMiddleAndRefreshesTheScreenPointAfterTheSettle) {
  Mod17Game game(OneHoop(MovementType::LEFT_RIGHT, 1.2f));
  Hoop& hoop = *game.Controller()._currentHoop;
  const Vector2 before = hoop.TargetScreenPoint;
  hoop.LeftRightMovement();
  EXPECT_NEAR(ExtremeXOver(game, hoop, 0.8), -1.3f, 0.01f);
  // At 0.8 s the hoop has passed its far point but has not settled, so a swipe would still aim at
  // the old screen point.
  EXPECT_EQ(hoop.TargetScreenPoint, before);
  game.Game().StepSeconds(0.15);
  EXPECT_NEAR(hoop.GetTransform()->LocalPosition().x, -1.1f, 1e-3f);
  EXPECT_FLOAT_EQ(hoop._initialPositionX, -1.2f);
  EXPECT_NE(hoop.TargetScreenPoint, before);
  // The second jump mirrors the stored -1.2 and not the resting -1.1. Mirroring the resting place
  // would bring the hoop 0.1 nearer the middle on each jump.
  hoop.LeftRightMovement();
  EXPECT_NEAR(ExtremeXOver(game, hoop, 0.8), 1.3f, 0.01f);
  game.Game().StepSeconds(0.15);
  EXPECT_NEAR(hoop.GetTransform()->LocalPosition().x, 1.1f, 1e-3f);
  EXPECT_FLOAT_EQ(hoop._initialPositionX, 1.2f);
}

TEST(Mod17Hoops, BasketsCycleTheCurrentHoopAndPayFiveAtItsScreenPoint) {
  struct Row {
    const char* name;
    MovementType firstType;
    int draw;
    std::vector<double> gaps;  // seconds before each basket
    int index;                 // the current hoop after them
  };
  const Row rows[] = {
      {"one basket", MovementType::NONE, 9, {0}, 1},
      {"two baskets 0.05 s apart", MovementType::NONE, 9, {0, 0.05}, 2},
      {"a jumping hoop with draw 1 stays", MovementType::LEFT_RIGHT, 1, {0}, 0},
      {"a jumping hoop with draw 2 moves on", MovementType::LEFT_RIGHT, 2, {0}, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Mod17Options options = AtLevel(4);
    options.layout.levels[4].hoops[0] = {row.firstType, 0, 3.9f, row.firstType == MovementType::LEFT_RIGHT ? -1.5f : 0};
    Mod17Game game(options);
    Mod17Controller& c = game.Controller();
    const int draw = row.draw;
    // Forces the draw that decides whether a jumping hoop stays current: 1 keeps it and 2 moves
    // on. The fixed hoop moves on with a draw of 9.
    c.randomInt = [draw](int, int) { return draw; };
    Hoop& first = *c.hoops[0];
    game.Game().StepSeconds(0.5);
    EXPECT_TRUE(first.arrow->ActiveSelf());
    EXPECT_TRUE(first.TargetPoint()->GetGameObject()->ActiveSelf());
    const int64_t balance = game.Balance();
    for (double gap : row.gaps) {
      game.Game().StepSeconds(gap);
      // Raises the basket event directly, so the result does not depend on a ball's flight.
      EventManager::Instance()->onScore.Invoke();
    }
    // The round's total rises within the event itself, while the player's balance is checked after
    // the further waits below.
    EXPECT_EQ(c.totalFanCount, 5 * static_cast<int>(row.gaps.size()));
    game.Game().StepSeconds(0.15);
    EXPECT_EQ(c._currentHoopIndex, row.index);
    Hoop& now = *c.hoops[static_cast<size_t>(row.index)];
    EXPECT_TRUE(now.arrow->ActiveSelf());
    if (row.index != 0) {
      EXPECT_FALSE(first.arrow->ActiveSelf());
      EXPECT_FALSE(first.TargetPoint()->GetGameObject()->ActiveSelf()) << "the marker hides at once";
      EXPECT_FALSE(now.TargetPoint()->GetGameObject()->ActiveSelf()) << "and shows 0.4 s after";
      // Together with the 0.15 s above this is 0.55 s after the last basket, past the marker's
      // delay of 0.4 s.
      game.Game().StepSeconds(0.4);
      EXPECT_TRUE(now.TargetPoint()->GetGameObject()->ActiveSelf());
    }
    if (row.firstType == MovementType::LEFT_RIGHT) {
      game.Game().StepSeconds(1.0);
      // The basket was on hoop 0, yet hoop 1 has moved too. The stored x is compared because a
      // hoop may rest off it, as at 1.1 for a stored 1.2.
      EXPECT_NEAR(c.hoops[1]->_initialPositionX, 0.05f, 1e-4f) << "every hoop jumps";
    }
    game.Game().StepSeconds(2.0);
    EXPECT_EQ(game.Balance(), balance + 5 * static_cast<int>(row.gaps.size()));
  }
}

// A basket here has no other hoop to move to, so the arrow and marker stay hidden, but the 5 coins
// are still paid.
TEST(Mod17Hoops, WithOneHoopTheDisplayKeepsItsSceneState) {
  Mod17Game game(AtLevel(0));
  Mod17Controller& c = game.Controller();
  EventManager::Instance()->onScore.Invoke();
  game.Game().StepSeconds(1);
  EXPECT_EQ(c._currentHoopIndex, 0);
  EXPECT_FALSE(c.hoops[0]->arrow->ActiveSelf());
  EXPECT_FALSE(c.hoops[0]->TargetPoint()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(c.totalFanCount, 5);
}

// Two opposite presets are needed: a scene that wrote fixed values on leaving, instead of those it
// found, would pass one run and fail the other.
TEST(Mod17Scene, TheEngineStateAfterTheSceneIsWhatItWasBefore) {
  for (bool preset : {false, true}) {
    SCOPED_TRACE(preset ? "rules preset the other way" : "default rules");
    Mod17Game game(AtLevel(1));
    // The game boots into the Mod17 scene, so that scene must be left before the outside state can
    // be set and recorded.
    ASSERT_TRUE(game.Game().LoadScene(EMPTY_SCENE));
    game.Game().Step(2);
    Physics::IgnoreLayerCollision(BallLayer(), BallLayer(), preset);
    Physics::IgnoreLayerCollision(BallLayer(), SelectedBallLayer(), !preset);
    const Vector3 gravity = Physics::Gravity();
    const float shadows = QualitySettings::ShadowDistance();
    ASSERT_TRUE(game.Game().LoadScene(SCENE_NAME));
    game.Game().Step(2);
    // Leaving with a ball in flight checks that a throw under way does not stop the state from
    // being put back.
    SwipeAtAngle(game, game.Balls()[1], 0);
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -20, 0));
    EXPECT_EQ(QualitySettings::ShadowDistance(), 10);
    ASSERT_TRUE(game.Game().LoadScene(EMPTY_SCENE));
    game.Game().Step(2);
    EXPECT_EQ(Physics::Gravity(), gravity);
    EXPECT_EQ(QualitySettings::ShadowDistance(), shadows);
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(BallLayer(), BallLayer()), preset);
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(BallLayer(), SelectedBallLayer()), !preset);
  }
}

TEST(Mod17Faults, ALevelWithoutHoopsThrowsNothing) {
  Mod17Options options = AtLevel(1);
  options.layout.levels[1].hoops.clear();
  Mod17Game game(options);
  Ball* ball = game.Balls()[1];
  const Vector2 from = game.OnScreen(ball->GetTransform()->Position());
  // The second swipe shows that the first left no ball picked and nothing else that would let a
  // throw through. At 200 px the swipe is long enough to throw if there were a hoop.
  for (int i = 0; i < 2; ++i) {
    game.SwipeFrom(from, from + Vector2{0, 200});
    EXPECT_FALSE(ball->isMoving);
    EXPECT_FALSE(game.Controller().CurrentBall);
  }
  EventManager::Instance()->onScore.Invoke();
  EXPECT_EQ(game.Controller().totalFanCount, 5);
}

TEST(Mod17Faults, AfterTheEndPressesAndBasketsDoNothing) {
  Mod17Options options = AtLevel(1);
  options.timer = "1";
  Mod17Game game(options);
  game.Game().Tap(game.OnScreen({0, 8, 9}));
  // The tap starts the 1 s round and the wait runs past its end, so the swipe below, otherwise a
  // valid throw, meets a finished round.
  game.Game().StepSeconds(1.2);
  ASSERT_FALSE(game.Manager().CanPlay);
  Ball* ball = game.Balls()[1];
  SwipeAtAngle(game, ball, 0);
  EXPECT_FALSE(ball->isMoving);
  EXPECT_FALSE(game.Controller().CurrentBall);
}

// The key is written when the overlay is shown. On the second level an unseen tutorial is neither
// shown nor stored, so it can still appear on level one.
TEST(Mod17Tutorial, ShownAndStoredOnlyOnLevelOneWithoutTheKeyAndHiddenByTheFirstPress) {
  struct Row {
    int level;
    bool seen;
    bool shown;
  };
  for (const Row& row : {Row{0, false, true}, Row{0, true, false}, Row{1, false, false}}) {
    SCOPED_TRACE(std::to_string(row.level) + (row.seen ? " seen" : " new"));
    Mod17Options options = AtLevel(row.level);
    options.tutorialSeen = row.seen;
    Mod17Game game(options);
    auto level = Level::Instance();
    ASSERT_TRUE(level);
    GameObject* overlay = GameObject::Find("Tutorial");
    EXPECT_EQ(overlay && overlay->ActiveInHierarchy(), row.shown);
    EXPECT_EQ(Prefs::GetInt(Level::TUTORIAL_KEY, 0) != 0, row.seen || row.shown);
    game.Game().Tap(game.OnScreen({0, 8, 9}));
    // The overlay may be absent or merely inactive; both count as hidden.
    EXPECT_FALSE(overlay && overlay->ActiveInHierarchy());
  }
}


// Pay depends on the layer and on the number of entries, not on whether the ball was thrown.
// Nothing limits a ball to one basket, so two entries pay 10.
TEST(Mod17Target, EveryEntryOfABallPaysAndOtherLayersPayNothing) {
  struct Row {
    const char* name;
    int layer;  // 0: "Ball", 1: "SelectedBall", else that layer
    int entries;
    int coins;
  };
  const Row rows[] = {{"a resting ball pushed in", 0, 1, 5}, {"a thrown ball", 1, 1, 5}, {"a double entry", 0, 2, 10},
                      {"another layer", 3, 1, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Mod17Game game(AtLevel(0));
    Mod17Controller& c = game.Controller();
    Ball* ball = game.Balls()[0];
    ball->GetGameObject()->SetLayer(row.layer == 0 ? BallLayer() : row.layer == 1 ? SelectedBallLayer() : row.layer);
    Rigidbody* body = ball->ballRigidbody.Get();
    // A kinematic body goes where it is put, so neither gravity nor the rim can change the number
    // of entries.
    body->SetIsKinematic(true);
    const Vector3 inside = c.hoops[0]->GetTransform()->Position() + Vector3{0, -0.22f, 0};
    const size_t pulses = game.Haptics().size();
    for (int i = 0; i < row.entries; ++i) {
      // Moving 1 unit out first makes each pass a new entry. A ball left inside would not enter
      // the trigger again.
      body->MovePosition(inside + Vector3{0, 0, 1.0f});
      game.Game().Step(3);
      body->MovePosition(inside);
      game.Game().Step(3);
    }
    EXPECT_EQ(c.totalFanCount, row.coins);
    // One pulse goes with each basket: 10 coins mean two and 0 coins none. Counting from the size
    // taken before the loop leaves out earlier pulses.
    EXPECT_EQ(game.Haptics().size() - pulses, static_cast<size_t>(row.coins / 5));
    if (row.coins > 0) EXPECT_EQ(game.Haptics().back(), HapticKind::LightImpact);
  }
}

TEST(Mod17Throw, ASleepingBallIsNudgedUpAndBackUnlessItLiesBelowTheFloor) {
  for (bool below : {false, true}) {
    SCOPED_TRACE(below ? "below y 0" : "on the floor");
    Mod17Game game(AtLevel(0));
    Ball* ball = game.Balls()[0];
    ball->onGround = false;
    // The flag is cleared first so that the check has a ball not yet known to be on the ground.
    ball->CheckIfItsOnGround();
    Rigidbody* body = ball->ballRigidbody.Get();
    if (below) {
      body->SetIsKinematic(true);
      // Gravity stays off after the body is made dynamic again, so the ball hangs at rest at y
      // -0.5 instead of falling on.
      body->SetUseGravity(false);
      body->MovePosition({-0.7f, -0.5f, -2.6f});
      game.Game().Step(2);
      body->SetIsKinematic(false);
    }
    const Vector3 rest = ball->GetTransform()->Position();
    // The nudge needs a ball that has stopped completely, so the wait is for a velocity of exactly
    // zero.
    ASSERT_TRUE(game.Game().StepUntil([&] { return body->Velocity() == Vector3::Zero(); }, 600));
    const Vector3 still = ball->GetTransform()->Position();
    game.Game().StepSeconds(0.12);
    const Vector3 after = ball->GetTransform()->Position();
    if (below) {
      EXPECT_NEAR(after.y, still.y, 0.01f);
    } else {
      // The nudge shows as a shift of 0.3 towards negative z within 0.12 s. For the ball below the
      // floor the height is compared instead and must hold.
      EXPECT_NEAR(after.z, still.z - 0.3f, 0.03f);
    }
    (void)rest;
  }
}

// The controller must cope on its way out with an input object that has already gone, and still
// put the layer rule back.
TEST(Mod17Faults, ARelayGoneBeforeTheControllerLeavesNothingToClearAndTheRulesStillComeBack) {
  Mod17Game game(AtLevel(1));
  Destroy(InputManager::Instance()->GetGameObject());
  // The object goes when the frame is processed, so a step is needed before the instance reads as
  // empty.
  game.Game().Step(1);
  ASSERT_FALSE(InputManager::Instance());
  ASSERT_TRUE(game.Game().LoadScene(EMPTY_SCENE));
  game.Game().Step(2);
  EXPECT_FALSE(Mod17Controller::Instance());
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(BallLayer(), SelectedBallLayer()));
}

}  // namespace
}  // namespace mod17_test
