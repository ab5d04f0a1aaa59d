/*
 * Builds a pair in the basket and pays for it. OnItemSelected sends a first item to the left slot
 * and accepts a second only if its ItemType is equal. The accepted pair raises onItemsMatched,
 * which comes back as OnItemsMatched and starts MatchRoutine; the items then meet at the centre
 * and PairMet pays, sinks them and empties the selection. CanPlay gates selections, and Item's
 * tween callbacks write it too.
 */
#include "minigames/puzzle/Match3D/GameManager.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "minigames/puzzle/Match3D/EventManager.h"
#include "minigames/puzzle/Match3D/ItemController.h"
#include "minigames/puzzle/Match3D/LevelManager.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::Match3D {

using namespace engine;

void GameManager::OnLevelCreated(GameObject* level) { InitLevel(level); }

void GameManager::InitLevel(GameObject* level) {
  if (level) {
    // The level's first child holds the items and two make a match, so 12 children give an
    // itemCount of 6; no children give 0.
    Transform* holder = level->GetTransform()->ChildCount() > 0 ? level->GetTransform()->GetChild(0) : nullptr;
    if (auto items = ItemController::Instance()) items->itemCount = holder ? holder->ChildCount() / 2 : 0;
  }
  if (!basket) {
    for (Basket* found : FindObjectsOfType<Basket>()) {
      basket = Ref<Basket>(found);
      break;
    }
    if (!basket) Log::Error("Match3D: the scene has no Basket; selections do nothing");
  }
}

void GameManager::ClearSelection() {
  _selectedItemCount = 0;
  _firstPlacedItem.Reset();
  _secondPlacedItem.Reset();
}

void GameManager::ResetPlacedItems() { ClearSelection(); }

void GameManager::OnItemSelected(Item* item, bool isPlaced) {
  if (!CanPlay || !item || !basket) return;
  if (isPlaced) {
    _selectedItemCount = 0;
    if (!HasDragMechanic) {
      ClearSelection();
      item->MoveUpAndComeBackToFirstPosition();
      return;
    }
  } else if (_selectedItemCount == 1) {
    // Comes before the match check because an item's type always equals its own, so it would pair
    // with itself.
    if (item == _firstPlacedItem.Get()) {
      ClearSelection();
      return;
    }
    // CheckItemsIfTheyMatched reads both Refs, so the candidate is stored first and dropped again
    // on a mismatch; the first item stays selected.
    _secondPlacedItem = Ref<Item>(item);
    if (CheckItemsIfTheyMatched()) {
      CanPlay = false;
      // Set before PlaceItem, which picks the slot by this count. While it is 2, an arriving item
      // leaves CanPlay off.
      _selectedItemCount = 2;
      PlaceItem(item);
      return;
    }
    _secondPlacedItem.Reset();
    // Not pickable until it is home again: a tap in flight would start a second set of motions.
    item->GetGameObject()->SetTag(PLACED_GARBAGE);
    // The rise targets the item's transform and dies with it, so the raw pointer is safe.
    item->MoveUp_Item().OnComplete([item] { item->ComeBackToFirstPosition(); });
    return;
  } else if (_selectedItemCount == 2) {
    return;
  }
  ClearSelection();
  _selectedItemCount = 1;
  _firstPlacedItem = Ref<Item>(item);
  PlaceItem(item);
}

void GameManager::PlaceItem(Item* item) {
  if (_selectedItemCount == 1) {
    item->GetGameObject()->SetTag(PLACED_GARBAGE);
    item->MoveToTargetPosition(basket->leftPlaceholder.Get());
  } else if (_selectedItemCount == 2) {
    item->GetGameObject()->SetTag(PLACED_GARBAGE);
    item->MoveToTargetPosition(basket->rightPlaceholder.Get());
    EventManager::Instance()->onItemsMatched.Invoke();
  }
}

bool GameManager::CheckItemsIfTheyMatched() const {
  return _firstPlacedItem && _secondPlacedItem && _firstPlacedItem->ItemType == _secondPlacedItem->ItemType;
}

void GameManager::OnItemsMatched() {
  CanPlay = false;
  StartRoutine(MatchRoutine());
}

Routine GameManager::MatchRoutine() {
  co_await BetterWaitForSeconds::Wait(MATCH_WAIT);
  if (_firstPlacedItem) SetMatchedItem(_firstPlacedItem.Get());
  if (_secondPlacedItem) SetMatchedItem(_secondPlacedItem.Get());
  PlayMeetOnCenterAnim();
}

void GameManager::SetMatchedItem(Item* item) {
  if (basket) item->GetTransform()->SetParent(basket->GetTransform());
  item->OnItemsMatched();
}

void GameManager::PlayMeetOnCenterAnim() {
  CanPlay = false;
  Ref<Item> first = _firstPlacedItem, second = _secondPlacedItem;
  if (!first || !second || !basket || !basket->centerPoint) return;
  const Vector3 meet = basket->centerPoint->Position() + Vector3{0, first->targetPositionOffsetY, 0};
  const float delay = HasDragMechanic ? MEET_DELAY_DRAG : MEET_DELAY_TAP;
  Tweens::Move(first->GetTransform(), meet, MEET_TIME).SetDelay(delay);
  // Both tweens share delay and length, so the second one's end stands for both and PairMet runs
  // once per pair.
  Ref<GameManager> self(this);
  Tweens::Move(second->GetTransform(), meet, MEET_TIME).SetDelay(delay).OnComplete([self] {
    if (self) self->PairMet();
  });
}

void GameManager::PairMet() {
  basket->PlayMeetParticle();
  basket->PlayCapAnimation();
  // Stays empty without a main camera or centre point; the fans are still paid.
  std::optional<Vector2> point;
  if (Camera* camera = Camera::Main(); camera && basket->centerPoint) {
    const Vector3 p = camera->WorldToScreenPoint(basket->centerPoint->Position());
    point = Vector2{p.x, p.y};
  }
  AddScore(point);
  const Vector3 bottom = basket->basketBottom ? basket->basketBottom->Position() : basket->GetTransform()->Position();
  if (_firstPlacedItem) _firstPlacedItem->MoveDownAndDestroy(bottom);
  if (_secondPlacedItem) _secondPlacedItem->MoveDownAndDestroy(bottom);
  // Follows the sinks because it resets the Refs they are started from.
  ClearSelection();
  CanPlay = true;
}

void GameManager::AddScore(std::optional<Vector2> screenPoint) {
  if (incrementFanCount) {
    incrementFanCount(matchScore, screenPoint, 1, 30);
  } else {
    GameMaster::IncrementFanCount(matchScore, screenPoint, 1, 30);
  }
}

void GameManager::OnLevelCompleted() {
  CanPlay = false;
  StartRoutine(WinRoutine());
}

// Confetti plays 1 s after completion and the panel follows at 1.0 + 1.4 = 2.4 s.
Routine GameManager::WinRoutine() {
  co_await BetterWaitForSeconds::Wait(WIN_PARTICLES_WAIT);
  PlayConfettiParticle();
  co_await BetterWaitForSeconds::Wait(WIN_PANEL_WAIT);
  if (auto levels = LevelManager::Instance()) {
    levels->OnLevelCompleted();
  } else {
    Log::Error("Match3D: no LevelManager to show the completed panel");
  }
}

void GameManager::PlayConfettiParticle() {
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
}

}  // namespace Basketball::Match3D
