/*
 * Turns physics contacts into game events: a pin's trigger entry goes to its handler, and both
 * kinds of wall contact share one win check.
 */
#include "minigames/action/Bowling/BallDetect.h"

#include "engine/physics/Collider.h"
#include "shell/kit/LevelManager.h"

namespace Basketball::BowlingCPI {

void BallDetect::OnTriggerEnter(engine::Collider& other) {
  if (CollisionEnterEventHandler) CollisionEnterEventHandler(this, other.GetGameObject());
}

void WallDetect::OnCollisionEnter(const engine::Collision&) { Hit(); }
void WallDetect::OnTriggerEnter(engine::Collider&) { Hit(); }

void WallDetect::Hit() {
  auto manager = Base::LevelManager::Instance();
  // Contacts outside a running level are ignored.
  if (manager && manager->IsContinue()) manager->LevelCompleted();
}

}  // namespace Basketball::BowlingCPI
