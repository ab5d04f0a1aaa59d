// The ball, the hoop, the obstacles and the walls with real physics, in the real scene.
#include "engine/core/assets/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/action/JumpJumpJump/jumpjump_test_support.h"
#include "minigames/aimed/kit/HoopMod15.h"

namespace {

using namespace jumpjump_test;

// The player's first trampoline carrying `obstacles` and maybe its wall; nobody throws.
RaceOptions First(int obstacles, bool wall) {
  RaceOptions o = Quiet(Classic());
  // Replaces the whole level list with a single level whose lists have one entry, so just
  // trampoline 0 is described.
  o.edit = [obstacles, wall](RaceLayout& l) {
    JumpingGameManager::LevelData level;
    level.enabledObstacles = {obstacles};
    level.enabledBreakableWalls = {wall};
    l.levels = {level};
  };
  return o;
}

// A loose ball from the template, counting its baskets.
struct LooseBall {
  JumpingBall* ball = nullptr;
  int baskets = 0;
  explicit LooseBall(bool gravity = true) {
    GameObject* o = Instantiate(Assets::Prefab(BALL_TEMPLATE));
    ball = o->GetComponent<JumpingBall>();
    ball->OnScored = [this](JumpingBall*) { ++baskets; };
    ball->Rigidbody()->SetUseGravity(gravity);
  }
  void Launch(const Vector3& from, const Vector3& velocity) {
    // Transform and body are moved together and the old velocity is overwritten, so one ball can
    // be launched again and again within a test.
    ball->GetTransform()->SetPosition(from);
    ball->Rigidbody()->SetPosition(from);
    ball->Rigidbody()->SetVelocity(velocity);
  }
};

TEST(JumpJumpBall, OnlyAFallingPassCountsAndAtMostOncePerTwoSeconds) {
  RaceGame g(First(0, false));
  g.AnimatorsOff();
  JumpingTramboline& t = g.TrambolineOf(g.Player());
  const Vector3 hoop = t.Hoop->GetTransform()->Position();
  auto* particles = t.Hoop->GetGameObject()->GetComponent<Brisko::BasketballMod15::HoopMod15>()->scoreParticles.Get();
  LooseBall b;
  // Up through the trigger: nothing; then back down through it: one basket and the burst.
  b.Launch(hoop + Vector3(0, -0.6f, 0), {0, 4, 0});
  // At 4 m/s the ball climbs the 0.6 m to the ring in about 0.2 s and is still rising at 0.3 s, so
  // the checks below see the upward pass alone.
  g.Game().StepSeconds(0.3);
  EXPECT_EQ(b.baskets, 0);
  EXPECT_FALSE(particles->IsPlaying());
  g.Game().StepUntil([&] { return b.baskets > 0; }, 60);
  EXPECT_EQ(b.baskets, 1);
  EXPECT_TRUE(particles->IsPlaying());
  // The moment of the counted basket; the two-second window is measured from here.
  const float counted = Time::TimeSinceStart();
  // Dropped through again within 2 s: ignored.
  b.Launch(hoop + Vector3(0, 0.4f, 0), {0, -1, 0});
  // From 0.4 m above the ring the ball needs about 0.2 s to reach it, so 0.6 s is ample for a full
  // pass and a zero gain means the pass was ignored.
  g.Game().StepSeconds(0.6);
  EXPECT_EQ(b.baskets, 1);
  g.Game().StepUntil([&] { return Time::TimeSinceStart() > counted + 2.05f; }, 200);
  b.Launch(hoop + Vector3(0, 0.4f, 0), {0, -1, 0});
  g.Game().StepSeconds(0.6);
  EXPECT_EQ(b.baskets, 2);
}

// The trigger carries the "Hoop" tag but its parent has no hoop component, so the tag by itself
// must not be enough for a basket.
TEST(JumpJumpBall, AHoopTriggerWithoutAHoopCountsNothing) {
  RaceGame g(First(0, false));
  GameObject* stray = GameObject::Create("StrayHoop");
  stray->GetTransform()->SetPosition({0, 3, -5});
  GameObject* trigger = GameObject::Create("Trigger", stray->GetTransform());
  trigger->SetTag("Hoop");
  auto* box = trigger->AddComponent<BoxCollider>();
  box->SetSize({0.3f, 0.06f, 0.3f});
  box->SetIsTrigger(true);
  LooseBall b;
  b.Launch({0, 3.4f, -5}, {0, -1, 0});
  g.Game().StepSeconds(0.6);
  EXPECT_EQ(b.baskets, 0);
}

TEST(JumpJumpObstacle, BreaksOnlyAboveItsSpeedAndLetsTheStackDrop) {
  // The two speeds straddle the limit of 5 set below: a hit at exactly the limit leaves the
  // obstacle standing, so the comparison is strict.
  for (float speed : {5.0f, 5.5f}) {
    SCOPED_TRACE(speed);
    RaceGame g(First(3, false));
    g.AnimatorsOff();
    JumpingTramboline& t = g.TrambolineOf(g.Player());
    ASSERT_EQ(t.Obstacles.size(), 3u);
    // Three obstacles of 1.35 m lift the hoop by 4.05 m from its resting 2.56 m.
    EXPECT_NEAR(g.HoopY(t), 2.56f + 4.05f, 1e-4f);
    for (auto& o : t.Obstacles) o->breakVelocity = 5;  // the component's own default
    JumpingHoopObstacle& lowest = *t.Obstacles[0];
    const float before = g.HoopY(t);
    const float upper = t.Obstacles[1]->GetTransform()->Position().y;
    // Without gravity the ball meets the obstacle at its launch speed, which a test this close to
    // the limit depends on.
    LooseBall b(/*gravity*/ false);
    b.Launch(lowest.GetTransform()->Position() + Vector3(0, 0, -1.0f), {0, 0, speed});
    // For the slower ball the condition never comes true, so the 30 steps simply run out and give
    // the hit time to happen.
    g.Game().StepUntil([&] { return lowest.isDead; }, 30);
    if (speed <= 5.0f) {
      EXPECT_FALSE(lowest.isDead);
      EXPECT_NEAR(g.HoopY(t), before, 1e-4f);
      continue;
    }
    ASSERT_TRUE(lowest.isDead);
    EXPECT_FALSE(lowest.rb->IsKinematic());
    EXPECT_NEAR(lowest.rb->Velocity().z, 10, 0.5f);
    const float broke = Time::TimeSinceStart();
    // The stack comes down over a short time after the break; by 0.55 s it must have arrived.
    g.Game().StepUntil([&] { return Time::TimeSinceStart() > broke + 0.55f; }, 60);
    // The drop is one obstacle height, whatever the number still standing: here from 6.61 to 5.26.
    EXPECT_NEAR(g.HoopY(t), before - 1.35f, 1e-4f);
    // Body and transform must agree after the drop, or balls would collide with a hoop that is not
    // where it is drawn.
    EXPECT_NEAR((t.Hoop->Position() - t.Hoop->GetTransform()->Position()).Magnitude(), 0, 1e-4f);
    JumpingHoopObstacle& middle = *t.Obstacles[1];
    EXPECT_NEAR(middle.GetTransform()->Position().y, upper - 1.35f, 1e-4f);
    EXPECT_NEAR((middle.rb->Position() - middle.GetTransform()->Position()).Magnitude(), 0, 1e-4f);
  }
}

// Unlike the test above, this keeps the layout's own break speed and uses the racer's own throw,
// so a change to either number that makes obstacles unbreakable fails here.
TEST(JumpJumpObstacle, TheScenesThrowBreaksTheScenesObstacle) {
  RaceGame g(First(1, false));
  g.AnimatorsOff();
  JumpingCharacter& p = g.Player();
  // The 0.95 is the body's height at the bottom of the bounce, so this is a throw from bounce
  // height 1.0. The animators are off, so no clip moves the body away again.
  p.GetTransform()->Find("Body")->SetLocalPosition({0, 0.95f + 1.0f, 0});
  g.Game().Step(1);
  ASSERT_TRUE(p.Shoot());
  g.Game().StepSeconds(1.0);
  EXPECT_TRUE(g.TrambolineOf(p).Obstacles[0]->isDead);
}

TEST(JumpJumpObstacle, ASlidingHoopKeepsItsLift) {
  RaceGame g(First(2, false));
  JumpingTramboline& t = g.TrambolineOf(g.Player());
  auto* hoop = t.Hoop->GetGameObject()->GetComponent<Brisko::BasketballMod15::HoopMod15>();
  hoop->minX = -0.5f;
  hoop->maxX = 0.5f;
  hoop->speed = 1;
  // Waits on fixed steps, not frames, so that the hoop gets at least 100 physics steps of sliding.
  const int64_t steps = Time::FixedStepCount();
  g.Game().StepUntil([&] { return Time::FixedStepCount() >= steps + 100; }, 200);
  // Two obstacles lift the hoop by 2 x 1.35 = 2.7 m; sliding along x must not put it back at its
  // resting height.
  EXPECT_NEAR(t.Hoop->Position().y - 2.56f, 2.7f, 1e-4f);
}

TEST(JumpJumpWall, CracksThenScattersAndThenLetsBallsThrough) {
  RaceGame g(First(0, true));
  g.AnimatorsOff();
  JumpingTramboline& t = g.TrambolineOf(g.Player());
  JumpingBreakableWall& wall = *t.BreakableWall;
  const Vector3 centre = wall.GetTransform()->Position();
  // Balls that stay where the wall stopped them (no gravity), side by side.
  auto throwAt = [&](float x) {
    LooseBall b(/*gravity*/ false);
    b.Launch(centre + Vector3(x, 0, -1.0f), {0, 0, 5});
    return b;
  };
  // Two hits within 0.6 s count once.
  throwAt(-0.4f);
  // Both balls leave from the same distance at the same speed, so they arrive together and well
  // inside the 0.6 s window.
  throwAt(0.4f);
  g.Game().StepSeconds(0.4);
  EXPECT_EQ(wall.hitCount, 1);
  // After the first hit the solid wall no longer stops balls; the fragments, shown but still
  // kinematic, stand in its place and take the second hit.
  EXPECT_FALSE(wall.baseCollider->Enabled());
  for (auto& f : wall.fragments) {
    EXPECT_TRUE(f->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(f->IsKinematic());
  }
  // Together with the 0.4 s above this brings the next hit more than 0.6 s after the first, so it
  // counts.
  g.Game().StepSeconds(0.5);
  throwAt(0);
  g.Game().StepSeconds(0.3);
  EXPECT_EQ(wall.hitCount, 2);
  EXPECT_FALSE(wall.baseCollider->GetGameObject()->ActiveSelf());
  for (auto& f : wall.fragments) {
    EXPECT_FALSE(f->IsKinematic());
  }
  g.Game().StepSeconds(2.0);
  const float blockerZ = wall.fragmentsBlocker->GetTransform()->Position().z;
  // The blocker holds the scattered pieces: after two seconds they still lie within a metre of it
  // along z.
  for (auto& f : wall.fragments) EXPECT_LT(std::fabs(f->Position().z - blockerZ), 1.0f);
  // A later throw goes through the pieces and the blocker; a third hit changes nothing.
  LooseBall late(/*gravity*/ false);
  // Unhindered, the ball covers 4 m in the 0.8 s and ends 3 m beyond the wall's centre; anything
  // in its way would leave it short.
  late.Launch(centre + Vector3(0, 0.5f, -1.0f), {0, 0, 5});
  g.Game().StepSeconds(0.8);
  EXPECT_GT(late.ball->GetTransform()->Position().z, blockerZ + 0.5f);
  wall.OnHit();
  EXPECT_EQ(wall.hitCount, 3);
  EXPECT_FALSE(wall.baseCollider->GetGameObject()->ActiveSelf());
}

TEST(JumpJumpWall, FragmentsTakeTheirScatterSpeedAndTurn) {
  RaceGame g(First(0, true));
  JumpingBreakableWall& wall = *g.TrambolineOf(g.Player()).BreakableWall;
  // The first hit tips each fragment to within five degrees of 90 about x; the scatter waits for
  // the second.
  wall.OnHit();
  for (auto& f : wall.fragments) {
    const float x = f->GetTransform()->LocalEulerAngles().x;
    EXPECT_TRUE(x >= 85 - 1e-3f && x <= 95 + 1e-3f) << x;
  }
  // Longer than the 0.6 s in which a repeated hit is ignored; without it the second OnHit would
  // not scatter anything.
  g.Game().StepSeconds(0.7);
  wall.OnHit();
  for (auto& f : wall.fragments) {
    // Read straight after the hit with no step between, so gravity and collisions have not yet
    // changed the speed.
    EXPECT_GE(f->Velocity().z, 1.0f);
    EXPECT_LE(f->Velocity().z, 10.0f);
  }
}

TEST(JumpJumpWall, GarbageWithoutAWallDoesNothing) {
  RaceGame g(First(0, false));
  GameObject* junk = GameObject::Create("Junk");
  junk->GetTransform()->SetPosition({0, 3, -5});
  GameObject* piece = GameObject::Create("Piece", junk->GetTransform());
  piece->SetTag("Garbage");
  piece->AddComponent<BoxCollider>()->SetSize({1, 1, 0.2f});
  LooseBall b(/*gravity*/ false);
  // One metre at 5 m/s: the ball touches the piece after at most 0.2 s, and the contact must cope
  // with finding no wall above it.
  b.Launch({0, 3, -6}, {0, 0, 5});
  g.Game().StepSeconds(0.5);
  EXPECT_TRUE(g.Manager().Running());
}

}  // namespace
