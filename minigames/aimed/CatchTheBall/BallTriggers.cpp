/*
 * Passes physics contacts of objects with the ball tag on to the ShootManager, as a catch from the
 * hoop or as a landing from the floor and the zone; without a manager instance the contact is
 * dropped.
 */
#include "minigames/aimed/CatchTheBall/BallTriggers.h"

#include "engine/core/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "minigames/aimed/CatchTheBall/ShootManager.h"
#include "minigames/aimed/CatchTheBall/Types.h"

namespace Basketball::CatchTheBall {

using namespace engine;

void ScoreTrigger::OnTriggerEnter(Collider& other) {
  GameObject* ball = other.GetGameObject();
  if (!ball->CompareTag(TagControl::ballTag)) return;
  if (auto shots = ShootManager::Instance()) shots->OnCatch(*ball);
}

void GetNextBall::OnCollisionEnter(const Collision& collision) {
  if (!collision.collider || !collision.collider->GetGameObject()->CompareTag(TagControl::ballTag)) return;
  // The flag tells a solid hit (true) from entering a trigger volume (false).
  if (auto shots = ShootManager::Instance()) shots->OnLanded(*collision.collider->GetGameObject(), true);
}

void GetNextBall::OnTriggerEnter(Collider& other) {
  GameObject* ball = other.GetGameObject();
  if (!ball->CompareTag(TagControl::ballTag)) return;
  if (auto shots = ShootManager::Instance()) shots->OnLanded(*ball, false);
}

}  // namespace Basketball::CatchTheBall
