/*
 * Static front door to the physics of the current world: calls are forwarded to the PhysicsWorld
 * that World() looks up each time, so no state is kept here. What this layer adds is checking
 * collider pointers before they become references, clearing hit results and returning lists by
 * value. ManualSimulationScope switches automatic stepping off for a block and then restores the
 * earlier setting.
 */
#include "engine/physics/Physics.h"

#include "engine/core/world/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// The engine:: prefix is needed because plain World names this method inside the class.
PhysicsWorld& Physics::World() { return engine::World::Current().Get<PhysicsWorld>(); }

Vector3 Physics::Gravity() { return World().Gravity(); }
void Physics::SetGravity(const Vector3& gravity) { World().SetGravity(gravity); }
bool Physics::AutoSimulation() { return World().AutoSimulation(); }
void Physics::SetAutoSimulation(bool on) { World().SetAutoSimulation(on); }
bool Physics::Step(float dt) { return World().Step(dt); }
void Physics::SyncTransforms() { World().SyncTransforms(); }
bool Physics::QueriesHitTriggers() { return World().QueriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool on) { World().SetQueriesHitTriggers(on); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) { World().IgnoreLayerCollision(layer1, layer2, ignore); }
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return World().GetIgnoreLayerCollision(layer1, layer2); }

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
  // Tested before the dereference below; a null or destroyed collider is logged and no pair is
  // changed.
  if (!IsAlive(a) || !IsAlive(b)) {
    Logger::Current().Error("Physics.IgnoreCollision needs two live colliders");
    return;
  }
  World().IgnoreCollision(*a, *b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
  // Unlike the setter, a dead collider gives a quiet false, so this can be asked freely.
  if (!IsAlive(a) || !IsAlive(b)) return false;
  return World().GetIgnoreCollision(*a, *b);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
  // The null hit asks only whether something is struck.
  return World().Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int32_t layerMask, QueryTriggerInteraction triggers) {
  // Cleared first so that a miss cannot leave the result of an earlier cast in the caller's
  // variable.
  hit = {};
  return World().Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int32_t layerMask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  World().RaycastAll(origin, direction, hits, maxDistance, layerMask, triggers);
  return hits;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
  hit = {};
  return World().SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  World().OverlapSphere(center, radius, out, layerMask, triggers);
  return out;
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::vector<Collider*>& results,
                                   int32_t layerMask, QueryTriggerInteraction triggers) {
  // Works on the caller's own vector, so its storage can be reused from call to call.
  return World().OverlapSphere(center, radius, results, layerMask, triggers);
}

// The old setting is read before it is switched off, so scopes nest: an inner one saves and
// restores false, and the outer one then brings back true.
ManualSimulationScope::ManualSimulationScope() : previous_(Physics::AutoSimulation()) { Physics::SetAutoSimulation(false); }
ManualSimulationScope::~ManualSimulationScope() {
  // The world may be gone by the time the scope ends, so TryCurrent is used and a null result
  // skips the restore. The setting goes to whichever world is current at that point.
  if (auto* world = engine::World::TryCurrent()) world->Get<PhysicsWorld>().SetAutoSimulation(previous_);
}

}  // namespace engine
