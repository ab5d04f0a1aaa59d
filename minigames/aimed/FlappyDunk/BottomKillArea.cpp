/*
 * Ends the level as failed when an object tagged "Ball" hits the floor; LevelManager::FailGame
 * ignores repeat touches once the game is over.
 */
#include "minigames/aimed/FlappyDunk/BottomKillArea.h"

#include "engine/core/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "minigames/aimed/FlappyDunk/LevelManager.h"

namespace Basketball::FlappyDunk {

void BottomKillArea::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.collider || !collision.collider->GetGameObject()->CompareTag("Ball")) return;
  if (auto levels = LevelManager::Instance()) levels->FailGame();
}

}  // namespace Basketball::FlappyDunk
