#pragma once
// SortIt booted through the level flow, with the test's hands: drags of balls to world points.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "minigames/puzzle/SortIt/BallInfo.h"
#include "minigames/puzzle/SortIt/BallPlaceHolder.h"
#include "minigames/puzzle/SortIt/GameManager.h"
#include "minigames/puzzle/SortIt/LevelManager.h"
#include "minigames/puzzle/SortIt/SortItScene.h"
#include "minigames/puzzle/kit/testing/PuzzleGame.h"

namespace sort_it_test {

using namespace engine;
using namespace Basketball::SortIt;
using Basketball::Puzzle::testing::PuzzleGame;
using Basketball::Puzzle::testing::PuzzleGameOptions;

struct SortItOptions {
  int activeLevel = 0;
  std::optional<int> tutorialKey = 1;
  SortItLayout layout;
};

inline PuzzleGameOptions ToPuzzle(const SortItOptions& options) {
  PuzzleGameOptions out;
  out.type = Brisko::GameType::SortIt;
  out.activeLevel = options.activeLevel;
  const SortItLayout layout = options.layout;
  out.addScenes = [layout](Content& content) { AddSortItScene(content, layout); };
  out.tutorialKeys = {{GameManager::TUTORIAL_KEY, options.tutorialKey}};
  return out;
}

class SortItGame : public PuzzleGame {
 public:
  explicit SortItGame(const SortItOptions& options = {}) : PuzzleGame(ToPuzzle(options)), layout_(options.layout) {
    StepPastFade();
  }

  const SortItLayout& Layout() const { return layout_; }
  GameManager& Manager() { return *GameManager::Instance(); }
  const LevelStruct& Level() { return Manager()._currentLevel; }

  BallPlaceHolder* Slot(int s, int k) { return Level().BallHolder[static_cast<size_t>(s)].Slots[static_cast<size_t>(k)].Get(); }
  Vector3 SlotPosition(int s, int k) { return Slot(s, k)->GetTransform()->Position(); }
  GameObject* BallAt(int s, int k) {
    BallInfo* info = Slot(s, k)->Contain.Get();
    return info ? info->GetGameObject() : nullptr;
  }
  // A world point on the drag plane in front of a point of the shelves.
  static Vector3 OnDragPlane(const Vector3& p) { return {p.x, p.y, GameManager::DRAG_PLANE_Z}; }

  // Which ball (by name) every slot holds, shelf by shelf ("" for an empty slot).
  std::vector<std::vector<std::string>> Contents() {
    std::vector<std::vector<std::string>> out;
    for (const ShelveInfo& shelf : Level().BallHolder) {
      std::vector<std::string> row;
      for (const auto& slot : shelf.Slots) {
        slot->Refresh();
        BallInfo* ball = slot->Contain.Get();
        row.push_back(ball ? ball->GetGameObject()->Name() : "");
      }
      out.push_back(row);
    }
    return out;
  }
  // The same as colour letters, as the layout writes them.
  std::vector<std::string> Letters() {
    std::vector<std::string> out;
    for (const ShelveInfo& shelf : Level().BallHolder) {
      std::string row;
      for (const auto& slot : shelf.Slots) {
        slot->Refresh();
        BallInfo* ball = slot->Contain.Get();
        row += ball ? Letter(ball->ballColor) : '.';
      }
      out.push_back(row);
    }
    return out;
  }
  static char Letter(BallType type) {
    switch (type) {
      case BallType::Red: return 'R';
      case BallType::Green: return 'G';
      case BallType::Blue: return 'B';
      case BallType::Yellow: return 'Y';
      case BallType::Purple: return 'P';
      case BallType::Orange: return 'O';
      case BallType::Pink: return 'K';
    }
    return '?';
  }

  // Presses ball (s, k), drags through `via` and on to `to` (world points put on the drag plane),
  // `frames` moves per leg, and releases there.
  void DragBall(int s, int k, const std::vector<Vector3>& via, const Vector3& to, int frames = 8) {
    const Vector3 from = SlotPosition(s, k);
    std::vector<Vector3> points{from};
    Vector3 last = OnDragPlane(from);
    std::vector<Vector3> legs = via;
    legs.push_back(to);
    for (const Vector3& leg : legs) {
      const Vector3 end = OnDragPlane(leg);
      for (int i = 1; i <= frames; ++i) points.push_back(Vector3::Lerp(last, end, static_cast<float>(i) / frames));
      last = end;
    }
    DragAlong(points);
  }
  void DragBall(int s, int k, const Vector3& to) { DragBall(s, k, {}, to); }

  int MediumHaptics() {
    const auto& pulses = Haptics();
    return static_cast<int>(std::count(pulses.begin(), pulses.end(), HapticKind::MediumImpact));
  }

  // Every ball rests on its slot's centre.
  void ExpectBallsAtTheirSlots() {
    for (const ShelveInfo& shelf : Level().BallHolder) {
      for (const auto& slot : shelf.Slots) {
        BallInfo* ball = slot->Contain.Get();
        if (!ball) continue;
        const Vector3 d = ball->GetTransform()->Position() - slot->GetTransform()->Position();
        EXPECT_LT(d.Magnitude(), 1e-3f) << ball->GetGameObject()->Name() << " is not at " << slot->GetGameObject()->Name();
      }
    }
  }

 private:
  SortItLayout layout_;
};

}  // namespace sort_it_test
