/*
 * PathMasterGame boots the scene from a layout and gives tests short ways to its live objects.
 * ToPuzzle turns the options into those of the shared puzzle harness, including the callback that
 * adds the scene. An index leads through the controller's starting points to a tile and from there
 * to its runner, target and animator, while the Draw methods turn layout strokes into pointer
 * input for that same index.
 */
#pragma once
// PathMaster booted through the level flow, with the reference player's hands: a press on a tile's
// screen point, one drag point per frame along a stroke sampled every 0.25 m, and a release.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "minigames/puzzle/PathMaster/GameManager.h"
#include "minigames/puzzle/PathMaster/LevelManager.h"
#include "minigames/puzzle/PathMaster/PathMasterAnimationController.h"
#include "minigames/puzzle/PathMaster/PathMasterController.h"
#include "minigames/puzzle/PathMaster/PathMasterScene.h"
#include "minigames/puzzle/PathMaster/Player.h"
#include "minigames/puzzle/PathMaster/StartingPoint.h"
#include "minigames/puzzle/PathMaster/Target.h"
#include "minigames/puzzle/kit/testing/PuzzleGame.h"

namespace path_master_test {

using namespace engine;
using namespace Basketball::PathMaster;
using Basketball::Puzzle::testing::PuzzleGame;
using Basketball::Puzzle::testing::PuzzleGameOptions;

// activeLevel comes first so that a test can write game({2}) and keep the default layout.
struct PathMasterOptions {
  int activeLevel = 0;
  PathMasterLayout layout;
};

inline PuzzleGameOptions ToPuzzle(const PathMasterOptions& options) {
  PuzzleGameOptions out;
  out.type = Brisko::GameType::PathMaster;
  out.activeLevel = options.activeLevel;
  const PathMasterLayout layout = options.layout;
  // The lambda owns its copy of the layout, because the options may be a temporary that is gone
  // when the scene is built.
  out.addScenes = [layout](Content& content) { AddPathMasterScene(content, layout); };
  return out;
}

class PathMasterGame : public PuzzleGame {
 public:
  explicit PathMasterGame(const PathMasterOptions& options = {})
      : PuzzleGame(ToPuzzle(options)), layout_(options.layout) {
    StepPastFade();
  }

  const PathMasterLayout& Layout() const { return layout_; }
  int LevelNo() { return LevelManager::Instance()->levelNo; }
  // Goes by the level that is running, not the one asked for, so the data still fits when an
  // active level outside the list falls back to 0.
  const LevelLayout& LevelData() { return layout_.levels[static_cast<size_t>(LevelNo())]; }
  PathMasterController& Controller() { return *PathMasterController::Instance(); }
  GameManager& Manager() { return *GameManager::Instance(); }
  int Runners() { return static_cast<int>(Controller().startingPoints.size()); }
  // i must lie in 0 to Runners() − 1; neither the index nor the references behind it are checked
  // here.
  StartingPoint& Tile(int i) { return *Controller().startingPoints[static_cast<size_t>(i)]; }
  Player& Runner(int i) { return *Tile(i).player; }
  Target& TargetOf(int i) { return *Tile(i).target; }
  Animator& AnimatorOf(int i) { return *Runner(i).GetGameObject()->GetComponent<Animator>(); }
  PathMasterAnimationController& AnimOf(int i) { return *Runner(i).GetGameObject()->GetComponent<PathMasterAnimationController>(); }
  Vector3 RunnerAt(int i) { return Runner(i).GetTransform()->Position(); }
  Vector3 TileTop(int i) {
    const Vector3 c = Tile(i).GetTransform()->Position();
    // Half the tile's height above its centre, so that a press aimed here meets the top face.
    return {c.x, c.y + layout_.tileSize.y / 2, c.z};
  }

  // Press on the tile, one drag per sampled point after it, release at the last.
  void DrawStroke(int runner, const std::vector<Vector2>& waypoints) {
    const RunnerLayout& r = LevelData().runners[static_cast<size_t>(runner)];
    std::vector<Vector3> points = layout_.SampledStroke(r, waypoints);
    // The sampled start is swapped for the tile's top, so the press lands on the tile; the later
    // points stay as sampled.
    points.front() = TileTop(runner);
    DragAlong(points);
  }
  void DrawReference(int runner) { DrawStroke(runner, LevelData().runners[static_cast<size_t>(runner)].stroke); }
  void DrawLosing(int runner) { DrawStroke(runner, LevelData().runners[static_cast<size_t>(runner)].losingStroke); }
  void DrawAllReference() {
    // The release of the last stroke starts the run, since nobody runs while a runner lacks a
    // path. On a game already drawn, an earlier release can start it too.
    for (int i = 0; i < Runners(); ++i) DrawReference(i);
  }
  void DrawAllLosing() {
    for (int i = 0; i < Runners(); ++i) DrawLosing(i);
  }
  bool AnyRunning() {
    for (int i = 0; i < Runners(); ++i) {
      if (Runner(i).canMove) return true;
    }
    return false;
  }

 private:
  PathMasterLayout layout_;
};

}  // namespace path_master_test
