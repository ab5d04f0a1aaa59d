/*
 * Turns pointer events from the InputManager relay into hoop movement. Binding is tried on enable
 * and again in Start, and OnDisable clears the callbacks because they point at this object. A drag
 * eases the hoop towards the pointer, while a press matters only as long as the tutorial animator
 * is enabled.
 */
#include "minigames/action/DropBall/HoopController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "minigames/action/DropBall/GameManager.h"
#include "minigames/action/DropBall/Hook.h"
#include "minigames/action/DropBall/InputManager.h"

namespace Basketball::DropBall {

using namespace engine;
using ::Basketball::Base::PointerCallback;

bool HoopController::Bind() {
  InputManager* relay = InputManager::Instance().Get();
  if (!relay) return false;
  relay->OnDragEvent = PointerCallback::Bind(this, &HoopController::OnDrag);
  relay->OnPointerDownEvent = PointerCallback::Bind(this, &HoopController::OnPointerDown);
  bound_ = true;
  return true;
}

void HoopController::OnEnable() { Bind(); }

void HoopController::Start() {
  cam = Camera::Main();
  // The relay may be made after the hoop: bind now, or say that drags will not reach the hoop.
  if (!bound_ && !Bind()) Log::Error("DropBall: no input relay; the hoop cannot be dragged");
}

void HoopController::OnDisable() {
  // A controller that never bound must not clear callbacks it did not set.
  if (!bound_) return;
  bound_ = false;
  if (InputManager* relay = InputManager::Instance().Get()) {
    relay->OnDragEvent = nullptr;
    relay->OnPointerDownEvent = nullptr;
  }
}

void HoopController::OnDrag(PointerEventData& data) {
  Camera* camera = cam.Get();
  if (!camera) camera = Camera::Main();
  if (!camera) return;
  Transform* t = GetTransform();
  const Ray ray = camera->ScreenPointToRay(data.position);
  // The ray is sampled as far out as the hoop is from the camera, which gives a world x near the
  // hoop's depth.
  const float distance = Vector3::Distance(t->Position(), camera->GetTransform()->Position());
  const float x = ray.GetPoint(distance).x;
  // A NaN stored in the position would stay there, since each later Lerp starts from it.
  if (!std::isfinite(x)) return;
  const float clamped = Mathf::Clamp(x, -REACH, REACH);
  const Vector3 local = t->LocalPosition();
  // The target is the negated x: a pointer at 1.5 aims for local -1.5. With speed 10 and a 0.02 s
  // frame, one drag event covers a fifth of the gap, so from 0 the hoop moves to -0.3.
  t->SetLocalPosition(Vector3::Lerp(local, {-clamped, local.y, local.z}, Time::DeltaTime() * speed));
}

void HoopController::OnPointerDown(PointerEventData&) {
  GameManager* manager = GameManager::Instance().Get();
  if (!manager) return;
  Animator* tutorial = manager->TutorialAnimation.Get();
  // HideTutorial disables the animator, so later presses end here and do not spawn another ball.
  if (!tutorial || !tutorial->Enabled()) return;
  if (Hook* hook = Hook::Instance().Get()) hook->SpawnBall();
  manager->HideTutorial();
}

}  // namespace Basketball::DropBall
