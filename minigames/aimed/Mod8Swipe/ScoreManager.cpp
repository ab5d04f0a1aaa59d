/*
 * Turns a ball's fall through a hoop into one basket. The upper trigger briefly enables the
 * collider of the lower one; a ball entering that pays out, plays the effects and starts the
 * ring's turn. The turn then marks the hoop and updates the manager's progress lists.
 */
#include "minigames/aimed/Mod8Swipe/ScoreManager.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "minigames/aimed/Mod8Swipe/GameManager.h"
#include "minigames/aimed/Mod8Swipe/Hoop.h"

namespace Basketball::Mod8Swipe {

using namespace engine;

void ScoreManager::OnTriggerEnter(Collider& other) {
  if (!other.GetGameObject()->CompareTag(TagControl::ball) || scoredIn) return;
  Haptics::Play(HapticKind::HeavyImpact);
  // Nothing in this class clears the flag, so a ball bouncing back into the box is not paid twice.
  scoredIn = true;
  StartRoutine(ClothWindow());
  TurnHoop.Invoke();
  if (ParticleSystem* burst = scoreParticle.Get()) burst->Play();
  if (auto manager = GameManager::Instance()) manager->PayBasket(other.GetTransform()->Position());
}

Routine ScoreManager::ClothWindow() {
  if (Cloth* net = _cloth.Get()) net->SetEnabled(true);
  co_await WaitSeconds(CLOTH_SECONDS);
  // The reference is fetched again after the wait, since the net may have been destroyed
  // meanwhile.
  if (Cloth* net = _cloth.Get()) net->SetEnabled(false);
}

void ScoreManager::TurnHoopAround() { StartRoutine(Turn()); }

Routine ScoreManager::Turn() {
  co_await WaitSeconds(TURN_DELAY);
  if (GameObject* turning = ring.Get()) {
    Tweens::LocalRotate(turning->GetTransform(), {0, 0, -90}, TURN_SECONDS);
    // The position jumps at once while the rotation takes half a second.
    turning->GetTransform()->SetLocalPosition({TURNED_X, TURNED_Y, TURNED_Z});
  }
  if (GameObject* hoopObject = parent.Get()) {
    // Must come before the check below, which finds finished hoops by this flag.
    if (Hoop* hoop = hoopObject->GetComponent<Hoop>()) hoop->isTurned = true;
  }
  CheckIfHoopIsTurned();
}

// One index links a hoop with its turned flag and icons, so those lists must share the hoops'
// order. It rescans all hoops, and repeating it changes nothing for those already marked.
void ScoreManager::CheckIfHoopIsTurned() {
  auto manager = GameManager::Instance();
  if (!manager) return;
  for (size_t i = 0; i < manager->hoops.size(); ++i) {
    GameObject* hoopObject = manager->hoops[i].Get();
    Hoop* hoop = hoopObject ? hoopObject->GetComponent<Hoop>() : nullptr;
    if (!hoop || !hoop->isTurned) continue;
    if (i < manager->turnedHoops.size()) manager->turnedHoops[i] = true;
    // An icon list shorter than the hoops is a scene fault: that hoop clears no icon.
    if (i < manager->darkImageUI.size() && manager->darkImageUI[i]) manager->darkImageUI[i]->GetGameObject()->SetActive(false);
    if (manager->currentLevel == 0 && i < manager->darkImageUILevelOne.size() && manager->darkImageUILevelOne[i]) {
      manager->darkImageUILevelOne[i]->GetGameObject()->SetActive(false);
    }
  }
}

// Without a parent or a matching child the references stay empty, and opening the window then does
// nothing.
void ScoreTriggerEnabler::Awake() {
  GameObject* hoop = _parent.Get();
  if (!hoop) return;
  for (Transform* child : hoop->GetTransform()->Children()) {
    if (child->GetGameObject()->Name() == SCORE_TRIGGER_NAME) {
      _scoreTrigger = child->GetGameObject();
      _scoreTriggerCollider = child->GetGameObject()->GetComponent<Collider>();
      break;
    }
  }
}

void ScoreTriggerEnabler::OnTriggerEnter(Collider& other) {
  GameObject* object = other.GetGameObject();
  if (object->CompareTag(TagControl::ball) || object->CompareTag(TagControl::LastBall)) ScoreTriggerEnablerAndDisabler.Invoke();
}

void ScoreTriggerEnabler::ScoreTriggerEnablerDisabler() { StartRoutine(OpenWindow()); }

Routine ScoreTriggerEnabler::OpenWindow() {
  if (Collider* trigger = _scoreTriggerCollider.Get()) trigger->SetEnabled(true);
  co_await WaitSeconds(OPEN_SECONDS);
  if (Collider* trigger = _scoreTriggerCollider.Get()) trigger->SetEnabled(false);
}

}  // namespace Basketball::Mod8Swipe
