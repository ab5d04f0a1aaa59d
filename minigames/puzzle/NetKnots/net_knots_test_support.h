#pragma once
// NetKnots booted through the level flow, with the test's hands (presses, holds and drags at world
// points through the main camera) and a reference player that reads the particles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/object/Transform.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeSolver.h"
#include "minigames/puzzle/NetKnots/CableHandle.h"
#include "minigames/puzzle/NetKnots/GameManager.h"
#include "minigames/puzzle/NetKnots/NetKnotsScene.h"
#include "minigames/puzzle/kit/testing/PuzzleGame.h"

namespace net_knots_test {

using namespace engine;
using namespace Brisko::NetKnotsGame;
using Basketball::Puzzle::testing::PuzzleGame;
using Basketball::Puzzle::testing::PuzzleGameOptions;

inline PuzzleGameOptions BootOptions(int level, const NetKnotsLayout& layout = {}) {
  PuzzleGameOptions out;
  out.type = Brisko::GameType::NetKnots;
  out.activeLevel = level;
  out.addScenes = [layout](Content& content) { AddNetKnotsScene(content, layout); };
  return out;
}

// A crossing of two ropes in the x-y plane: the rope in front (smaller z) and the one behind.
struct Crossing {
  int front = -1, back = -1;
  float y = 0;
};

class KnotsGame : public PuzzleGame {
 public:
  // How far beyond the back rope's plug the front one is carried.
  float kPass = 0.5f;

  explicit KnotsGame(int level, const NetKnotsLayout& layout = {}) : PuzzleGame(BootOptions(level, layout)) {}

  GameManager& Manager() { return *GameManager::Instance(); }
  std::vector<CableHandle*>& Plugs() { return Manager().handles; }

  bool StepUntilPlaying(int maxFrames = 3000) {
    return Game().StepUntil([&] { return GameManager::Instance() && Manager().GameState() == GameManager::State::Playing; },
                            maxFrames);
  }

  Vector3 MovementPoint(float x) { return {x, Manager().wireMovementZone->Position().y, Manager().wireMovementZone->Position().z}; }

  // Press on the plug's pick point, hold 0.5 s, then move on the movement plane to `x` at 1.5 m/s,
  // and release.
  void DragPlug(CableHandle* plug, float x) {
    PressAt(plug->handleCenter->Position());
    Game().StepSeconds(0.55);
    float at = plug->GetTransform()->Position().x;
    const float perFrame = 1.5f / 60;
    while (std::fabs(x - at) > 1e-4f) {
      at += std::clamp(x - at, -perFrame, perFrame);
      MoveAt(MovementPoint(at));
    }
    // Let the plug catch up with the pointer before letting go.
    Game().StepSeconds(0.4);
    ReleaseAt(MovementPoint(at));
  }

  // Tap a plug, then tap the strip at x: the plug slides there at rest.
  void TapPlace(CableHandle* plug, float x) {
    TapAt(plug->handleCenter->Position());
    Game().Step(2);
    TapAt({x, Manager().wireRestZone->Position().y, Manager().wireRestZone->Position().z});
    Game().StepSeconds(1.0);
  }

  // Spreads the plugs evenly over the row in their present order; no plug passes another (those
  // going left move from the left end on, those going right from the right end on).
  void Respace() {
    std::vector<CableHandle*> order = Plugs();
    std::sort(order.begin(), order.end(), [](CableHandle* a, CableHandle* b) { return a->GetTransform()->Position().x < b->GetTransform()->Position().x; });
    const float span = Manager().handlesXRange - kPass;
    const size_t n = order.size();
    std::vector<float> targets(n);
    for (size_t i = 0; i < n; ++i) targets[i] = -span + 2 * span * static_cast<float>(i) / static_cast<float>(n - 1);
    for (size_t i = 0; i < n; ++i) {
      if (targets[i] < order[i]->GetTransform()->Position().x) TapPlace(order[i], targets[i]);
    }
    for (size_t i = n; i-- > 0;) {
      if (targets[i] > order[i]->GetTransform()->Position().x) TapPlace(order[i], targets[i]);
    }
  }

  // The lowest crossing between two ropes, by segments in the x-y projection, above the plugs'
  // pinned runs.
  std::optional<Crossing> LowestCrossing() {
    const std::vector<Crossing> all = Crossings();
    if (all.empty()) return std::nullopt;
    return all.front();
  }

  // Each pair's lowest crossing, lowest first.
  std::vector<Crossing> Crossings() {
    std::vector<Crossing> out;
    RopeSolver* solver = Manager().Solver();
    if (!solver) return out;
    const auto pos = solver->Positions();
    const auto& plugs = Plugs();
    for (size_t a = 0; a < plugs.size(); ++a) {
      for (size_t b = a + 1; b < plugs.size(); ++b) {
        const auto ia = plugs[a]->Cable()->SolverIndices();
        const auto ib = plugs[b]->Cable()->SolverIndices();
        std::optional<Crossing> best;
        for (size_t i = 0; i + 5 < ia.size(); ++i) {
          const Vector4 p = pos[ia[i]], p2 = pos[ia[i + 1]];
          for (size_t j = 0; j + 5 < ib.size(); ++j) {
            const Vector4 q = pos[ib[j]], q2 = pos[ib[j + 1]];
            const float rx = p2.x - p.x, ry = p2.y - p.y, sx = q2.x - q.x, sy = q2.y - q.y;
            const float denom = rx * sy - ry * sx;
            if (std::fabs(denom) < 1e-12f) continue;
            const float t = ((q.x - p.x) * sy - (q.y - p.y) * sx) / denom;
            const float u = ((q.x - p.x) * ry - (q.y - p.y) * rx) / denom;
            if (t < 0 || t >= 1 || u < 0 || u >= 1) continue;
            const float y = p.y + t * ry;
            const float za = p.z + t * (p2.z - p.z), zb = q.z + u * (q2.z - q.z);
            if (!best || y < best->y) {
              best = Crossing{za < zb ? static_cast<int>(a) : static_cast<int>(b), za < zb ? static_cast<int>(b) : static_cast<int>(a), y};
            }
          }
        }
        if (best) out.push_back(*best);
      }
    }
    std::sort(out.begin(), out.end(), [](const Crossing& l, const Crossing& r) { return l.y < r.y; });
    return out;
  }

  // Where the front plug of a crossing goes: beyond the back plug; false when that is off the row.
  bool PassTarget(const Crossing& c, float& target) {
    const float fx = Plugs()[static_cast<size_t>(c.front)]->GetTransform()->Position().x;
    const float bx = Plugs()[static_cast<size_t>(c.back)]->GetTransform()->Position().x;
    target = bx + (fx < bx ? kPass : -kPass);
    return std::fabs(target) <= Manager().handlesXRange;
  }

  // The reference player: drags the front rope's plug of the lowest crossing across the back
  // rope's plug, waits 1 s, repeats; last, taps each plug below its top while plug lines cross.
  // Returns the moves made, or -1 when the level did not end within `maxMoves`.
  int PlayToWin(int maxMoves = 25) {
    if (!StepUntilPlaying()) return -1;
    Game().StepSeconds(0.6);
    int moves = 0;
    GameManager* manager = &Manager();
    const int counter = Prefs::GetInt(CounterKey(), 0);
    // Won once the manager has left play; a scene change (the panel moved on) counts too.
    auto won = [&] {
      if (GameManager::Instance().Get() != manager) return true;
      return manager->GameState() == GameManager::State::PendingPointerReleaseForVictory ||
             manager->GameState() == GameManager::State::LevelCompleted;
    };
    while (moves < maxMoves && !won()) {
      if (manager->GameState() != GameManager::State::Playing) {
        Game().Step(1);
        continue;
      }
      if (won()) break;
      const std::optional<Crossing> crossing = LowestCrossing();
      if (crossing) {
        // Beyond the back plug; with no room there, spread the row first (passing no plug).
        float target = 0;
        if (PassTarget(*crossing, target)) {
          DragPlug(Plugs()[static_cast<size_t>(crossing->front)], target);
        } else {
          Respace();
        }
      } else if (Manager().AnyCablesIntersect()) {
        for (CableHandle* plug : Plugs()) {
          TapAt(plug->handleCenter->Position());
          Game().Step(2);
          TapAt({plug->cableStartPos->Position().x, Manager().wireRestZone->Position().y, Manager().wireRestZone->Position().z});
          Game().StepSeconds(0.5);
        }
      } else {
        Game().StepUntil(won, 300);
        if (won()) break;
      }
      ++moves;
      if (!won()) Game().StepUntil(won, 60);
    }
    if (!won() && !Game().StepUntil(won, 300)) return -1;
    // The panel comes 1.85 s after the win; its default variant may move on at once.
    if (!Game().StepUntil([&] { return Completed() || Prefs::GetInt(CounterKey(), 0) != counter; }, 400)) return -1;
    return moves;
  }
};

}  // namespace net_knots_test
