/*
 * Reports a basket by sending the ball's own score through EventManager when a ball enters the
 * trigger. Other layers are dropped before the component lookup, and an object on a ball layer
 * without a Ball component is ignored.
 */
#include "minigames/aimed/ThreePointContest/ScoreCounter.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/LayerNames.h"
#include "engine/physics/Collider.h"
#include "minigames/aimed/ThreePointContest/Ball.h"
#include "minigames/aimed/ThreePointContest/EventManager.h"

namespace Basketball::ThreePointContest {

using namespace engine;

void ScoreCounter::OnTriggerEnter(Collider& other) {
  GameObject* object = other.GetGameObject();
  const int layer = object->Layer();
  if (layer != LayerMask::NameToLayer(BALL_LAYER) && layer != LayerMask::NameToLayer(SELECTED_BALL_LAYER)) return;
  Ball* ball = object->GetComponent<Ball>();
  if (!ball) return;
  if (auto events = EventManager::Instance()) events->onScore.Invoke(ball->score);
}

}  // namespace Basketball::ThreePointContest
