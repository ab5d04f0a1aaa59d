// BasketRope's rules on the built scene: the kick zones, the cut and its gating, the rope's snap,
// the inner ball's spin, the walls, the ends of the level, the camera and the gravity.
#include "minigames/action/BasketRope/basket_rope_test_support.h"

#include "engine/core/math/Quaternion.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace basket_rope_test;

// Kick is static and works on plain numbers, so the table needs no scene.
TEST(BasketRopeSwing, TheKickTableSetsTheSpeedOnlyInsideItsZones) {
  struct Row {
    float q, omega, want;
  };
  // x is the upper limit and y the lower one, so y has to be negative for the left zone to exist.
  const Vector2 range{0.3f, -0.3f};
  for (const Row& r : std::vector<Row>{{0.1f, 1, 2},
                                       {0.1f, 3, 3},    // already faster: left alone
                                       {0.4f, 1, 1},    // past the zone
                                       {0, 1, 1},       // the limits are strict
                                       {0.3f, 1, 1},
                                       {-0.1f, -1, -2},
                                       {0.1f, -1, -1},  // turning against the side it is on
                                       {-0.1f, -3, -3}}) {
    // With a kept speed of 2, the reading (0.1, 1) is raised to 2, while (0.3, 1) fails q <
    // range.x and comes back as 1.
    EXPECT_FLOAT_EQ(PendulumController::Kick(r.q, r.omega, range, 2), r.want) << r.q << " " << r.omega;
  }
}

TEST(BasketRopeCut, EarlyReleasesReleasesOverAButtonAndSecondReleasesDoNotCut) {
  {
    SCOPED_TRACE("a release at 0.1 s");
    BasketRopeGame g;
    g.HoldDown();
    // Four steps end well inside INPUT_DELAY's 0.2 s, so the release comes while input is still
    // closed.
    g.Game().Step(4);
    g.ReleaseNow();
    EXPECT_FALSE(g.Controller().IsCut());
    EXPECT_FALSE(g.Pendulum()._isBreaked);
    // Carries the time past INPUT_DELAY, after which input must be open despite the ignored
    // release.
    g.Game().StepSeconds(0.3);
    EXPECT_TRUE(g.Controller().InputOpen()) << "the early release leaves the input to open as usual";
  }
  {
    SCOPED_TRACE("a release over a button");
    BasketRopeGame g;
    GameObject* canvas = GameObject::Create("TestCanvas");
    canvas->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas->AddComponent<CanvasScaler>();
    GameObject* corner = GameObject::Create("CornerButton", canvas->GetTransform());
    RectTransform& rect = RectTransform::Of(*corner);
    // Anchors and pivot share the top left corner, so the 200 by 200 image lies wholly on the
    // screen.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({200, 200});
    corner->AddComponent<Image>();
    // Input has opened by now, so only the image under the pointer can account for the missing
    // cut.
    g.Game().StepSeconds(0.5);
    g.TapScreen(g.Ui().ScreenCenter("CornerButton"));
    g.Game().Step(3);
    EXPECT_FALSE(g.Controller().IsCut());
  }
  {
    SCOPED_TRACE("only the first release cuts");
    BasketRopeGame g;
    g.Game().StepSeconds(0.5);
    g.TapCentre();
    ASSERT_TRUE(g.Controller().IsCut());
    // The camera's goal is recorded at the cut; a second cut made while the camera is moving would
    // show up as a change in these values.
    const float fov = g.Controller()._cameraLastFieldView;
    const Vector3 goal = g.Controller()._cameraLastPos;
    g.Game().Step(20);
    g.TapCentre();
    EXPECT_FLOAT_EQ(g.Controller()._cameraLastFieldView, fov);
    EXPECT_LT((g.Controller()._cameraLastPos - goal).Magnitude(), 1e-6f);
  }
}

TEST(BasketRopeCut, TheHingeBreaksAtTheNextStepAndTheBallFliesOnAtItsSpeed) {
  BasketRopeGame g;
  g.Game().StepSeconds(1.0);
  HingeJoint* hinge = g.Pendulum().Hinge();
  ASSERT_NE(hinge, nullptr);
  int breaks = 0;
  // Subscribed before the cut, because the hinge no longer exists once it has broken.
  hinge->Broken().Add([&](float) { ++breaks; });
  const float speed = g.BallBody().Velocity().Magnitude();
  // A ball almost at rest would make the speed comparison below meaningless. That comparison
  // allows 3 percent plus 9.81 × 4 / 60, about 0.65 m/s, for gravity.
  ASSERT_GT(speed, 1);
  g.TapCentre();
  ASSERT_TRUE(g.Controller().IsCut());
  // BreakIt only sets the break force to 0; the hinge gives way when physics next steps.
  g.Game().Step(2);
  EXPECT_EQ(breaks, 1);
  EXPECT_EQ(g.Pendulum().Hinge(), nullptr) << "a broken hinge is destroyed";
  // Speed after the break: what the swing had, give or take the few steps of free fall.
  EXPECT_NEAR(g.BallBody().Velocity().Magnitude(), speed, 0.03f * speed + 9.81f * 4 / 60);
  // Free: the ball leaves the rope's circle.
  const float length = BasketRopeLayout{}.levels[0].length;
  EXPECT_TRUE(g.Game().StepUntil([&] { return (g.BallT()->Position() - g.Pivot()).Magnitude() > length + 0.3f; }, 120));
}

TEST(BasketRopeCut, TheRopeFollowsTheBallThenSnapsBackToTheAnchorInAThirdOfASecond) {
  BasketRopeGame g;
  for (int i = 0; i < 30; ++i) {
    g.Game().Step();
    EXPECT_LT((g.Rope().GetPosition(1) - g.BallT()->Position()).Magnitude(), 1e-4f) << i;
    EXPECT_LT((g.Rope().GetPosition(0) - g.Pivot()).Magnitude(), 1e-4f) << i;
  }
  GameObject* anchor = g.Pendulum().GetTransform()->Parent()->Find("Anchor")->GetGameObject();
  g.TapCentre();
  ASSERT_TRUE(g.Controller().IsCut());
  // Still short of SNAP_TIME, 0.3 s, so the rope must be visible and part of the way back.
  g.Game().StepSeconds(0.2);
  EXPECT_TRUE(g.Rope().Enabled());
  EXPECT_GT((g.Rope().GetPosition(1) - g.Pivot()).Magnitude(), 0.05f) << "still on its way back";
  // Brings the total to 0.35 s, past the tween's end, so its completion has hidden the rope and
  // the anchor.
  g.Game().StepSeconds(0.15);
  EXPECT_LT((g.Rope().GetPosition(1) - g.Pivot()).Magnitude(), 1e-4f);
  EXPECT_FALSE(g.Rope().Enabled());
  EXPECT_FALSE(anchor->ActiveSelf());
}

TEST(BasketRopeSwing, TheInnerBallTurnsAtItsRateInWorldSpaceWhateverTheSwing) {
  BasketRopeGame g;
  Transform* inside = g.Pendulum()._insideBall.Get();
  ASSERT_NE(inside, nullptr);
  for (int i = 0; i < 90; ++i) {
    g.Game().Step();
    const float z = g.Pendulum()._z;
    // The margin is 6 degrees, which is what the ball turns in two frames at 60 frames per second.
    EXPECT_NEAR(z, 180 * Time::TimeSinceSceneLoad(), 180.0f / 30) << i;
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot of
    // 0.9999 leaves room for about 1.6 degrees.
    EXPECT_GT(std::fabs(Quaternion::Dot(inside->Rotation(), Quaternion::Euler(0, 0, z))), 0.9999f) << i;
  }
}

TEST(BasketRopeWall, AWallChangesTheBallsVelocityByItsForceOverTheMassAwayFromItself) {
  for (int level : {0, 4}) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    BasketRopeGame g(AtLevel(level));
    g.Game().Step(2);
    auto* wall = GameObject::Find("WallRight")->GetComponent<ForceWallCollision>();
    const float force = BasketRopeLayout{}.levels[level].wallForce;
    EXPECT_FLOAT_EQ(wall->Force, force);
    // Frees the ball first, so neither the hinge nor the swing's kicks can alter the velocity
    // being measured.
    g.Pendulum().BreakIt();
    g.Game().Step(2);
    const Vector3 before = g.BallBody().Velocity();
    // Filled in by hand to give exactly one contact with a known normal, whatever the ball is
    // really touching.
    Collision hit;
    hit.rigidbody = &g.BallBody();
    hit.gameObject = g.BallT()->GetGameObject();
    hit.contactCount = 1;
    hit.contacts[0].normal = {1, 0, 0};  // from the ball towards the right wall
    wall->OnCollisionEnter(hit);
    const Vector3 change = g.BallBody().Velocity() - before;
    // An impulse changes velocity by force over mass, and the mass here is 0.5: a force of 1 gives
    // -2 m/s. No step runs between the two readings, so gravity adds nothing to y.
    EXPECT_NEAR(change.x, -force / 0.5f, 1e-3f);
    EXPECT_NEAR(change.y, 0, 1e-3f);
  }
}

TEST(BasketRopeEnd, TheFirstOfHoopAndGroundEndsTheLevelOnce) {
  enum Event { Hoop, Ground };
  struct Row {
    const char* name;
    std::vector<Event> events;
    int completed, failed;
  };
  // Two different guards are covered: IsContinue stops a hoop entry after the level has ended, and
  // _isFirstTime stops the second ground contact.
  for (const Row& row : std::vector<Row>{{"the hoop first wins once", {Hoop, Hoop}, 1, 0},
                                         {"the ground first fails once", {Ground}, 0, 1},
                                         {"a second ground contact does nothing", {Ground, Ground}, 0, 1},
                                         {"the hoop after the ground does nothing", {Ground, Hoop}, 0, 1}}) {
    SCOPED_TRACE(row.name);
    BasketRopeGame g;
    g.Game().Step(2);
    const int64_t start = g.Balance();
    auto* hoop = GameObject::Find("ScoreBox")->GetComponent<HoopScoreListener>();
    // Fetched before any event, since a ground contact deactivates the ball.
    auto* ballCollider = g.BallT()->GetGameObject()->GetComponent<SphereCollider>();
    Collision ground;
    ground.gameObject = GameObject::Find("Ground");
    ground.contactCount = 1;
    for (Event e : row.events) {
      // The handlers are called directly, which fixes the order of events without depending on the
      // ball's flight.
      if (e == Hoop) hoop->OnTriggerEnter(*ballCollider);
      if (e == Ground) g.Ground().OnCollisionEnter(ground);
      g.Game().Step();
    }
    ASSERT_TRUE(g.StepUntilEnded(600));
    // Extra time for a wrongly raised second menu to appear before the counts are read.
    g.Game().StepSeconds(2);
    EXPECT_EQ(g.ShowCount(UIElementType::LevelCompletedMenu), row.completed);
    EXPECT_EQ(g.ShowCount(UIElementType::LevelFailedMenu), row.failed);
    if (row.failed) {
      EXPECT_FALSE(g.BallT()->GetGameObject()->ActiveSelf()) << "the ball vanishes on the ground";
      EXPECT_EQ(g.Balance(), start);
    } else {
      EXPECT_GE(g.Balance(), start + 5);
    }
  }
}

TEST(BasketRopeEnd, ABallRisingThroughTheHoopWins) {
  BasketRopeGame g;
  g.Game().StepSeconds(0.5);
  g.TapCentre();
  // The hinge has to break before the ball is moved, or it would still tie the ball to the anchor.
  g.Game().Step(2);
  const Vector3 hoop = BasketRopeLayout{}.levels[0].hoop;
  g.BallBody().SetPosition(hoop + Vector3{0, -1.2f, 0});
  // At a gravity of 9.81, 6 m/s carries the ball about 1.8 m up; after the 1.2 m to the hoop's
  // centre it still rises at about 3.5 m/s.
  g.BallBody().SetVelocity({0, 6, 0});
  ASSERT_TRUE(g.Game().StepUntil([&] { return !g.Manager().IsContinue(); }, 60));
  EXPECT_GT(g.BallBody().Velocity().y, 0) << "still rising when it scored";
  ASSERT_TRUE(g.StepUntilEnded(600));
  EXPECT_TRUE(g.Completed());
}

TEST(BasketRopeCamera, AfterTheCutTheCameraNarrowsByFourDegreesAndSinksOneMetre) {
  BasketRopeGame g;
  Camera* camera = Camera::Main();
  const Vector3 start = camera->GetTransform()->Position();
  g.Game().StepSeconds(0.5);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 60);
  g.TapCentre();
  ASSERT_TRUE(g.Controller().IsCut());
  // Sixteen times CAMERA_SMOOTH_TIME, long enough for the easing to settle within the tolerances
  // below.
  g.Game().StepSeconds(8);
  EXPECT_NEAR(camera->FieldOfView(), 56, 0.05f);
  EXPECT_LT((camera->GetTransform()->Position() - (start + Vector3{0, -1, 0})).Magnitude(), 1e-3f);
}

TEST(BasketRopeGravity, TheLevelSetsItsGravityAndTheSceneEndPutsItBack) {
  // This level's gravity of -12 differs from the engine's own, so both the change and its undoing
  // can be seen.
  BasketRopeGame g(AtLevel(3));
  const Vector3 before{0, -9.81f, 0};  // the engine's own, which the scene started with
  g.Game().Step(2);
  EXPECT_LT((Physics::Gravity() - Vector3{0, -12, 0}).Magnitude(), 1e-5f);
  Destroy(g.Manager().GetGameObject());
  g.Game().Step(2);
  EXPECT_LT((Physics::Gravity() - before).Magnitude(), 1e-5f);
}

TEST(BasketRopeLayoutRows, ABadRowLogsAndPlaysLevelOnesNumbers) {
  BasketRopeLayout layout;
  layout.levels[2].length = std::nanf("");
  // The limits are swapped: x, the upper one, is negative, which leaves no zone in which a kick
  // could apply.
  layout.levels[3].range = {-0.3f, 0.3f};
  layout.levels[4].length = 6;  // the ball would start outside the walls
  const BasketRopeLayout good;
  for (int level = 0; level < 5; ++level) {
    // Rows 0 and 1 are untouched and must pass; the unmodified layout on the next line shows that
    // the check doesn't reject sound rows.
    EXPECT_EQ(ValidRow(layout.levels[level], layout), level < 2) << level;
    EXPECT_TRUE(ValidRow(good.levels[level], good)) << level;
  }
  for (int level : {2, 3, 4}) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    BasketRopeGame g(AtLevel(level, layout));
    g.Game().Step(2);
    const auto& p = g.Controller()._currentLevelParams;
    // z carries the rope length, so it shows which row's numbers the level took.
    EXPECT_FLOAT_EQ(p.PendulumRangeH.z, good.levels[0].length);
    EXPECT_FLOAT_EQ(p.HoopPosition.x, good.levels[0].hoop.x);
    const Vector3 at = g.BallT()->Position();
    // A NaN length that got through would spread into the ball's position.
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
  }
}

}  // namespace
