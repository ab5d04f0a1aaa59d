// StealBall with the real scene and physics: the hand choice, the hit and the miss from the tap,
// the tap window, the dribble and the shadow distance.
#include "minigames/action/StealBall/steal_ball_test_support.h"

#include <limits>

#include "engine/device/QualitySettings.h"

namespace {

using namespace steal_ball_test;

// The velocity of `body` once a push along x has acted on it.
Vector3 PushedVelocity(StealBallGame& g, Rigidbody* body) {
  // The step limit only bounds the wait: if nothing pushes within 30 steps, the unchanged velocity
  // is returned and the caller's comparison fails.
  g.Game().StepUntil([&] { return std::fabs(body->Velocity().x) > 0.01f; }, 30);
  return body->Velocity();
}

// Each row gives the hand's animator bool and the sign of the push. With randomNo 2, for example,
// the right hand reaches and the pushed body must move at 3.0 * -1 = -3 along x.
TEST(StealBallHands, RandomNoOneChoosesTheLeftHandAndEveryOtherValueTheRight) {
  const struct {
    int randomNo;
    const char* bool_;
    float push;
  } rows[] = {{1, GameManager::LEFT_HAND, 1}, {0, GameManager::RIGHT_HAND, -1}, {2, GameManager::RIGHT_HAND, -1},
              {-1, GameManager::RIGHT_HAND, -1}};
  for (const auto& row : rows) {
    for (bool hit : {true, false}) {
      SCOPED_TRACE("randomNo " + std::to_string(row.randomNo) + (hit ? ", hit" : ", miss"));
      // Every combination boots a fresh game, because a game accepts one tap and the hand is
      // already chosen when its flags are read here.
      StealBallGame g(WithRandomNo(row.randomNo));
      EXPECT_EQ(g.Manager().leftHand, row.randomNo == 1);
      EXPECT_EQ(g.Manager().rightHand, row.randomNo != 1);
      ASSERT_TRUE(g.TapWhen(hit));
      if (hit) {
        ASSERT_TRUE(g.Game().StepUntil([&] { return g.Hands()->GetBool(row.bool_); }, 60));
        EXPECT_NEAR(PushedVelocity(g, g.Ball()).x, 3.0f * row.push, 0.01f);
      } else {
        // On a miss the push goes to the random target instead of the ball. The target stays
        // inactive until the grab, so its activation is awaited before its velocity is read.
        Rigidbody* target = g.Manager()._randomTargetRB.Get();
        ASSERT_TRUE(g.Game().StepUntil([&] { return target->GetGameObject()->ActiveSelf(); }, 60));
        EXPECT_NEAR(PushedVelocity(g, target).x, 3.0f * row.push, 0.01f);
      }
    }
  }
}

TEST(StealBallHit, TheStealFollowsItsTimesFromTheTap) {
  StealBallGame g;
  // PressWhen stops before the release, so the result and the hidden bar are read right after the
  // press was handled. It also sets the time that SinceTap counts from.
  ASSERT_TRUE(g.PressWhen(/*win*/ true));
  EXPECT_TRUE(g.Manager().isSuccessSteal);
  EXPECT_FALSE(g.Bar()->GetGameObject()->ActiveSelf());
  g.Game().Release();

  // The reach takes hold 0.6 s after the press: the dribble component goes off and the hand's bool
  // goes on.
  ASSERT_TRUE(g.Game().StepUntil([&] { return !g.Dribble()->Enabled(); }, 60));
  EXPECT_NEAR(g.SinceTap(), 0.6f, 0.02f);
  EXPECT_TRUE(g.Hands()->GetBool(GameManager::LEFT_HAND));

  Rigidbody* ball = g.Ball();
  // Physics takes the ball over 0.18 s later. By then its tween must be gone and its constraints
  // cleared, or they would work against the push checked below.
  ASSERT_TRUE(g.Game().StepUntil([&] { return ball->UseGravity(); }, 30));
  EXPECT_NEAR(g.SinceTap(), 0.78f, 0.02f);
  EXPECT_FALSE(Tweens::IsTweening(g.BallTransform()));
  EXPECT_EQ(ball->Constraints(), RigidbodyConstraints::None);
  EXPECT_TRUE(g.Dribbler()->GetBool(GameManager::BALL_STEAL));
  EXPECT_NEAR(PushedVelocity(g, ball).x, 3.0f, 0.01f);

  // The hand's bool drops 0.1 s after the ball is freed, and the other hand's must not have been
  // set instead.
  ASSERT_TRUE(g.Game().StepUntil([&] { return !g.Hands()->GetBool(GameManager::LEFT_HAND); }, 30));
  EXPECT_NEAR(g.SinceTap(), 0.88f, 0.02f);
  EXPECT_FALSE(g.Hands()->GetBool(GameManager::RIGHT_HAND));

  ASSERT_TRUE(g.Game().StepUntil([&] { return g.Manager().hasStolenBall; }, 60));
  // TimeOf gives -1 for an event that never arrived, so arrival is asserted before the 0.25 s
  // delay is measured from it.
  ASSERT_GT(g.probe->TimeOf("StolenBall"), 0);
  EXPECT_NEAR(g.SceneTime() - g.probe->TimeOf("StolenBall"), 0.25f, 0.02f);
  // Several frames are checked, since the weights have to stay at zero and not merely touch it
  // once.
  for (int i = 0; i < 5; ++i) {
    g.Game().Step(1);
    for (AvatarIKGoal hand : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand}) {
      EXPECT_EQ(g.Hands()->GetIKPositionWeight(hand), 0);
      EXPECT_EQ(g.Hands()->GetIKRotationWeight(hand), 0);
    }
    EXPECT_EQ(g.Hands()->GetLookAtWeight(), 0);
  }

  ASSERT_TRUE(g.StepUntilEnded(200));
  EXPECT_TRUE(g.Completed());
  ASSERT_GT(g.probe->TimeOf("LevelCompleted"), 0);
  EXPECT_NEAR(g.SceneTime() - g.probe->TimeOf("LevelCompleted"), 1.5f, 0.02f);
  // A second completion event: no second panel, no second celebration.
  auto* ui = Playframe::UI();
  // The first celebration has to be over before the event is sent again, otherwise its particles
  // could not be told from a second one's.
  g.Game().StepUntil([&] { return !ui->celebrationParticlesRoot->ActiveSelf(); }, 600);
  g.Manager().GetGameObject()->SendMessage("LevelCompleted");
  g.Game().StepSeconds(2);
  EXPECT_FALSE(ui->celebrationParticlesRoot->ActiveSelf());
  EXPECT_EQ(g.ShowCount(UIElementType::LevelCompletedMenu), 1);
}

// Follows a losing tap through the grab, the fall and the failure, then raises the failure event
// once more to show that it acts only once.
TEST(StealBallMiss, TheHandGrabsAtAFallingPointAndTheLevelFails) {
  StealBallGame g;
  ASSERT_TRUE(g.TapWhen(/*win*/ false));
  EXPECT_FALSE(g.Manager().isSuccessSteal);
  Transform* target = g.Manager().randomTarget.Get();
  Rigidbody* body = g.Manager()._randomTargetRB.Get();
  ASSERT_TRUE(g.Game().StepUntil([&] { return target->GetGameObject()->ActiveSelf(); }, 60));
  EXPECT_NEAR(g.SinceTap(), 0.6f, 0.02f);
  const Vector3 shown = target->Position();
  EXPECT_NEAR(shown.x, GameManager::MISS_X, 1e-4f);
  EXPECT_NEAR(shown.z, GameManager::MISS_Z, 1e-4f);
  // The height may lie anywhere between the two bounds, unlike x and z, which are fixed.
  EXPECT_GE(shown.y, GameManager::MISS_Y_LOW);
  EXPECT_LE(shown.y, GameManager::MISS_Y_HIGH);
  EXPECT_TRUE(body->UseGravity());
  EXPECT_EQ(body->Constraints(), RigidbodyConstraints::None);
  // The ball dribbles on untouched.
  EXPECT_TRUE(g.Dribble()->Enabled());
  EXPECT_FALSE(g.Hands()->GetBool(GameManager::LEFT_HAND));

  EXPECT_NEAR(PushedVelocity(g, body).x, 3.0f, 0.01f);
  g.Game().Step(1);
  EXPECT_EQ(g.Hands()->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1);
  // The target is already moving, so the hand's goal is compared within 0.1 and not exactly.
  EXPECT_LT(Vector3::Distance(g.Hands()->GetIKPosition(AvatarIKGoal::LeftHand), target->Position()), 0.1f);
  EXPECT_LT(body->Velocity().y, 0) << "falling";

  const float shownAt = g.SceneTime();
  // The failure comes about 1 s after the target appears, so roughly 1.6 s after the tap. One more
  // step follows before the level's result is read.
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.Manager().failStealBall; }, 120));
  EXPECT_NEAR(g.SceneTime() - shownAt, 1.0f, 0.05f);
  g.Game().Step(1);
  EXPECT_TRUE(g.Failed());
  EXPECT_EQ(g.Hands()->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0);

  // Raised again by anyone: nothing moves, nothing shows again.
  const Vector3 now = target->Position();
  g.Manager().GetGameObject()->SendMessage("FailStealBall");
  g.Game().StepSeconds(1.5);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelFailedMenu), 1);
  // Still rolling on the floor, not put back into the air.
  EXPECT_LT(target->Position().y, GameManager::MISS_Y_LOW);
  // Compared with the height just before the repeated event: a target put back at its start would
  // be at MISS_Y_LOW or higher.
  EXPECT_LT(std::fabs(target->Position().y - now.y), 0.01f);
  EXPECT_FALSE(g.Completed());
}

TEST(StealBallWindow, ATapBeforeTheWindowAndASecondTapDoNothing) {
  StealBallGame g;
  // The early tap proves something only if the window is still closed at this point.
  ASSERT_FALSE(g.Manager().CanPlay);
  g.TapCentre();
  EXPECT_FALSE(g.Manager().Tapped());
  // An accepted press hides the bar, so a bar still showing confirms that the tap was ignored.
  EXPECT_TRUE(g.Bar()->GetGameObject()->ActiveSelf());

  ASSERT_TRUE(g.TapWhen(/*win*/ true));
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.Ball()->UseGravity(); }, 60));
  const Vector3 pushed = PushedVelocity(g, g.Ball());
  g.TapCentre();
  g.Game().Step(1);
  // No second push, and the window does not reopen on the next swings.
  EXPECT_LT(g.Ball()->Velocity().x, pushed.x + 0.01f);
  g.Game().StepSeconds(1.3);
  EXPECT_FALSE(g.Manager().CanPlay);
  g.TapCentre();
  ASSERT_TRUE(g.StepUntilEnded(200));
  g.Game().StepSeconds(2);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelCompletedMenu), 1);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelFailedMenu), 0);
}

TEST(StealBallDribble, TheBallRisesBouncesAndTurnsAsTheClipSays) {
  StealBallGame g;
  // The game is booted with a default layout too, so this copy holds the positions and the clip
  // length it runs with.
  const StealBallLayout layout;
  Transform* ball = g.BallTransform();
  // The opening rise, ground to hand in 0.3 s (it began at the dribbler's start, before this frame).
  EXPECT_LT(ball->Position().y, layout.highBallPosition.y - 0.05f);
  g.Game().StepUntil([&] { return g.SceneTime() >= 0.31f; });
  EXPECT_NEAR(Vector3::Distance(ball->Position(), layout.highBallPosition), 0, 1e-3f);

  // The clip enters 0.3 s in, so its first release comes 1.2 s after the start: down in 0.35 s, up again by 0.75 s,
  // turned at most 15 degrees about the dribbler's left.
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.dribbleProbe->TimeOf("ReleaseBall") > 0; }, 200));
  const float released = g.dribbleProbe->TimeOf("ReleaseBall");
  // The clip is entered 0.3 s in, which leaves dribbleLength - 0.3 s until its release event; 1.2
  // s therefore matches a length of 1.5 s.
  EXPECT_NEAR(released, layout.dribbleLength - 0.3f, 0.02f);
  const Quaternion before = ball->Rotation();
  // The small slack keeps float rounding from costing one frame more, by which time the ball would
  // already be on its way up.
  g.Game().StepUntil([&] { return g.SceneTime() - released >= 0.35f - 1e-4f; });
  EXPECT_NEAR(ball->Position().y, layout.groundBallPosition.y, 0.01f);
  g.Game().StepUntil([&] { return g.SceneTime() - released >= 0.75f - 1e-4f; });
  EXPECT_NEAR(Vector3::Distance(ball->Position(), layout.highBallPosition), 0, 1e-3f);
  EXPECT_LE(Quaternion::Angle(before, ball->Rotation()), 15.0f + 1e-3f);
  const Vector3 left = -g.Dribble()->GetTransform()->Right();
  // Multiplying by the inverse of the earlier rotation leaves just the turn made since the
  // release, in world space.
  const Quaternion turn = ball->Rotation() * Quaternion::Inverse(before);
  float angle = 0;
  Vector3 axis;
  turn.ToAngleAxis(angle, axis);
  // A turn near zero has no dependable axis, so the axis is checked only above 0.1 degrees. The
  // absolute value accepts a turn either way.
  if (angle > 0.1f) EXPECT_GT(std::fabs(Vector3::Dot(axis, left)), 0.999f) << "about the dribbler's left";

  // In the hand at once, mid-bounce.
  g.Dribble()->ReleaseBall();
  // Ten steps take the ball away from the high point, so the next call has a distance to close,
  // and it must do so without a further step.
  g.Game().Step(10);
  g.Dribble()->RotateBallInHand();
  EXPECT_NEAR(Vector3::Distance(ball->Position(), layout.highBallPosition), 0, 1e-4f);

  // After a hit the dribble's events leave the ball to physics.
  ASSERT_TRUE(g.TapWhen(/*win*/ true));
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.Ball()->UseGravity(); }, 60));
  g.Game().Step(3);
  // Sent by name, as the clip's event would arrive; no new tween may start on a ball that physics
  // now moves.
  g.Dribble()->GetGameObject()->SendMessage("ReleaseBall");
  g.Game().Step(1);
  EXPECT_FALSE(Tweens::IsTweening(ball));
}

TEST(StealBallSettings, ShadowDistanceIsTenWhileEnabledAndPutBackOnDisable) {
  StealBallGame g;
  // The scene has already set its own distance by now, so the earlier value is read from the
  // manager that kept it.
  const float before = g.Manager().prevShadowDistance;
  const float scale = Time::TimeScale();
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 10);
  g.Manager().SetEnabled(false);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), before);
  EXPECT_FLOAT_EQ(Time::TimeScale(), scale);
}

}  // namespace

namespace {

using namespace steal_ball_test;

TEST(StealBallFaults, ANonFiniteForceIsLoggedAndPushesNothing) {
  StealBallLayout layout;
  // The layout is read when the scene is built, so the bad force has to be in place before the
  // game is created.
  layout.forceAmount = std::numeric_limits<float>::quiet_NaN();
  StealBallGame g(WithLayout(layout));
  ASSERT_TRUE(g.TapWhen(/*win*/ true));
  // Gravity still comes on although the push is refused, so the steal goes on as usual apart from
  // the sideways speed, which stays 0.
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.Ball()->UseGravity(); }, 60));
  g.Game().Step(2);
  EXPECT_TRUE(g.Game().Log().Contains(LogLevel::Error, "forceAmount"));
  EXPECT_TRUE(std::isfinite(g.Ball()->Velocity().y));
  EXPECT_FLOAT_EQ(g.Ball()->Velocity().x, 0);
  // The reach's clip still ends the level.
  ASSERT_TRUE(g.StepUntilEnded(200));
  EXPECT_TRUE(g.Completed());
}

}  // namespace
