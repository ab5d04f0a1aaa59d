/*
 * Runs a turn from the first tapped card to the cleared table. The second card closes canPlay and
 * starts the check: a mismatch sends both cards back, and their return clears the selection, while
 * a match is announced through the EventManager and comes back to OnItemsMatched. The pair then
 * flies to the centre, pays out and shrinks, and the end of the shrinking clears the selection.
 * Delays are routines and motions are tweens, so each stage starts the next from a wait or a
 * completion callback.
 */
#include "minigames/puzzle/CardMatching/GameManager.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "minigames/puzzle/CardMatching/EventManager.h"
#include "minigames/puzzle/CardMatching/LevelManager.h"
#include "minigames/puzzle/kit/FirstInstance.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::CardMatching {

using namespace engine;

namespace {

// The selection is over: no card held, taps taken again.
void ClearSelection(GameManager& manager) {
  manager._selectedItemCount = 0;
  manager._firstPlacedItem.Reset();
  manager._secondPlacedItem.Reset();
  manager.canPlay = true;
}

}  // namespace

Ref<GameManager> GameManager::instance() { return Puzzle::FirstInstance<GameManager>::Get(); }

void GameManager::Awake() { Puzzle::FirstInstance<GameManager>::Claim(this); }

void GameManager::OnCardSelected(Card* card) {
  // Tapping the first card again therefore never makes it its own partner, and matched cards,
  // which stay selected, are ignored.
  if (!card || card->isSelected) return;
  if (_selectedItemCount == 0) {
    _firstPlacedItem = Ref<Card>(card);
    card->OnCardSelected();
    _selectedItemCount = 1;
  } else if (_selectedItemCount == 1) {
    // Closed before the check so that no third card can be turned. A mismatch reopens it after
    // about 0.6 + 0.4 + 0.2 = 1.2 s, a match after 0.4 + 0.2 + 0.2 = 0.8 s.
    canPlay = false;
    _secondPlacedItem = Ref<Card>(card);
    card->OnCardSelected();
    CheckItemsIfTheyMatched();
  }
}

void GameManager::CheckItemsIfTheyMatched() { StartRoutine(CheckIfItemsMatchedRoutine()); }

Routine GameManager::CheckIfItemsMatchedRoutine() {
  Ref<Card> first = _firstPlacedItem, second = _secondPlacedItem;
  if (!first || !second) co_return;
  if (first->cardType != second->cardType) {
    co_await BetterWaitForSeconds::Wait(MISMATCH_WAIT);
    // Tested again because a card may have gone during the wait.
    if (first) first->OnWrongMatch();
    if (second) second->OnWrongMatch();
    co_return;
  }
  canPlay = false;
  _selectedItemCount = 2;
  EventManager::Instance()->onItemsMatched.Invoke();
}

// The refs are passed by value, so the routine keeps its own copies across its wait.
void GameManager::OnItemsMatched() { StartRoutine(MatchRoutine(_firstPlacedItem, _secondPlacedItem)); }

Routine GameManager::MatchRoutine(Ref<Card> first, Ref<Card> second) {
  co_await BetterWaitForSeconds::Wait(MATCH_WAIT);
  if (!first || !second) co_return;
  const Vector3 centre = centerPoint ? centerPoint->Position() : Vector3::Zero();
  Tweens::Move(first->GetTransform(), centre, MEET_TIME);
  Ref<GameManager> self(this);
  // Both flights last equally long, so one callback on the second card is enough, and PairMet runs
  // once per pair.
  Tweens::Move(second->GetTransform(), centre, MEET_TIME).OnComplete([self] {
    if (self) self->PairMet();
  });
}

void GameManager::PairMet() {
  Haptics::Play(HapticKind::Success);
  std::optional<Vector2> point;
  // Without a camera or a centre the point stays empty, and the score is still paid.
  if (Camera* camera = Camera::Main(); camera && centerPoint) {
    const Vector3 p = camera->WorldToScreenPoint(centerPoint->Position());
    point = Vector2{p.x, p.y};
  }
  AddScore(MATCH_FANS, point);
  if (starConfetti) starConfetti->Play();
  SetMatchedItems();
}

void GameManager::SetMatchedItems() {
  Ref<Card> first = _firstPlacedItem, second = _secondPlacedItem;
  if (!first || !second) return;
  // A matched card stays selected and ignored; its collider goes before it shrinks to nothing.
  for (Card* card : {first.Get(), second.Get()}) {
    if (auto* collider = card->GetGameObject()->GetComponent<Collider>()) collider->SetEnabled(false);
  }
  Tweens::Scale(first->GetTransform(), 0.0f, SHRINK_TIME);
  Ref<GameManager> self(this);
  // Only the second card's tween carries the callback, so the selection is cleared once, after
  // both have shrunk.
  Tweens::Scale(second->GetTransform(), 0.0f, SHRINK_TIME).OnComplete([self] {
    if (self) ClearSelection(*self);
  });
}

void GameManager::AddScore(int count, std::optional<Vector2> screenPoint) {
  if (incrementFanCount) {
    incrementFanCount(count, screenPoint, 1, 30);
  } else {
    GameMaster::IncrementFanCount(count, screenPoint, 1, 30);
  }
}

void GameManager::OnLevelCompleted() {
  canPlay = false;
  StartRoutine(WinRoutine());
}

Routine GameManager::WinRoutine() {
  // Counted from the last match: after 1.0 s the pair, gone at about 0.8 s, no longer covers the
  // table, and the panel follows at 2.4 s.
  co_await BetterWaitForSeconds::Wait(WIN_PARTICLES_WAIT);
  PlayConfettiParticle();
  co_await BetterWaitForSeconds::Wait(WIN_PANEL_WAIT);
  if (auto levels = LevelManager::Instance()) {
    levels->OnLevelCompleted();
  } else {
    Log::Error("CardMatching: no LevelManager to show the completed panel");
  }
}

void GameManager::ResetPlacedItems() { ClearSelection(*this); }

void GameManager::PlayConfettiParticle() {
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
}

}  // namespace Basketball::CardMatching
