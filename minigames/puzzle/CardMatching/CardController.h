#pragma once
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/puzzle/CardMatching/Card.h"

namespace Basketball::CardMatching {

// The cards of the level, the preview at the start, the taps and the pairs left.
class CardController : public engine::Component {
 public:
  // After the level manager (the level is active) and before the event manager.
  static constexpr int executionOrder = -20;
  static constexpr float TAP_RAY = 1000;
  static constexpr float PREVIEW_DELAY = 0.4f;
  static constexpr const char* CARD_TAG = "Ball";

  // The first card controller created in the world; never cleared.
  static engine::Ref<CardController> instance();

  int itemCount = 0;  // pairs left
  engine::Ref<Card> _selectedItem;
  std::vector<engine::Ref<Card>> _cards;

  void InitLevel();
  // The flow starts the preview from Start; nothing calls this.
  void PlayInitialCardAnims();
  void OnPointDown(engine::PointerEventData& data);
  void OnItemsMatched();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine PlayInitialCardAnimsRoutine();
  void BindInput();
};

}  // namespace Basketball::CardMatching
