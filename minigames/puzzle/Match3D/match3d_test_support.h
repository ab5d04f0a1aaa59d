#pragma once
// Match3D booted through the level flow, with the test's hands: taps and drags on items.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/render/Camera.h"
#include "minigames/puzzle/Match3D/GameManager.h"
#include "minigames/puzzle/Match3D/Item.h"
#include "minigames/puzzle/Match3D/ItemController.h"
#include "minigames/puzzle/Match3D/LevelManager.h"
#include "minigames/puzzle/Match3D/Match3DScene.h"
#include "minigames/puzzle/kit/testing/PuzzleGame.h"

namespace match3d_test {

using namespace engine;
using namespace Basketball::Match3D;
using Basketball::Puzzle::testing::PuzzleGame;
using Basketball::Puzzle::testing::PuzzleGameOptions;

struct Match3DOptions {
  int activeLevel = 0;
  Match3DLayout layout;
};

// One fixture level, played as level 1.
inline Match3DOptions Fixture(std::vector<ItemTypes> items, bool drag = false) {
  Match3DOptions options;
  options.layout.levels = {Match3DLevel{std::move(items)}};
  options.layout.hasDragMechanic = drag;
  return options;
}

inline PuzzleGameOptions ToPuzzle(const Match3DOptions& options) {
  PuzzleGameOptions out;
  out.type = Brisko::GameType::Match3D;
  out.activeLevel = options.activeLevel;
  const Match3DLayout layout = options.layout;
  out.addScenes = [layout](Content& content) { AddMatch3DScene(content, layout); };
  return out;
}

struct Payment {
  int fans;
  std::optional<Vector2> point;
};

class Match3DGame : public PuzzleGame {
 public:
  explicit Match3DGame(const Match3DOptions& options = {}) : PuzzleGame(ToPuzzle(options)), layout_(options.layout) {
    StepPastFade();
  }

  const Match3DLayout& Layout() const { return layout_; }
  GameManager& Manager() { return *GameManager::Instance(); }
  ItemController& Controller() { return *ItemController::Instance(); }
  Basket& TheBasket() { return *Manager().basket; }

  // Records the payments instead of paying them.
  void RecordPayments() {
    Manager().incrementFanCount = [this](int fans, std::optional<Vector2> point, float, float) {
      payments.push_back({fans, point});
    };
  }
  std::vector<Payment> payments;

  // The active level's items in heap order, kept from the boot (matched items move to the basket).
  std::vector<Item*> Items() {
    if (items_.empty()) {
      auto levels = LevelManager::Instance();
      if (levels && levels->Level) {
        for (Transform* child : levels->Level->GetTransform()->GetChild(0)->Children()) {
          if (auto* item = child->GetGameObject()->GetComponent<Item>()) items_.emplace_back(item);
        }
      }
    }
    std::vector<Item*> out;
    for (auto& item : items_) out.push_back(item.Get());
    return out;
  }
  Item* ItemAt(int i) { return Items()[static_cast<size_t>(i)]; }
  // The item's top face centre, where a tap meets it first.
  static Vector3 TopOf(Item* item) {
    return item->GetTransform()->Position() + Vector3{0, item->targetPositionOffsetY * 0.9f, 0};
  }
  void TapItem(int i) { TapAt(TopOf(ItemAt(i))); }
  bool WaitCanPlay(int maxFrames = 300) { return Game().StepUntil([this] { return Manager().CanPlay; }, maxFrames); }
  // Until every motion of the heap has settled: play taken, no pair under way.
  bool WaitIdle(int maxFrames = 300) {
    return Game().StepUntil([this] { return Manager().CanPlay && Manager()._selectedItemCount != 2; }, maxFrames) &&
           (Game().StepSeconds(0.3), true);
  }

  // Index pairs of equal kinds, in the order of their first items.
  std::vector<std::pair<int, int>> Pairs() {
    std::vector<std::pair<int, int>> pairs;
    const std::vector<Item*> items = Items();
    std::vector<bool> used(items.size(), false);
    for (size_t i = 0; i < items.size(); ++i) {
      if (used[i]) continue;
      for (size_t j = i + 1; j < items.size(); ++j) {
        if (!used[j] && items[j]->ItemType == items[i]->ItemType) {
          used[i] = used[j] = true;
          pairs.emplace_back(static_cast<int>(i), static_cast<int>(j));
          break;
        }
      }
    }
    return pairs;
  }

  // The pointer's world point (on the press's screen depth) that holds the body at `body` x, z.
  Vector3 PointerFor(const Vector3& body) {
    Camera* camera = Camera::Main();
    const Vector3 c = camera->GetTransform()->Position(), f = camera->GetTransform()->Forward();
    const float depth = Controller()._mZCoord;
    Vector3 m{body.x, 0, body.z + Controller()._offsetZ};
    m.y = c.y + (depth - (m.x - c.x) * f.x - (m.z - c.z) * f.z) / f.y;
    return m;
  }

  // Drags item i from its top until its body stands over `target` (x, z), one move per frame,
  // then releases there.
  void DragItemTo(int i, const Vector3& target, int steps = 12) {
    Item* item = ItemAt(i);
    const Vector3 start = TopOf(item);
    PressAt(start);
    Game().Step(2);  // the press's own turn and lift
    const Vector3 from = PointerFor(item->GetTransform()->Position()), to = PointerFor(target);
    for (int s = 1; s <= steps; ++s) MoveAt(from + (to - from) * (static_cast<float>(s) / static_cast<float>(steps)));
    Game().Step(1);
    ReleaseAt(to);
  }

 private:
  Match3DLayout layout_;
  std::vector<Ref<Item>> items_;
};

}  // namespace match3d_test
