/*
 * Runs 2D physics for a world: components register bodies and colliders here, and a step syncs
 * transforms into Box2D, simulates, writes poses back and then delivers contacts. The subsystem
 * owns the Box2D world and the contact filter, but holds registered components by plain pointer,
 * so they have to be removed before they are freed. Box2D types are only forward-declared, which
 * keeps its headers away from users of this one. The static struct at the end offers the same
 * operations without a world reference.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/object/LayerNames.h"
#include "engine/core/world/ContactPairs.h"
#include "engine/core/world/Subsystem.h"
#include "engine/physics2d/Physics2DTypes.h"

// Box2D's classes live in the global namespace; declared inside engine, these names would be
// different, unrelated types.
class b2World;
class b2Body;
class b2Fixture;

namespace engine {

class Collider2D;
class Rigidbody2D;

// The 2D physics scene of a world, on Box2D. It shares the fixed step with the 3D world.
class Physics2DWorld final : public Subsystem {
 public:
  static constexpr int priority = 101;

  Physics2DWorld();
  // Must be defined where Filter and b2World are complete, because destroying the unique_ptr
  // members needs their full definitions.
  ~Physics2DWorld() override;

  Vector2 Gravity() const { return gravity_; }
  void SetGravity(const Vector2& gravity);
  bool AutoSimulation() const { return autoSimulation_; }
  void SetAutoSimulation(bool on) { autoSimulation_ = on; }
  bool QueriesHitTriggers() const { return queriesHitTriggers_; }
  // When off, a ray passes through a trigger and reports the solid collider behind it.
  void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }

  void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;
  void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore);
  bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;
  bool ShouldCollide(const Collider2D& a, const Collider2D& b) const;

  // Sync, simulate, write back, deliver contacts. Refused (logged) for a bad dt or inside a step.
  bool Step(float dt);
  void SyncTransforms();

  RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance, int32_t mask);
  Collider2D* OverlapCircle(const Vector2& point, float radius, int32_t mask);
  int OverlapCircleAll(const Vector2& point, float radius, std::vector<Collider2D*>& out, int32_t mask);

  void OnFixedStep(float dt) override;
  void OnSceneUnloaded(const Scene& scene) override;

  // --- for the components ---
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void DestroyBody(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void ForgetCollider(Collider2D& collider);
  void ColliderChanged(Collider2D& collider);

 private:
  using PairKey = ContactKey;
  struct Touch : ContactTouch<Collider2D> {
    int count = 0;
    std::array<ContactPoint2D, Collision2D::kMaxContacts> points{};  // as seen by a
  };
  using Contacts = ContactPairs<Collider2D>;
  class Filter;

  static PairKey KeyOf(const Collider2D& a, const Collider2D& b);
  void Sync(float dt, bool forStep);
  void Build(Collider2D& collider);
  void Unbuild(Collider2D& collider);
  void Refilter();
  void WriteBack();
  void Gather();
  // Box2D makes a contact only where at least one body is dynamic, so a kinematic box inside a
  // trigger without a body has to be found separately.
  void GatherSensorOverlaps();  // sensor pairs Box2D leaves out: neither side dynamic
  void DeliverOne(const Contacts::Event& event);

  // Keep this above world_: members are destroyed in reverse order, so the Box2D world goes before
  // the filter.
  std::unique_ptr<Filter> filter_;
  std::unique_ptr<b2World> world_;
  Vector2 gravity_{0, -9.81f};
  bool autoSimulation_ = true;
  bool queriesHitTriggers_ = true;
  std::array<uint32_t, 32> layerMasks_;
  std::vector<PairKey> ignored_;
  bool refilter_ = false;
  int depth_ = 0;
  bool delivering_ = false;

  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Touch> touches_;
  std::vector<b2Fixture*> sensorHits_;
  Contacts contacts_{TriggerSwitch::Stays};
};

// The 2D physics face of the current world.
struct Physics2D {
  static Physics2DWorld& World();
  static Vector2 Gravity();
  // Reset to (0, −9.81) when a scene unloads.
  static void SetGravity(const Vector2& gravity);
  static bool AutoSimulation();
  static void SetAutoSimulation(bool on);
  static bool Step(float dt);
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
  // Closest hit; the hit reads false when nothing was hit. Triggers follow QueriesHitTriggers.
  static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = 1e5f,
                              int32_t layerMask = LayerMask::DefaultRaycastLayers);
  // The default mask is wider than Raycast's: a collider on layer 2 is found by a default overlap
  // but missed by a default ray.
  static Collider2D* OverlapCircle(const Vector2& point, float radius, int32_t layerMask = LayerMask::Everything);
  static std::vector<Collider2D*> OverlapCircleAll(const Vector2& point, float radius,
                                                   int32_t layerMask = LayerMask::Everything);
};

}  // namespace engine
