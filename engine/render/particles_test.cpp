/*
 * Drives particle systems through simulated time and checks how many particles are alive, whether
 * the system plays or emits, and how it reacts to its object and its parent. Most tests take a
 * silenced system from the helper, set its modules, then start it with Play or Emit and step the
 * game. The expected counts follow from rate, lifetime and elapsed time, so changing a default in
 * the helper shifts the numbers in several tests.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::CountAllocations;
using engine::testing::TestGame;

namespace {

// A system that does nothing by itself: no emission until asked.
ParticleSystem* QuietSystem(const char* name, Transform* parent = nullptr) {
  GameObject* object = GameObject::Create(name, parent);
  auto* ps = object->AddComponent<ParticleSystem>();
  // A new system starts playing as soon as it is added, so it is stopped and cleared before its
  // modules are set.
  ps->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
  ps->main.startLifetime = 1.0f;
  ps->emission.rateOverTime = 0.0f;
  return ps;
}

TEST(Particles, EmittedParticlesLiveTheirLifetimeAndStopWithClearEndsThemAtOnce) {
  TestGame game;
  game.Boot();
  ParticleSystem* ps = QuietSystem("Sparks");
  ps->Emit(3);
  EXPECT_EQ(ps->ParticleCount(), 3);
  // With a lifetime of 1 second the particles are still there at 0.9 and gone at 1.1. Neither
  // check sits on the exact boundary, where step rounding could decide the result.
  game.StepSeconds(0.9);
  EXPECT_TRUE(ps->IsAlive());
  EXPECT_EQ(ps->ParticleCount(), 3);
  game.StepSeconds(0.2);
  EXPECT_FALSE(ps->IsAlive());

  ps->Emit(3);
  ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(ps->IsAlive());
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST(Particles, DurationLoopingAndStopModel) {
  TestGame game;
  game.Boot();
  ParticleSystem* ps = QuietSystem("Fountain");
  ps->main.duration = 1.0f;
  ps->main.looping = false;
  ps->emission.rateOverTime = 10.0f;
  ps->Play();
  EXPECT_TRUE(ps->IsPlaying());
  game.StepSeconds(0.5);
  EXPECT_TRUE(ps->IsEmitting());
  // 10 per second for 0.5 seconds makes 5, and the tolerance of 1 absorbs where the step
  // boundaries fall.
  EXPECT_NEAR(ps->ParticleCount(), 5, 1);
  game.StepSeconds(0.6);  // past the duration: emission ends, particles live on
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_TRUE(ps->IsAlive());
  // Emission ended at 1.0 seconds, so the last particle is due to end at about 2.0, and the clock
  // now stands at 2.2.
  game.StepSeconds(1.1);  // the last one has lived its second
  EXPECT_FALSE(ps->IsAlive());
  EXPECT_FALSE(ps->IsPlaying());

  ps->main.looping = true;
  ps->Play();
  game.StepSeconds(3.0);
  EXPECT_TRUE(ps->IsEmitting()) << "a looping system goes on past its duration";
  ps->Stop();  // without clear: no new particles, the old ones finish their life
  const int left = ps->ParticleCount();
  EXPECT_GT(left, 0);
  EXPECT_TRUE(ps->IsAlive());
  game.StepSeconds(1.1);
  EXPECT_FALSE(ps->IsAlive());
}

TEST(Particles, BurstsFireOncePerCycleAndMaxParticlesCaps) {
  TestGame game;
  game.Boot();
  ParticleSystem* ps = QuietSystem("Burst");
  ps->main.duration = 1.0f;
  // Longer than the whole test, so no particle expires and the counts show only bursts and the
  // cap.
  ps->main.startLifetime = 5.0f;
  ps->main.maxParticles = 25;
  ps->emission.bursts = {{0.0f, 10}};
  ps->Play();
  // The burst at time 0 fires while the system is being updated, so one step is needed before
  // counting.
  game.Step();
  EXPECT_EQ(ps->ParticleCount(), 10);
  game.StepSeconds(0.5);
  EXPECT_EQ(ps->ParticleCount(), 10);
  game.StepSeconds(0.6);  // the second cycle's burst
  EXPECT_EQ(ps->ParticleCount(), 20);
  // The third cycle begins at about 2 seconds. Its burst of 10 would make 30, but only 5 more fit
  // under the limit of 25.
  game.StepSeconds(1.0);
  EXPECT_EQ(ps->ParticleCount(), 25) << "capped";
  ps->Emit(-1);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "negative emit count"));
}

TEST(Particles, GravityModifierTimesMultiplierPullsParticlesDown) {
  TestGame game;
  game.Boot();
  ParticleSystem* ps = QuietSystem("Drop");
  // Without start speed or shape the particle begins at rest at the origin, so gravity alone
  // accounts for the values checked.
  ps->main.startSpeed = 0.0f;
  ps->main.gravityModifier = 1.0f;
  ps->main.gravityModifierMultiplier = 2.0f;
  ps->shape.enabled = false;
  ps->Emit(1);
  // The expected height depends on this being a single step: two steps of 0.25 would end at about
  // -3.68 instead of -4.905.
  ps->Simulate(0.5f);
  ASSERT_EQ(ps->ParticleCount(), 1);
  // Semi-implicit Euler in one step: v = g·2·0.5, y = v·0.5.
  EXPECT_NEAR(ps->Particles()[0].velocity.y, -9.81f, 1e-3f);
  EXPECT_NEAR(ps->Particles()[0].position.y, -4.905f, 1e-3f);
}

TEST(Particles, ChildrenFollowPlayStopAndAliveUnlessAskedNot) {
  TestGame game;
  game.Boot();
  ParticleSystem* root = QuietSystem("Root");
  ParticleSystem* child = QuietSystem("Child", root->GetTransform());
  // Only the child holds particles, so the two IsAlive answers on the root can differ solely
  // through the child.
  child->Emit(2);
  EXPECT_TRUE(root->IsAlive(true));
  EXPECT_FALSE(root->IsAlive(false));
  root->Play(false);
  EXPECT_FALSE(child->IsPlaying());
  root->Play(true);
  EXPECT_TRUE(child->IsPlaying());
  root->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(child->IsAlive());
}

TEST(Particles, SwitchingTheObjectOffClearsAndOnPlaysAgain) {
  TestGame game;
  game.Boot();
  GameObject* object = GameObject::Create("Fx");
  auto* ps = object->AddComponent<ParticleSystem>();
  EXPECT_TRUE(ps->IsPlaying()) << "plays on awake";
  game.StepSeconds(0.5);
  EXPECT_GT(ps->ParticleCount(), 0);
  object->SetActive(false);
  EXPECT_FALSE(ps->IsAlive());
  game.Step();
  object->SetActive(true);
  EXPECT_TRUE(ps->IsPlaying());
  // Switching an object on again consults playOnAwake afresh, so clearing it after the first start
  // still has an effect.
  ps->main.playOnAwake = false;
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_FALSE(ps->IsPlaying());
}

TEST(Particles, SteadyPlayAllocatesNothing) {
  TestGame game;
  game.Boot();
  ParticleSystem* ps = QuietSystem("Steady");
  ps->emission.rateOverTime = 60.0f;
  ps->main.looping = true;
  ps->Play();
  // At 60 per second and a lifetime of 1 second the count levels off near 60, so after 2 seconds
  // births and deaths balance.
  game.StepSeconds(2.0);  // warm-up: the particle store has grown
  CountAllocations count;
  // Calling Simulate directly keeps the work of a full game step out of the allocation count.
  for (int i = 0; i < 60; ++i) ps->Simulate(1.0f / 60.0f);
  EXPECT_EQ(count.Count(), 0u);
}

}  // namespace
