/*
 * Declares the selection state and the timings of the match and win sequences. The state is public
 * because Item reads the mechanic and the count, and writes CanPlay when its motions end.
 */
#pragma once
#include <functional>
#include <optional>

#include "engine/core/math/Vector2.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "minigames/puzzle/Match3D/Basket.h"
#include "minigames/puzzle/Match3D/InputManager.h"
#include "minigames/puzzle/Match3D/Item.h"

namespace engine {
class GameObject;
}

namespace Basketball::Match3D {

// The pair being built in the basket's slots, the match, its fans and the win.
class GameManager : public SingletonBehaviour<GameManager> {
 public:
  static constexpr float MATCH_WAIT = 0.4f;
  static constexpr float MEET_TIME = 0.2f;
  static constexpr float MEET_DELAY_TAP = 0.4f;
  static constexpr float MEET_DELAY_DRAG = 0.2f;
  static constexpr float WIN_PARTICLES_WAIT = 1.0f;
  static constexpr float WIN_PANEL_WAIT = 1.4f;
  static constexpr int MATCH_FANS = 4;

  // Found by InitLevel if unset; selections are ignored while it is null.
  engine::Ref<Basket> basket;
  // Off from an accepted match until PairMet, and turned off again when the level is completed.
  bool CanPlay = true;
  int matchScore = MATCH_FANS;
  engine::Ref<Item> _firstPlacedItem;
  engine::Ref<Item> _secondPlacedItem;
  // 0 is an empty selection, 1 a first item waiting for its partner, 2 an accepted pair that
  // blocks further selections.
  int _selectedItemCount = 0;
  // Item copies its flight time from this in Start, so a later change does not alter items already
  // started.
  bool HasDragMechanic = false;

  // Receives the fan payments instead of GameMaster::IncrementFanCount when set (tests).
  using FanCounter = std::function<void(int delta, std::optional<engine::Vector2> screenPoint, float iconScale,
                                        float iconSpread)>;
  FanCounter incrementFanCount;

  void OnLevelCreated(engine::GameObject* level);
  void InitLevel(engine::GameObject* level);
  void OnItemSelected(Item* item, bool isPlaced);
  void PlaceItem(Item* item);
  bool CheckItemsIfTheyMatched() const;
  // The flow clears the selection inline; nothing calls this.
  void ResetPlacedItems();
  void OnItemsMatched();
  void SetMatchedItem(Item* item);
  void PlayMeetOnCenterAnim();
  void AddScore(std::optional<engine::Vector2> screenPoint);
  void OnLevelCompleted();
  void PlayConfettiParticle();

 private:
  engine::Routine MatchRoutine();
  engine::Routine WinRoutine();
  void PairMet();
  void ClearSelection();
};

}  // namespace Basketball::Match3D
