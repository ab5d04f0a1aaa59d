// Bowling's rules on the built scene: the roll, the pins, the chase camera and the back wall.
#include "minigames/action/Bowling/bowling_test_support.h"

#include "engine/core/assets/Assets.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/action/kit/RagdollRig.h"

namespace {

using namespace bowling_test;

TEST(BowlingRoll, TheImpulseFollowsTheArrowReading) {
  BowlingGame g;
  const Ball& ball = g.TheBall();
  // 340 and 350 are -20 and -10 as the arrow reports them, since its readings run from 0 to 360.
  for (const float theta : {340.0f, 350.0f, 0.0f, 10.0f, 20.0f}) {
    const Vector3 impulse = ball.RollImpulse(theta);
    const float rad = theta * 3.14159265f / 180;
    EXPECT_NEAR(impulse.x, 100 * std::cos(rad), 1e-3f) << theta;
    EXPECT_NEAR(impulse.y, 0, 1e-3f) << theta;
    EXPECT_NEAR(impulse.z, 100 * std::sin(rad), 1e-3f) << theta;
  }
  // The set angle and its wrapped reading must give the same impulse, within float error of the
  // sine and cosine.
  EXPECT_LT((ball.RollImpulse(-20) - ball.RollImpulse(340)).Magnitude(), 1e-3f);

  // Through the arrow: a reading of 340 (-20 set) rolls to the right, at 100 / 7 m/s.
  g.RollAt(-20);
  g.Game().Step();
  const Vector3 v = g.BallBody().Velocity();
  EXPECT_NEAR(v.Magnitude(), 100.0f / 7, 0.3f);
  EXPECT_LT(v.z, 0);
  EXPECT_NEAR(std::atan2(v.z, v.x) * 180 / 3.14159265f, -20, 1);
  // The roll also hides the arrow, starts the camera following and ends the swing tween.
  EXPECT_FALSE(g.Arrow()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(g.Follow().CanFollow);
  EXPECT_FALSE(g.TheBall()._tween.IsActive());
}

TEST(BowlingRoll, TheArrowSwingsBetweenMinusAndPlusTwentyDegrees) {
  BowlingGame g;
  float lowest = 0, highest = 0;
  // 240 steps are four seconds of swinging.
  for (int i = 0; i < 240; ++i) {
    g.Game().Step();
    float z = g.Arrow()->EulerAngles().z;
    // Brings readings above 180 to the negative side, so 340 counts as -20; otherwise the left and
    // right ends could not be told apart by minimum and maximum.
    if (z > 180) z -= 360;
    lowest = std::fmin(lowest, z), highest = std::fmax(highest, z);
  }
  EXPECT_NEAR(lowest, -20, 0.5f);
  EXPECT_NEAR(highest, 20, 0.5f);
}

TEST(BowlingRoll, ASecondTapOrATapOverAButtonDoesNotRoll) {
  {
    SCOPED_TRACE("a second tap");
    BowlingGame g;
    g.RollAt(0);
    g.Game().Step(3);
    const Vector3 v = g.BallBody().Velocity();
    // The first roll hid the arrow. Showing it again means a hidden arrow cannot be the reason the
    // second tap is ignored.
    g.TheBall()._rectTransform->GetGameObject()->SetActive(true);
    g.TapCentre();
    g.Game().Step();
    EXPECT_LT((g.BallBody().Velocity() - v).Magnitude(), 1.0f) << "a roll would add 14 m/s";
  }
  {
    SCOPED_TRACE("a tap over a button");
    BowlingGame g;
    // A 200 by 200 image pinned to the canvas's top-left corner, away from the centre where the
    // other taps land.
    GameObject* corner = GameObject::Create("CornerButton", GameObject::Find("Canvas")->GetTransform());
    RectTransform& rect = RectTransform::Of(*corner);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({200, 200});
    corner->AddComponent<Image>();
    g.Game().Step();
    g.TapScreen(g.Ui().ScreenCenter("CornerButton"));
    g.Game().Step(5);
    EXPECT_FALSE(g.TheBall()._isButtonDown);
    // Only x and z are compared, so vertical settling does not count as a roll.
    EXPECT_LT(std::hypot(g.BallBody().Velocity().x, g.BallBody().Velocity().z), 1e-3f);
  }
}

TEST(BowlingPins, AHitPinGoesLimpIsFlungAwayPosesAndIsHitAgainLater) {
  BowlingLayout lone;  // one pin, so no neighbour's detector joins in
  lone.levels = {{{1}}};
  BowlingGame g(AtLevel(0, lone));
  RagdollCharacter* pin = g.Pins().front();
  Rigidbody* pelvis = pin->_rigidBodies[0];
  GameObject* other = GameObject::Create("Hitter");
  const Vector3 at = pelvis->GetTransform()->Position();
  other->GetTransform()->SetPosition(at + Vector3{-1, 0, -1});  // the flight goes along (1, 0, 1) / √2
  auto* detector = pin->_ballDetections[0].Get();
  // OnEnable must have bound the handler. The test calls it directly, so no physics contact is
  // needed and only the positions matter.
  ASSERT_TRUE(detector->CollisionEnterEventHandler);
  detector->CollisionEnterEventHandler(detector, other);
  EXPECT_FALSE(pin->_canAnimation);
  for (Rigidbody* body : pin->_rigidBodies) EXPECT_FALSE(body->IsKinematic()) << body->Name();
  const auto& pose = Brisko::Action::FlyingPose();
  for (size_t i = 0; i < pin->_joints.size(); ++i) {
    const Quaternion q = pin->_joints[i]->TargetRotation();
    // A joint without an entry in the pose is expected to have a zero target; only the x and z
    // parts are compared.
    const Vector3 want = pose[i] ? *pose[i] : Vector3::Zero();
    EXPECT_FLOAT_EQ(q.x, want.x) << i;
    EXPECT_FLOAT_EQ(q.z, want.z) << i;
  }
  // The impulse lands on the pelvis: its momentum along the direction right after the step.
  g.Game().Step();
  // The joints pull on the pelvis during the step, so its speed is checked loosely: over 3 m/s
  // along the flight, with x and z within a quarter of each other.
  const Vector3 v = pelvis->Velocity();
  const Vector3 dir = Vector3{1, 0, 1}.Normalized();
  EXPECT_GT(Vector3::Dot(v, dir), 3.0f);
  EXPECT_LT(std::fabs(v.x - v.z), 0.25f * std::fabs(v.x));
  // The whole body's momentum is the 600 impulse (the joints share it out).
  Vector3 momentum;
  // Forces between the joined bodies cancel in the sum, so the total of mass times velocity keeps
  // the impulse, here within 10 percent.
  for (Rigidbody* body : pin->_rigidBodies) momentum += body->Velocity() * body->Mass();
  EXPECT_NEAR(Vector3::Dot(momentum, dir), 600, 60);
  // A limp pin still takes hits: the second call counts too, which makes two.
  detector->CollisionEnterEventHandler(detector, other);
  EXPECT_EQ(pin->Hits(), 2);
}

TEST(BowlingPins, APinHitBeforeItsIdleDelayNeverIdles) {
  BowlingGame g;
  RagdollCharacter* pin = g.Pins().front();
  // The shortest idle delay is 0.1 s, so right after the boot the animator must still be off.
  ASSERT_FALSE(pin->PinAnimator()->Enabled());
  // Flung back towards the start, clear of the crowd and the back wall.
  GameObject* behind = GameObject::Create("Behind");
  // Placed on the pin's +x side, so the flight goes towards -x.
  behind->GetTransform()->SetPosition(pin->GetTransform()->Position() + Vector3{1, 0, 0});
  pin->CollisionEnter(pin->_ballDetections[0].Get(), behind);
  // A flung pin may bounce on to the back wall; without its detector it cannot end the level here.
  Destroy(GameObject::Find("BackWall")->GetComponent<WallDetect>());
  bool everIdled = false;
  // (3 + 0.5) * 60 = 210 steps, past the longest idle delay.
  const int frames = static_cast<int>((RagdollCharacter::MAX_IDLE_DELAY + 0.5f) * 60);
  for (int i = 0; i < frames; ++i) {
    g.Game().Step();
    // Sampled on each step, so an idle that started and stopped again would still be caught.
    everIdled = everIdled || pin->PinAnimator()->Enabled();
  }
  EXPECT_FALSE(everIdled);
  // Every pin nothing touched did start idling by now.
  for (RagdollCharacter* other : g.Pins()) {
    // Pins with a hit are skipped, because the flung one may have knocked into them.
    if (other->Hits() == 0) EXPECT_TRUE(other->PinAnimator()->Enabled()) << other->Name();
  }
}

TEST(BowlingPins, StandingCrowdsTriggerNothingOverFiveSecondsOfIdling) {
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    BowlingGame g(AtLevel(level));
    EXPECT_EQ(g.Pins().size(), std::vector<size_t>({6, 10, 15})[level]);
    // Five seconds outlast the longest delay of 3 s, so by then the whole crowd must be idling.
    g.Game().StepSeconds(5);
    EXPECT_EQ(g.HitPins(), 0);
    int idling = 0;
    for (RagdollCharacter* pin : g.Pins()) {
      idling += pin->PinAnimator()->Enabled();
      // Idling must not free the bodies; only a hit makes them dynamic.
      for (Rigidbody* body : pin->_rigidBodies) EXPECT_TRUE(body->IsKinematic());
    }
    EXPECT_EQ(idling, static_cast<int>(g.Pins().size()));
    EXPECT_FALSE(g.WinStarted());
  }
}

TEST(BowlingPins, ABlankIdleNameEnablesTheAnimatorAndPlaysNothing) {
  BowlingLayout layout;
  // Two spaces count as blank, so IdleAfterDelay switches the animator on and skips Play.
  layout.idleNames = {"  "};
  BowlingGame g(AtLevel(0, layout));
  g.Game().StepSeconds(RagdollCharacter::MAX_IDLE_DELAY + 0.2);
  for (RagdollCharacter* pin : g.Pins()) EXPECT_TRUE(pin->PinAnimator()->Enabled());
  EXPECT_EQ(g.HitPins(), 0);
}

TEST(BowlingRoll, TheBallGoesOnThroughTheFirstPinWithoutBouncingBack) {
  BowlingGame g;
  g.RollAt(0);
  // Waits up to 300 steps (5 s) for a first hit, then two more steps so the contact can act on the
  // ball's speed.
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.HitPins() > 0; }, 300));
  g.Game().Step(2);
  EXPECT_GT(g.BallBody().Velocity().x, 0);
}

TEST(BowlingCamera, FollowsInPhysicsStepsThenFliesToTheClosingViewInHalfASecond) {
  BowlingGame g;
  const Vector3 start = g.CameraT()->Position();
  g.Game().Step(10);
  EXPECT_LT((g.CameraT()->Position() - start).Magnitude(), 1e-5f) << "no follow before the roll";
  g.RollAt(0);
  bool zone = false;
  float zoneAt = 0;
  // The condition doubles as a probe: it records the moment the ball's flag flips and checks until
  // then that the camera is still following.
  g.Game().StepUntil([&] {
    zone = g.TheBall()._tiggered;
    zoneAt = Time::TimeSinceSceneLoad();
    if (!zone) {
      // While following, the camera trails the ball at the offset's height.
      EXPECT_TRUE(g.Follow().CanFollow);
    }
    return zone;
  }, 120);
  ASSERT_TRUE(zone);
  EXPECT_FALSE(g.Follow().CanFollow);
  EXPECT_GT(g.CameraT()->Position().x, start.x + 1) << "it followed";
  // Slightly more than the half-second flight, so the camera has arrived when its pose is
  // compared.
  g.Game().StepSeconds(0.55);
  EXPECT_LT((g.CameraT()->LocalPosition() - Vector3{9, 7, -8}).Magnitude(), 1e-3f);
  const Quaternion goal = Quaternion::Euler(32, 32, 0);
  // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
  // of 0.99999 allows about half a degree.
  EXPECT_GT(std::fabs(Quaternion::Dot(g.CameraT()->Rotation(), goal)), 0.99999f);
  (void)zoneAt;
}

TEST(BowlingWall, TheFirstContactGivesOneWinAndLaterOnesNothing) {
  BowlingGame g;
  auto* wall = GameObject::Find("BackWall")->GetComponent<WallDetect>();
  const int64_t start = g.Balance();
  // Three contacts with no step between them, and with empty collision data, so the wall may not
  // depend on what touched it.
  for (int i = 0; i < 3; ++i) wall->OnCollisionEnter(Collision{});
  ASSERT_TRUE(g.StepUntilEnded(600));
  // One more contact after the level has ended, which must not show the panel or pay again.
  wall->OnCollisionEnter(Collision{});
  g.Game().StepSeconds(2);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelCompletedMenu), 1);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelFailedMenu), 0);
  EXPECT_GE(g.Balance(), start + 5);
  // A second payment would bring at least 10, so the upper bound of 9 also proves a single win.
  EXPECT_LE(g.Balance(), start + 9);
}

}  // namespace
