/*
 * Looks the touching collider up in the manager and respawns the bead it finds; without a manager,
 * collider or bead nothing is respawned.
 */
#include "minigames/puzzle/BeadSorting/Ground.h"

#include "engine/physics/Collision.h"
#include "minigames/puzzle/BeadSorting/GameManager.h"

namespace Brisko::BeadSortingGame {

void Ground::OnCollisionEnter(const engine::Collision& collision) {
  auto manager = GameManager::Instance();
  if (!manager || !collision.collider) return;
  if (Bead* bead = manager->FindBead(*collision.collider)) manager->RespawnBead(bead);
}

}  // namespace Brisko::BeadSortingGame
