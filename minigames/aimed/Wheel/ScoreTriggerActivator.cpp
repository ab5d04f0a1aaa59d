/*
 * Arms the neighbouring score box while something is inside this box and disarms it after a delay
 * on exit. Both act on the BoxCollider found in Awake.
 */
#include "minigames/aimed/Wheel/ScoreTriggerActivator.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::Wheel {

using namespace engine;

void ScoreTriggerActivator::Awake() {
  Transform* ring = GetTransform()->Parent();
  if (ring && ring->ChildCount() > 1) scoreTrigger = ring->GetChild(1)->GetGameObject()->GetComponent<BoxCollider>();
}

void ScoreTriggerActivator::Arm() {
  if (scoreTrigger && !scoreTrigger->Enabled()) scoreTrigger->SetEnabled(true);
}

void ScoreTriggerActivator::OnTriggerEnter(Collider&) { Arm(); }
void ScoreTriggerActivator::OnTriggerStay(Collider&) { Arm(); }
// A pending disarm is not cancelled by a new entry; if something is still inside, the next stay
// event arms the box again.
void ScoreTriggerActivator::OnTriggerExit(Collider&) { StartRoutine(DisarmLater()); }

Routine ScoreTriggerActivator::DisarmLater() {
  co_await BetterWaitForSeconds::Wait(kDisarmDelay);
  if (scoreTrigger) scoreTrigger->SetEnabled(false);
}

}  // namespace Basketball::Wheel
