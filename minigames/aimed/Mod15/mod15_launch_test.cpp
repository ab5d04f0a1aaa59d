// The launch sequence with real physics: the time scale, the follow start in two halves, the
// restored bounciness and fixed step, the ramp's switch-off and the weaker force two seconds on.
#include "engine/core/math/Quaternion.h"
#include "engine/device/QualitySettings.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "minigames/aimed/Mod15/mod15_test_support.h"

namespace mod15_test {
namespace {

TEST(Mod15Launch, FromTheReleaseToTwoSecondsOnTheCourse) {
  Mod15Game game;
  Mod15& m = game.Controller();
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_FLOAT_EQ(m.ballPhysxMaterial->bounciness, 0.0f) << "no bounce on the ramp, from creation";
  EXPECT_FLOAT_EQ(m.ballBounciness, 0.3f);
  EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.01f);

  game.DragFromBall({0, -420});
  ASSERT_TRUE(m.ballLaunched);
  const int64_t launchFrame = game.Game().Frame();
  EXPECT_NEAR(Time::TimeScale(), 0.5f, 0.02f) << "0.5 at once, and rising";
  EXPECT_FLOAT_EQ(m.follow.cameraOffset.x, 0.0f) << "first straight behind the ball";
  const Quaternion atLaunch = camera->GetTransform()->Rotation();
  const float sceneRotationLerp = m.follow.cameraFollowRotationLerp;

  // Still in the zone: the camera moves but does not turn.
  while (!m.ballLeftLaunchZone) {
    ASSERT_LT(Quaternion::Angle(camera->GetTransform()->Rotation(), atLaunch), 1e-3f);
    EXPECT_FLOAT_EQ(m.ballPhysxMaterial->bounciness, 0.0f);
    ASSERT_LT(game.Game().Frame(), 600);
    game.Game().Step();
  }
  game.Game().Step();  // the sequence resumes in the frame's routine phase
  EXPECT_FLOAT_EQ(m.ballPhysxMaterial->bounciness, 0.3f);
  EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), m.overrides->prevFixedTimestep);
  EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
  EXPECT_NEAR(m.follow.cameraFollowRotationLerp, 7.5f * sceneRotationLerp, 0.5f) << "boosted, then easing down";
  EXPECT_GT(m.follow.cameraFollowRotationLerp, 1.5f * sceneRotationLerp);
  game.Game().Step(4);
  EXPECT_GT(Quaternion::Angle(camera->GetTransform()->Rotation(), atLaunch), 0.0f) << "turns once on the course";

  // The time scale is back to 1 after 0.5 s of scaled time: about 0.69 s of real time.
  const int64_t exitFrame = game.Game().Frame();
  game.Game().StepUntil([&] { return game.Game().Frame() >= launchFrame + 39; }, 100);
  EXPECT_LT(Time::TimeScale(), 1.0f);
  game.Game().StepUntil([&] { return game.Game().Frame() >= launchFrame + 45; }, 100);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
  game.Game().StepUntil([&] { return game.Game().Frame() >= exitFrame + 72; }, 100);  // 1.2 s of real time
  EXPECT_NEAR(camera->FieldOfView(), m.follow.cameraFollowFOV, 1e-3f);
  EXPECT_NEAR(m.follow.cameraOffset.x, 0.2f, 1e-4f);
  EXPECT_NEAR(m.follow.cameraFollowDistanceLerp, 1.0f, 1e-4f);
  EXPECT_NEAR(QualitySettings::ShadowDistance(), m.shadowDistance, 1e-3f);

  // Two seconds after the exit: the ramp goes, the ball grips harder and is pushed less.
  EXPECT_TRUE(m.ramp->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(m.ballConstantForce.z, 3.0f);
  game.Game().StepSeconds(1.0);
  EXPECT_FALSE(m.ramp->GetGameObject()->ActiveSelf());
  EXPECT_NEAR(m.ballPhysxMaterial->dynamicFriction, 0.6f * 2.5f, 1e-5f);
  EXPECT_NEAR(m.ballConstantForce.z, 3.0f * 0.35f, 1e-5f);
  EXPECT_NEAR(m.follow.cameraFollowRotationLerp, 1.5f * sceneRotationLerp, 1e-3f);
}

TEST(Mod15Launch, TheRampStaysWhenTheLevelEndedFirstButTheBallChangesAnyway) {
  Mod15Game game;
  Mod15& m = game.Controller();
  game.DragFromBall({0, -420});
  ASSERT_TRUE(game.Game().StepUntil([&] { return m.ballLeftLaunchZone; }, 300));
  m.GameOver(true);
  game.Game().StepSeconds(2.5);
  EXPECT_TRUE(m.ramp->GetGameObject()->ActiveSelf());
  EXPECT_NEAR(m.ballPhysxMaterial->dynamicFriction, 1.5f, 1e-5f);
  EXPECT_NEAR(m.ballConstantForce.z, 1.05f, 1e-5f);
}

// The ball alone in the air, without gravity: what one physics step adds to its velocity.
TEST(Mod15Launch, TheForceActsOnlyWhileTheBallIsNotRunningBack) {
  Mod15Game game;
  Mod15& m = game.Controller();
  game.DragFromBall({0, -420});
  ASSERT_TRUE(game.Game().StepUntil([&] { return m.ballLeftLaunchZone; }, 300));
  Physics::SetGravity(Vector3::Zero());
  Rigidbody& ball = game.Ball();
  ball.SetPosition({0, 30, 5});
  const float step = Time::FixedDeltaTime();
  struct Case {
    float vz;
    bool pushed;
  };
  for (const Case c : {Case{-2.0f, false}, Case{-0.6f, false}, Case{-0.4f, true}, Case{1.0f, true}}) {
    SCOPED_TRACE(c.vz);
    ball.SetVelocity({0, 0, c.vz});
    const int64_t until = Time::FixedStepCount() + 1;
    game.Game().StepUntil([&] { return Time::FixedStepCount() >= until; }, 10);
    const float drag = 1 - ball.Drag() * step;
    const float push = c.pushed ? m.ballConstantForce.z / ball.Mass() * step : 0.0f;
    EXPECT_NEAR(ball.Velocity().z, (c.vz + push) * drag, 1e-3f);
  }
}

}  // namespace
}  // namespace mod15_test
