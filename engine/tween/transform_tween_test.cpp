/*
 * Runs the transform shortcuts on objects in a booted game and compares the pose with
 * hand-computed values. Durations are mostly 0.5 or 1 s, and the final step goes a little beyond
 * the end so that the end value is exact and not one frame short. The groups cover absolute and
 * single-axis moves, the rotation modes, motions that return to rest, a spline path, and targets
 * that are null or destroyed. Angles are often compared as differences, because one orientation
 * can read as 0 or as nearly 360.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/TestGame.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// The object under test is created after boot and belongs to the game; t is only a pointer to it,
// at the origin until a test moves it.
class TransformTweenTest : public ::testing::Test {
 protected:
  testing::TestGame game;
  Transform* t = nullptr;
  void SetUp() override {
    game.Boot();
    game.Log().StartCapture();
    t = GameObject::Create("Mover")->GetTransform();
  }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance, const char* what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST_F(TransformTweenTest, PositionScaleAndSingleAxisShortcuts) {
  Transform* parent = GameObject::Create("Parent")->GetTransform();
  parent->SetPosition({10, 0, 0});
  Transform* child = GameObject::Create("Child", parent)->GetTransform();
  Tweens::Move(t, {1, 2, 3}, 0.5f);
  // The parent sits at x = 10, so the local target (0, 1, 0) is expected at (10, 1, 0) in the
  // world.
  Tweens::LocalMove(child, {0, 1, 0}, 0.5f);
  Tweens::Scale(child, 2.0f, 0.5f);
  game.StepSeconds(0.6);
  ExpectNear(t->Position(), {1, 2, 3}, 1e-5f, "Move");
  ExpectNear(child->Position(), {10, 1, 0}, 1e-5f, "LocalMove");
  ExpectNear(child->LocalScale(), {2, 2, 2}, 1e-5f, "Scale");

  // One axis leaves the others to whoever else moves them.
  Tweens::MoveY(t, 5.0f, 0.5f);
  Tweens::LocalMoveX(child, -1.0f, 0.5f);
  Tweens::ScaleZ(child, 4.0f, 0.5f);
  game.Step(1);
  // x and z are set from outside while MoveY runs. A tween that wrote back the whole position it
  // read at its start would undo the 7 and the 8.
  t->SetPosition({7, t->Position().y, 8});
  game.StepSeconds(0.6);
  ExpectNear(t->Position(), {7, 5, 8}, 1e-5f, "MoveY");
  // The y of 1 is left over from the earlier LocalMove, as the x and y scale of 2 below are from
  // Scale.
  ExpectNear(child->LocalPosition(), {-1, 1, 0}, 1e-5f, "LocalMoveX");
  ExpectNear(child->LocalScale(), {2, 2, 4}, 1e-5f, "ScaleZ");

  // The target is an offset here: (7, 5, 8) plus (1, 0, 0).
  Tweens::Move(t, {1, 0, 0}, 0.5f).SetRelative();
  game.StepSeconds(0.6);
  ExpectNear(t->Position(), {8, 5, 8}, 1e-5f, "relative Move");
}

TEST_F(TransformTweenTest, ShortestRotationNeverPassesTheFarSide) {
  t->SetEulerAngles({0, 350, 0});
  // From 350 to 10 is 20 degrees the short way, through 0. The long way would be 340 degrees,
  // through 180.
  Tweens::Rotate(t, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
  float maxFromZero = 0;
  bool passedZero = false;
  for (int frame = 0; frame < 66; ++frame) {
    game.Step(1);
    const float y = t->EulerAngles().y;
    // The angle is folded to between -180 and 180, so 350 counts as 10 away from zero and the
    // largest distance on the short way is 10.
    maxFromZero = std::fmax(maxFromZero, std::fabs(Mathf::DeltaAngle(0, y)));
    // Frame 29 is the thirtieth step, which is 0.5 s of a linear one-second turn.
    if (frame == 29) {
      EXPECT_NEAR(Mathf::DeltaAngle(0, y), 0.0f, 0.5f) << "halfway reads y 0";
      passedZero = true;
    }
  }
  EXPECT_TRUE(passedZero);
  EXPECT_LE(maxFromZero, 10.01f) << "never near 180";
  EXPECT_NEAR(t->EulerAngles().y, 10.0f, 1e-3f);
}

TEST_F(TransformTweenTest, BeyondThreeSixtyTurnsAllTheWay) {
  // Start and end are the same orientation, so the shortest way would not move at all; this mode
  // turns the full circle backwards.
  Tweens::Rotate(t, {0, -360, 0}, 1.0f, RotateMode::Beyond360).SetEase(Ease::Linear);
  game.StepSeconds(0.5);
  // Halfway is -180, which reads as 180.
  EXPECT_NEAR(t->EulerAngles().y, 180.0f, 0.5f);
  game.StepSeconds(0.6);
  // Compared as a difference, since the finished turn may read as just below 360.
  EXPECT_NEAR(Mathf::DeltaAngle(0, t->EulerAngles().y), 0.0f, 1e-3f);
  // Local form and relative moves too: +270 on top of 30 reads 300.
  t->SetLocalEulerAngles({0, 30, 0});
  Tweens::LocalRotate(t, {0, 270, 0}, 0.5f, RotateMode::Beyond360).SetRelative();
  game.StepSeconds(0.6);
  EXPECT_NEAR(t->LocalEulerAngles().y, 300.0f, 1e-2f);
}

TEST_F(TransformTweenTest, AdditiveRotationsComposeWithOtherMotion) {
  // Two additive spins about the world's y: both add up, whatever else turns the object.
  Tweens::Rotate(t, {0, 90, 0}, 1.0f, RotateMode::WorldAxisAdd).SetEase(Ease::Linear);
  // The spins have different lengths and eases and overlap, so each must add only its own share
  // per frame.
  Tweens::Rotate(t, {0, 45, 0}, 0.5f, RotateMode::WorldAxisAdd).SetEase(Ease::InOutSine);
  game.Step(10);
  // An outside turn in the middle of both tweens has to survive, and the total is 90 + 45 + 10 =
  // 145. Writing absolute rotations would lose it.
  t->Rotate({0, 10, 0}, Space::World);
  game.StepSeconds(1.1);
  EXPECT_NEAR(t->EulerAngles().y, 145.0f, 1e-2f);

  // About the object's own axis: pitched up, a local z spin stays about the tilted axis.
  Transform* pitched = GameObject::Create("Pitched")->GetTransform();
  // Pitched by 90 degrees, the object's forward axis points straight down, which is the y of -1
  // checked below.
  pitched->SetRotation(Quaternion::Euler(90, 0, 0));
  // Two incremental loops of 180 degrees make a full turn, so the object ends where it began; a
  // restarting loop would end half a turn away.
  Tweens::Rotate(pitched, {0, 0, 180}, 0.5f, RotateMode::LocalAxisAdd).SetLoops(2, LoopType::Incremental);
  game.StepSeconds(1.1);
  EXPECT_NEAR(Quaternion::Angle(pitched->Rotation(), Quaternion::Euler(90, 0, 0)), 0.0f, 0.05f) << "two half turns";
  EXPECT_NEAR(pitched->Forward().y, -1.0f, 1e-3f) << "the local axis points down throughout";
}

TEST_F(TransformTweenTest, LookAtOptionallyAboutTheVerticalOnly) {
  Transform* upright = GameObject::Create("Upright")->GetTransform();
  Tweens::LookAt(t, {0, 5, 5}, 0.5f);
  // The height of the target is ignored with the last argument set: (0, 5, -5) is seen as (0, 0,
  // -5), and the object stays upright.
  Tweens::LookAt(upright, {0, 5, -5}, 0.5f, true);
  game.StepSeconds(0.6);
  ExpectNear(t->Forward(), Vector3(0, 1, 1).Normalized(), 1e-4f, "LookAt");
  ExpectNear(upright->Forward(), {0, 0, -1}, 1e-4f, "LookAt vertical only");
}

TEST_F(TransformTweenTest, JumpHopsAndLands) {
  // Two hops in 1 s last 0.5 s each, so the first peak comes at 0.25 s, when x has covered a
  // quarter of 4.
  Tweens::Jump(t, {4, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
  game.StepSeconds(0.25);
  EXPECT_NEAR(t->Position().y, 2.0f, 0.02f) << "the top of the first hop";
  EXPECT_NEAR(t->Position().x, 1.0f, 0.05f);
  game.StepSeconds(0.25);
  EXPECT_NEAR(t->Position().y, 0.0f, 0.1f) << "touches down between hops";
  game.StepSeconds(0.6);
  ExpectNear(t->Position(), {4, 0, 0}, 1e-5f, "lands on the end");
}

TEST_F(TransformTweenTest, PunchAndShakeEndWhereTheyBegan) {
  t->SetLocalPosition({1, 2, 3});
  Transform* r = GameObject::Create("Rotated")->GetTransform();
  r->SetLocalRotation(Quaternion::Euler(0, 30, 0));
  Transform* s = GameObject::Create("Shaken")->GetTransform();
  s->SetLocalPosition({0, 0, 5});
  Tweens::PunchPosition(t, {0, 1, 0}, 0.5f, 10, 1.0f);
  Tweens::PunchRotation(r, {0, 0, 5}, 0.5f);
  Tweens::ShakePosition(s, 0.5f, Vector3(1, 1, 0), 10, 90.0f);
  float maxPunch = 0, maxShake = 0, maxShakeZ = 0;
  // 36 frames are 0.6 s, longer than the 0.5 s effects. Every frame is sampled because the swing
  // is only visible on the way; the end pose equals the start.
  for (int frame = 0; frame < 36; ++frame) {
    game.Step(1);
    maxPunch = std::fmax(maxPunch, std::fabs(t->LocalPosition().y - 2));
    maxShake = std::fmax(maxShake, (s->LocalPosition() - Vector3(0, 0, 5)).Magnitude());
    maxShakeZ = std::fmax(maxShakeZ, std::fabs(s->LocalPosition().z - 5));
  }
  EXPECT_GT(maxPunch, 0.3f);
  EXPECT_LE(maxPunch, 1.0f);
  EXPECT_GT(maxShake, 0.1f);
  // With strength 1 on two axes the longest possible offset is about 1.414, so 1.5 leaves a small
  // margin.
  EXPECT_LE(maxShake, 1.5f);
  EXPECT_FLOAT_EQ(maxShakeZ, 0.0f) << "a zero strength axis never moves";
  ExpectNear(t->LocalPosition(), {1, 2, 3}, 1e-5f, "punch");
  EXPECT_NEAR(Quaternion::Angle(r->LocalRotation(), Quaternion::Euler(0, 30, 0)), 0.0f, 0.05f);
  ExpectNear(s->LocalPosition(), {0, 0, 5}, 1e-5f, "shake");
}

TEST_F(TransformTweenTest, ShakeIsRepeatableForASeed) {
  // Each run boots its own game and returns the position by value, so the result outlives that
  // game.
  auto run = [] {
    testing::TestGame g;
    g.Boot();
    Transform* x = GameObject::Create("X")->GetTransform();
    Tweens::ShakePosition(x, 1.0f, 2.0f);
    // Read during the shake. Once it is over both runs would be back at rest and would match
    // whatever the seed.
    g.StepSeconds(0.3);
    return x->Position();
  };
  const Vector3 a = run();
  const Vector3 b = run();
  EXPECT_TRUE(a == b);
}

TEST_F(TransformTweenTest, PathFollowsTheSplineAtEvenSpeed) {
  auto* spline = GameObject::Create("Path")->AddComponent<BezierSpline>();
  spline->GetTransform()->SetPosition({0, 1, 0});
  spline->AddPoint({0, 0, 0});
  // Lengths of 1 and 3 separate even speed from even t: halfway is x = 2 by distance but x = 1 by
  // spline parameter.
  spline->AddPoint({1, 0, 0});  // a short first segment
  spline->AddPoint({4, 0, 0});
  Tweens::Path(t, spline, 1.0f, true).SetEase(Ease::Linear);
  game.StepSeconds(0.5);
  ExpectNear(t->Position(), {2, 1, 0}, 0.1f, "half the time, half the length");
  ExpectNear(t->Forward(), {1, 0, 0}, 1e-4f, "faces along the path");
  game.StepSeconds(0.6);
  ExpectNear(t->Position(), {4, 1, 0}, 1e-4f, "end");

  // Speed-based: 4 units at 8 per second.
  Tween back = Tweens::Path(t, spline, 8.0f).SetSpeedBased().SetEase(Ease::Linear);
  // A frame runs first, so the duration is read after the tween has started and could divide 4
  // units by 8.
  game.Step(1);
  EXPECT_NEAR(back.Duration(), 0.5f, 1e-3f);

  // The spline going away ends the tween like a destroyed target.
  Destroy(spline->GetGameObject());
  // The moved transform still exists; it is the missing spline that ends the tween.
  game.Step(2);
  EXPECT_FALSE(back.IsActive());
}

TEST_F(TransformTweenTest, DestroyedTransformAndNullInput) {
  GameObject* doomed = GameObject::Create("Doomed");
  int callbacks = 0;
  Tween tween = Tweens::Move(doomed->GetTransform(), {5, 5, 5}, 1.0f).OnKill([&] { ++callbacks; });
  game.Step(2);
  Destroy(doomed);
  game.Step(3);
  EXPECT_FALSE(tween.IsActive());
  // Losing the target is silent: OnKill does not run, so a callback cannot touch the destroyed
  // object.
  EXPECT_EQ(callbacks, 0);

  Tween none = Tweens::Move(nullptr, {1, 1, 1}, 1.0f);
  // A null target gives an empty handle and an error naming the call.
  EXPECT_FALSE(none.IsActive());
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "Tweens::Move"));
  none.SetEase(Ease::InBack).Kill();  // calls on an empty handle do nothing

  // NaN targets never reach the transform.
  Tweens::Move(t, {NAN, 0, 0}, 0.2f);
  Tweens::Jump(t, {0, 0, 0}, NAN, 1, 0.2f);
  Tweens::ShakePosition(t, 0.2f, Vector3(NAN, 1, 1));
  // Runs past the end of all three tweens, so their final writes are covered too.
  game.StepSeconds(0.3);
  const Vector3 p = t->Position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

TEST_F(TransformTweenTest, PropertyAdapterTargetsItsObject) {
  struct Fader : Component {
    float alpha = 1;
  };
  auto* fader = GameObject::Create("Panel")->AddComponent<Fader>();
  // The adapter bundles an owner with a getter and setter. The owner becomes the tween's target,
  // which is what the lookups below search for.
  TweenProperty<float> alpha{fader, [fader] { return fader->alpha; }, [fader](const float& a) { fader->alpha = a; }};
  Tweens::To(alpha, 0.0f, 0.5f);
  game.Step(3);
  EXPECT_TRUE(Tweens::IsTweening(fader->GetGameObject()));
  // Only 3 of 30 frames have run. Complete writes the end value during the call, so alpha is
  // checked without another step.
  EXPECT_EQ(Tweens::Complete(fader), 1);
  EXPECT_FLOAT_EQ(fader->alpha, 0.0f);
}

}  // namespace
}  // namespace engine
