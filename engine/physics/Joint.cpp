/*
 * Turns joint settings into Bullet constraints, with one Build per joint type and setters that
 * check most input before storing it. Settings that shape the constraint go through Changed, which
 * only marks the joint for a rebuild, and the pose at that rebuild becomes the new rest pose.
 * Settings that Bullet accepts on a live constraint go through Refresh, which edits it in place
 * and so keeps the rest pose. Build leaves hinge limits, motors and rotation drives alone; they
 * reach Bullet only through Refresh.
 */
#include "engine/physics/Joint.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/core/math/Mathf.h"
#include "engine/core/world/World.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// True means refused: NaN or either infinity is logged, and the caller returns with its old
// setting kept. The sign is not checked here.
bool RefuseAngle(float degrees, const char* what) {
  if (std::isfinite(degrees)) return false;
  Logger::Current().Error(std::string(what) + " must be finite");
  return true;
}
float Rad(float degrees) { return degrees * Mathf::Deg2Rad; }
}  // namespace

Joint::~Joint() {
  // The derived part is already gone here, so removal must not reach Build, which is pure virtual
  // at this level.
  if (world_) world_->RemoveJoint(*this);
}

void Joint::OnEnable() { World::Current().Get<PhysicsWorld>().AddJoint(*this); }
void Joint::OnDisable() {
  // Removal goes through the stored world_, not World::Current(), so it does not depend on which
  // world is current. A null world_ means there is nothing to leave.
  if (world_) world_->RemoveJoint(*this);
}
void Joint::OnDestroy() {
  if (world_) world_->RemoveJoint(*this);
}

// Nothing is built here, so several setters in a row only set the same flag.
void Joint::Changed() { dirty_ = true; }

void Joint::SetConnectedBody(Rigidbody* body) {
  connected_ = body;
  Changed();
}

void Joint::SetAnchor(const Vector3& anchor) {
  if (!Finite(anchor)) {
    Logger::Current().Error("Joint anchor must be finite");
    return;
  }
  anchor_ = anchor;
  Changed();
}

void Joint::SetAxis(const Vector3& axis) {
  if (!Finite(axis) || axis.Normalized() == Vector3::Zero()) {
    Logger::Current().Error("Joint axis must be finite and not zero");
    return;
  }
  // Kept at unit length: (0, 2, 0) is stored as (0, 1, 0), so Axis() can differ from what was
  // passed in.
  axis_ = axis.Normalized();
  Changed();
}

void Joint::SetBreakForce(float force) {
  // NaN needs its own test because NaN < 0 is false. Infinity passes, as it is the value for a
  // joint that never breaks.
  if (std::isnan(force) || force < 0) {
    Logger::Current().Error("Joint break force must not be negative or NaN");
    return;
  }
  breakForce_ = force;
  Changed();
}

// --- fixed ---

BulletPtr<btTypedConstraint> FixedJoint::Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) {
  return MakeBullet<btFixedConstraint>(a, b, frameA, frameB);
}

// --- hinge ---

void HingeJoint::SetUseLimits(bool use) {
  useLimits_ = use;
  // A rebuild would move the zero of Angle() to the current pose, so the live hinge is edited
  // instead.
  Refresh();
}
void HingeJoint::SetLimits(const JointLimits& limits) {
  if (RefuseAngle(limits.min, "HingeJoint limit") || RefuseAngle(limits.max, "HingeJoint limit")) return;
  limits_ = limits;
  Refresh();
}
void HingeJoint::SetUseMotor(bool use) {
  useMotor_ = use;
  Refresh();
}
void HingeJoint::SetMotor(const JointMotor& motor) {
  // The direction of the motor comes from the sign of targetVelocity; force is only its strength,
  // so it may not be negative.
  if (RefuseAngle(motor.targetVelocity, "HingeJoint motor velocity") || !std::isfinite(motor.force) || motor.force < 0) {
    Logger::Current().Error("HingeJoint motor needs a finite velocity and a finite force of 0 or more");
    return;
  }
  motor_ = motor;
  Refresh();
}

float HingeJoint::Angle() const {
  // The cast holds because this class's Build makes nothing but a btHingeConstraint; keep the two
  // in step. Before the first build there is no constraint and the angle reads 0.
  auto* hinge = static_cast<btHingeConstraint*>(Constraint());
  return hinge ? static_cast<float>(hinge->getHingeAngle()) * Mathf::Rad2Deg : 0.0f;
}

BulletPtr<btTypedConstraint> HingeJoint::Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) {
  // Bullet turns a hinge about its frame's z; ours is the frame's x.
  const btQuaternion xToZ(btVector3(0, 1, 0), SIMD_HALF_PI);  // takes z to x
  btTransform fa = frameA, fb = frameB;
  // Multiplying on the right turns the frame about its own y, so the new z is the frame's old x.
  // Both frames need the same turn, or the hinge would start with a false offset between them.
  fa.setRotation(frameA.getRotation() * xToZ);
  fb.setRotation(frameB.getRotation() * xToZ);
  return MakeBullet<btHingeConstraint>(a, b, fa, fb);
}

void HingeJoint::Refresh() {
  auto* hinge = static_cast<btHingeConstraint*>(Constraint());
  // With no constraint yet the settings simply wait in their fields.
  if (!hinge) return;
  if (useLimits_) {
    hinge->setLimit(Rad(limits_.min), Rad(limits_.max));
  } else {
    hinge->setLimit(1, -1);  // low above high: free
  }
  // Bullet takes the motor's strength as the largest impulse per step, hence force times step
  // length: a force of 100 at 0.02 s gives 2. The floor keeps a zero step length from silencing
  // the motor. A later change of fixedDeltaTime counts only from the next Refresh.
  const float dt = std::max(1e-4f, World::Current().TimeData().fixedDeltaTime);
  hinge->enableAngularMotor(useMotor_, Rad(motor_.targetVelocity), motor_.force * dt);
  // A sleeping body would not react to the new limits or motor.
  hinge->getRigidBodyA().activate(true);
}

// --- spring ---

void SpringJoint::SetSpring(float spring) {
  if (!std::isfinite(spring) || spring < 0) {
    Logger::Current().Error("SpringJoint spring must be finite and not negative");
    return;
  }
  spring_ = spring;
  Changed();
}
void SpringJoint::SetDamper(float damper) {
  if (!std::isfinite(damper) || damper < 0) {
    Logger::Current().Error("SpringJoint damper must be finite and not negative");
    return;
  }
  damper_ = damper;
  Changed();
}

BulletPtr<btTypedConstraint> SpringJoint::Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                       const btTransform& frameB) {
  auto joint = MakeBullet<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB);
  for (int i = 0; i < 3; ++i) {
    joint->setLimit(i, 1, -1);          // linear axes free, held by the spring
    joint->setLimit(3 + i, 1, -1);      // free to turn
    joint->enableSpring(i, spring_ > 0);
    joint->setStiffness(i, spring_);
    joint->setDamping(i, damper_);
  }
  // Records the current offset between the frames as the springs' target. Left at Bullet's default
  // of zero, the springs would pull the two anchors together.
  joint->setEquilibriumPoint();  // the rest pose
  return joint;
}

// --- character ---

void CharacterJoint::SetTwistLimit(float degrees) {
  if (RefuseAngle(degrees, "CharacterJoint twist limit")) return;
  // The limit is a span to either side, so -20 and 20 mean the same.
  twist_ = std::fabs(degrees);
  Changed();
}
void CharacterJoint::SetSwingLimit1(float degrees) {
  if (RefuseAngle(degrees, "CharacterJoint swing limit")) return;
  swing1_ = std::fabs(degrees);
  Changed();
}
void CharacterJoint::SetSwingLimit2(float degrees) {
  if (RefuseAngle(degrees, "CharacterJoint swing limit")) return;
  swing2_ = std::fabs(degrees);
  Changed();
}

BulletPtr<btTypedConstraint> CharacterJoint::Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                          const btTransform& frameB) {
  auto joint = MakeBullet<btConeTwistConstraint>(a, b, frameA, frameB);
  // Bullet wants both swings first and the twist last, in radians: the defaults of 40, 40 and 20
  // degrees become about 0.70, 0.70 and 0.35. Its twist axis is the frame's x, which is the
  // joint's axis.
  joint->setLimit(Rad(swing1_), Rad(swing2_), Rad(twist_));
  return joint;
}

// --- configurable ---

void ConfigurableJoint::SetLinearMotion(JointMotion x, JointMotion y, JointMotion z) {
  linear_[0] = x, linear_[1] = y, linear_[2] = z;
  Changed();
}
void ConfigurableJoint::SetAngularMotion(JointMotion x, JointMotion y, JointMotion z) {
  angular_[0] = x, angular_[1] = y, angular_[2] = z;
  Changed();
}
void ConfigurableJoint::SetLinearLimit(float limit) {
  if (!std::isfinite(limit) || limit < 0) {
    Logger::Current().Error("ConfigurableJoint linear limit must be finite and not negative");
    return;
  }
  linearLimit_ = limit;
  Changed();
}
void ConfigurableJoint::SetAngularLimits(float lowX, float highX, float y, float z) {
  if (RefuseAngle(lowX, "ConfigurableJoint limit") || RefuseAngle(highX, "ConfigurableJoint limit") ||
      RefuseAngle(y, "ConfigurableJoint limit") || RefuseAngle(z, "ConfigurableJoint limit")) {
    return;
  }
  // Sorted because Bullet reads a low above its high as a free axis: 30 and -10 are stored as -10
  // to 30. The absolute values do the same for the y and z ranges.
  lowX_ = std::min(lowX, highX), highX_ = std::max(lowX, highX), limitY_ = std::fabs(y), limitZ_ = std::fabs(z);
  Changed();
}
void ConfigurableJoint::SetTargetRotation(const Quaternion& rotation) {
  if (!Finite(rotation)) {
    Logger::Current().Error("ConfigurableJoint target rotation must be finite");
    return;
  }
  targetRotation_ = rotation;
  // Applied in place, so the target can be moved often without shifting the rest pose it is
  // measured from.
  Refresh();
}
void ConfigurableJoint::SetRotationDrive(const JointDrive& drive) {
  if (!std::isfinite(drive.positionSpring) || drive.positionSpring < 0 || !std::isfinite(drive.positionDamper) ||
      drive.positionDamper < 0 || std::isnan(drive.maximumForce) || drive.maximumForce < 0) {
    Logger::Current().Error("ConfigurableJoint drive values must be finite and not negative");
    return;
  }
  drive_ = drive;
  Refresh();
}

BulletPtr<btTypedConstraint> ConfigurableJoint::Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                             const btTransform& frameB) {
  auto joint = MakeBullet<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB);
  for (int i = 0; i < 3; ++i) {
    switch (linear_[i]) {
      case JointMotion::Locked: joint->setLimit(i, 0, 0); break;
      // A limit of 0, the initial value, gives the range 0 to 0 and so holds the axis just as
      // Locked does.
      case JointMotion::Limited: joint->setLimit(i, -linearLimit_, linearLimit_); break;
      case JointMotion::Free: joint->setLimit(i, 1, -1); break;
    }
  }
  // Only x can be lopsided; y and z mirror one limit. With x from -10 to 30 and y at 45 degrees,
  // the ranges are about -0.17 to 0.52 and -0.79 to 0.79 radians.
  const float low[3] = {Rad(lowX_), -Rad(limitY_), -Rad(limitZ_)};
  const float high[3] = {Rad(highX_), Rad(limitY_), Rad(limitZ_)};
  for (int i = 0; i < 3; ++i) {
    switch (angular_[i]) {
      // Bullet numbers the linear axes 0 to 2 and the angular ones 3 to 5.
      case JointMotion::Locked: joint->setLimit(3 + i, 0, 0); break;
      case JointMotion::Limited: joint->setLimit(3 + i, low[i], high[i]); break;
      case JointMotion::Free: joint->setLimit(3 + i, 1, -1); break;
    }
  }
  return joint;
}

void ConfigurableJoint::Refresh() {
  auto* joint = static_cast<btGeneric6DofSpring2Constraint*>(Constraint());
  if (!joint) return;
  // A damper alone is enough to switch the drive on; it then slows turning without pulling towards
  // the target.
  const bool drive = drive_.positionSpring > 0 || drive_.positionDamper > 0;
  // Euler angles of the target in the joint frame, x then y then z as the constraint reads them.
  btMatrix3x3 basis(ToBt(targetRotation_));
  btScalar ex, ey, ez;
  basis.getEulerZYX(ez, ey, ex);
  const btScalar target[3] = {ex, ey, ez};
  for (int i = 0; i < 3; ++i) {
    const int axis = 3 + i;
    // Set for each axis on every call, so a drive reset to zero also switches off springs enabled
    // earlier.
    joint->enableSpring(axis, drive && angular_[i] != JointMotion::Locked);
    joint->setStiffness(axis, drive_.positionSpring, drive_.maximumForce >= JointDrive::kUnlimited);
    joint->setDamping(axis, drive_.positionDamper, drive_.maximumForce >= JointDrive::kUnlimited);
    joint->setEquilibriumPoint(axis, target[i]);
  }
  joint->getRigidBodyA().activate(true);
}

}  // namespace engine
