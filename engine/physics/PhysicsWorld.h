#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/LayerNames.h"
#include "engine/core/world/ContactPairs.h"
#include "engine/core/world/Subsystem.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Joint;
class Rigidbody;

// The 3D physics scene of a world, on Bullet. Game code normally uses the `Physics` face; this
// class is what the components and the frame loop talk to.
class PhysicsWorld final : public Subsystem {
 public:
  static constexpr int priority = 100;
  static constexpr float kMaxRayDistance = 1e5f;

  PhysicsWorld();
  ~PhysicsWorld() override;

  // --- settings ---
  const Vector3& Gravity() const { return gravity_; }
  void SetGravity(const Vector3& gravity);
  bool AutoSimulation() const { return autoSimulation_; }
  void SetAutoSimulation(bool on) { autoSimulation_ = on; }
  bool QueriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }

  // Layer rules are global to the world, survive scene loads and apply from the next step.
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;
  bool LayersCollide(int layer1, int layer2) const;
  // Survives disabling and deactivation; dropped when either collider is destroyed.
  void IgnoreCollision(Collider& a, Collider& b, bool ignore);
  bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

  // --- stepping ---
  // One simulation step: sync transforms, simulate, write poses back, deliver contacts.
  // Refused (logged) inside another step or for a non-positive or non-finite dt.
  bool Step(float dt);
  // Pushes changed transforms into bodies now (queries do it themselves).
  void SyncTransforms();
  int64_t StepCount() const { return stepCount_; }

  // --- queries (closest hit first) ---
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance, int32_t mask,
               QueryTriggerInteraction triggers);
  // Every hit along the ray, nearest first, into `out` (cleared first).
  int RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& out, float maxDistance,
                 int32_t mask, QueryTriggerInteraction triggers);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit, float maxDistance,
                  int32_t mask, QueryTriggerInteraction triggers);
  // The colliders touching the sphere into `out` (cleared first); returns the count.
  int OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out, int32_t mask,
                    QueryTriggerInteraction triggers);

  // --- frame hooks ---
  void OnFixedStep(float dt) override;
  void OnSceneUnloaded(const Scene& scene) override;

  // --- for the components ---
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void ForgetCollider(Collider& collider);  // destroyed: its ignore-pairs go too
  void AddJoint(Joint& joint);
  void RemoveJoint(Joint& joint);
  void BodyChanged(Rigidbody& body);  // kinematic switch, mass, shape: re-add before the next step
  void ColliderChanged(Collider& collider);
  bool Jointed(const Rigidbody* a, const Rigidbody* b) const;
  // Whether the pair may touch at all (rules, ignores, joints, the body table).
  bool ShouldInteract(const Collider& a, const Collider& b) const;

  struct Bullet;  // the Bullet objects; defined in the implementation
  Bullet& Native() { return *bullet_; }

 private:
  using PairKey = ContactKey;
  struct Touch : ContactTouch<Collider> {  // one touching pair found after a step
    Vector3 impulse;      // on a
    int count = 0;
    std::array<ContactPoint, Collision::kMaxContacts> points{};  // as seen by a
  };
  using Contacts = ContactPairs<Collider>;

  static PairKey KeyOf(const Collider& a, const Collider& b);
  void Sync(float dt, bool forStep);
  void RebuildBody(Rigidbody& body);
  void RebuildCollider(Collider& collider);
  void PlaceCollider(Collider& collider);
  void AttachCollider(Collider& collider);
  void DetachCollider(Collider& collider);
  void InsertObject(Collider& collider);
  void EraseObject(Collider& collider);
  void InsertBody(Rigidbody& body);
  void EraseBody(Rigidbody& body);
  void ReaddAll();
  void BuildJoints();
  void DropJointsOf(Rigidbody& body);
  void CheckBrokenJoints();
  void MarkBodiesInContact();
  void WriteBack(float dt);
  // The manifolds' touching pairs, one per pair, by key; with `newSolidsOnly`, only solid pairs
  // not in contact at the last step.
  void CollectTouches(std::vector<Touch>& out, bool newSolidsOnly);
  void GatherTouches();
  void Deliver();
  void DeliverOne(const Contacts::Event& event);
  void WakeTouching(const Collider& collider);
  bool HitsTriggers(QueryTriggerInteraction triggers) const;
  void FillHit(Collider& collider, const Vector3& point, const Vector3& normal, float distance, RaycastHit& hit) const;

  std::unique_ptr<Bullet> bullet_;
  Vector3 gravity_{0, -9.81f, 0};
  bool autoSimulation_ = true;
  bool queriesHitTriggers_ = true;
  std::array<uint32_t, 32> layerMasks_;
  std::vector<PairKey> ignored_;  // sorted
  bool readdAll_ = false;
  int depth_ = 0;            // inside a step (simulation or delivery)
  bool delivering_ = false;  // handing out contacts: queries may sync again
  int64_t stepCount_ = 0;

  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<Joint*> joints_;
  std::vector<Rigidbody*> dirtyBodies_;
  std::vector<Collider*> dirtyColliders_;

  std::vector<Touch> touches_;      // after the step
  std::vector<Touch> stepTouches_;  // when the step began, as the solver saw them
  Contacts contacts_{TriggerSwitch::Restarts};  // a trigger switch flip ends the contact and starts a new one
  std::vector<Joint*> broken_;
};

}  // namespace engine
