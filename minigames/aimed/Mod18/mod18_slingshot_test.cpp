// The slingshot's aim, launch and visuals through the test driver's pointer, and the arc drawer.
#include <cmath>
#include <vector>

#include "engine/core/assets/Prefab.h"
#include "engine/device/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/testing/TestGame.h"
#include "engine/tween/Tweens.h"
#include "minigames/aimed/Mod18/BallProjectileDrawer.h"
#include "minigames/aimed/Mod18/mod18_test_support.h"

namespace {

using namespace mod18_test;

// Compares component by component. A tolerance of 0 demands equal values, and a NaN in either
// vector fails because no comparison with it holds.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance, const char* what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// One frame of a drag: the pointer moves by `delta` screen pixels (zero: a still frame).
struct AimCase {
  const char* name;
  Vector3 start;           // ballInitialVelocity
  // Each range is stored as a vector whose x is the minimum and y the maximum.
  Vector2 xRange, zRange;
  bool invert;
  // Each delta is relative to the pointer's place in the frame before, with positive y pointing up
  // the screen. There must be one entry in expected for every delta, because both are read with
  // the same index.
  std::vector<Vector2> deltas;
  std::vector<Vector3> expected;  // ballVelocity after each frame
};

// Drives a real press and then one pointer move per frame, comparing the whole aim after every
// frame, so a clamp that acts a frame late or on the wrong axis shows up.
TEST(Mod18Slingshot, AimTableFramePerFrame) {
  // 1920-pixel test screen: one pixel is 2436 / 1920 reference pixels.
  const float k = 2436.0f / 1920.0f;
  // Drag pixels times k move x and y by 0.1 and z by 0.3, so y changes a third as much as z. In
  // the first case 10 pixels are 12.69 reference pixels: y becomes 1.52 and z 4.06. The next 30
  // would take z to about 15.5, so it stops at 9.5 after a total of 9.25, and y stops at 0.25 +
  // 9.25 / 3 = 3.33. In the x case, 4 pixels back from the limit give 1 - 0.51 = 0.49, so the
  // overshoot of the earlier 100 pixels isn't remembered.
  const AimCase cases[] = {
      {"a long pull stops z at its maximum and y with it",
       {0, 0.25f, 0.25f}, {-1, 1}, {0.25f, 9.5f}, true, {{0, -10}, {0, -30}, {0, -10}},
       {{0, 0.25f + 10 * k * 0.1f, 0.25f + 10 * k * 0.3f}, {0, 0.25f + 9.25f / 3.0f, 9.5f}, {0, 0.25f + 9.25f / 3.0f, 9.5f}}},
      {"a push back stops z at its minimum, y shortened alike",
       {0, 0.25f, 1.0f}, {-1, 1}, {0.25f, 9.5f}, true, {{0, 10}},
       {{0, 0.25f - 0.75f / 3.0f, 0.25f}}},
      {"x clamps at both ends, inverted",
       {0, 0.25f, 0.25f}, {-1, 1}, {0.25f, 9.5f}, true, {{-100, 0}, {4, 0}, {300, 0}},
       {{1, 0.25f, 0.25f}, {1 - 4 * k * 0.1f, 0.25f, 0.25f}, {-1, 0.25f, 0.25f}}},
      {"a still frame before the pull-in reaches 1 only clamps x",
       {2.5f, 0.25f, 0.25f}, {-1, 1}, {0.25f, 9.5f}, true, {{0, 0}},
       {{1, 0.25f, 0.25f}}},
      {"not inverted: an upward drag pulls and a right drag aims right",
       {0, 0.25f, 0.25f}, {-1, 1}, {0.25f, 9.5f}, false, {{0, 10}, {3, 0}},
       {{0, 0.25f + 10 * k * 0.1f, 0.25f + 10 * k * 0.3f}, {3 * k * 0.1f, 0.25f + 10 * k * 0.1f, 0.25f + 10 * k * 0.3f}}},
      {"an initial aim past the maximum is clamped with no NaN",
       {0, 0.25f, 12.0f}, {-1, 1}, {0.25f, 9.5f}, true, {{0, 0}},
       {{0, 0.25f, 9.5f}}},
  };
  for (const AimCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh game for each case, so the stretch and the aim start from rest.
    Mod18Game game;
    ASSERT_TRUE(game.WaitReady());
    game.Game().StepSeconds(kOpening);
    SlingshotMod18* sling = game.Sling();
    // Set before the press, because the press copies the initial aim into ballVelocity.
    sling->ballInitialVelocity = c.start;
    sling->velocityXRange = c.xRange;
    sling->velocityZRange = c.zRange;
    sling->invertInput = c.invert;
    Vector2 pointer = Mod18Game::PressPoint();
    game.Game().Press(pointer);
    game.Game().Step(1);
    ASSERT_EQ(sling->pointerState, SlingshotMod18::Dragging);
    // Holds for starts outside the ranges as well: 2.5 in x and 12 in z are taken as they are, and
    // the following frame clamps them.
    ExpectNear(sling->ballVelocity, c.start, 1e-6f, "the press takes the initial aim");
    for (size_t i = 0; i < c.deltas.size(); ++i) {
      pointer = pointer + c.deltas[i];
      game.Game().MoveTo(pointer);
      game.Game().Step(1);
      // The table describes frames during the pull-in. Once the stretch reaches 1 a still frame
      // leaves the aim alone, so the still cases would no longer match.
      ASSERT_LT(sling->stretchAmount, 1.0f) << "still pulling in";
      ExpectNear(sling->ballVelocity, c.expected[i], 2e-4f, ("frame " + std::to_string(i)).c_str());
    }
  }
}

TEST(Mod18Slingshot, AFrameWithoutMovementAfterThePullInChangesNothing) {
  Mod18Game game;
  ASSERT_TRUE(game.WaitReady());
  game.Game().StepSeconds(kOpening);
  SlingshotMod18* sling = game.Sling();
  sling->ballInitialVelocity = {2.5f, 0.25f, 0.25f};  // outside the x range
  game.Game().Press(Mod18Game::PressPoint());
  // Half a second with the pointer held still, longer than the 0.33 s pull-in.
  game.Game().StepSeconds(0.5);
  ASSERT_GE(sling->stretchAmount, 1.0f);
  EXPECT_FLOAT_EQ(sling->ballVelocity.x, 1.0f) << "clamped by the still frames before the pull-in ended";
  // Written straight into the field to put the aim out of range again without moving the pointer.
  // Any clamp still running would pull it back to 1.
  sling->ballVelocity.x = 2.5f;
  game.Game().Step(3);
  EXPECT_FLOAT_EQ(sling->ballVelocity.x, 2.5f) << "a still frame after it is left alone";
}

TEST(Mod18Slingshot, PressOverTheInterfaceAndInputWhenInactiveDoNothing) {
  Mod18Game game;
  ASSERT_TRUE(game.WaitReady());
  game.Game().StepSeconds(kOpening);
  SlingshotMod18* sling = game.Sling();
  // The template's restart button sits at the top left; the release away from it clicks nothing.
  GameObject* restart = game.Ui().Find("TopRestartButton");
  ASSERT_NE(restart, nullptr);
  // The press lands on a live button, so the slingshot has to leave it to the interface and stay
  // in Waiting.
  game.Game().Press(game.Ui().ScreenCenter(*restart));
  game.Game().Step(2);
  EXPECT_EQ(sling->pointerState, SlingshotMod18::Waiting) << "a press over the interface";
  game.Game().MoveTo({540, 1000});
  game.Game().Step(1);
  game.Game().Release();
  game.Game().Step(2);
  EXPECT_EQ(sling->pointerState, SlingshotMod18::Waiting);
  // Moves with no press.
  game.Game().MoveTo({100, 100});
  game.Game().Step(2);
  EXPECT_EQ(sling->pointerState, SlingshotMod18::Waiting);
  // After Deactivate, a full drag changes nothing.
  sling->Deactivate();
  // Kept to compare with a tolerance of 0, so even a slight change by the drag fails.
  const Vector3 aim = sling->ballVelocity;
  game.Game().Press(Mod18Game::PressPoint());
  game.Game().Step(1);
  game.Game().MoveTo(Mod18Game::PressPoint() + Vector2{0, -40});
  game.Game().Step(2);
  game.Game().Release();
  // Half a second, more than the pull-in and snap together (0.405 s), so a launch wrongly started
  // by this drag would have happened by now.
  game.Game().Step(30);
  EXPECT_EQ(sling->pointerState, SlingshotMod18::Waiting);
  ExpectNear(sling->ballVelocity, aim, 0, "untouched");
  EXPECT_TRUE(game.CurrentBall()->IsKinematic()) << "not launched";
}

// The ball's state as seen inside the launch callback. The defaults, no calls, not dynamic and
// Discrete, are the opposite of what a good launch gives, so a callback that didn't run can't pass
// the checks.
struct LaunchRecord {
  int calls = 0;
  int64_t frame = -1;
  Vector3 w, position, velocity, spin;
  bool dynamic = false;
  CollisionDetectionMode mode = CollisionDetectionMode::Discrete;
};

// Puts a recorder in front of the slingshot's launch handler. The record is held by reference, so
// it must stay alive for as long as a launch can still happen.
void Record(SlingshotMod18* sling, LaunchRecord& record) {
  // Copied before the assignment below replaces it, then captured by value so that the recorder
  // can pass the launch on.
  auto original = sling->OnBallIsLaunched;
  sling->OnBallIsLaunched = [sling, &record, original](const Vector3& w) {
    Rigidbody* ball = sling->Ball();
    ++record.calls;
    record.frame = Time::FrameCount();
    record.w = w;
    record.position = ball->Position();
    record.velocity = ball->Velocity();
    record.spin = ball->AngularVelocity();
    record.dynamic = !ball->IsKinematic();
    record.mode = ball->GetCollisionDetectionMode();
    // Called last, so the values above are those the slingshot set, before the game reacts.
    // Without this call the game wouldn't learn of the launch.
    original(w);
  };
}

TEST(Mod18Slingshot, AQuickReleaseLaunchesOnceAfterThePullInWithTheWorldAim) {
  Mod18Game game;
  ASSERT_TRUE(game.WaitReady());
  game.Game().StepSeconds(kOpening);
  SlingshotMod18* sling = game.Sling();
  Rigidbody* ball = game.CurrentBall();
  LaunchRecord record;
  Record(sling, record);

  // Read before the press is stepped, so the delay measured below covers the whole pull-in.
  const int64_t pressed = Time::FrameCount();
  game.Game().Press(Mod18Game::PressPoint());
  game.Game().Step(1);
  game.Game().MoveTo(Mod18Game::PressPoint() + Vector2{-3, -8});
  game.Game().Step(1);
  // The aim at the end of the drag, saved before the release. The launch must use this one, even
  // though it comes many frames later.
  const Vector3 aim = sling->ballVelocity;
  game.Game().Release();
  game.Game().Step(1);
  EXPECT_EQ(sling->pointerState, SlingshotMod18::Released);
  // The release closes the slingshot to input at once, while the ball still sits on the pouch
  // waiting for the pull-in.
  EXPECT_FALSE(sling->IsActive());
  // Waits for the pull-in (0.33 s), then the snap (0.075 s).
  while (sling->stretchAmount < 1.0f && Time::FrameCount() < pressed + 60) {
    EXPECT_EQ(record.calls, 0);
    EXPECT_TRUE(ball->IsKinematic());
    game.Game().Step(1);
  }
  ASSERT_TRUE(game.Game().StepUntil([&] { return record.calls > 0; }, 30));
  // The two waits add up to 0.405 s. At 60 frames a second that is 24.3 frames, so the launch can
  // come on frame 25 at the earliest. The small slack is for rounding.
  EXPECT_GE(static_cast<double>(record.frame - pressed) / 60.0, 0.33 + 0.075 - 1e-3);
  const Vector3 w = sling->ballLaunchPoint->TransformDirection(aim);
  ExpectNear(record.w, w, 1e-5f, "w is the aim in world axes");
  ExpectNear(record.velocity, w, 1e-5f, "the ball's velocity");
  ExpectNear(record.position, sling->ballLaunchPoint->Position(), 1e-5f, "at the launch point");
  ExpectNear(record.spin, {-25, 0, 0}, 1e-5f, "the spin as given");
  EXPECT_TRUE(record.dynamic);
  EXPECT_EQ(record.mode, CollisionDetectionMode::Continuous);
  EXPECT_EQ(ball->GetTransform()->Parent(), nullptr) << "detached from the pouch";

  // The callback saw the spin of 25 as it was set. The engine limits it to 7 during a physics
  // step, so one fixed step has to pass before the limit can be seen.
  const int64_t steps = Time::FixedStepCount();
  game.Game().StepUntil([&] { return Time::FixedStepCount() > steps; }, 5);
  EXPECT_NEAR(ball->AngularVelocity().Magnitude(), 7.0f, 1e-3f) << "the engine's clamp";
  // Discrete again 2.5 s after the launch.
  game.Game().StepSeconds(2.4);
  EXPECT_EQ(ball->GetCollisionDetectionMode(), CollisionDetectionMode::Continuous);
  game.Game().StepSeconds(0.2);
  EXPECT_EQ(ball->GetCollisionDetectionMode(), CollisionDetectionMode::Discrete);
  // Checked at the end, so a second launch during the seconds in between would be caught.
  EXPECT_EQ(record.calls, 1);
}

TEST(Mod18Slingshot, APressDuringThePreviousShotsTweensStopsThemAndTheLaunchStillComes) {
  Mod18Game game;
  ASSERT_TRUE(game.WaitReady());
  game.Game().StepSeconds(kOpening);
  SlingshotMod18* sling = game.Sling();
  LaunchRecord record;
  Record(sling, record);
  game.Game().Press(Mod18Game::PressPoint());
  game.Game().Step(1);
  game.Game().MoveTo(Mod18Game::PressPoint() + Vector2{0, -40});
  // Held past the 0.33 s pull-in, so the release goes to the snap without waiting.
  game.Game().StepSeconds(0.4);
  game.Game().Release();
  // The release frame, and the next one: the snap tweens run (stretch heads to 0.15 over 0.075 s).
  game.Game().Step(2);
  ASSERT_EQ(record.calls, 0);
  ASSERT_LT(sling->stretchAmount, 1.0f);
  // Strictly between 0.15 and 1 means the snap is under way. At 60 frames a second it lasts 4.5
  // frames, and the test has to interrupt it before it ends.
  ASSERT_GT(sling->stretchAmount, 0.15f);
  // Taken again at once (as a next ball would be) and pressed: the snap stops where it is.
  sling->Activate(sling->Ball());
  game.Game().Press(Mod18Game::PressPoint());
  game.Game().Step(1);
  // The two readings are a frame apart. A snap still running would lower the stretch towards 0.15,
  // while a new pull-in raises it.
  const float stopped = sling->stretchAmount;
  game.Game().Step(1);
  EXPECT_GT(sling->stretchAmount, stopped) << "pulled in again, not snapped";
  EXPECT_EQ(record.calls, 1) << "the killed tween ended its waiter: the launch went on";
  game.Game().Release();
  game.Game().Step(2);
}

TEST(Mod18Slingshot, PouchBandsBlendShapeAndArrowFollowThePull) {
  Mod18Game game;
  ASSERT_TRUE(game.WaitReady());
  game.Game().StepSeconds(kOpening);
  SlingshotMod18* sling = game.Sling();
  auto arrow = Mod18Projectile::Instance();
  ASSERT_TRUE(arrow);
  EXPECT_FALSE(arrow->arrowPivot->GetGameObject()->ActiveSelf()) << "hidden until a press";
  game.Game().Press(Mod18Game::PressPoint());
  game.Game().Step(1);
  EXPECT_TRUE(arrow->arrowPivot->GetGameObject()->ActiveSelf());
  const Vector2 z = sling->velocityZRange;
  const float xs = sling->ballLaunchPoint->Position().x;
  for (float p : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(p);
    // Sets the pull directly while the pointer stays pressed and still. The three z values lie
    // within the range, so clamping doesn't disturb them. With a range of 0.25 to 9.5, p = 0.5
    // gives z = 4.875.
    sling->ballVelocity = {0.4f, 1.0f, Mathf::Lerp(z.x, z.y, p)};
    game.Game().Step(1);
    EXPECT_NEAR(sling->Pull(), p, 1e-5f);
    // Blend shape weights run from 0 to 100, so half a pull is a weight of 50.
    EXPECT_NEAR(sling->_renderer->GetBlendShapeWeight(0), p * 100.0f, 1e-3f);
    for (int side = 0; side < 2; ++side) {
      Transform* band = side == 0 ? sling->leftRope.Get() : sling->rightRope.Get();
      // The fixed end of a band slides from its rest anchor to its stretched anchor as the pull
      // grows. The other end is read from the scene, so the pouch's current place is used.
      const Vector3 start = Vector3::Lerp((side == 0 ? sling->leftRopeStart : sling->rightRopeStart)->Position(),
                                          (side == 0 ? sling->leftRopeStartStretched : sling->rightRopeStartStretched)->Position(), p);
      const Vector3 end = (side == 0 ? sling->leftRopeEnd : sling->rightRopeEnd)->Position();
      ExpectNear(band->Position(), (start + end) * 0.5f, 1e-5f, "band midpoint");
      // The band is centred between its ends and scaled along its own y axis. Ends 1 apart give a
      // y scale of 0.5, which suits a mesh two units tall.
      EXPECT_NEAR(band->LocalScale().y, Vector3::Distance(start, end) / 2, 1e-5f) << "half length";
      ExpectNear(band->Up(), (start - end).Normalized(), 1e-4f, "up along start - end");
      ExpectNear((side == 0 ? sling->leftRopeTip : sling->rightRopeTip)->Position(), end, 1e-6f, "tip at the end");
    }
    // The arrow: no size at pull 0, shrunkScale just above it, full size at 1.
    const Vector3 scale = arrow->arrow->LocalScale();
    // The size jumps at zero: exactly no pull hides the arrow by scale, while the smallest pull
    // already shows it at shrunkScale.
    if (p == 0.0f) {
      ExpectNear(scale, Vector3::Zero(), 0, "no size");
    } else {
      ExpectNear(scale, Vector3::Lerp(arrow->shrunkScale, Vector3::One(), p), 1e-5f, "grows with the pull");
    }
    const Vector3 w = sling->WorldAim();
    ExpectNear(arrow->arrowPivot->Position(), sling->ballLaunchPoint->Position() - Vector3{0, 0.25f, 0}, 1e-5f, "below the launch");
    // The height of the aim is dropped before normalising, so the arrow lies level however steep
    // the launch is.
    ExpectNear(arrow->arrowPivot->Forward(), Vector3{w.x, 0, w.z}.Normalized(), 1e-4f, "along the flat aim");
  }
  EXPECT_NEAR(sling->leftRopeStartStretched->Position().x, xs - 0.12f, 1e-5f);
  game.Game().Release();
  game.Game().Step(1);
  EXPECT_FALSE(arrow->arrowPivot->GetGameObject()->ActiveSelf()) << "hidden at release";
  // Hiding at Deactivate needs the arrow visible first, so the test waits for the next ball and
  // presses again.
  ASSERT_TRUE(game.WaitReady());
  game.Game().Press(Mod18Game::PressPoint());
  game.Game().Step(1);
  EXPECT_TRUE(arrow->arrowPivot->GetGameObject()->ActiveSelf());
  // Fetched anew and not through the pointer above, because the next ball may belong to another
  // slingshot.
  game.Sling()->Deactivate();
  EXPECT_FALSE(arrow->arrowPivot->GetGameObject()->ActiveSelf()) << "hidden at Deactivate";
}

TEST(Mod18Slingshot, AScreenOfNoHeightIsLoggedAndDragsCountAsTheyCome) {
  engine::testing::TestGame game;
  game.Boot();
  // The height has to be zero before the component is added, since the multiplier is read straight
  // after that. Scaling by screen height would divide by zero here, so the value stays at 1 and a
  // pixel counts as one reference pixel.
  Screen::SetResolution(540, 0);
  ASSERT_EQ(Screen::Height(), 0);
  auto* sling = GameObject::Create("Slingshot")->AddComponent<SlingshotMod18>();
  EXPECT_EQ(sling->swipeAmountMultiplier, 1.0f);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "screen height"));
}

TEST(Mod18Slingshot, ShrunkScaleJustAbovePullZero) {
  engine::testing::TestGame game;
  game.Boot();
  GameObject* object = GameObject::Create("Projectile");
  auto* projectile = object->AddComponent<Mod18Projectile>();
  GameObject* pivot = GameObject::Create("Pivot");
  // The arrow hangs under the pivot: the pivot takes the position and direction, the arrow itself
  // the scale.
  GameObject* arrow = GameObject::Create("Arrow", pivot->GetTransform());
  projectile->arrowPivot = pivot->GetTransform();
  projectile->arrow = arrow->GetTransform();
  // The flat part of the aim {0, 5, 4} is {0, 0, 4}, so forward is {0, 0, 1}. A pull of 1e-6 moves
  // the scale so little from shrunkScale that it stays within the tolerance.
  projectile->DrawProjectile({1, 2, 3}, {0, 5, 4}, 1e-6f);
  ExpectNear(arrow->GetTransform()->LocalScale(), projectile->shrunkScale, 1e-5f, "shrunk");
  ExpectNear(pivot->GetTransform()->Forward(), {0, 0, 1}, 1e-5f, "forward");
  // The direction follows the aim even at no pull: {-3, 5, 0} flattens to {-3, 0, 0} and so to
  // {-1, 0, 0}.
  projectile->DrawProjectile({1, 2, 3}, {-3, 5, 0}, 0);
  ExpectNear(arrow->GetTransform()->LocalScale(), Vector3::Zero(), 0, "none");
  ExpectNear(pivot->GetTransform()->Forward(), {-1, 0, 0}, 1e-5f, "left");
}

// ---- arc drawer ----

struct DrawerWorld {
  engine::testing::TestGame game;
  BallProjectileDrawer* drawer = nullptr;
  explicit DrawerWorld(int iteration = 20, bool projector = true) {
    game.Boot();
    GameObject* object = GameObject::Create("Drawer", nullptr, false);
    drawer = object->AddComponent<BallProjectileDrawer>();
    drawer->Iteration = iteration;
    // An empty prefab is enough, as the tests read only the transforms of the spheres.
    drawer->sphereTemplate = MakePrefab("Sphere", [](GameObject&) {});
    drawer->_sphereParent = GameObject::Create("Spheres", nullptr, false);
    if (projector) {
      GameObject* p = GameObject::Create("Projector");
      // The near plane sets how far the projector stands off the landing point: 0.1 here gives the
      // distance of 0.05 checked below.
      p->AddComponent<Projector>()->nearClipPlane = 0.1f;
      drawer->_shadowProjector = p->GetTransform();
    }
    GameObject* target = GameObject::Create("Target");
    target->GetTransform()->SetPosition({0, 3, 8});
    drawer->_shadowProjectorTargetPosition = target->GetTransform();
    object->SetActive(true);
  }
};

TEST(Mod18ArcDrawer, TheLaunchReachesTheTargetWithItsApexHeightAboveIt) {
  struct Case {
    Vector3 start, target;
    float height, gravity;
  };
  // The cases cover a plain forward arc, a sideways one with negative gravity, a target lower than
  // the start and a nearly vertical throw. In the third the apex is 1 + 3.5 = 4.5, still above the
  // start at 4.
  const Case cases[] = {
      {{0, 1, 0}, {0, 3, 8}, 1.5f, 9.81f},
      {{-2.4f, 1, 0}, {0.7f, 3, 8}, 0.5f, -9.81f},
      {{0, 4, 0}, {3, 1, -2}, 3.5f, 20.0f},
      {{1, 0, 1}, {1, 0, 1.5f}, 2.0f, 9.81f},
  };
  for (const Case& c : cases) {
    auto flight = BallProjectileDrawer::CalculateLaunchVelocity(c.start, c.target, c.height, c.gravity);
    ASSERT_TRUE(flight);
    // The drawer accepts gravity with either sign, so the check uses its size.
    const double g = std::fabs(c.gravity);
    const Vector3 v = flight->velocity;
    const double T = flight->time;
    EXPECT_NEAR(c.start.x + v.x * T, c.target.x, 1e-4);
    EXPECT_NEAR(c.start.z + v.z * T, c.target.z, 1e-4);
    EXPECT_NEAR(c.start.y + v.y * T - 0.5 * g * T * T, c.target.y, 1e-3);
    // In the first case the apex is 3 + 1.5 = 4.5, a rise of 3.5 from the start. That needs v.y of
    // about 8.29, and the flight takes 0.84 s up and 0.55 s down, about 1.40 s in all.
    const double apex = c.start.y + v.y * v.y / (2 * g);
    EXPECT_NEAR(apex, c.target.y + c.height, 1e-3);
  }
}

TEST(Mod18ArcDrawer, SpheresFollowTheArcAndTheProjectorParksWhenTheArcFallsShort) {
  DrawerWorld w;
  BallProjectileDrawer* d = w.drawer;
  ASSERT_EQ(d->_arcSpheres.size(), 20u);
  EXPECT_NEAR(d->_projectorDistance, 0.05f, 1e-6f);
  EXPECT_FALSE(d->_sphereParent->ActiveSelf()) << "hidden from creation";
  EXPECT_FALSE(d->_shadowProjector->GetGameObject()->ActiveSelf());

  d->DrawPath({0, 1, 0}, {0.5f, 3, 8}, 1.0f, 9.81f);
  auto flight = BallProjectileDrawer::CalculateLaunchVelocity({0, 1, 0}, {0.5f, 3, 8}, 1.0f, 9.81f);
  // Twenty spheres leave 19 gaps, so sphere 0 sits at the start and sphere 19 at the landing
  // point, shrinking from 0.3 to 0.15 on the way.
  for (int i = 0; i < 20; ++i) {
    const float t = static_cast<float>(i) * flight->time / 19.0f;
    const Vector3 expected = Vector3{0, 1, 0} + flight->velocity * t + Vector3{0, -9.81f, 0} * (0.5f * t * t);
    ExpectNear(d->_arcSpheres[static_cast<size_t>(i)]->Position(), expected, 1e-4f, "sphere");
    EXPECT_NEAR(d->_arcSpheres[static_cast<size_t>(i)]->LocalScale().x, Mathf::Lerp(0.3f, 0.15f, i / 19.0f), 1e-6f);
  }
  // Lands at x = 0.5, past the target object's x of 0, so the projector is placed 0.05 in front of
  // the landing, at z = 7.95.
  ExpectNear(d->_shadowProjector->Position(), Vector3{0.5f, 3, 8} - Vector3{0, 0, 0.05f}, 1e-3f, "at the landing");
  // Landing at a smaller x than the target's: parked.
  d->DrawPath({0, 1, 0}, {-0.5f, 3, 8}, 1.0f, 9.81f);
  ExpectNear(d->_shadowProjector->Position(), BallProjectileDrawer::kParked, 0, "parked");
}

TEST(Mod18ArcDrawer, BadInputsGiveNoPathAndNoNaN) {
  DrawerWorld w;
  BallProjectileDrawer* d = w.drawer;
  // A good path first, so the spheres have known places that a rejected path must leave alone.
  d->DrawPath({0, 1, 0}, {0, 3, 8}, 1.0f, 9.81f);
  std::vector<Vector3> before;
  for (auto& s : d->_arcSpheres) before.push_back(s->Position());
  struct Bad {
    const char* name;
    Vector3 target;
    float height, gravity;
  };
  // The first case puts the apex at 2.5, under the target at 3. The second has its apex at 3,
  // above the start but under the target at 6. Either would need the square root of a negative
  // number for the fall. Zero gravity would divide by zero.
  const Bad bad[] = {
      {"negative height", {0, 3, 8}, -0.5f, 9.81f},
      {"target above the apex", {0, 6, 8}, -3.0f, 9.81f},
      {"no gravity", {0, 3, 8}, 1.0f, 0.0f},
      {"NaN height", {0, 3, 8}, std::nanf(""), 9.81f},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    EXPECT_FALSE(BallProjectileDrawer::CalculateLaunchVelocity({0, 1, 0}, b.target, b.height, b.gravity));
    d->DrawPath({0, 1, 0}, b.target, b.height, b.gravity);
    // Exact equality also catches a NaN written into a sphere, since it compares equal to nothing.
    for (size_t i = 0; i < before.size(); ++i) ExpectNear(d->_arcSpheres[i]->Position(), before[i], 0, "untouched");
  }
  DrawerWorld few(1, false);
  // Spacing the spheres divides by their count less one, so a count of 1 would divide by zero. It
  // is raised to 2, one sphere for each end of the arc.
  EXPECT_EQ(few.drawer->Iteration, 2);
  EXPECT_EQ(few.drawer->_arcSpheres.size(), 2u);
  few.drawer->DrawPath({0, 1, 0}, {0, 3, 8}, 1.0f, 9.81f);  // no projector: only the spheres
  EXPECT_TRUE(std::isfinite(few.drawer->_arcSpheres[1]->Position().z));
}

}  // namespace
