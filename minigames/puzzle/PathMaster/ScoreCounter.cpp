/*
 * Pays fans through EventManager when a collider on the garbage layer enters the trigger during
 * play, and a ball pays nothing while its counted flag is set.
 */
#include "minigames/puzzle/PathMaster/ScoreCounter.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/LayerNames.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/puzzle/PathMaster/Ball.h"
#include "minigames/puzzle/PathMaster/EventManager.h"
#include "minigames/puzzle/PathMaster/GameManager.h"
#include "minigames/puzzle/PathMaster/PathMasterNames.h"

namespace Basketball::PathMaster {

using namespace engine;

void ScoreCounter::OnTriggerEnter(Collider& other) {
  auto manager = GameManager::Instance();
  if (!manager || !manager->CanPlay) return;
  GameObject* object = other.GetGameObject();
  // The layer is read from the collider's own object, while the Ball below is looked up on the
  // rigidbody's object, which may be another one.
  if (object->Layer() != LayerMask::NameToLayer(GARBAGE_LAYER)) return;
  // Once per release: a ball that bounces back in, or a second collider of it, pays nothing more.
  GameObject* owner = other.AttachedRigidbody() ? other.AttachedRigidbody()->GetGameObject() : object;
  // An object without a Ball component has no flag and scores on each entry.
  if (Ball* ball = owner->GetComponent<Ball>()) {
    if (ball->counted) return;
    ball->counted = true;
  }
  if (auto events = EventManager::Instance()) events->onScore(FANS_PER_SCORE, GetTransform());
}

}  // namespace Basketball::PathMaster
