/*
 * Swings the aim arrow until the first accepted press, then turns its angle into one impulse on
 * the ball. Start sets up the endless back-and-forth tween. Update waits for a press off the UI
 * while the level runs, then stops the arrow, starts the chase camera and pushes the body. Neither
 * flag is reset here, so an instance rolls once and sends the camera back once.
 */
#include "minigames/action/Bowling/Ball.h"

#include "engine/core/log/Logger.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "minigames/action/Bowling/CameraFollow.h"
#include "shell/kit/Extensions.h"
#include "shell/kit/LevelManager.h"

namespace Basketball::BowlingCPI {

using namespace engine;

void Ball::Awake() { _rigidBody = GetComponent<Rigidbody>(); }

void Ball::Start() {
  if (!_rectTransform) {
    Log::Error("Bowling Ball: no aim arrow; the ball cannot roll");
    return;
  }
  _tween = Tweens::Rotate(_rectTransform.Get(), swingTo, swingTime, RotateMode::Shortest)
               .SetEase(Ease::InOutSine)
               .SetLoops(-1, LoopType::Yoyo);
}

// With _force 100, θ = 20 gives about (94, 0, 34). A wrapped reading of 340 gives the same impulse
// as −20.
Vector3 Ball::RollImpulse(float theta) const {
  return Quaternion::AngleAxis(theta, Vector3::Down()) * Vector3::Right() * _force;
}

void Ball::Update() {
  auto manager = Base::LevelManager::Instance();
  if (!manager || !manager->IsContinue() || _isButtonDown || !_rectTransform || !_rigidBody) return;
  if (!Input::GetMouseButtonDown(0) || Base::Extensions::IsPointerOverGameObjectMultiPlatform(EventSystem::Current())) return;
  const float theta = _rectTransform->EulerAngles().z;
  _tween.Kill();
  _isButtonDown = true;
  if (auto follow = CameraFollow::Instance()) follow->CanFollow = true;
  _rectTransform->GetGameObject()->SetActive(false);
  _rigidBody->AddForce(RollImpulse(theta), ForceMode::Impulse);
}

void Ball::OnTriggerEnter(Collider&) {
  if (_tiggered) return;
  _tiggered = true;
  if (auto follow = CameraFollow::Instance()) follow->GoCameraLastPosition();
}

}  // namespace Basketball::BowlingCPI
