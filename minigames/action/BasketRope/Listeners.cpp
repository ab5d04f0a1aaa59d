/*
 * Turns physics contacts into pushes and level results. The hoop and the ball's listener both ask
 * the level manager IsContinue first, so a win or a loss is reported only while the level runs.
 */
#include "minigames/action/BasketRope/Listeners.h"

#include "engine/core/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "shell/kit/LevelManager.h"

namespace Basketball::BasketballRope {

using namespace engine;

void ForceWallCollision::OnCollisionEnter(const Collision& collision) {
  // A collider without a rigidbody has nothing to push, and GetContact(0) needs at least one
  // contact.
  if (!collision.rigidbody || collision.contactCount == 0) return;
  // The contact normal points from the other body towards the wall, so its opposite leads away.
  collision.rigidbody->AddForce(-Force * collision.GetContact(0).normal, ForceMode::Impulse);
}

void HoopScoreListener::Awake() {
  _box = GetComponent<BoxCollider>();
  if (_box) _box->SetIsTrigger(true);
}

void HoopScoreListener::OnTriggerEnter(Collider& other) {
  if (!other.GetGameObject()->CompareTag(ListenTag)) return;
  auto manager = Base::LevelManager::Instance();
  if (manager && manager->IsContinue()) manager->LevelCompleted();
}

void CollisionListener::OnCollisionEnter(const Collision& collision) {
  if (!_isFirstTime || !collision.gameObject || !collision.gameObject->CompareTag(DetectTag)) return;
  // The first matching contact is used up even when the level has already ended, and the ball is
  // hidden then too.
  _isFirstTime = false;
  GetGameObject()->SetActive(false);
  auto manager = Base::LevelManager::Instance();
  if (manager && manager->IsContinue()) manager->LevelFailed();
}

}  // namespace Basketball::BasketballRope
