/*
 * Moves one card between its face-down resting pose and a lifted, face-up pose with tweens. Awake
 * records the resting pose and puts the picture on the face, so it must run before a motion is
 * asked for. ComeBackInitialPosition also ends the turn: once its rotation is done, it clears the
 * GameManager's selection and lets taps in again.
 */
#include "minigames/puzzle/CardMatching/Card.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/puzzle/CardMatching/GameManager.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::CardMatching {

using namespace engine;

void Card::Awake() {
  _initialPosition = GetTransform()->Position();
  _initialRotation = GetTransform()->EulerAngles();
  MeshRenderer* face = cardFace.Get();
  if (!face) {
    Log::Error("CardMatching: card \"" + GetGameObject()->Name() + "\" has no face renderer; it keeps its look");
    return;
  }
  face->GetMaterial()->SetTexture("_BaseMap", sprite);
}

void Card::OnCardSelected() {
  isSelected = true;
  Tweens::Rotate(GetTransform(), FACE_UP_EULER, FLIP_TIME, RotateMode::Shortest);
  Tweens::MoveY(GetTransform(), GetTransform()->Position().y + LIFT, FLIP_TIME);
}

void Card::OnWrongMatch() {
  Tweens::ShakeRotation(GetTransform(), SHAKE_TIME, 10.0f, 10, 90.0f, true).OnComplete([this] { ComeBackInitialPosition(); });
}

void Card::ComeBackInitialPosition() {
  Tweens::Move(GetTransform(), _initialPosition, FLIP_TIME);
  isSelected = false;
  // Move and rotation both last 0.2 s, so taps reopen as the card lands. The callback captures
  // nothing of the card and passes over a missing manager.
  Tweens::Rotate(GetTransform(), _initialRotation, FLIP_TIME).OnComplete([] {
    if (auto manager = GameManager::instance()) {
      manager->_selectedItemCount = 0;
      manager->_firstPlacedItem.Reset();
      manager->_secondPlacedItem.Reset();
      manager->canPlay = true;
    }
  });
}

void Card::PlayInitialCardAnim() { StartRoutine(InitialCardAnimRoutine()); }

Routine Card::InitialCardAnimRoutine() {
  OnCardSelected();
  // Counted from the start of the flip: 0.2 s of turning, then 1.6 s face up.
  co_await BetterWaitForSeconds::Wait(PREVIEW_TIME);
  ComeBackInitialPosition();
  co_await BetterWaitForSeconds::Wait(FLIP_TIME);
  initialAnimEnd_ = true;
}

}  // namespace Basketball::CardMatching
