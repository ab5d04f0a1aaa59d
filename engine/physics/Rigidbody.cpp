/*
 * Wraps one Bullet rigid body as a component: it checks incoming values, keeps the engine-side
 * settings and pushes the derived ones into Bullet. Enabling hands the body to the PhysicsWorld;
 * from then on the world steps it, and a kinematic switch is routed through the world as well.
 * Anything that changes mass or shape must end in ApplyMassProps, which also refreshes the
 * constraint factors and the sweep settings. Position and rotation live in the transform, with an
 * optional pending move target in front of it, while velocities and forces go straight to the
 * Bullet body.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
// With v²/2 = 0.005 the linear sleep speed is sqrt(2 * 0.005) = 0.1 m/s.
constexpr float kSleepEnergyPerMass = 0.005f;  // m²/s²

// Returns true when the value is refused, so callers leave before storing anything. NaN and both
// infinities fail the isfinite test; zero passes only with `allowZero`.
bool RefuseValue(float value, bool allowZero, const char* what) {
  if (std::isfinite(value) && (value > 0 || (allowZero && value == 0))) return false;
  Logger::Current().Error(std::string("Rigidbody ") + what + (allowZero ? " must be finite and not negative" : " must be finite and positive"));
  return true;
}
}  // namespace

Rigidbody::Rigidbody() {
  empty_ = MakeBullet<btEmptyShape>();
  // `false` turns off the compound's internal AABB tree, so there is no tree to maintain when
  // children change.
  compound_ = MakeBullet<btCompoundShape>(false);
  // Bullet keeps the raw shape pointer, so `empty_` has to outlive its use by the body. The null
  // motion state means poses are not exchanged through one.
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, empty_.get(), btVector3(0.1f, 0.1f, 0.1f));
  info.m_friction = 0.6f;
  body_ = MakeBullet<btRigidBody>(info);
  // The pointer and the index tag go together: code holding only the Bullet object can tell its
  // kind and get back to this component.
  body_->setUserPointer(this);
  body_->setUserIndex(kBodyObject);
  // Without this flag Bullet does not call the contact-added callback on behalf of this body.
  body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  body_->setDamping(0, 0);  // drag is applied by the world, in the engine's own form
  // Room for the usual few colliders, so that a collider enabled in play attaches without allocating.
  solids_.reserve(4);
  // Replaces the placeholder inertia given to the constructor info and sets up sleeping, factors
  // and detection, so the body is consistent before it enters a world.
  ApplyMassProps();
}

// The same guard stands in OnDisable and OnDestroy, so whichever runs on a body outside the world
// skips the removal.
Rigidbody::~Rigidbody() {
  if (world_ && inWorld_) world_->RemoveBody(*this);
}

void Rigidbody::OnEnable() { World::Current().Get<PhysicsWorld>().AddBody(*this); }

void Rigidbody::OnDisable() {
  if (world_ && inWorld_) world_->RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
  if (world_ && inWorld_) world_->RemoveBody(*this);
}

bool Rigidbody::RefuseNonFinite(const Vector3& v, const char* what) const {
  if (Finite(v)) return false;
  Logger::Current().Error(std::string("Rigidbody ") + what + " must be finite ('" + Name() + "')");
  return true;
}

// Derives inertia, sleep thresholds and the kinematic or dynamic state from the mass and the
// current shape, so it must run again after either changes.
void Rigidbody::ApplyMassProps() {
  btVector3 inertia(0, 0, 0);
  if (!kinematic_) {
    const btCollisionShape* shape = body_->getCollisionShape();
    const auto* compound = shape->isCompound() ? static_cast<const btCompoundShape*>(shape) : nullptr;
    const int children = compound ? compound->getNumChildShapes() : 0;
    if (shape == empty_.get() || (compound && children == 0)) {
      // From 2/5 * m * r² with r = 0.5: a mass of 2 gets 0.2 on each axis. A body without
      // colliders can thus still be turned by torque.
      inertia.setValue(0.1f * mass_, 0.1f * mass_, 0.1f * mass_);  // a 0.5 m ball
    } else if (!compound) {
      shape->calculateLocalInertia(mass_, inertia);  // a lone primitive at the centre
    } else if (children == 1 && compound->getChildTransform(0).getOrigin().length2() < 1e-8f) {
      // A child within 0.1 mm of the centre gives its own inertia, which is more exact than the
      // compound's, as Bullet computes that from the bounding box.
      compound->getChildShape(0)->calculateLocalInertia(mass_, inertia);
    } else {
      compound->calculateLocalInertia(mass_, inertia);
    }
    // Bullet stores a zero inertia as a zero inverse, which would lock that axis. The negated
    // comparison also replaces NaN.
    for (int i = 0; i < 3; ++i) {
      if (!(inertia[i] > 1e-6f * mass_)) inertia[i] = 1e-6f * mass_;
    }
  }
  // Zero mass gives a kinematic body infinite resistance: contacts and forces cannot move it.
  body_->setMassProps(kinematic_ ? 0 : mass_, inertia);
  body_->updateInertiaTensor();
  // Sleep below kSleepEnergyPerMass of kinetic energy per unit mass, linear or angular.
  const float linear = std::sqrt(2 * kSleepEnergyPerMass);
  // Angular speed follows from I/m * w² / 2 = 0.005: at 0.1 per unit mass that is sqrt(0.1), about
  // 0.32 rad/s. The 1e-4 floor caps the threshold at 10 rad/s for very thin or small shapes.
  float maxInertiaPerMass = 0.1f;
  if (!kinematic_) maxInertiaPerMass = static_cast<float>(std::max(inertia.x(), std::max(inertia.y(), inertia.z()))) / mass_;
  body_->setSleepingThresholds(linear, std::sqrt(2 * kSleepEnergyPerMass / std::max(maxInertiaPerMass, 1e-4f)));
  // Read only after setMassProps, which itself sets or clears the static flag.
  int flags = body_->getCollisionFlags();
  if (kinematic_) {
    body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Forced, because setActivationState ignores requests once a body is in DISABLE_DEACTIVATION;
    // leaving that state below needs force for the same reason. Other states are left alone there,
    // so a sleeping dynamic body stays asleep.
    body_->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body_->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    if (body_->getActivationState() == DISABLE_DEACTIVATION) body_->forceActivationState(ACTIVE_TAG);
  }
  ApplyFactors();
  ApplyDetection();
}

void Rigidbody::ApplyFactors() {
  // 1 lets an axis move and 0 freezes it: FreezePositionY alone gives a linear factor of (1, 0,
  // 1).
  auto free = [&](RigidbodyConstraints flag) { return HasFlag(constraints_, flag) ? 0.0f : 1.0f; };
  body_->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                   free(RigidbodyConstraints::FreezePositionZ)));
  body_->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                    free(RigidbodyConstraints::FreezeRotationZ)));
}

namespace {
// The radius of the largest sphere about the centre inside a primitive; 0 for other shapes.
float InnerRadius(const btCollisionShape& shape) {
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: return static_cast<float>(static_cast<const btSphereShape&>(shape).getRadius());
    case CAPSULE_SHAPE_PROXYTYPE: return static_cast<float>(static_cast<const btCapsuleShape&>(shape).getRadius());
    case BOX_SHAPE_PROXYTYPE: {
      // The smallest half extent limits the sphere: a 2 x 1 x 4 box gives 0.5.
      const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      return static_cast<float>(half[half.minAxis()]);
    }
    default: return 0;
  }
}

// A primitive of no size, or one placed or sized by a non-finite number.
bool Degenerate(const btCollisionShape& shape, const btTransform& local) {
  // InnerRadius returns 0 for non-primitives too, hence the IsPrimitive test before a zero radius
  // counts as degenerate. The negated form catches a NaN radius.
  const float radius = InnerRadius(shape);
  return (IsPrimitive(shape) && !(radius > 0 && std::isfinite(radius))) || !Finite(local.getOrigin()) ||
         !std::isfinite(local.getRotation().w());
}
}  // namespace

void Rigidbody::ApplyDetection() {
  // Sweeping is switched off first, so each early return below leaves the body discrete.
  body_->setCcdMotionThreshold(0);
  body_->setCcdSweptSphereRadius(0);
  const btCollisionShape* shape = body_->getCollisionShape();
  if (detection_ == CollisionDetectionMode::Discrete || shape == empty_.get()) return;
  bool degenerate = false;
  if (shape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
      degenerate = degenerate || Degenerate(*compound->getChildShape(i), compound->getChildTransform(i));
    }
  } else {
    degenerate = Degenerate(*shape, btTransform::getIdentity());
  }
  if (degenerate) {
    // Detection is reapplied on every mass or shape update; the flag keeps the warning to one per
    // component.
    if (!detectionWarned_) {
      detectionWarned_ = true;
      Logger::Current().Warning("Rigidbody '" + Name() +
                                "' has a collider of no size or a non-finite size; it keeps discrete detection");
    }
    return;
  }
  // Bullet sweeps a body only when its shape is convex: a lone primitive at the centre. A compound
  // of several colliders stays discrete.
  if (shape->isCompound()) return;
  // A non-primitive shape yields 0, and a zero motion threshold leaves sweeping off in Bullet.
  const float radius = InnerRadius(*shape);
  // Sweep when a step moves the body by more than half its inner radius (a thin wall could be
  // passed), with a sphere just inside the shape.
  body_->setCcdMotionThreshold(radius * 0.5f);
  // A ball of radius 0.5 is swept with a 0.45 sphere once it moves more than 0.25 m in a step,
  // which is 12.5 m/s at a 0.02 s step.
  body_->setCcdSweptSphereRadius(radius * 0.9f);
}

// Bullet does not integrate a sleeping body, so the setters and force methods call this to make
// their change take effect. Kinematic bodies are already exempt from deactivation.
void Rigidbody::Wake() {
  if (!kinematic_) body_->activate(true);
}

void Rigidbody::SetMass(float mass) {
  if (RefuseValue(mass, false, "mass")) return;
  mass_ = mass;
  ApplyMassProps();
  Wake();
}

void Rigidbody::SetDrag(float drag) {
  if (RefuseValue(drag, true, "drag")) return;
  drag_ = drag;
}

void Rigidbody::SetAngularDrag(float drag) {
  if (RefuseValue(drag, true, "angular drag")) return;
  angularDrag_ = drag;
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  Wake();
}

// Velocities are cleared on becoming kinematic, so no old motion returns when the body turns
// dynamic again. In a world the change is left to BodyChanged, since the body has to be re-added;
// outside one it is applied at once.
void Rigidbody::SetIsKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  if (kinematic_) {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
  }
  if (world_ && inWorld_) {
    world_->BodyChanged(*this);
  } else {
    ApplyMassProps();
  }
  Wake();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  ApplyFactors();
  Wake();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  detection_ = mode;
  ApplyDetection();
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
  // Unlike the drag and mass checks, this one accepts infinity.
  if (std::isnan(radiansPerSecond) || radiansPerSecond < 0) {
    Logger::Current().Error("Rigidbody max angular velocity must not be negative or NaN");
    return;
  }
  maxAngularVelocity_ = radiansPerSecond;
}

Vector3 Rigidbody::Velocity() const {
  // Bullet can leave a small residual velocity on a body it puts to sleep; callers see exact zero
  // instead.
  if (IsSleeping()) return Vector3::Zero();
  return FromBt(body_->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  if (RefuseNonFinite(velocity, "velocity")) return;
  body_->setLinearVelocity(ToBt(velocity));
  // A set velocity replaces the solver's: the half kick a resting body still owed belongs to the old one.
  gravityOwed_ = false;
  Wake();
}

Vector3 Rigidbody::AngularVelocity() const {
  if (IsSleeping()) return Vector3::Zero();
  return FromBt(body_->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& radiansPerSecond) {
  if (RefuseNonFinite(radiansPerSecond, "angular velocity")) return;
  body_->setAngularVelocity(ToBt(radiansPerSecond));
  Wake();
}

// Linear velocity plus spin times arm: moving at (3, 0, 0) and turning at (0, 2, 0), a point at
// offset (1, 0, 0) has velocity (3, 0, -2).
Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  return Velocity() + Vector3::Cross(AngularVelocity(), worldPoint - Position());
}

Vector3 Rigidbody::Position() const {
  // A pending kinematic target wins over the transform, so a read straight after MovePosition
  // returns the new value.
  if (movePosition_) return *movePosition_;
  return GetTransform()->Position();
}

void Rigidbody::SetPosition(const Vector3& position) {
  if (RefuseNonFinite(position, "position")) return;
  // Drops an earlier MovePosition target, which would otherwise keep hiding the position set here.
  movePosition_.reset();
  GetTransform()->SetPosition(position);
  Wake();
}

Quaternion Rigidbody::Rotation() const {
  if (moveRotation_) return *moveRotation_;
  return GetTransform()->Rotation();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
  if (!Finite(rotation)) {
    Logger::Current().Error("Rigidbody rotation must be finite ('" + Name() + "')");
    return;
  }
  moveRotation_.reset();
  GetTransform()->SetRotation(rotation);
  Wake();
}

// Only a kinematic body keeps a target; a dynamic one is placed immediately. The transform is not
// touched in the kinematic case.
void Rigidbody::MovePosition(const Vector3& position) {
  if (RefuseNonFinite(position, "move position")) return;
  if (!kinematic_) {
    SetPosition(position);
    return;
  }
  movePosition_ = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  if (!Finite(rotation)) {
    Logger::Current().Error("Rigidbody move rotation must be finite ('" + Name() + "')");
    return;
  }
  if (!kinematic_) {
    SetRotation(rotation);
    return;
  }
  moveRotation_ = rotation;
}

bool Rigidbody::IsSleeping() const {
  // Outside a world the answer is false, even after Sleep().
  return !kinematic_ && inWorld_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  if (kinematic_) return;
  // Zeroed first, so a later wake starts from rest.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() { Wake(); }

// Force and Acceleration accumulate until the step, while the impulse modes change velocity
// immediately. Scaling by mass cancels Bullet's division: a VelocityChange of 2 on a mass of 4
// applies an impulse of 8 and adds 2 m/s.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (RefuseNonFinite(force, "force") || kinematic_) return;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: body_->applyCentralForce(f); break;
    case ForceMode::Acceleration: body_->applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: body_->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: body_->applyCentralImpulse(f * mass_); break;
  }
  Wake();
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(Rotation() * force, mode); }

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (RefuseNonFinite(torque, "torque") || kinematic_) return;
  const btVector3 t = ToBt(torque);
  // The world inertia tensor turns an angular acceleration into a torque.
  auto inertiaTimes = [&](const btVector3& v) {
    const btMatrix3x3& basis = body_->getWorldTransform().getBasis();
    const btVector3 inv = body_->getInvInertiaDiagLocal();
    btVector3 local = basis.transpose() * v;
    for (int i = 0; i < 3; ++i) local[i] = inv[i] > 0 ? local[i] / inv[i] : 0;
    return basis * local;
  };
  switch (mode) {
    case ForceMode::Force: body_->applyTorque(t); break;
    case ForceMode::Acceleration: body_->applyTorque(inertiaTimes(t)); break;
    case ForceMode::Impulse: body_->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: body_->applyTorqueImpulse(inertiaTimes(t)); break;
  }
  Wake();
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) { AddTorque(Rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  if (RefuseNonFinite(force, "force") || RefuseNonFinite(position, "force position") || kinematic_) return;
  const btVector3 f = ToBt(force);
  // Bullet takes the point relative to the body's centre, in world axes. The mass-scaled modes
  // below make the linear part independent of mass; the spin still depends on the inertia.
  const btVector3 arm = ToBt(position - Position());
  switch (mode) {
    case ForceMode::Force: body_->applyForce(f, arm); break;
    case ForceMode::Acceleration: body_->applyForce(f * mass_, arm); break;
    case ForceMode::Impulse: body_->applyImpulse(f, arm); break;
    case ForceMode::VelocityChange: body_->applyImpulse(f * mass_, arm); break;
  }
  Wake();
}

void Rigidbody::AddExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier, ForceMode mode) {
  if (!std::isfinite(force) || !std::isfinite(radius) || radius < 0 || !std::isfinite(upwardsModifier) ||
      RefuseNonFinite(center, "explosion centre")) {
    Logger::Current().Error("Rigidbody explosion force needs a finite force, a finite centre and a radius of 0 or more");
    return;
  }
  if (kinematic_) return;
  const Vector3 position = Position();
  const float distance = Vector3::Distance(position, center);
  // A radius of 0 means no range limit and, below, no falloff.
  if (radius > 0 && distance > radius) return;
  // Only the direction uses the lowered centre; distance and falloff use the real one. With the
  // centre at the origin, the body at (4, 0, 0) and a modifier of 3, the direction is (0.8, 0.6,
  // 0).
  Vector3 direction = (position - (center - Vector3(0, upwardsModifier, 0))).Normalized();
  // A body exactly on the lowered centre has no direction of its own and is pushed up.
  if (direction == Vector3::Zero()) direction = Vector3::Up();
  // Linear, reaching zero at the edge: a force of 100 with radius 10 at distance 4 gives 60.
  const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
  AddForce(direction * (force * falloff), mode);
}

}  // namespace engine
