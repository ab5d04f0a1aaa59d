/*
 * Switches one hoop's net cloth and trigger boxes on and off and gives it the scored look. Awake
 * finds the parts by child index, and the other methods work on those references, skipping any
 * that are missing. The cloth goes off through a delayed routine whose handle, clothOff_, lets a
 * later call cancel it.
 */
#include "minigames/aimed/Wheel/Hoop.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/aimed/Wheel/FerrisWheel.h"
#include "minigames/aimed/Wheel/GameManager.h"
#include "minigames/aimed/Wheel/ScoreTrigger.h"
#include "minigames/aimed/Wheel/ScoreTriggerActivator.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::Wheel {

using namespace engine;

void Hoop::Awake() {
  Transform* self = GetTransform();
  if (self->ChildCount() < 1) {
    Log::Error("Wheel Hoop '" + Name() + "' has no ring");
    return;
  }
  Transform* ring = self->GetChild(0);
  // The ring is stored before its children are checked, so a hoop with an incomplete ring can
  // still change the ring's material.
  hoop = ring->GetGameObject();
  if (ring->ChildCount() < 3) {
    Log::Error("Wheel Hoop '" + Name() + "': the ring needs net, score trigger and activator");
    return;
  }
  Net = ring->GetChild(0)->GetGameObject();
  scoreTrigger = ring->GetChild(1)->GetGameObject()->GetComponent<ScoreTrigger>();
  ScoreTrigger_Activator = ring->GetChild(2)->GetGameObject()->GetComponent<ScoreTriggerActivator>();
}

void Hoop::EnableComponents() {
  // A cloth switch-off still pending (the wheel switches every hoop off first) must not undo this.
  if (clothOff_.IsValid()) StopRoutine(clothOff_);
  clothOff_ = {};
  if (Net) {
    if (auto* cloth = Net->GetComponent<Cloth>()) {
      cloth->SetEnabled(true);
      // The list holds the balls the pool has made so far, so the pool must be filled before a
      // hoop is switched on.
      if (auto manager = GameManager::Instance()) cloth->SetSphereColliders(manager->BallColliderPairs);
    }
  }
  if (ScoreTrigger_Activator) {
    if (auto* box = ScoreTrigger_Activator->GetComponent<BoxCollider>()) box->SetEnabled(true);
  }
}

void Hoop::DisableComponents(float delay) {
  if (ScoreTrigger_Activator) {
    if (auto* box = ScoreTrigger_Activator->GetComponent<BoxCollider>()) box->SetEnabled(false);
  }
  if (scoreTrigger) {
    if (auto* box = scoreTrigger->GetComponent<BoxCollider>()) box->SetEnabled(false);
  }
  // The net's list gets its room now (the wheel switches every hoop off at start), so switching
  // it on in play copies into it without allocating.
  if (Net) {
    auto manager = GameManager::Instance();
    if (auto* cloth = Net->GetComponent<Cloth>(); cloth && manager) cloth->ReserveSphereColliders(manager->BallColliderPairs.size());
  }
  // A newer call replaces the pending switch-off, so the latest delay counts. FerrisWheel passes 0
  // at the start and 1 when play moves on, which keeps the old net moving for a second after the
  // advance.
  if (clothOff_.IsValid()) StopRoutine(clothOff_);
  clothOff_ = StartRoutine(DisableCloth(delay));
}

Routine Hoop::DisableCloth(float delay) {
  co_await BetterWaitForSeconds::Wait(delay);
  // The handle is dropped once the wait is over, so later calls do not try to stop a routine that
  // is past its delay.
  clothOff_ = {};
  if (!Net) co_return;
  if (auto* cloth = Net->GetComponent<Cloth>()) {
    cloth->SetEnabled(false);
    cloth->ClearSphereColliders();
  }
}

void Hoop::ChangeMaterial() {
  auto wheel = FerrisWheel::Instance();
  if (!wheel || !wheel->DeactivatedMaterial) return;
  if (hoop) {
    // The shared material is replaced on this renderer only; other hoops built with the same ring
    // material keep their colour.
    if (auto* renderer = hoop->GetComponent<MeshRenderer>()) renderer->SetSharedMaterial(wheel->DeactivatedMaterial);
  }
  if (Net) {
    if (auto* renderer = Net->GetComponent<MeshRenderer>()) renderer->SetSharedMaterial(wheel->DeactivatedMaterial);
  }
}

void Hoop::OnScore() { ChangeMaterial(); }

}  // namespace Basketball::Wheel
