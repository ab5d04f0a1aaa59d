#pragma once
#include <limits>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/LayerNames.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsWorld;

// The 3D physics face of the current world: settings, stepping and queries.
struct Physics {
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static PhysicsWorld& World();

  static Vector3 Gravity();
  // Non-finite values are refused with a logged error. Reset to (0, −9.81, 0) when a scene unloads.
  static void SetGravity(const Vector3& gravity);

  // With automatic simulation off, the fixed step leaves the physics alone and game code calls Step.
  static bool AutoSimulation();
  static void SetAutoSimulation(bool on);
  // Syncs transforms, simulates dt and delivers contacts before returning. It runs no fixed-step
  // handlers, physics waits or step counters. False (logged) for a bad dt or inside a step.
  static bool Step(float dt);
  static void SyncTransforms();

  // Whether queries report trigger colliders by default (true).
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool on);

  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider* a, const Collider* b);

  // Rays ignore colliders they start inside. The default mask is every layer but "Ignore Raycast".
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                      int32_t layerMask = LayerMask::DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int32_t layerMask = LayerMask::DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = kInfinity,
                                            int32_t layerMask = LayerMask::DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Sweeps a sphere; colliders it overlaps at the start are not reported.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = kInfinity, int32_t layerMask = LayerMask::DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                              int32_t layerMask = LayerMask::Everything,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The same into a caller-kept buffer (no allocation once it has grown).
  static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::vector<Collider*>& results,
                                   int32_t layerMask = LayerMask::Everything,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

// Switches automatic simulation off for its scope and restores the previous setting on the way out,
// also when an exception leaves the scope.
class ManualSimulationScope {
 public:
  ManualSimulationScope();
  ~ManualSimulationScope();
  ManualSimulationScope(const ManualSimulationScope&) = delete;
  ManualSimulationScope& operator=(const ManualSimulationScope&) = delete;

 private:
  bool previous_;
};

}  // namespace engine
