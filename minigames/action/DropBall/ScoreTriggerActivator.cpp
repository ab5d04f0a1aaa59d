/*
 * Arms the score trigger on stay and disarms it on exit, whatever the collider; another one still
 * inside re-arms it at its next stay.
 */
#include "minigames/action/DropBall/ScoreTriggerActivator.h"

#include "engine/physics/BoxCollider.h"

namespace Basketball::DropBall {

using namespace engine;

void ScoreTriggerActivator::OnTriggerStay(Collider&) {
  BoxCollider* trigger = scoreTrigger.Get();
  if (trigger && !trigger->Enabled()) trigger->SetEnabled(true);
}

void ScoreTriggerActivator::OnTriggerExit(Collider&) {
  if (BoxCollider* trigger = scoreTrigger.Get()) trigger->SetEnabled(false);
}

}  // namespace Basketball::DropBall
