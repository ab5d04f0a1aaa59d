/*
 * Moves the handle down by force during a stroke and tweens it up afterwards, advancing the bar in
 * both phases. When the return tween completes or is killed, HandleBack reopens play through
 * GameManager and clears the controller's end-of-stroke flag, so a button still held begins the
 * next stroke.
 */
#include "minigames/action/BallPump/Pump.h"

#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/BallPump/Bar.h"
#include "minigames/action/BallPump/GameManager.h"
#include "minigames/action/BallPump/PumpController.h"

namespace Basketball::BallPump {

using namespace engine;

namespace {
void MoveIndicator() {
  if (GameManager* manager = GameManager::Instance().Get(); manager && manager->bar) manager->bar->MoveIndicator();
}
// The handle is back (or its return was cut short): play goes on.
void HandleBack() {
  GameManager* manager = GameManager::Instance().Get();
  if (!manager) return;
  manager->CanPlay = true;
  if (PumpController* controller = manager->pumpController.Get()) controller->IsEndOfThePump = false;
}
}  // namespace

void Pump::Start() {
  Transform* t = GetTransform();
  // The handle is the first child of the pump's first child.
  Transform* body = t->ChildCount() > 0 ? t->GetChild(0) : nullptr;
  pumpHandle = body && body->ChildCount() > 0 ? body->GetChild(0) : nullptr;
  if (!pumpHandle) Log::Error("BallPump: the pump has no handle");
}

void Pump::MovePump(float force, float maxForce) {
  if (Transform* handle = pumpHandle.Get(); handle && maxForce > 0) {
    Vector3 p = handle->LocalPosition();
    // With heights 0.5 and 0.25, force 1 of 20 lowers the handle by 0.0125; the clamp absorbs the
    // excess of a full stroke.
    p.y = Mathf::Clamp(p.y - (maxHeight - minHeight) * force / maxForce, minHeight, maxHeight);
    handle->SetLocalPosition(p);
  }
  MoveIndicator();
}

void Pump::MovePumpBack(float pumpingTime) {
  Transform* handle = pumpHandle.Get();
  if (!handle) return;
  // One tween at a time may drive the handle.
  Tweens::Kill(handle);
  // The engine also fires OnKill after a completion; both only let play go on.
  Tweens::MoveY(handle, maxHeight, pumpingTime).SetEase(Ease::OutSine).OnUpdate(MoveIndicator).OnComplete(HandleBack).OnKill(HandleBack);
}

}  // namespace Basketball::BallPump
