/*
 * Moves the camera in two phases that share the CanFollow flag. Once Ball sets it, each physics
 * step eases position, aim and field of view towards the ball. GoCameraLastPosition clears it and
 * tweens to the closing view.
 */
#include "minigames/action/Bowling/CameraFollow.h"

#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/Bowling/Ball.h"

namespace Basketball::BowlingCPI {

using namespace engine;

namespace {
constexpr float kSmoothTime = 0.7f;
constexpr float kFieldViewRate = 0.7f;
constexpr float kClosingTime = 0.5f;
}  // namespace

void CameraFollow::Start() {
  _mainCamera = GetComponent<Camera>();
  if (!_ball) Log::Error("Bowling CameraFollow: no ball; the camera stays put");
}

void CameraFollow::FixedUpdate() {
  if (!CanFollow || !_ball) return;
  const float dt = Time::FixedDeltaTime();
  Transform* t = GetTransform();
  const Vector3 ball = _ball->GetTransform()->Position();
  _cameraTargetPosition = _cameraOffset + ball;
  // _cameraVelocity carries the damping state between steps, so it must persist. The target is a
  // world position written as a local one, which agrees while the camera has no parent.
  t->SetLocalPosition(Vector3::SmoothDamp(t->LocalPosition(), _cameraTargetPosition, _cameraVelocity, kSmoothTime, dt));
  const Vector3 look = ball - t->Position();
  // A near-zero vector has no direction to look along.
  if (look.SqrMagnitude() > 1e-8f) {
    t->SetRotation(Quaternion::Lerp(t->Rotation(), Quaternion::LookRotation(look), _rotationSpeed * dt));
  }
  if (_mainCamera) {
    _mainCamera->SetFieldOfView(Mathf::Lerp(_mainCamera->FieldOfView(), _cameraFieldView, kFieldViewRate * dt));
  }
}

void CameraFollow::GoCameraLastPosition() {
  // Following stops first, or FixedUpdate would fight the tweens over the transform.
  CanFollow = false;
  Tweens::LocalMove(GetTransform(), _lastCameraPos, kClosingTime);
  Tweens::Rotate(GetTransform(), _lastCameraRot, kClosingTime);
}

}  // namespace Basketball::BowlingCPI
