#pragma once
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class HingeJoint;
class LineRenderer;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Basketball::BasketballRope {

// The hanging ball: keeps its swing going in the kick zones, draws the rope, spins the inner
// ball, and on the cut breaks the hinge and snaps the rope back to the anchor.
class PendulumController : public engine::Component {
 public:
  engine::Vector3 _lastPosition;  // the rope's end while it snaps back
  float _z = 0;                   // degrees: the inner ball's spin
  bool _isBreaked = false;
  engine::Ref<engine::LineRenderer> _lineRenderer;
  engine::Ref<engine::Transform> _insideBall;
  float _rotateDelta = 180;  // degrees per second
  float _angulerVelocity = 0;
  engine::Vector2 _forceRange;

  static constexpr float SNAP_TIME = 0.3f;

  // The hinge's anchor becomes (0, anchor, 0) in the ball's frame; the swing is kept at `velocity`
  // within `range` (limits on the z component of the ball's rotation quaternion).
  void InitPendulum(float anchor, float velocity, engine::Vector2 range);
  engine::Rigidbody* BreakIt();
  // The kick rule on one reading: the angular velocity to set, or ω itself when none applies.
  static float Kick(float q, float omega, engine::Vector2 range, float velocity);

  engine::Rigidbody* Body() const { return _rigidbody; }
  engine::HingeJoint* Hinge() const { return _joint.Get(); }
  const engine::Tween& SnapTween() const { return _snap; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Rigidbody* _rigidbody = nullptr;
  engine::Ref<engine::HingeJoint> _joint;
  engine::Ref<engine::Rigidbody> _anchorBody;
  engine::Tween _snap;
};

}  // namespace Basketball::BasketballRope
