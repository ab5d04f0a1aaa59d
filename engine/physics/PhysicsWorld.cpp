/*
 * Runs the simulation on a Bullet world and keeps it in step with the scene's transforms. Solid
 * colliders are folded into the shape of the body above them, while triggers and colliders without
 * a body get a collision object of their own. A step takes transforms in, builds joints, applies
 * gravity, solves, writes poses back, detects contacts again at the new poses and delivers
 * callbacks last. The overlap filter, the child-pair hook and the touch collection share
 * ShouldInteract, so one set of rules decides which colliders meet. Queries sync changed
 * transforms first and then map Bullet's hits back to colliders through user pointers and child
 * indices.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

constexpr float kTouchSlop = 0.002f;        // a manifold point this close counts as touching
constexpr float kBounceThreshold = 2.0f;    // m/s of closing speed before anything bounces
constexpr float kSleepDelay = 0.5f;         // seconds below the sleep threshold
// Also put back by OnSceneUnloaded, so a scene's own gravity does not carry over into the next
// one.
const Vector3 kDefaultGravity{0, -9.81f, 0};

// For 0.6 and 0.2 the modes give 0.4 (Average), 0.2 (Minimum), 0.12 (Multiply) and 0.6 (Maximum).
// A value outside the enum falls through the switch and is averaged.
float Combine(float a, float b, PhysicMaterialCombine mode) {
  switch (mode) {
    case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
  }
  return (a + b) * 0.5f;
}

// AttachCollider stores the collider in its shape's user pointer. The compound a body is built
// from carries none, so callers must be ready for null.
Collider* ShapeCollider(const btCollisionShape* shape) {
  return shape ? static_cast<Collider*>(shape->getUserPointer()) : nullptr;
}

// Bullet calls these through its global hooks; they hold no state of their own.
bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1,
                    int, int) {
  static const PhysicMaterial kDefault{};
  // For a compound the wrapper holds the child shape that was hit, so each collider on a body
  // contributes its own material instead of one for the whole body.
  const Collider* a = ShapeCollider(w0->getCollisionShape());
  const Collider* b = ShapeCollider(w1->getCollisionShape());
  const PhysicMaterial& ma = a ? a->EffectiveMaterial() : kDefault;
  const PhysicMaterial& mb = b ? b->EffectiveMaterial() : kDefault;
  // When the two materials name different modes, the larger enum value wins, so the order of the
  // PhysicMaterialCombine values acts as a precedence. Reordering them would change how mixed
  // pairs slide and bounce.
  cp.m_combinedFriction = Combine(ma.dynamicFriction, mb.dynamicFriction, std::max(ma.frictionCombine, mb.frictionCombine));
  cp.m_combinedRestitution = Combine(ma.bounciness, mb.bounciness, std::max(ma.bounceCombine, mb.bounceCombine));
  return false;
}

// Judges a pair of shapes inside compounds, where the overlap filter could judge just the bodies.
// A shape without a collider passes, and so does a pair whose first collider is outside the world.
// The hook receives no context, hence the lookup through the current world.
bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
  const Collider* a = ShapeCollider(s0);
  const Collider* b = ShapeCollider(s1);
  if (!a || !b || !a->InWorld()) return true;
  return World::Current().Get<PhysicsWorld>().ShouldInteract(*a, *b);
}

// The one collider a Bullet object stands for when the pair can be judged whole; else null.
Collider* Representative(const btCollisionObject* o) {
  if (o->getUserIndex() == kColliderObject) return static_cast<Collider*>(o->getUserPointer());
  if (o->getUserIndex() == kBodyObject) {
    auto* shape = o->getCollisionShape();
    if (!shape->isCompound()) return ShapeCollider(shape);  // a lone primitive, or the empty shape (null)
    auto* compound = static_cast<const btCompoundShape*>(shape);
    // A single child off the body's centre still stands for the whole object. With two or more the
    // answer can differ per child, so null sends the filter to its body-level rule.
    if (compound->getNumChildShapes() == 1) return ShapeCollider(compound->getChildShape(0));
  }
  return nullptr;
}

// The broadphase keeps pairs by padded and swept boxes and drops drifted ones only a few per step.
// A convex pair it keeps would run its full test every step and could keep a stale point (Bullet
// refreshes a point by its depth along the old normal, so a body that passed right through keeps
// it). So a pair is tested only while the shapes' own boxes meet, the test a compound makes for
// each child; otherwise it loses its algorithm and manifold.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  btVector3 min0, max0, min1, max1;
  o0->getCollisionShape()->getAabb(o0->getWorldTransform(), min0, max0);
  o1->getCollisionShape()->getAabb(o1->getWorldTransform(), min1, max1);
  if (!TestAabbAgainstAabb2(min0, max0, min1, max1)) {
    // The algorithm lives in the dispatcher's own memory, so it is destroyed by hand and then
    // handed back; its manifold goes with it. The pointer must be cleared as well, because the
    // default callback creates a new algorithm only where it finds null.
    if (pair.m_algorithm) {
      pair.m_algorithm->~btCollisionAlgorithm();
      dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
      pair.m_algorithm = nullptr;
    }
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Null stands for a collider with no body above it, and for an object that is neither a body nor a
// collider.
Rigidbody* BodyOf(const btCollisionObject* o) {
  if (o->getUserIndex() == kBodyObject) return static_cast<Rigidbody*>(o->getUserPointer());
  if (o->getUserIndex() == kColliderObject) return static_cast<Collider*>(o->getUserPointer())->AttachedRigidbody();
  return nullptr;
}

}  // namespace

// Picks the collider Bullet means by an object and a child index. In a compound of three, index 1
// gives the second collider and -1 gives null, since the choice is open; in a compound of one, -1
// still gives its sole child. The result relies on compound order matching the body's solids_,
// which RebuildBody sets up.
Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  if (object->getUserIndex() == kColliderObject) return static_cast<Collider*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyObject) return nullptr;
  const btCollisionShape* shape = object->getCollisionShape();
  if (!shape->isCompound()) return ShapeCollider(shape);
  auto* compound = static_cast<const btCompoundShape*>(shape);
  if (childIndex >= 0 && childIndex < compound->getNumChildShapes()) return ShapeCollider(compound->getChildShape(childIndex));
  return compound->getNumChildShapes() == 1 ? ShapeCollider(compound->getChildShape(0)) : nullptr;
}

// Decides whether a pair may enter Bullet's pair cache. Bullet asks when the pair is about to be
// added, not at each step, so a change of rules takes effect on cached pairs once ReaddAll has put
// the objects in anew.
class OverlapFilter final : public btOverlapFilterCallback {
 public:
  explicit OverlapFilter(PhysicsWorld& world) : world_(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    // Query objects pass here; the query callbacks apply layer mask and trigger choice themselves.
    if (o0->getUserIndex() == kQueryObject || o1->getUserIndex() == kQueryObject) return true;
    const Collider* c0 = Representative(o0);
    const Collider* c1 = Representative(o1);
    if (c0 && c1) return world_.ShouldInteract(*c0, *c1);
    // A body with several colliders: judge by bodies here, per collider in the child hook.
    const Rigidbody* r0 = BodyOf(o0);
    const Rigidbody* r1 = BodyOf(o1);
    // Equality covers two objects of the same body as well as two that both have none. Layers and
    // ignored pairs are left out at this level, since they can differ from one child collider to
    // the next.
    if (r0 == r1) return false;
    return !world_.Jointed(r0, r1);
  }

 private:
  PhysicsWorld& world_;
};

// --- set-up ---

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {
  // All bits set means each layer meets every other; IgnoreLayerCollision clears single bits.
  layerMasks_.fill(0xffffffffu);
  // These hooks and the deactivation time are globals of the Bullet library, shared by all worlds
  // in the process. Constructing another PhysicsWorld stores the same values again.
  gContactAddedCallback = &OnContactAdded;
  gCompoundChildShapePairCallback = &ChildPairAllowed;
  gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
  gDeactivationTime = kSleepDelay;
  touches_.reserve(128);  // raw touches of a busy step; a fresh world's first contacts allocate nothing
  stepTouches_.reserve(128);

  Bullet& b = *bullet_;
  b.world.setGravity(btVector3(0, 0, 0));  // gravity is applied here, as half kicks around each step
  b.world.getSolverInfo().m_restitutionVelocityThreshold = kBounceThreshold;
  // Split impulse resolves penetration through a separate push velocity, so bodies pushed apart do
  // not keep that speed as real motion.
  b.world.getSolverInfo().m_splitImpulse = true;
  b.world.setForceUpdateAllAabbs(true);
  // The pair cache keeps a bare pointer to the filter, so the Bullet struct owns it. It has to be
  // in place before the first object is added, or early pairs would be cached without being
  // judged.
  b.filter = std::make_unique<OverlapFilter>(*this);
  b.broadphase.getOverlappingPairCache()->setOverlapFilterCallback(b.filter.get());
  // Bullet's shared body of zero mass; it is the other end of joints that have no connected body.
  b.fixedBody = &btTypedConstraint::getFixedBody();
  b.dispatcher.setNearCallback(&NearCallback);
}

// Constraints leave Bullet before the bodies they refer to. The joints, colliders and bodies are
// not owned here and may outlive the world, so their links back are cleared; a later RemoveJoint,
// RemoveCollider or RemoveBody for them would then return at its first check.
PhysicsWorld::~PhysicsWorld() {
  Bullet& b = *bullet_;
  for (Joint* j : joints_) {
    if (j->constraint_) b.world.removeConstraint(j->constraint_.get());
    j->constraint_.reset();
    j->world_ = nullptr;
  }
  for (Collider* c : colliders_) {
    if (c->objectInWorld_) b.world.removeCollisionObject(c->object_.get());
    c->objectInWorld_ = false;
    c->world_ = nullptr;
    c->body_ = nullptr;
  }
  for (Rigidbody* r : bodies_) {
    b.world.removeRigidBody(r->body_.get());
    r->inWorld_ = false;
    r->world_ = nullptr;
    r->solids_.clear();
    r->triggers_.clear();
    r->joints_.clear();
  }
}

// --- settings and rules ---

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  if (!Finite(gravity)) {
    Logger::Current().Error("Physics gravity must be finite");
    return;
  }
  gravity_ = gravity;
  // Step gives gravity to active bodies alone, so a sleeping body would hang where it is under the
  // new value unless woken.
  for (Rigidbody* r : bodies_) r->Wake();
}

void PhysicsWorld::OnSceneUnloaded(const Scene&) { SetGravity(kDefaultGravity); }

// A layer outside 0..31 collides with everything, which also keeps the shift in range. After
// layers 3 and 5 are set to ignore each other, bit 5 of entry 3 is clear, so the shift by 5 and
// the mask give 0.
bool PhysicsWorld::LayersCollide(int l1, int l2) const {
  if (l1 < 0 || l1 > 31 || l2 < 0 || l2 > 31) return true;
  return (layerMasks_[static_cast<size_t>(l1)] >> l2) & 1u;
}

void PhysicsWorld::IgnoreLayerCollision(int l1, int l2, bool ignore) {
  if (l1 < 0 || l1 > 31 || l2 < 0 || l2 > 31) {
    Logger::Current().Error("Physics layer numbers lie in 0..31 (got " + std::to_string(l1) + ", " + std::to_string(l2) + ")");
    return;
  }
  // The bit is written in both layers' entries, because LayersCollide reads the entry of its first
  // argument and must answer the same for either order.
  auto set = [&](int a, int b) {
    if (ignore) {
      layerMasks_[static_cast<size_t>(a)] &= ~(1u << b);
    } else {
      layerMasks_[static_cast<size_t>(a)] |= (1u << b);
    }
  };
  set(l1, l2);
  set(l2, l1);
  // Pairs already in the cache were accepted under the old matrix. The flag makes the next Sync
  // re-add all objects, so several changes in a row cost one pass.
  readdAll_ = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int l1, int l2) const { return !LayersCollide(l1, l2); }

// Keys hold instance ids rather than pointers, so ForgetCollider can find a collider's entries by
// its id.
PhysicsWorld::PairKey PhysicsWorld::KeyOf(const Collider& a, const Collider& b) {
  return ContactKey::Of(a.InstanceId(), b.InstanceId());
}

// ignored_ stays sorted and free of duplicates: lower_bound gives both the membership test and the
// insertion place, and GetIgnoreCollision depends on that order for its binary search. A call that
// changes nothing leaves readdAll_ alone.
void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  const PairKey key = KeyOf(a, b);
  auto at = std::lower_bound(ignored_.begin(), ignored_.end(), key);
  const bool present = at != ignored_.end() && *at == key;
  if (ignore && !present) ignored_.insert(at, key);
  if (!ignore && present) ignored_.erase(at);
  if (ignore != present) readdAll_ = true;
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
  return std::binary_search(ignored_.begin(), ignored_.end(), KeyOf(a, b));
}

// Looking through one body's list is enough, because BuildJoints enters a joint in the lists of
// both bodies. A joint to the world has no second body and therefore does not stop its body from
// hitting static colliders.
bool PhysicsWorld::Jointed(const Rigidbody* a, const Rigidbody* b) const {
  if (!a || !b || a == b) return false;
  for (const Joint* j : a->joints_) {
    if ((j->bodyA_ == a && j->bodyB_ == b) || (j->bodyA_ == b && j->bodyB_ == a)) return true;
  }
  return false;
}

bool PhysicsWorld::ShouldInteract(const Collider& a, const Collider& b) const {
  if (&a == &b) return false;
  const Rigidbody* ra = a.body_;
  const Rigidbody* rb = b.body_;
  if (!ra && !rb) return false;  // nothing moves: no response and no event
  if (ra == rb) return false;
  // Two solids need at least one dynamic body between them, so a kinematic platform passing
  // through a static wall makes no contact. If either collider is a trigger this test is skipped,
  // and the same platform does get events from a static trigger.
  if (!a.isTrigger_ && !b.isTrigger_ && !(ra && ra->Dynamic()) && !(rb && rb->Dynamic())) return false;
  // The layer is that of the collider's own object, not of the body it belongs to, so children of
  // one body can follow different layer rules.
  if (!LayersCollide(a.GetGameObject()->Layer(), b.GetGameObject()->Layer())) return false;
  if (Jointed(ra, rb)) return false;
  return !GetIgnoreCollision(a, b);
}

// --- membership ---

namespace {
// Finds the nearest body at or above the collider. A body that is not in the world is passed over,
// and that is how colliders fall to an outer body once RemoveBody has cleared inWorld_.
Rigidbody* ResolveBody(const Collider& c) {
  for (Transform* t = c.GetTransform(); t; t = t->Parent()) {
    for (auto& comp : t->GetGameObject()->Components()) {
      auto* body = dynamic_cast<Rigidbody*>(comp.get());
      if (body && body->InWorld()) return body;
    }
  }
  return nullptr;
}

// The pose the scene's transform gives, without scale. It can differ from Bullet's pose for the
// same body until Sync or WriteBack brings the two together.
btTransform BodyPose(const Rigidbody& r) {
  const Transform* t = r.GetTransform();
  return ToBt(t->Position(), t->Rotation());
}
}  // namespace

void PhysicsWorld::AddBody(Rigidbody& body) {
  if (body.inWorld_) return;
  // Both fields are set before anything else: ResolveBody below finds just bodies in the world,
  // and RebuildBody adds the body to Bullet when inWorld_ is true.
  body.world_ = this;
  body.inWorld_ = true;
  // Ancestors before descendants: poses are written back in this order, and a parent's write moves
  // its children's transforms, so a child written first would be dragged off its simulated pose.
  const auto firstDescendant = std::find_if(bodies_.begin(), bodies_.end(), [&](const Rigidbody* other) {
    return other->GetTransform() != body.GetTransform() && other->GetTransform()->IsChildOf(body.GetTransform());
  });
  bodies_.insert(firstDescendant, &body);
  const btTransform pose = BodyPose(body);
  body.body_->setWorldTransform(pose);
  // The interpolation pose gets the same value, or the first step would read the distance from
  // Bullet's old pose as motion.
  body.body_->setInterpolationWorldTransform(pose);
  body.GetTransform()->SetHasChanged(false);
  // Adopt the colliders that now belong to this body.
  for (Collider* c : colliders_) {
    // A collider moves over if this body is now its nearest one, whether it was static before or
    // belonged to a body further up. Detaching first lets the former owner rebuild without it.
    if (c->body_ != &body && ResolveBody(*c) == &body) {
      DetachCollider(*c);
      AttachCollider(*c);
    }
  }
  // Needed even if no collider was adopted, since this call is what puts the body into Bullet's
  // world.
  RebuildBody(body);
  if (body.Dynamic()) body.body_->forceActivationState(ACTIVE_TAG);
  // A joint still without a constraint may have been waiting for this body, so it is marked for
  // building.
  for (Joint* j : joints_) j->dirty_ = j->dirty_ || !j->constraint_;
}

// Takes the body out while its colliders stay. Joints go first, as their constraints refer to the
// Bullet body, and inWorld_ is cleared before the colliders are attached again so that ResolveBody
// no longer finds this body.
void PhysicsWorld::RemoveBody(Rigidbody& body) {
  if (!body.inWorld_) return;
  DropJointsOf(body);
  bullet_->world.removeRigidBody(body.body_.get());
  body.inWorld_ = false;
  std::erase(bodies_, &body);
  std::erase(dirtyBodies_, &body);
  // Its colliders fall to an outer body or become static.
  std::vector<Collider*> members = body.solids_;
  // The loop works on a copy because DetachCollider erases from solids_ and triggers_ as it goes.
  members.insert(members.end(), body.triggers_.begin(), body.triggers_.end());
  for (Collider* c : members) {
    WakeTouching(*c);
    DetachCollider(*c);
    AttachCollider(*c);
  }
  body.solids_.clear();
  body.triggers_.clear();
  // A fresh compound and the empty shape leave the body with no pointer to shapes that its former
  // colliders own and may replace.
  body.compound_ = MakeBullet<btCompoundShape>(false);
  body.body_->setCollisionShape(body.empty_.get());
}

void PhysicsWorld::BodyChanged(Rigidbody& body) {
  if (body.inWorld_) RebuildBody(body);
}

void PhysicsWorld::AddCollider(Collider& collider) {
  if (collider.world_) return;
  collider.world_ = this;
  colliders_.push_back(&collider);
  // Forces a new shape on entry, since the transform's scale can have changed while the collider
  // was outside the world.
  collider.shapeDirty_ = true;
  AttachCollider(collider);
}

void PhysicsWorld::WakeTouching(const Collider& collider) {
  // Bullet does not wake a body whose support goes away; the pair table knows who touched.
  for (const Contacts::Pair& p : contacts_.Pairs()) {
    const Collider* other = p.a == &collider ? p.b : p.b == &collider ? p.a : nullptr;
    if (other && other->body_) other->body_->Wake();
  }
}

// The order matters: WakeTouching reads the pair table, so it has to run before DropPairsOf takes
// this collider's pairs out. Clearing the queue entry keeps Sync from reaching a collider that has
// left.
void PhysicsWorld::RemoveCollider(Collider& collider) {
  if (collider.world_ != this) return;
  WakeTouching(collider);
  DetachCollider(collider);
  std::erase(colliders_, &collider);
  std::erase(dirtyColliders_, &collider);
  contacts_.DropPairsOf(collider.InstanceId());
  collider.world_ = nullptr;
}

// Drops the ignored pairs that name this collider. RemoveCollider leaves them in place, so they
// still hold if the collider comes back into the world. Erasing keeps the rest in sorted order.
void PhysicsWorld::ForgetCollider(Collider& collider) {
  const uint64_t id = collider.InstanceId();
  std::erase_if(ignored_, [&](const PairKey& k) { return k.a == id || k.b == id; });
}

// Queues the collider for the next Sync, once, so that several property changes between two syncs
// lead to a single rebuild.
void PhysicsWorld::ColliderChanged(Collider& collider) {
  if (collider.world_ != this) return;
  if (std::find(dirtyColliders_.begin(), dirtyColliders_.end(), &collider) == dirtyColliders_.end()) {
    dirtyColliders_.push_back(&collider);
  }
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
  WakeTouching(collider);
  DetachCollider(collider);
  collider.shapeDirty_ = true;
  AttachCollider(collider);
}

void PhysicsWorld::AttachCollider(Collider& c) {
  if (c.shapeDirty_ || !c.shape_) {
    Vector3 s = c.GetTransform()->LossyScale();
    // Shapes are built from the size of the scale without its sign: (-2, 1, 1) gives the same
    // shape as (2, 1, 1). Sync compares against shapeScale_ after taking absolute values too, so a
    // change of sign alone rebuilds nothing.
    s = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    c.shape_ = c.BuildShape(s);
    c.shapeScale_ = s;
    c.shapeDirty_ = false;
    if (c.shape_) c.shape_->setUserPointer(&c);
  }
  Rigidbody* body = ResolveBody(c);
  c.body_ = body;
  // -1 means the collider is no part of a body's solid shape; RebuildBody gives solids their real
  // index.
  c.childIndex_ = -1;
  if (!c.shape_) return;  // empty: touches nothing
  // Solids become part of the body's shape. A trigger cannot, because Bullet switches contact
  // response per object and not per child, so it gets an object of its own that is carried along
  // with the body.
  if (body && !c.isTrigger_) {
    body->solids_.push_back(&c);
    RebuildBody(*body);
    return;
  }
  if (body) body->triggers_.push_back(&c);
  InsertObject(c);
}

// Takes the collider out of both places it can be in: its own object, or the body's solids or
// triggers. The body is rebuilt at once, before RebuildCollider goes on to replace the shape, so
// that no compound is left holding the old one.
void PhysicsWorld::DetachCollider(Collider& c) {
  EraseObject(c);
  if (Rigidbody* body = c.body_) {
    const auto solid = std::find(body->solids_.begin(), body->solids_.end(), &c);
    if (solid != body->solids_.end()) {
      body->solids_.erase(solid);
      RebuildBody(*body);
    }
    std::erase(body->triggers_, &c);
  }
  c.body_ = nullptr;
  c.childIndex_ = -1;
}

void PhysicsWorld::InsertObject(Collider& c) {
  if (!c.object_) {
    c.object_ = MakeBullet<btCollisionObject>();
    c.object_->setUserPointer(&c);
    c.object_->setUserIndex(kColliderObject);
  }
  btCollisionObject& o = *c.object_;
  o.setCollisionShape(c.shape_.get());
  // This flag makes Bullet call OnContactAdded for the object's new contact points, where friction
  // and bounce are combined from the materials.
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= c.body_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  o.setCollisionFlags(flags);
  o.setFriction(0.6f);
  // Placed before it is added, so that the broadphase computes its first box at the right spot.
  PlaceCollider(c);
  bullet_->world.addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  // Triggers and body-borne objects stay awake so that they see sleeping bodies; static solids sleep.
  o.forceActivationState((c.isTrigger_ || c.body_) ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  c.objectInWorld_ = true;
}

void PhysicsWorld::EraseObject(Collider& c) {
  if (!c.objectInWorld_) return;
  bullet_->world.removeCollisionObject(c.object_.get());
  c.objectInWorld_ = false;
}

// The pose of a standalone object: the collider's own, or its place on the body it follows.
void PhysicsWorld::PlaceCollider(Collider& c) {
  Vector3 p;
  Quaternion q;
  c.ShapePose(p, q);
  if (c.body_) {
    // The local pose comes from the two transforms but is applied to Bullet's pose of the body. It
    // is kept in the collider, so Sync and WriteBack can carry a trigger along without reading its
    // transform again.
    const btTransform local = BodyPose(*c.body_).inverse() * ToBt(p, q);
    c.localPosition_ = FromBt(local.getOrigin());
    c.localRotation_ = FromBt(local.getRotation());
    if (c.object_) c.object_->setWorldTransform(c.body_->body_->getWorldTransform() * local);
  } else if (c.object_) {
    c.object_->setWorldTransform(ToBt(p, q));
  }
}

namespace {
// Allows an offset of up to about 1e-5 and a turn of roughly 0.16 degrees. The absolute value of w
// is used because q and -q are the same rotation.
bool AtOrigin(const btTransform& local) {
  const btQuaternion q = local.getRotation();
  return local.getOrigin().length2() < btScalar(1e-10) && std::fabs(q.w()) > btScalar(1 - 1e-6);
}
}  // namespace

void PhysicsWorld::RebuildBody(Rigidbody& body) {
  btDiscreteDynamicsWorld& w = bullet_->world;
  // A body must be out of Bullet's world while its shape and mass change, since the cached pairs
  // and contacts belong to the old shape. The broadphase handle tells whether it is in at the
  // moment.
  if (body.body_->getBroadphaseHandle()) w.removeRigidBody(body.body_.get());
  const btTransform inverseBody = BodyPose(body).inverse();
  // One primitive at the body's centre is the body's shape itself: Bullet sweeps only convex
  // bodies, so this is what lets continuous detection act. Anything else is a compound.
  if (body.solids_.size() == 1 && IsPrimitive(*body.solids_[0]->shape_)) {
    Collider& c = *body.solids_[0];
    Vector3 p;
    Quaternion q;
    c.ShapePose(p, q);
    const btTransform local = inverseBody * ToBt(p, q);
    if (AtOrigin(local)) {
      c.localPosition_ = Vector3::Zero();
      c.localRotation_ = Quaternion::Identity();
      c.childIndex_ = 0;
      // A null compound_ is how Sync recognises a body whose shape is the lone primitive itself.
      body.compound_.reset();
      body.body_->setCollisionShape(c.shape_.get());
      // Set before adding, because Bullet treats static and moving bodies differently when they
      // enter the world.
      body.ApplyMassProps();
      if (body.inWorld_) {
        w.addRigidBody(body.body_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        // Adding a body hands it the world's gravity. Bullet's own share is held at zero, as Step
        // and WriteBack apply gravity themselves.
        body.body_->setGravity(btVector3(0, 0, 0));
      }
      return;
    }
  }
  body.compound_ = MakeBullet<btCompoundShape>(false, static_cast<int>(body.solids_.size()));
  for (size_t i = 0; i < body.solids_.size(); ++i) {
    Collider& c = *body.solids_[i];
    Vector3 p;
    Quaternion q;
    c.ShapePose(p, q);
    const btTransform local = inverseBody * ToBt(p, q);
    c.localPosition_ = FromBt(local.getOrigin());
    c.localRotation_ = FromBt(local.getRotation());
    // addChildShape appends, so this index is the child's place in the compound. ColliderOf maps
    // hits back through the same order, and Sync passes the index to updateChildTransform.
    c.childIndex_ = static_cast<int>(i);
    body.compound_->addChildShape(local, c.shape_.get());
  }
  body.body_->setCollisionShape(body.solids_.empty() ? static_cast<btCollisionShape*>(body.empty_.get())
                                                     : static_cast<btCollisionShape*>(body.compound_.get()));
  body.ApplyMassProps();
  if (body.inWorld_) {
    w.addRigidBody(body.body_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    body.body_->setGravity(btVector3(0, 0, 0));
  }
}

// Removing an object drops its cached pairs and adding it makes the overlap filter judge them
// afresh, which is what a changed layer matrix or ignore list needs.
void PhysicsWorld::ReaddAll() {
  readdAll_ = false;
  btDiscreteDynamicsWorld& w = bullet_->world;
  for (Rigidbody* r : bodies_) {
    w.removeRigidBody(r->body_.get());
    w.addRigidBody(r->body_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    r->body_->setGravity(btVector3(0, 0, 0));
  }
  for (Collider* c : colliders_) {
    if (!c->objectInWorld_) continue;
    // The activation state is carried across the re-adding, so triggers and body-borne objects
    // stay awake and static solids stay asleep as InsertObject left them.
    const int state = c->object_->getActivationState();
    w.removeCollisionObject(c->object_.get());
    w.addCollisionObject(c->object_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    c->object_->forceActivationState(state);
  }
}

// --- joints ---

void PhysicsWorld::AddJoint(Joint& joint) {
  if (joint.world_) return;
  joint.world_ = this;
  joint.dirty_ = true;
  joints_.push_back(&joint);
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
  if (joint.world_ != this) return;
  if (joint.constraint_) {
    bullet_->world.removeConstraint(joint.constraint_.get());
    if (joint.bodyA_) std::erase(joint.bodyA_->joints_, &joint);
    if (joint.bodyB_) std::erase(joint.bodyB_->joints_, &joint);
    joint.constraint_.reset();
  }
  joint.bodyA_ = joint.bodyB_ = nullptr;
  std::erase(joints_, &joint);
  // CheckBrokenJoints runs handlers while it walks broken_; a joint taken out by one of them must
  // not stay in that list.
  std::erase(broken_, &joint);
  joint.world_ = nullptr;
}

void PhysicsWorld::DropJointsOf(Rigidbody& body) {
  // A copy, as the loop erases from body.joints_. The joints stay registered and are marked dirty,
  // so BuildJoints can tie them again if the body returns.
  std::vector<Joint*> linked = body.joints_;
  for (Joint* j : linked) {
    if (j->constraint_) bullet_->world.removeConstraint(j->constraint_.get());
    j->constraint_.reset();
    if (j->bodyA_) std::erase(j->bodyA_->joints_, j);
    if (j->bodyB_) std::erase(j->bodyB_->joints_, j);
    j->bodyA_ = j->bodyB_ = nullptr;
    j->dirty_ = true;
  }
}

void PhysicsWorld::BuildJoints() {
  const float dt = std::max(1e-4f, World::Current().TimeData().fixedDeltaTime);
  for (Joint* j : joints_) {
    Rigidbody* connected = j->connected_.Get();
    // A connected body that died leaves the joint tied to the world.
    const bool lostPartner = j->bodyB_ && !connected;
    if (!j->dirty_ && !lostPartner && j->constraint_) continue;
    // Set by CheckBrokenJoints. Without this test a broken joint, having no constraint, would be
    // built again at the next step.
    if (j->broken_) continue;
    Rigidbody* own = j->GetComponent<Rigidbody>();
    if (!own || !own->inWorld_) continue;
    if (connected && (!connected->inWorld_ || connected == own)) {
      if (connected == own && j->dirty_) Logger::Current().Error("a joint cannot connect a body to itself ('" + j->Name() + "')");
      // A joint without a constraint is looked at again each step, so one whose partner is not in
      // the world yet simply waits. Clearing dirty_ keeps the self-connection error from being
      // logged at every step.
      j->dirty_ = false;
      continue;
    }
    if (j->constraint_) {
      bullet_->world.removeConstraint(j->constraint_.get());
      j->constraint_.reset();
      if (j->bodyA_) std::erase(j->bodyA_->joints_, j);
      if (j->bodyB_) std::erase(j->bodyB_->joints_, j);
    }
    const Transform* t = j->GetTransform();
    const Vector3 anchor = t->TransformPoint(j->anchor_);
    const Vector3 axis = t->TransformDirection(j->axis_).Normalized();
    // Completes the axis to a right-handed frame. For axis (1, 0, 0) the first cross product gives
    // (0, 0, 1), up becomes (0, 1, 0) and side (0, 0, 1). If the axis is almost vertical that
    // first product vanishes, so Right takes the place of Up.
    Vector3 up = Vector3::Cross(axis, Vector3::Up());
    if (up.SqrMagnitude() < 1e-6f) up = Vector3::Cross(axis, Vector3::Right());
    up = Vector3::Cross(up.Normalized(), axis).Normalized();
    const Vector3 side = Vector3::Cross(axis, up);
    // The constructor takes its numbers row by row, so axis, up and side end up as the columns and
    // the frame's local x runs along the joint axis.
    const btMatrix3x3 basis(axis.x, up.x, side.x, axis.y, up.y, side.y, axis.z, up.z, side.z);
    const btTransform jointWorld(basis, ToBt(anchor));
    // Both frames come from one world frame, so they coincide now and the bodies' present poses
    // become the joint's starting pose. Without a connected body the second frame is the world
    // frame itself.
    const btTransform frameA = own->body_->getWorldTransform().inverse() * jointWorld;
    const btTransform frameB = connected ? connected->body_->getWorldTransform().inverse() * jointWorld : jointWorld;
    btRigidBody& other = connected ? *connected->body_ : *bullet_->fixedBody;
    j->constraint_ = j->Build(*own->body_, other, frameA, frameB);
    if (!j->constraint_) continue;
    // Bullet compares impulses, not forces, hence the factor of the fixed time step: 500 N at 0.02
    // s gives a threshold of 10 N·s. An infinite break force leaves Bullet's default threshold
    // alone.
    if (std::isfinite(j->breakForce_)) j->constraint_->setBreakingImpulseThreshold(j->breakForce_ * dt);
    bullet_->world.addConstraint(j->constraint_.get(), true);
    j->bodyA_ = own;
    j->bodyB_ = connected;
    // Jointed reads these lists, so from here on the rules keep the two bodies' colliders apart.
    own->joints_.push_back(j);
    if (connected) connected->joints_.push_back(j);
    j->dirty_ = false;
    j->Refresh();
    // Drop cached contacts between the two bodies: they no longer touch each other.
    if (auto* proxy = own->body_->getBroadphaseHandle()) {
      bullet_->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &bullet_->dispatcher);
    }
    // A sleeping body would not answer to the new constraint.
    own->Wake();
    if (connected) connected->Wake();
  }
}

void PhysicsWorld::CheckBrokenJoints() {
  broken_.clear();
  for (Joint* j : joints_) {
    // Bullet disables a constraint whose impulse passes the breaking threshold, so a disabled one
    // here counts as broken.
    if (j->constraint_ && !j->constraint_->isEnabled()) broken_.push_back(j);
  }
  // All broken joints are taken out of Bullet and of their bodies' lists before the first handler
  // runs, so game code does not meet half-removed joints.
  for (Joint* j : broken_) {
    bullet_->world.removeConstraint(j->constraint_.get());
    if (j->bodyA_) std::erase(j->bodyA_->joints_, j);
    if (j->bodyB_) std::erase(j->bodyB_->joints_, j);
    j->bodyA_ = j->bodyB_ = nullptr;
    j->constraint_.reset();
    j->broken_ = true;
  }
  World& world = World::Current();
  for (size_t i = 0; i < broken_.size(); ++i) {
    Joint* j = broken_[i];
    const float force = j->breakForce_;
    world.Guard(*j, "OnJointBreak", [&] {
      j->broken_event_.Invoke(force);
      j->GetGameObject()->SendMessage("OnJointBreak", MethodArg(force));
    });
    world.Destroy(j, 0);
  }
  broken_.clear();
}

// --- stepping ---

void PhysicsWorld::OnFixedStep(float dt) {
  if (autoSimulation_) Step(dt);
}

void PhysicsWorld::SyncTransforms() {
  // While a step is solving or writing back, the transforms are not yet in line with Bullet, so a
  // sync is skipped, also for queries made by joint-break handlers. During contact delivery it is
  // allowed, and a callback that moves an object can query the result.
  if (depth_ > 0 && !delivering_) return;
  Sync(0, false);
}

// Brings Bullet up to date with the transforms: changed colliders first, then queued rebuilds,
// then body poses. The flag forStep marks the call from Step, which also uses up pending moves and
// records the velocities that collision events report.
void PhysicsWorld::Sync(float dt, bool forStep) {
  btDiscreteDynamicsWorld& w = bullet_->world;
  if (readdAll_) ReaddAll();

  for (Collider* c : colliders_) {
    Transform* t = c->GetTransform();
    if (!t->HasChanged()) continue;
    Vector3 s = t->LossyScale();
    s = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    const Vector3 d = s - c->shapeScale_;
    const bool rescaled = d.SqrMagnitude() > 1e-10f;
    if (rescaled) c->shapeDirty_ = true;
    if (rescaled || ResolveBody(*c) != c->body_) {
      ColliderChanged(*c);
      continue;
    }
    // The comparison is of the pose relative to the body. If body and child moved together it is
    // unchanged and nothing needs doing; the body loop below takes care of the common motion.
    if (c->body_ && c->childIndex_ >= 0) {
      // A child collider moved on its body.
      Vector3 p;
      Quaternion q;
      c->ShapePose(p, q);
      const btTransform local = BodyPose(*c->body_).inverse() * ToBt(p, q);
      if ((FromBt(local.getOrigin()) - c->localPosition_).SqrMagnitude() > 1e-10f ||
          !(FromBt(local.getRotation()) == c->localRotation_)) {
        if (!c->body_->compound_) {  // a lone primitive moved off the centre: it becomes a compound
          ColliderChanged(*c);
          continue;
        }
        c->localPosition_ = FromBt(local.getOrigin());
        c->localRotation_ = FromBt(local.getRotation());
        // The last argument has the compound recompute its bounds, which the moved child may have
        // outgrown.
        c->body_->compound_->updateChildTransform(c->childIndex_, local, true);
      }
    } else if (c->objectInWorld_) {
      PlaceCollider(*c);
      w.updateSingleAabb(c->object_.get());
    }
  }
  for (size_t i = 0; i < dirtyColliders_.size(); ++i) {
    Collider* c = dirtyColliders_[i];
    if (c->world_ == this) RebuildCollider(*c);
  }
  dirtyColliders_.clear();

  for (Rigidbody* r : bodies_) {
    btRigidBody& b = *r->body_;
    Transform* t = r->GetTransform();
    const bool moved = r->movePosition_ || r->moveRotation_;
    if (moved || t->HasChanged()) {
      btTransform pose = BodyPose(*r);
      // A pending MovePosition or MoveRotation takes precedence over the transform, each for its
      // own part of the pose.
      if (r->movePosition_) pose.setOrigin(ToBt(*r->movePosition_));
      if (r->moveRotation_) pose.setRotation(ToBt(*r->moveRotation_));
      // A step uses the targets up. A sync for a query places the Bullet body at them but keeps
      // them, so the next step still treats the move as its own.
      if (forStep) r->movePosition_.reset(), r->moveRotation_.reset();
      b.setWorldTransform(pose);
      if (r->Dynamic()) {
        b.setInterpolationWorldTransform(pose);  // a teleport: velocity is kept
        b.activate(true);
      } else if (moved && forStep) {
        r->movedByCall_ = true;  // written back to the transform after the step
      }
      w.updateSingleAabb(&b);
    }
    if (forStep) {
      if (r->Dynamic()) {
        r->preStepVelocity_ = FromBt(b.getLinearVelocity());
      } else {
        // A kinematic body's interpolation pose was left alone above and still shows where it was,
        // so the difference is this step's motion. A move of 0.1 m with dt 0.02 gives 5 m/s.
        const btVector3 delta = b.getWorldTransform().getOrigin() - b.getInterpolationWorldTransform().getOrigin();
        r->preStepVelocity_ = dt > 0 ? FromBt(delta / dt) : Vector3::Zero();
      }
    }
    for (Collider* c : r->triggers_) {
      if (!c->objectInWorld_) continue;
      c->object_->setWorldTransform(b.getWorldTransform() * ToBt(c->localPosition_, c->localRotation_));
      w.updateSingleAabb(c->object_.get());
    }
  }

  // Cleared after both loops, because a collider and a body on the same object share one flag;
  // clearing it in the collider loop would hide the move from the body loop.
  for (Collider* c : colliders_) c->GetTransform()->SetHasChanged(false);
  for (Rigidbody* r : bodies_) r->GetTransform()->SetHasChanged(false);
}

bool PhysicsWorld::Step(float dt) {
  // Callbacks run inside the step, so a handler calling Step would arrive here with depth_ above
  // 0. Refusing it also protects touches_ and the event list, which are still being read.
  if (depth_ > 0) {
    Logger::Current().Error("Physics.Step was called inside a physics step; ignored");
    return false;
  }
  if (!std::isfinite(dt) || dt <= 0) {
    Logger::Current().Error("Physics.Step needs a finite step above 0 (got " + std::to_string(dt) + ")");
    return false;
  }
  // Lowers the depth on any way out, including an exception from a callback; a count left above 0
  // would block all later steps.
  struct Depth {
    int& d;
    explicit Depth(int& v) : d(v) { ++d; }
    ~Depth() { --d; }
  } depth(depth_);

  Sync(dt, true);
  // Comes after Sync, since the joint frames are computed from Bullet's body poses.
  BuildJoints();
  const btVector3 halfKick = ToBt(gravity_ * (dt * 0.5f));
  for (Rigidbody* r : bodies_) {
    btRigidBody& b = *r->body_;
    if (r->Dynamic() && r->useGravity_ && b.isActive()) {
      // The opening half of this step's gravity, plus the closing half of the last step if the
      // body was in contact then. With g 9.81 and dt 0.02 a free body gains 0.0981 m/s downwards
      // here and a resting one 0.1962. The linear factor keeps frozen axes still.
      b.setLinearVelocity(b.getLinearVelocity() + halfKick * (r->gravityOwed_ ? 2.0f : 1.0f) * b.getLinearFactor());
    }
    r->gravityOwed_ = false;
  }
  // Zero substeps makes Bullet advance by exactly dt in one go, with no accumulator that could
  // hold time back.
  bullet_->world.stepSimulation(dt, 0, dt);
  ++stepCount_;
  CollectTouches(stepTouches_, true);  // the manifolds still hold what the solver saw: the pose the step began with
  // Must come before WriteBack, which reads gravityOwed_ to decide about the closing half kick.
  MarkBodiesInContact();
  WriteBack(dt);
  // Contacts are found again at the new poses, so that the events describe where the bodies are
  // now and not where the step began.
  bullet_->world.performDiscreteCollisionDetection();
  CheckBrokenJoints();
  GatherTouches();
  delivering_ = true;
  struct Delivering {
    bool& flag;
    ~Delivering() { flag = false; }
  } delivering{delivering_};
  Deliver();
  return true;
}

// Finishes the step for each body: closing gravity, drag, the spin limit, then the pose into the
// transform. Bodies go in bodies_ order, ancestors first, so a parent's write cannot shift a child
// that was already placed.
void PhysicsWorld::WriteBack(float dt) {
  const btVector3 halfKick = ToBt(gravity_ * (dt * 0.5f));
  btDiscreteDynamicsWorld& w = bullet_->world;
  for (Rigidbody* r : bodies_) {
    btRigidBody& b = *r->body_;
    Transform* t = r->GetTransform();
    bool wrote = false;
    if (r->Dynamic()) {
      // A sleeping body has not moved, so its transform and its triggers are left as they are.
      if (!b.isActive()) continue;
      btVector3 v = b.getLinearVelocity();
      btVector3 omega = b.getAngularVelocity();
      // A body in contact keeps the solver's velocity: its closing half kick goes into the next
      // step's opening one, where the solver can answer it. Otherwise a body at rest would read as
      // falling at g·Δt/2 and never come to rest. Free flight keeps both halves, so it stays exact.
      if (r->useGravity_ && r->gravityOwed_) {
        // held for the next step
      } else if (r->useGravity_) {
        v += halfKick * b.getLinearFactor();
      }
      // Drag 2 at dt 0.02 keeps 0.96 of the velocity. Drag 100 would give a factor of -1 and turn
      // the body round; the clamp makes it stop instead.
      v *= std::clamp(1.0f - r->drag_ * dt, 0.0f, 1.0f);
      omega *= std::clamp(1.0f - r->angularDrag_ * dt, 0.0f, 1.0f);
      const btScalar speed = omega.length();
      // Scales the whole vector, so the speed is limited and the spin axis stays the same.
      if (std::isfinite(r->maxAngularVelocity_) && speed > r->maxAngularVelocity_) omega *= r->maxAngularVelocity_ / speed;
      const btTransform& pose = b.getWorldTransform();
      if (!Finite(v) || !Finite(omega) || !Finite(pose.getOrigin()) || !std::isfinite(pose.getRotation().w())) {
        Logger::Current().Error("physics produced a non-finite state for '" + r->Name() + "'; the body was stopped");
        // The transform has not been written in this step, so it still holds the pose from before
        // it. The body goes back there, at rest and without pending forces.
        const btTransform last = BodyPose(*r);
        b.setWorldTransform(last);
        b.setInterpolationWorldTransform(last);
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        b.clearForces();
        continue;
      }
      b.setLinearVelocity(v);
      b.setAngularVelocity(omega);
      t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
      wrote = true;
    } else if (r->movedByCall_) {
      r->movedByCall_ = false;
      const btTransform& pose = b.getWorldTransform();
      t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
      wrote = true;
    }
    if (wrote) {
      // Writing the pose marks the transforms as changed. Without clearing the flags, the next
      // Sync would take the simulation's own result for a teleport by game code.
      t->SetHasChanged(false);
      for (Collider* c : r->solids_) c->GetTransform()->SetHasChanged(false);
      for (Collider* c : r->triggers_) c->GetTransform()->SetHasChanged(false);
    }
    for (Collider* c : r->triggers_) {
      if (!c->objectInWorld_) continue;
      c->object_->setWorldTransform(b.getWorldTransform() * ToBt(c->localPosition_, c->localRotation_));
      w.updateSingleAabb(c->object_.get());
    }
  }
}

// --- contacts ---

void PhysicsWorld::MarkBodiesInContact() {
  btCollisionDispatcher& d = bullet_->dispatcher;
  const int manifolds = d.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = d.getManifoldByIndexInternal(m);
    const btCollisionObject* a = manifold->getBody0();
    const btCollisionObject* b = manifold->getBody1();
    // Triggers push nothing, so a body inside one is still in free flight and keeps its closing
    // half kick.
    if (!a->hasContactResponse() || !b->hasContactResponse()) continue;
    bool touching = false;
    for (int p = 0; p < manifold->getNumContacts() && !touching; ++p) touching = manifold->getContactPoint(p).getDistance() <= kTouchSlop;
    if (!touching) continue;
    for (const btCollisionObject* object : {a, b}) {
      if (object->getUserIndex() != kBodyObject) continue;
      auto* r = static_cast<Rigidbody*>(object->getUserPointer());
      if (r->Dynamic()) r->gravityOwed_ = true;
    }
  }
}

// Turns Bullet's contact points into one touch per collider pair, sorted by key. With
// newSolidsOnly set, triggers and pairs already in the contact table are left out; what remains
// are solid pairs the solver saw for the first time.
void PhysicsWorld::CollectTouches(std::vector<Touch>& out, bool newSolidsOnly) {
  out.clear();
  const auto& known = contacts_.Pairs();
  btCollisionDispatcher& d = bullet_->dispatcher;
  const int manifolds = d.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = d.getManifoldByIndexInternal(m);
    const int points = manifold->getNumContacts();
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& pt = manifold->getContactPoint(p);
      if (pt.getDistance() > kTouchSlop) continue;
      Collider* c0 = ColliderOf(manifold->getBody0(), pt.m_index0);
      Collider* c1 = ColliderOf(manifold->getBody1(), pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      Touch t;
      // Between fixes which collider is a and which is b and tells whether Bullet's body 0 became
      // a. Normal, point and impulse below are turned to match that order.
      const bool zeroIsA = t.Between(*c0, *c1);
      if (newSolidsOnly) {
        if (c0->isTrigger_ || c1->isTrigger_) continue;
        const auto at = std::lower_bound(known.begin(), known.end(), t.key, [](const Contacts::Pair& x, const PairKey& key) { return x.key < key; });
        if (at != known.end() && at->key == t.key) continue;
      }
      // Bullet's normal points from body 1 to body 0.
      const Vector3 normal = FromBt(pt.m_normalWorldOnB) * (zeroIsA ? 1.0f : -1.0f);
      ContactPoint& cp = t.points[0];
      // Either branch picks the point on b's surface: b is Bullet's body 1 if c0 became a, and
      // body 0 otherwise.
      cp.point = FromBt(zeroIsA ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA());
      cp.normal = normal;
      cp.separation = static_cast<float>(pt.getDistance());
      cp.thisCollider = t.a;
      cp.otherCollider = t.b;
      t.count = 1;
      // Bullet's applied impulse is the part along the normal, so friction is not included.
      t.impulse = normal * static_cast<float>(pt.getAppliedImpulse());
      out.push_back(t);
    }
  }
  // Merge the points of each pair and drop the pairs the rules keep apart.
  Contacts::Coalesce(
      out,
      [](Touch& merged, const Touch& more) {
        // Points beyond kMaxContacts are dropped, but their impulse still counts towards the
        // pair's total.
        if (merged.count < Collision::kMaxContacts) merged.points[static_cast<size_t>(merged.count++)] = more.points[0];
        merged.impulse += more.impulse;
      },
      [this](Touch& merged) {
        // The rules are asked again because a joint-break handler can have changed them after the
        // detection that filled these manifolds.
        if (!ShouldInteract(*merged.a, *merged.b)) return false;
        merged.trigger = merged.a->isTrigger_ || merged.b->isTrigger_;
        return true;
      });
}

void PhysicsWorld::GatherTouches() {
  CollectTouches(touches_, false);
  // A solid pair that touched when the step began (the solver saw it) but neither before the step
  // nor after it: it still gets its enter now, and its exit at the next step. Triggers go by the
  // pose after the step only.
  const size_t after = touches_.size();
  auto byKey = [](const Touch& x, const PairKey& key) { return x.key < key; };
  for (const Touch& t : stepTouches_) {
    // A joint-break handler since then may have taken a collider out or changed the rules.
    if (!t.a->InWorld() || !t.b->InWorld() || !ShouldInteract(*t.a, *t.b)) continue;
    // The search covers just the first entries, which CollectTouches left sorted; touches appended
    // by this loop lie behind them until the sort below.
    const auto found = std::lower_bound(touches_.begin(), touches_.begin() + static_cast<std::ptrdiff_t>(after), t.key, byKey);
    if (found != touches_.begin() + static_cast<std::ptrdiff_t>(after) && found->key == t.key) continue;
    touches_.push_back(t);
  }
  if (touches_.size() != after) {
    std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
  }
  // Events refer to touches by index into touches_, so the vector must stay as it is until Deliver
  // has finished.
  contacts_.Update(touches_);
}

namespace {
// Null once the collider has left the world.
GameObject* BodyObjectOf(Collider& c) {
  if (!c.InWorld()) return nullptr;
  Rigidbody* body = c.AttachedRigidbody();
  return body ? body->GetGameObject() : nullptr;
}
}  // namespace

void PhysicsWorld::Deliver() {
  const auto& events = contacts_.Events();
  for (size_t i = 0; i < events.size(); ++i) DeliverOne(events[i]);
}

void PhysicsWorld::DeliverOne(const Contacts::Event& e) {
  Collider* a = e.pair.a;
  Collider* b = e.pair.b;
  if (!a->InWorld() || !b->InWorld()) return;  // dropped by an earlier callback
  if (e.pair.trigger) {
    static constexpr const char* kNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    // The phase serves as array index, so the names must stand in the order of the ContactPhase
    // values.
    const char* name = kNames[static_cast<int>(e.phase)];
    auto send = [&](Collider& self, Collider& other) {
      DeliverToReceivers(self, BodyObjectOf, name, [&](Component& c) {
        switch (e.phase) {
          case ContactPhase::Enter: c.OnTriggerEnter(other); break;
          case ContactPhase::Stay: c.OnTriggerStay(other); break;
          case ContactPhase::Exit: c.OnTriggerExit(other); break;
        }
      });
    };
    send(*a, *b);
    // The first side's callbacks may have taken either collider out, and then the second side is
    // not told.
    if (a->InWorld() && b->InWorld()) send(*b, *a);
    return;
  }
  static constexpr const char* kNames[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
  const char* name = kNames[static_cast<int>(e.phase)];
  // A negative index means the pair has no touch in this step, so its collision goes out without
  // impulse or contact points.
  const Touch* touch = e.touch >= 0 ? &touches_[static_cast<size_t>(e.touch)] : nullptr;
  // The solver has already changed the bodies' velocities by now, so the ones Sync recorded before
  // the step are used. With self moving at 3 along x and the other at -2, relativeVelocity comes
  // to -5.
  auto preStepVelocity = [](const Collider& c) {
    const Rigidbody* body = c.AttachedRigidbody();
    return body ? body->preStepVelocity_ : Vector3::Zero();
  };
  // Touches are stored from a's point of view. For b, flip reverses impulse and normals, and the
  // two collider fields are filled in anew, so each receiver sees itself as thisCollider.
  auto send = [&](Collider& self, Collider& other, bool flip) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.AttachedRigidbody();
    collision.gameObject = collision.rigidbody ? collision.rigidbody->GetGameObject() : other.GetGameObject();
    collision.transform = collision.gameObject->GetTransform();
    collision.relativeVelocity = preStepVelocity(other) - preStepVelocity(self);
    if (touch) {
      collision.impulse = flip ? -touch->impulse : touch->impulse;
      collision.contactCount = touch->count;
      for (int k = 0; k < touch->count; ++k) {
        ContactPoint cp = touch->points[static_cast<size_t>(k)];
        if (flip) cp.normal = -cp.normal;
        cp.thisCollider = &self;
        cp.otherCollider = &other;
        collision.contacts[static_cast<size_t>(k)] = cp;
      }
    }
    DeliverToReceivers(self, BodyObjectOf, name, [&](Component& c) {
      switch (e.phase) {
        case ContactPhase::Enter: c.OnCollisionEnter(collision); break;
        case ContactPhase::Stay: c.OnCollisionStay(collision); break;
        case ContactPhase::Exit: c.OnCollisionExit(collision); break;
      }
    });
  };
  send(*a, *b, false);
  if (a->InWorld() && b->InWorld()) send(*b, *a, true);
}

// --- queries ---

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction triggers) const {
  return triggers == QueryTriggerInteraction::Collide ||
         (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
}

// A hit on a child collider reports the body's object and transform; the collider field still
// names the exact part that was hit.
void PhysicsWorld::FillHit(Collider& c, const Vector3& point, const Vector3& normal, float distance, RaycastHit& hit) const {
  hit.collider = &c;
  hit.rigidbody = c.body_;
  hit.gameObject = c.body_ ? c.body_->GetGameObject() : c.GetGameObject();
  hit.transform = hit.gameObject->GetTransform();
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
}

namespace {

struct QueryFilter {
  int32_t mask;
  bool hitTriggers;
  bool Accepts(const Collider& c) const {
    return LayerMask::Contains(mask, c.GetGameObject()->Layer()) && (hitTriggers || !c.IsTrigger());
  }
};

// Non-finite vectors and NaN distances are logged, while a zero direction or a distance of 0 or
// less is just a miss. An infinite distance is accepted and cut to kMaxRayDistance in the caller's
// variable, because Bullet needs a finite end point and hit fractions are scaled by the same
// number.
bool CheckRay(const Vector3& origin, const Vector3& direction, float& maxDistance, const char* what) {
  if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
    Logger::Current().Error(std::string(what) + " needs a finite origin, direction and distance");
    return false;
  }
  if (direction.Normalized() == Vector3::Zero() || maxDistance <= 0) return false;
  maxDistance = std::min(maxDistance, PhysicsWorld::kMaxRayDistance);
  return true;
}

// Serves both ray queries. With all left null it keeps the nearest hit and shortens the ray as it
// goes; with all set it gathers every accepted hit.
struct RayCallback final : btCollisionWorld::RayResultCallback {
  Vector3 origin;
  QueryFilter filter;
  Collider* best = nullptr;
  btVector3 normal;
  std::vector<std::pair<Collider*, btCollisionWorld::LocalRayResult>>* all = nullptr;
  std::vector<btVector3>* allNormals = nullptr;

  RayCallback(const Vector3& o, QueryFilter f) : origin(o), filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserIndex() != kQueryObject;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound Bullet puts the child's index into m_triangleIndex; -1 leaves the choice to
    // ColliderOf.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = ColliderOf(r.m_collisionObject, child);
    if (!c || !filter.Accepts(*c) || c->ContainsPoint(origin)) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (all) {
      // The shape info inside the result is valid just during this call, so the collider is looked
      // up now and RaycastAll later reads nothing but the fraction.
      all->push_back({c, r});
      allNormals->push_back(n);
      // The unchanged fraction leaves the ray at full length, so colliders behind this one are
      // reported too.
      return m_closestHitFraction;
    }
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    best = c;
    normal = n;
    return r.m_hitFraction;
  }
};

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                           int32_t mask, QueryTriggerInteraction triggers) {
  if (!CheckRay(origin, direction, maxDistance, "Physics.Raycast")) return false;
  SyncTransforms();
  const Vector3 dir = direction.Normalized();
  const Vector3 to = origin + dir * maxDistance;
  RayCallback cb(origin, QueryFilter{mask, HitsTriggers(triggers)});
  bullet_->world.rayTest(ToBt(origin), ToBt(to), cb);
  if (!cb.best) return false;
  if (hit) {
    // The fraction is relative to the distance CheckRay left: 0.25 on a ray of 40 is a hit at 10.
    const float distance = static_cast<float>(cb.m_closestHitFraction) * maxDistance;
    FillHit(*cb.best, origin + dir * distance, FromBt(cb.normal.normalized()), distance, *hit);
  }
  return true;
}

int PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& out,
                             float maxDistance, int32_t mask, QueryTriggerInteraction triggers) {
  // Cleared before the check, so a refused ray does not leave hits of an earlier call in the
  // caller's buffer.
  out.clear();
  if (!CheckRay(origin, direction, maxDistance, "Physics.RaycastAll")) return 0;
  SyncTransforms();
  const Vector3 dir = direction.Normalized();
  RayCallback cb(origin, QueryFilter{mask, HitsTriggers(triggers)});
  std::vector<std::pair<Collider*, btCollisionWorld::LocalRayResult>> all;
  std::vector<btVector3> normals;
  cb.all = &all;
  cb.allNormals = &normals;
  bullet_->world.rayTest(ToBt(origin), ToBt(origin + dir * maxDistance), cb);
  for (size_t i = 0; i < all.size(); ++i) {
    RaycastHit hit;
    const float distance = static_cast<float>(all[i].second.m_hitFraction) * maxDistance;
    FillHit(*all[i].first, origin + dir * distance, FromBt(normals[i].normalized()), distance, hit);
    out.push_back(hit);
  }
  // Bullet reports hits in the order it visits its tree, so they are sorted nearest first here.
  std::sort(out.begin(), out.end(), [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
  return static_cast<int>(out.size());
}

namespace {
// Keeps the nearest hit of a sweep. A rejected collider returns the current fraction, so it
// neither stops the sweep nor hides what lies behind it.
struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
  QueryFilter filter{};
  Collider* best = nullptr;
  btVector3 normal, point;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserIndex() != kQueryObject;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = ColliderOf(r.m_hitCollisionObject, child);
    // Colliders the sphere overlaps at the start are not reported.
    if (!c || !filter.Accepts(*c) || r.m_hitFraction <= btScalar(1e-6)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    best = c;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Despite the field's name, Bullet gives this point in world space for convex sweeps.
    point = r.m_hitPointLocal;
    return r.m_hitFraction;
  }
};

// Collects each collider once, however many contact points Bullet finds on it.
struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* query = nullptr;
  QueryFilter filter{};
  std::vector<Collider*>* out = nullptr;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserIndex() != kQueryObject;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet also reports points that are merely close; a positive distance means the surfaces do
    // not meet.
    if (cp.getDistance() > 0) return 0;
    // The probe can arrive on either side of the pair, so the other side is found by comparing
    // objects.
    const bool firstIsQuery = w0->getCollisionObject() == query;
    const btCollisionObjectWrapper* other = firstIsQuery ? w1 : w0;
    Collider* c = ShapeCollider(other->getCollisionShape());
    if (!c) c = ColliderOf(other->getCollisionObject(), firstIsQuery ? index1 : index0);
    if (!c || !filter.Accepts(*c)) return 0;
    if (std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
    return 0;
  }
};
}  // namespace

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                              float maxDistance, int32_t mask, QueryTriggerInteraction triggers) {
  if (!CheckRay(origin, direction, maxDistance, "Physics.SphereCast")) return false;
  if (!std::isfinite(radius) || radius < 0) {
    Logger::Current().Error("Physics.SphereCast needs a finite radius of 0 or more");
    return false;
  }
  SyncTransforms();
  const Vector3 dir = direction.Normalized();
  // The floor lets a radius of 0 work as a very thin sweep.
  btSphereShape sphere(std::max(radius, 1e-4f));
  SweepCallback cb;
  cb.filter = {mask, HitsTriggers(triggers)};
  btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * maxDistance));
  bullet_->world.convexSweepTest(&sphere, from, to, cb);
  if (!cb.best) return false;
  if (hit) {
    // This is how far the centre travels, not how far away the hit point is: a sphere of radius
    // 0.5 aimed straight at a wall 10 ahead gives about 9.5.
    const float distance = static_cast<float>(cb.m_closestHitFraction) * maxDistance;
    FillHit(*cb.best, FromBt(cb.point), FromBt(cb.normal.normalized()), distance, *hit);
  }
  return true;
}

int PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out, int32_t mask,
                                QueryTriggerInteraction triggers) {
  out.clear();
  if (!Finite(center) || !std::isfinite(radius) || radius < 0) {
    Logger::Current().Error("Physics.OverlapSphere needs a finite centre and a finite radius of 0 or more");
    return 0;
  }
  SyncTransforms();
  btSphereShape sphere(std::max(radius, 1e-4f));
  // The probe lives on the stack and is not added to the world. Its user index marks it as a query
  // object, and cb.query lets the callback tell it from the collider it meets.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setUserIndex(kQueryObject);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapCallback cb;
  cb.query = &probe;
  cb.out = &out;
  cb.filter = {mask, HitsTriggers(triggers)};
  bullet_->world.contactTest(&probe, cb);
  return static_cast<int>(out.size());
}

}  // namespace engine
