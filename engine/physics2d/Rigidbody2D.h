#pragma once
#include "engine/core/math/Vector2.h"
#include "engine/core/object/Component.h"
#include "engine/physics2d/Physics2DTypes.h"

class b2Body;

namespace engine {

class Physics2DWorld;

// A 2D body in the x-y plane; its angle is the transform's rotation about z (degrees).
// Deactivation keeps pose and velocity.
class Rigidbody2D final : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D BodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);
  bool IsKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  // Positive and finite.
  float Mass() const { return mass_; }
  void SetMass(float mass);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float Drag() const { return drag_; }
  void SetDrag(float drag);

  Vector2 Velocity() const;
  void SetVelocity(const Vector2& velocity);
  // Degrees per second.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  Vector2 Position() const;
  void SetPosition(const Vector2& position);
  bool IsSleeping() const;

  void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Physics2DWorld;
  void Apply();
  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  float gravityScale_ = 1;
  float drag_ = 0;
  // Kept while the body is out of the world, so nothing is lost across deactivation.
  Vector2 velocity_;
  float angularVelocity_ = 0;
  Vector2 force_;
  float torque_ = 0;

  Physics2DWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  Vector2 preStepVelocity_;
};

}  // namespace engine
