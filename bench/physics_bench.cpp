// 100 balls bouncing in a closed box with 20 trigger volumes. Reports the time per physics step and
// the heap allocations per step in steady state (target: 0).
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestGame.h"

namespace {

using namespace engine;

// Builds a closed box of balls and triggers, runs it in until the motion is mixed, then measures
// one manual physics step per iteration. Wall makes the sides from colliders without a body, so
// they stay put while the balls rebound. Counter sits on balls and triggers alike, giving contact
// events a receiver that only bumps an integer and so adds no allocation of its own.
struct Counter : Component {
  int events = 0;
  void OnTriggerEnter(Collider&) override { ++events; }
  void OnTriggerExit(Collider&) override { ++events; }
  void OnCollisionEnter(const Collision&) override { ++events; }
};

void Wall(const Vector3& position, const Vector3& size) {
  GameObject* o = GameObject::Create("Wall");
  o->GetTransform()->SetPosition(position);
  o->AddComponent<BoxCollider>()->SetSize(size);
}

void BM_PhysicsStep(benchmark::State& state) {
  engine::testing::TestGame game;
  game.Boot();
  const float half = 5;
  // Walls are 1 thick and centred 5 from the origin, so their inner faces lie at 4.5 on each side.
  Wall({0, -half, 0}, {2 * half, 1, 2 * half});
  Wall({0, half, 0}, {2 * half, 1, 2 * half});
  Wall({-half, 0, 0}, {1, 2 * half, 2 * half});
  Wall({half, 0, 0}, {1, 2 * half, 2 * half});
  Wall({0, 0, -half}, {2 * half, 2 * half, 1});
  Wall({0, 0, half}, {2 * half, 2 * half, 1});
  auto bouncy = std::make_shared<PhysicMaterial>();
  bouncy->bounciness = 1;
  bouncy->dynamicFriction = 0;
  // Maximum with bounciness 1 and Minimum with friction 0 let the ball's values win over the
  // walls' material, so contacts don't drain the motion.
  bouncy->bounceCombine = PhysicMaterialCombine::Maximum;
  bouncy->frictionCombine = PhysicMaterialCombine::Minimum;
  for (int i = 0; i < 20; ++i) {
    GameObject* t = GameObject::Create("Trigger");
    t->GetTransform()->SetPosition({-3.0f + 1.5f * static_cast<float>(i % 5), -2.0f + 1.5f * static_cast<float>(i / 5), 0});
    auto* box = t->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    t->AddComponent<Counter>();
  }
  for (int i = 0; i < 100; ++i) {
    GameObject* b = GameObject::Create("Ball");
    // Neighbours are 0.8 apart and the radius is 0.25, so no balls overlap at the start. Ball 23
    // starts at (-1.1, -1.9, 1).
    b->GetTransform()->SetPosition({-3.5f + 0.8f * static_cast<float>(i % 10), -3.5f + 0.8f * static_cast<float>(i / 10), 0.5f * static_cast<float>(i % 3)});
    auto* sphere = b->AddComponent<SphereCollider>();
    sphere->SetRadius(0.25f);
    sphere->SetSharedMaterial(bouncy);
    auto* body = b->AddComponent<Rigidbody>();
    // The remainders give varied but repeatable velocities: ball 23 gets (2, 3, 3).
    body->SetVelocity({static_cast<float>((i * 7) % 11) - 5.0f, static_cast<float>((i * 3) % 7) - 3.0f, static_cast<float>((i * 5) % 9) - 4.0f});
    body->SetMaxAngularVelocity(Rigidbody::kUnlimited);
    b->AddComponent<Counter>();
  }
  PhysicsWorld& physics = Physics::World();
  // Only the explicit Step calls below should advance the world.
  physics.SetAutoSimulation(false);
  for (int i = 0; i < 300; ++i) physics.Step(1.0f / 60.0f);  // pools and pair tables grown
  AllocationTally tally;
  for (auto _ : state) {
    tally.Measure([&] { physics.Step(1.0f / 60.0f); });
  }
  tally.Report(state, "allocs_per_step");
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace


