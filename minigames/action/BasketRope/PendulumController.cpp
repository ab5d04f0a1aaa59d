/*
 * Carries the ball from its swing through the cut. While the hinge holds, FixedUpdate tops up the
 * angular velocity and Update redraws the rope's lower end. BreakIt sets _isBreaked, which stops
 * both and hands the rope's end to a tween. Until InitPendulum gives a speed, the kept speed is 0
 * and Kick changes nothing.
 */
#include "minigames/action/BasketRope/PendulumController.h"

#include "engine/core/log/Logger.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"

namespace Basketball::BasketballRope {

using namespace engine;

void PendulumController::Awake() {
  _rigidbody = GetComponent<Rigidbody>();
  _joint = Ref<HingeJoint>(GetComponent<HingeJoint>());
}

void PendulumController::Start() {
  if (!_lineRenderer) {
    Log::Error("BasketRope PendulumController: no rope line");
    return;
  }
  _lineRenderer->SetPositionCount(2);
  // Point 0 is set only here, so the rope's upper end stays where the anchor stood at the start.
  if (_joint && _joint->ConnectedBody()) _lineRenderer->SetPosition(0, _joint->ConnectedBody()->GetTransform()->Position());
  _lineRenderer->SetPosition(1, GetTransform()->Position());
}

void PendulumController::InitPendulum(float anchor, float velocity, Vector2 range) {
  if (_joint) _joint->SetAnchor({0, anchor, 0});
  _angulerVelocity = velocity;
  _forceRange = range;
  if (_rigidbody) _rigidbody->SetAngularVelocity({0, 0, velocity});
}

float PendulumController::Kick(float q, float omega, Vector2 range, float velocity) {
  // Kicks act only on the way out from the bottom. For a turn about z alone, q is the sine of half
  // the angle, so a limit of 0.3 lies near 35 degrees.
  if (q > 0 && omega > 0 && q < range.x && omega < velocity) return velocity;
  if (q < 0 && omega < 0 && q > range.y && omega > -velocity) return -velocity;
  return omega;
}

void PendulumController::FixedUpdate() {
  if (_isBreaked || !_rigidbody) return;
  const float q = _rigidbody->Rotation().z;
  const Vector3 w = _rigidbody->AngularVelocity();
  const float kicked = Kick(q, w.z, _forceRange, _angulerVelocity);
  if (kicked != w.z) _rigidbody->SetAngularVelocity({0, 0, kicked});
}

void PendulumController::Update() {
  if (_isBreaked) return;
  if (_lineRenderer) _lineRenderer->SetPosition(1, GetTransform()->Position());
  _z += _rotateDelta * Time::DeltaTime();
  // The inverse cancels the ball's swing, leaving the inner ball turned by _z alone.
  if (_insideBall) _insideBall->SetLocalRotation(Quaternion::Inverse(GetTransform()->Rotation()) * Quaternion::Euler(0, 0, _z));
}

Rigidbody* PendulumController::BreakIt() {
  _isBreaked = true;
  if (_joint) {
    // Taken before the break, because the joint can't be asked for its body once it is gone.
    _anchorBody = Ref<Rigidbody>(_joint->ConnectedBody());
    _joint->SetBreakForce(0);
  }
  _lastPosition = GetTransform()->Position();
  if (!_lineRenderer) return _rigidbody;
  const Vector3 end = _lineRenderer->GetPosition(0);
  // The tween reads and writes _lastPosition, so the rope's end starts at the cut point and no
  // longer follows the ball.
  _snap = Tween::To<Vector3>([this] { return _lastPosition; },
                             [this](const Vector3& p) {
                               _lastPosition = p;
                               if (_lineRenderer) _lineRenderer->SetPosition(1, p);
                             },
                             end, SNAP_TIME)
              .OnComplete([this] {
                if (_lineRenderer) _lineRenderer->SetEnabled(false);
                if (_anchorBody) _anchorBody->GetGameObject()->SetActive(false);
              });
  return _rigidbody;
}

void PendulumController::OnCollisionEnter(const Collision&) { Haptics::Play(HapticKind::MediumImpact); }
void PendulumController::OnTriggerEnter(Collider&) { Haptics::Play(HapticKind::MediumImpact); }

}  // namespace Basketball::BasketballRope
