/*
 * Turns a ball entering a hoop's trigger into a basket. OnTriggerEnter stores the ball's position
 * and invokes the score event, whose listeners, wired by the scene, call AddScore and
 * ShowPointEvent. Two routines then time the net's movement and the pop-up independently.
 */
#include "minigames/aimed/Mod8/ScoreManager.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RichText.h"
#include "minigames/aimed/Mod8/GameManager.h"
#include "template/widgets/TMP_IntegerText.h"

namespace Basketball::Mod8 {

using namespace engine;

int32_t ScoreManager::Points() const {
  const HoopType* type = parent.Get();
  return type ? ScoreControl::For(type->hoopType) : 0;
}

void ScoreManager::Start() {
  // The label is written once, so a later change of hoopType would not show on it.
  if (RichText* label = hoopPointText.Get()) TMP_IntegerText::SetText(label, Points());
}

void ScoreManager::OnTriggerEnter(Collider& other) {
  if (!other.GetGameObject()->CompareTag(TagControl::ball)) return;
  // Must precede the event: AddScore passes this position on as the place the coins fly from.
  ballPos = other.GetTransform()->Position();
  score.Invoke();
  if (ParticleSystem* burst = scoreParticle.Get()) burst->Play();
  Haptics::Play(HapticKind::MediumImpact);
  StartRoutine(ClothWindow());
}

Routine ScoreManager::ClothWindow() {
  if (Cloth* net = _cloth.Get()) net->SetEnabled(true);
  co_await WaitSeconds(CLOTH_SECONDS);
  // The reference is read again because the net may have been destroyed during the wait.
  if (Cloth* net = _cloth.Get()) net->SetEnabled(false);
}

void ScoreManager::AddScore() {
  // Without a manager the basket adds nothing.
  if (auto manager = GameManager::Instance()) manager->AddBasket(Points(), ballPos);
}

void ScoreManager::ShowPointEvent() { StartRoutine(PopUp()); }

Routine ScoreManager::PopUp() {
  GameObject* popUp = _pointText.Get();
  if (!popUp) co_return;
  if (RichText* text = pointScoreText.Get()) TMP_IntegerText::SetText(text, Points());
  popUp->SetActive(true);
  co_await WaitSeconds(POP_UP_SECONDS);
  if (GameObject* still = _pointText.Get()) still->SetActive(false);
}

}  // namespace Basketball::Mod8
