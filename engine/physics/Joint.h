#pragma once
#include "engine/physics/BulletPtr.h"
#include <limits>
#include <memory>

#include "engine/core/event/Event.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

class btTypedConstraint;
class btRigidBody;
class btTransform;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// The base of joints. A joint ties the Rigidbody on its own object to the connected body, or to the
// world when there is none. Jointed bodies neither collide with nor trigger each other. The pose at
// the moment the joint is built (first step after it is enabled or changed) is its rest pose.
class Joint : public Component {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  ~Joint() override;

  Rigidbody* ConnectedBody() const { return connected_.Get(); }
  // Rebuilds the joint at the next step with the current poses as rest pose.
  void SetConnectedBody(Rigidbody* body);
  // In the object's local space.
  const Vector3& Anchor() const { return anchor_; }
  void SetAnchor(const Vector3& anchor);
  // The main axis in the object's local space (the hinge axis, the twist axis).
  const Vector3& Axis() const { return axis_; }
  void SetAxis(const Vector3& axis);
  // The force that breaks the joint (+∞: never). A broken joint is destroyed after its notice.
  float BreakForce() const { return breakForce_; }
  void SetBreakForce(float force);
  bool IsBroken() const { return broken_; }
  // Raised with the break force when the joint breaks; the object also gets the named message
  // "OnJointBreak" (a float argument).
  Event<float>& Broken() { return broken_event_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Joint() = default;
  // The constraint between a and b (b is the world's fixed body when there is no connected body),
  // with the joint frames in each body's space (x along the axis).
  virtual BulletPtr<btTypedConstraint> Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                    const btTransform& frameB) = 0;
  // Setters of derived joints call this; the constraint is rebuilt before the next step.
  void Changed();
  btTypedConstraint* Constraint() const { return constraint_.get(); }
  // Live settings that do not need a rebuild.
  virtual void Refresh() {}

 private:
  friend class PhysicsWorld;

  Ref<Rigidbody> connected_;
  Vector3 anchor_;
  Vector3 axis_{1, 0, 0};
  float breakForce_ = kInfinity;
  bool broken_ = false;
  Event<float> broken_event_;

  PhysicsWorld* world_ = nullptr;
  Rigidbody* bodyA_ = nullptr;  // the bodies the built constraint links
  Rigidbody* bodyB_ = nullptr;
  BulletPtr<btTypedConstraint> constraint_;
  bool dirty_ = true;
};

class FixedJoint final : public Joint {
 protected:
  BulletPtr<btTypedConstraint> Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                            const btTransform& frameB) override;
};

struct JointLimits {
  float min = 0;  // degrees
  float max = 0;
};
struct JointMotor {
  float targetVelocity = 0;  // degrees per second
  float force = 0;
};

// Turns about the axis through the anchor.
class HingeJoint final : public Joint {
 public:
  bool UseLimits() const { return useLimits_; }
  void SetUseLimits(bool use);
  const JointLimits& Limits() const { return limits_; }
  void SetLimits(const JointLimits& limits);
  bool UseMotor() const { return useMotor_; }
  void SetUseMotor(bool use);
  const JointMotor& Motor() const { return motor_; }
  void SetMotor(const JointMotor& motor);
  // Degrees from the rest pose.
  float Angle() const;

 protected:
  BulletPtr<btTypedConstraint> Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                            const btTransform& frameB) override;
  void Refresh() override;

 private:
  bool useLimits_ = false;
  JointLimits limits_;
  bool useMotor_ = false;
  JointMotor motor_;
};

// Pulls the anchors back to their rest offset with a spring; free to turn.
class SpringJoint final : public Joint {
 public:
  float Spring() const { return spring_; }
  void SetSpring(float spring);
  float Damper() const { return damper_; }
  void SetDamper(float damper);

 protected:
  BulletPtr<btTypedConstraint> Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                            const btTransform& frameB) override;

 private:
  float spring_ = 10;
  float damper_ = 0.2f;
};

// A ball joint with a twist range about the axis and a swing cone (a ragdoll limb).
class CharacterJoint final : public Joint {
 public:
  // Degrees.
  float TwistLimit() const { return twist_; }
  void SetTwistLimit(float degrees);
  float SwingLimit1() const { return swing1_; }
  void SetSwingLimit1(float degrees);
  float SwingLimit2() const { return swing2_; }
  void SetSwingLimit2(float degrees);

 protected:
  BulletPtr<btTypedConstraint> Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                            const btTransform& frameB) override;

 private:
  float twist_ = 20;
  float swing1_ = 40;
  float swing2_ = 40;
};

enum class JointMotion { Locked, Limited, Free };

struct JointDrive {
  static constexpr float kUnlimited = 3.4e38f;
  float positionSpring = 0;
  float positionDamper = 0;
  float maximumForce = kUnlimited;
};

// Every axis chosen free, limited or locked, and an angular drive towards a target rotation.
class ConfigurableJoint final : public Joint {
 public:
  // Linear motion along the joint's x (the axis), y and z.
  JointMotion XMotion() const { return linear_[0]; }
  JointMotion YMotion() const { return linear_[1]; }
  JointMotion ZMotion() const { return linear_[2]; }
  void SetLinearMotion(JointMotion x, JointMotion y, JointMotion z);
  JointMotion AngularXMotion() const { return angular_[0]; }
  JointMotion AngularYMotion() const { return angular_[1]; }
  JointMotion AngularZMotion() const { return angular_[2]; }
  void SetAngularMotion(JointMotion x, JointMotion y, JointMotion z);
  // The reach of Limited linear axes, in metres either way.
  float LinearLimit() const { return linearLimit_; }
  void SetLinearLimit(float limit);
  // Degrees: x between low and high, y and z within ± their limit.
  void SetAngularLimits(float lowX, float highX, float y, float z);

  // The rotation the drive pulls the body to, relative to its rest pose in the joint frame.
  const Quaternion& TargetRotation() const { return targetRotation_; }
  void SetTargetRotation(const Quaternion& rotation);
  const JointDrive& RotationDrive() const { return drive_; }
  void SetRotationDrive(const JointDrive& drive);

 protected:
  BulletPtr<btTypedConstraint> Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                            const btTransform& frameB) override;
  void Refresh() override;

 private:
  JointMotion linear_[3] = {JointMotion::Locked, JointMotion::Locked, JointMotion::Locked};
  JointMotion angular_[3] = {JointMotion::Free, JointMotion::Free, JointMotion::Free};
  float linearLimit_ = 0;
  float lowX_ = -30, highX_ = 30, limitY_ = 30, limitZ_ = 30;
  Quaternion targetRotation_;
  JointDrive drive_;
};

}  // namespace engine
