/*
 * Turns a collider entering the basket's trigger into an onScore event, which the controller
 * answers with the payment and a possible change of hoop.
 */
#include "minigames/aimed/Mod17/Target.h"

#include "engine/core/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "minigames/aimed/Mod17/EventManager.h"
#include "minigames/aimed/Mod17/GameManager.h"
#include "minigames/aimed/Mod17/Types.h"

namespace Basketball::Mod17 {

void Target::OnTriggerEnter(engine::Collider& other) {
  auto manager = GameManager::Instance();
  if (!manager || !manager->CanPlay) return;
  const int layer = other.GetGameObject()->Layer();
  // Both layers count, because a thrown ball arrives on SelectedBall.
  if (layer != BallLayer() && layer != SelectedBallLayer()) return;
  if (auto events = EventManager::Instance()) events->onScore.Invoke();
}

}  // namespace Basketball::Mod17
