#pragma once
#include <functional>
#include <optional>

#include "engine/core/math/Vector2.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "minigames/puzzle/CardMatching/Card.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Basketball::CardMatching {

// The two-card selection, the match check, the matched pair's flight and coins, and the win.
class GameManager : public engine::Component {
 public:
  static constexpr float MISMATCH_WAIT = 0.6f;
  static constexpr float MATCH_WAIT = 0.4f;
  static constexpr float MEET_TIME = 0.2f;
  static constexpr float SHRINK_TIME = 0.2f;
  static constexpr int MATCH_FANS = 5;
  static constexpr float WIN_PARTICLES_WAIT = 1.0f;
  static constexpr float WIN_PANEL_WAIT = 1.4f;

  // The first game manager created in the world; never cleared.
  static engine::Ref<GameManager> instance();

  engine::Ref<Card> _firstPlacedItem;
  engine::Ref<Card> _secondPlacedItem;
  int _selectedItemCount = 0;
  bool canPlay = false;
  engine::Ref<engine::ParticleSystem> starConfetti;
  engine::Ref<engine::Transform> centerPoint;

  // Receives the coin payments instead of GameMaster::IncrementFanCount when set (tests).
  using FanCounter = std::function<void(int delta, std::optional<engine::Vector2> screenPoint, float iconScale,
                                        float iconSpread)>;
  FanCounter incrementFanCount;

  void OnCardSelected(Card* card);
  void CheckItemsIfTheyMatched();
  void OnItemsMatched();
  void SetMatchedItems();
  void AddScore(int count, std::optional<engine::Vector2> screenPoint);
  void OnLevelCompleted();
  // The flow clears the selection inline; nothing calls this.
  void ResetPlacedItems();
  void PlayConfettiParticle();

  void Awake() override;

 private:
  engine::Routine CheckIfItemsMatchedRoutine();
  engine::Routine MatchRoutine(engine::Ref<Card> first, engine::Ref<Card> second);
  engine::Routine WinRoutine();
  void PairMet();
};

}  // namespace Basketball::CardMatching
