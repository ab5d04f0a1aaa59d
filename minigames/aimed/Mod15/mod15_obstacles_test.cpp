// The course's obstacles on a stepped clock: the piston's cycle, the roller's wave and the
// spinner's turn.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/random/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestGame.h"
#include "minigames/aimed/Mod15/PunchMod15.h"
#include "minigames/aimed/Mod15/RollerMod15.h"
#include "minigames/aimed/Mod15/RotatingCylinder.h"
#include "minigames/aimed/kit/HoopMod15.h"

namespace {

using namespace engine;
using engine::testing::TestGame;
using namespace Brisko::BasketballMod15;

// Returns the object inactive, so that a test can add its component and set the fields before
// SetActive(true) starts it with them. The body is kinematic and without gravity, so neither
// forces nor contacts move it and a change of pose comes from the component under test.
GameObject* KinematicBox(const Vector3& at, const Quaternion& rotation = Quaternion::Identity()) {
  GameObject* object = GameObject::Create("Obstacle", nullptr, false);
  object->GetTransform()->SetPosition(at);
  object->GetTransform()->SetRotation(rotation);
  object->AddComponent<BoxCollider>();
  auto* body = object->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  return object;
}

// Counts fixed steps rather than frames, since a frame may run none when the fixed step is longer
// than the frame. The second argument caps the wait in frames: 25 steps may take at most 110.
void StepPhysics(TestGame& game, int steps) {
  const int64_t until = Time::FixedStepCount() + steps;
  game.StepUntil([&] { return Time::FixedStepCount() >= until; }, steps * 4 + 10);
}

TEST(Mod15Puncher, WaitsHiddenRisesWaitsExposedFallsAndRepeatsOnEitherAxis) {
  for (bool zAxis : {false, true}) {
    SCOPED_TRACE(zAxis ? "toward -z" : "rising");
    TestGame game;
    game.Boot();
    Time::SetFixedDeltaTime(0.02f);
    const Vector3 start{0.5f, -1.3f, 15};
    GameObject* object = KinematicBox(start);
    auto* punch = object->AddComponent<PunchMod15>();
    punch->moveZAxis = zAxis;
    punch->punchAmount = 0.5f;
    punch->speed = 4;
    punch->hiddenWaitTime = 1.2f;
    punch->exposedWaitTime = 0.8f;
    object->SetActive(true);
    // Both ends are fixed at activation, before a frame is stepped. On the z axis the piston
    // travels toward smaller z, from 15 to 14.5, so max is the lower number there; rising, it goes
    // from -1.3 to -0.8.
    EXPECT_FLOAT_EQ(punch->min, zAxis ? start.z : start.y);
    EXPECT_FLOAT_EQ(punch->max, zAxis ? start.z - 0.5f : start.y + 0.5f);

    auto moving = [&] { return zAxis ? punch->rb->Position().z : punch->rb->Position().y; };
    // Puts the start value in place of the moving coordinate, so the exact comparison with start
    // tests the other two alone.
    auto still = [&] {
      const Vector3 p = punch->rb->Position();
      return zAxis ? Vector3(p.x, p.y, start.z) : Vector3(p.x, start.y, p.z);
    };
    // Phase samples (seconds of scaled time since the start) and the expected phase there.
    struct Sample {
      double at;
      float phase;
    };
    // The samples must stay in ascending order, because the loop steps by the difference from the
    // one before. The fourth, at 2.2 s, falls just before the exposed wait ends at 2.25 s; the
    // fifth, at 2.375 s, is halfway through the fall.
    const Sample samples[] = {{1.1, 0}, {1.2 + 0.125, 0.5f}, {1.2 + 0.3, 1}, {1.2 + 0.25 + 0.75, 1},
                              {1.2 + 0.25 + 0.8 + 0.125, 0.5f}, {1.2 + 0.25 + 0.8 + 0.3, 0}, {2.25 + 0.25 + 1.1, 0},
                              {2.5 + 1.2 + 0.3, 1}};
    double now = 0;
    for (const Sample& s : samples) {
      SCOPED_TRACE(s.at);
      game.StepSeconds(s.at - now);
      now = s.at;
      // Each wait resumes on a frame, so the cycle may run a frame or two late: 0.1 m of 0.5.
      EXPECT_NEAR(moving(), punch->min + (punch->max - punch->min) * s.phase, 0.1f);
      EXPECT_EQ(still(), start) << "only the moving coordinate changes";
    }
  }
}

TEST(Mod15Puncher, LerpPositionClampsThePhase) {
  TestGame game;
  game.Boot();
  GameObject* object = KinematicBox({0, 2, 4});
  auto* punch = object->AddComponent<PunchMod15>();
  punch->punchAmount = 1;
  object->SetActive(true);
  struct Case {
    float lerp, y;
  };
  for (const Case c : {Case{-0.5f, 2}, Case{0.25f, 2.25f}, Case{1.5f, 3}}) {
    punch->LerpPosition(c.lerp);
    StepPhysics(game, 1);
    EXPECT_NEAR(punch->rb->Position().y, c.y, 1e-5f) << c.lerp;
  }
}

// Runs a hoop and a roller side by side from the same random stream and expects the same motion.
// They differ at speed zero, where the hoop keeps its place and the roller is still written.
TEST(Mod15Roller, MovesLikeAHoopAndWritesEveryStepEvenAtSpeedZero) {
  struct Case {
    const char* name;
    float startX, speed;
    uint64_t seed;
  };
  for (const Case c : {Case{"moving", 0.0f, 0.35f, 3}, Case{"still, starting outside its range", 5.0f, 0.0f, 4}}) {
    SCOPED_TRACE(c.name);
    TestGame game;
    game.Boot();
    Time::SetFixedDeltaTime(0.02f);
    // The hoop's draws: the same factor and sign for the same stream.
    Random::InitState(c.seed);
    GameObject* hoopObject = KinematicBox({c.startX, 0, 0});
    auto* hoop = hoopObject->AddComponent<HoopMod15>();
    hoop->minX = -1, hoop->maxX = 1, hoop->speed = c.speed;
    hoopObject->SetActive(true);
    Random::InitState(c.seed);
    GameObject* rollerObject = KinematicBox({c.startX, 0.3f, 8.5f});
    auto* roller = rollerObject->AddComponent<RollerMod15>();
    roller->minX = -1, roller->maxX = 1, roller->speed = c.speed;
    rollerObject->SetActive(true);
    EXPECT_FLOAT_EQ(roller->speed, hoop->speed);
    EXPECT_FLOAT_EQ(roller->xLerp, hoop->xLerp);

    StepPhysics(game, 37);
    // Recomputes x from the roller's own phase: the wave runs from 0 to 1 over a range of width 2
    // that begins at -1. For the still roller that started at x = 5 the wave gives 1, so x = 1.
    const float expected = -1 + 2 * HoopMod15::TriangleWave(roller->xLerp);
    EXPECT_NEAR(roller->rb->Position().x, expected, 1e-5f);
    // The roller stands at another height and z than the hoop, which shows that it takes over the
    // hoop's motion in x and leaves its own y and z alone.
    EXPECT_FLOAT_EQ(roller->rb->Position().y, 0.3f);
    EXPECT_FLOAT_EQ(roller->rb->Position().z, 8.5f);
    if (c.speed == 0) {
      EXPECT_FLOAT_EQ(roller->rb->Position().x, 1.0f) << "written into its range although still";
      EXPECT_FLOAT_EQ(hoop->rb->Position().x, 5.0f) << "a still hoop is never written";
    } else {
      EXPECT_NEAR(roller->rb->Position().x, hoop->rb->Position().x, 1e-5f);
    }
  }
}

TEST(Mod15Spinner, TurnsByItsRotationTimesTheStepAboutItsOwnAxes) {
  TestGame game;
  game.Boot();
  Time::SetFixedDeltaTime(0.02f);
  // Without a tilt, turning about the object's own up and about the world's would give the same
  // result; the 30 degrees make the two orders of multiplication differ.
  const Quaternion tilted = Quaternion::Euler(30, 0, 0);
  GameObject* object = KinematicBox({0, 0.3f, 8.5f}, tilted);
  auto* spinner = object->AddComponent<RotatingCylinder>();
  spinner->rotation = {0, 120, 0};
  object->SetActive(true);
  StepPhysics(game, 25);
  // 120 degrees a second × 0.02 s × 25 steps = 60 degrees. The turn stands on the right of the
  // product, which applies it in the object's own axes.
  const Quaternion expected = tilted * Quaternion::Euler(0, 120 * 0.02f * 25, 0);
  EXPECT_LT(Quaternion::Angle(spinner->rb->Rotation(), expected), 0.05f);
  // About its own (tilted) up, not the world's.
  EXPECT_GT(Quaternion::Angle(spinner->rb->Rotation(), Quaternion::Euler(0, 60, 0) * tilted), 1.0f);
  EXPECT_EQ(spinner->rb->Position(), Vector3(0, 0.3f, 8.5f));
}

}  // namespace
