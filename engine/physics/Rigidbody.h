#pragma once
#include "engine/physics/BulletPtr.h"
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/physics/PhysicsTypes.h"

class btRigidBody;
class btCompoundShape;
class btEmptyShape;

namespace engine {

class Collider;
class Joint;
class PhysicsWorld;

// A simulated body. Its colliders are those on its object and on descendants without a body of
// their own. Velocities are in m/s and rad/s. Deactivation keeps pose and velocity.
class Rigidbody final : public Component {
 public:
  static constexpr float kDefaultMaxAngularVelocity = 7.0f;
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  Rigidbody();
  ~Rigidbody() override;

  // Positive and finite; other values are refused with a logged error.
  float Mass() const { return mass_; }
  void SetMass(float mass);
  // Velocity lost per second as a fraction (v *= 1 − drag·Δt); 0 or more.
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  // A kinematic body follows its transform (or MovePosition) and ignores forces.
  bool IsKinematic() const { return kinematic_; }
  void SetIsKinematic(bool kinematic);
  RigidbodyConstraints Constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);
  CollisionDetectionMode GetCollisionDetectionMode() const { return detection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);
  // Clamped after each step; kUnlimited (+∞) switches the clamp off.
  float MaxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float radiansPerSecond);

  // Zero while sleeping. Writing wakes the body.
  Vector3 Velocity() const;
  void SetVelocity(const Vector3& velocity);
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(const Vector3& radiansPerSecond);
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  // Teleports: the transform and the body move at once; velocity is kept.
  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  // For kinematic bodies: reach this pose by the next step, with the velocity that takes.
  // A dynamic body is teleported.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);
  Vector3 WorldCenterOfMass() const { return Position(); }

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  // Forces on kinematic bodies are ignored; non-finite values are refused with a logged error.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
  // Pushes away from `center` (lowered by upwardsModifier), fading linearly to 0 at `radius`;
  // radius 0 means no fade. Bodies farther than the radius are untouched.
  void AddExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  const std::vector<Collider*>& Colliders() const { return solids_; }
  bool InWorld() const { return inWorld_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  friend class Joint;

  bool Dynamic() const { return !kinematic_; }
  void ApplyMassProps();
  void ApplyFactors();
  void ApplyDetection();
  void Wake();
  bool RefuseNonFinite(const Vector3& v, const char* what) const;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
  float maxAngularVelocity_ = kDefaultMaxAngularVelocity;

  // --- physics-world state ---
  PhysicsWorld* world_ = nullptr;
  bool inWorld_ = false;
  BulletPtr<btEmptyShape> empty_;
  BulletPtr<btCompoundShape> compound_;  // null while a lone primitive at the centre is the shape
  BulletPtr<btRigidBody> body_;
  std::vector<Collider*> solids_;    // compound children, in child order
  std::vector<Collider*> triggers_;  // separate objects that follow the body
  std::vector<Joint*> joints_;       // joints that name this body (either side)
  bool shapeDirty_ = true;
  bool movedByCall_ = false;  // a kinematic move to write back to the transform after the step
  bool gravityOwed_ = false;  // the last step's closing half kick was held back for the solver
  std::optional<Vector3> movePosition_;
  std::optional<Quaternion> moveRotation_;
  Vector3 preStepVelocity_;
  bool detectionWarned_ = false;  // a continuous mode on a collider of no size was logged
};

}  // namespace engine
