#pragma once
// CardMatching booted through the level flow, with the test's hands: taps on cards' centres.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "minigames/puzzle/CardMatching/Card.h"
#include "minigames/puzzle/CardMatching/CardController.h"
#include "minigames/puzzle/CardMatching/CardMatchingScene.h"
#include "minigames/puzzle/CardMatching/GameManager.h"
#include "minigames/puzzle/CardMatching/LevelManager.h"
#include "minigames/puzzle/kit/testing/PuzzleGame.h"

namespace card_matching_test {

using namespace engine;
using namespace Basketball::CardMatching;
using Basketball::Puzzle::testing::PuzzleGame;
using Basketball::Puzzle::testing::PuzzleGameOptions;

struct CardMatchingOptions {
  int activeLevel = 0;
  CardMatchingLayout layout;
  BuildOrder order = BuildOrder::LevelManagerFirst;
};

// One fixture level, played as level 1.
inline CardMatchingOptions Fixture(std::vector<std::string> rows) {
  CardMatchingOptions options;
  options.layout.levels = {CardMatchingLevel{std::move(rows)}};
  return options;
}

inline PuzzleGameOptions ToPuzzle(const CardMatchingOptions& options) {
  PuzzleGameOptions out;
  out.type = Brisko::GameType::CardMatching;
  out.activeLevel = options.activeLevel;
  const CardMatchingLayout layout = options.layout;
  const BuildOrder order = options.order;
  out.addScenes = [layout, order](Content& content) { AddCardMatchingScene(content, layout, order); };
  return out;
}

class CardMatchingGame : public PuzzleGame {
 public:
  explicit CardMatchingGame(const CardMatchingOptions& options = {})
      : PuzzleGame(ToPuzzle(options)), layout_(options.layout) {}

  const CardMatchingLayout& Layout() const { return layout_; }
  GameManager& Manager() { return *GameManager::instance(); }
  CardController& Controller() { return *CardController::instance(); }

  // The active level's cards in building order: rows back to front, each left to right.
  std::vector<Card*> Cards() {
    std::vector<Card*> cards;
    auto levels = LevelManager::Instance();
    if (!levels || !levels->level) return cards;
    for (Transform* child : levels->level->GetTransform()->Children()) {
      if (auto* card = child->GetGameObject()->GetComponent<Card>()) cards.push_back(card);
    }
    return cards;
  }
  Card* CardAt(int i) { return Cards()[static_cast<size_t>(i)]; }
  // One tap on card i's resting centre (press, a frame, release, a frame).
  void TapCard(int i) { TapAt(CardAt(i)->_initialPosition); }

  bool WaitCanPlay(int maxFrames = 300) { return Game().StepUntil([this] { return Manager().canPlay; }, maxFrames); }

  // The index pairs of equal types, in the order of their first cards.
  std::vector<std::pair<int, int>> Pairs() {
    std::vector<std::pair<int, int>> pairs;
    const std::vector<Card*> cards = Cards();
    std::vector<bool> used(cards.size(), false);
    for (size_t i = 0; i < cards.size(); ++i) {
      if (used[i]) continue;
      for (size_t j = i + 1; j < cards.size(); ++j) {
        if (!used[j] && cards[j]->cardType == cards[i]->cardType) {
          used[i] = used[j] = true;
          pairs.emplace_back(static_cast<int>(i), static_cast<int>(j));
          break;
        }
      }
    }
    return pairs;
  }

 private:
  CardMatchingLayout layout_;
};

}  // namespace card_matching_test
