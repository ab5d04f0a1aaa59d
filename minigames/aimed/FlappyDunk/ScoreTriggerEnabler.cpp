/*
 * Arms the hoop's basket box when a collider enters from above.
 */
#include "minigames/aimed/FlappyDunk/ScoreTriggerEnabler.h"

#include "engine/core/object/Transform.h"
#include "engine/physics/Collider.h"

namespace Basketball::FlappyDunk {

using namespace engine;

void ScoreTriggerEnabler::EnableScoreTriggerThenDisable(Collider& other) {
  Collider* trigger = scoreTrigger.Get();
  if (!trigger) return;
  // Enabler at 3.0, ball at 3.1: −0.1 arms; ball at 2.9: 0.1 does not.
  if (GetTransform()->Position().y - other.GetTransform()->Position().y <= 0) trigger->SetEnabled(true);
}

}  // namespace Basketball::FlappyDunk
