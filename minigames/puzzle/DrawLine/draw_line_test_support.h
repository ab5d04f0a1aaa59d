#pragma once
// DrawLine booted through the level flow, with the test's hands: strokes drawn at world points
// through the main camera, one move per frame.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "minigames/puzzle/DrawLine/DrawLine2D.h"
#include "minigames/puzzle/DrawLine/DrawLineBall.h"
#include "minigames/puzzle/DrawLine/DrawLineScene.h"
#include "minigames/puzzle/kit/testing/PuzzleGame.h"
#include "shell/registry/TutorialFlags.h"

namespace draw_line_test {

using namespace engine;
using namespace Brisko::DrawLine;
using Basketball::Puzzle::testing::PuzzleGame;
using Basketball::Puzzle::testing::PuzzleGameOptions;

struct DrawLineOptions {
  int activeLevel = 0;
  // Seen by default, so the hand stays away unless a test asks for it.
  std::optional<int> tutorialKey = 1;
  DrawLineLayout layout;
};

inline PuzzleGameOptions ToPuzzle(const DrawLineOptions& options) {
  PuzzleGameOptions out;
  out.type = Brisko::GameType::DrawLine;
  out.activeLevel = options.activeLevel;
  const DrawLineLayout layout = options.layout;
  out.addScenes = [layout](Content& content) { AddDrawLineScene(content, layout); };
  out.tutorialKeys = {{Brisko::TutorialFlags::DrawLineTutorialKey, options.tutorialKey}};
  return out;
}

inline Vector3 At(const Vector2& p) { return {p.x, p.y, 0}; }

class DrawLineGame : public PuzzleGame {
 public:
  explicit DrawLineGame(const DrawLineOptions& options = {})
      : PuzzleGame(ToPuzzle(options)), layout_(options.layout), level_(options.activeLevel) {
    StepPastFade();
  }

  const DrawLineLayout& Layout() const { return layout_; }
  const DrawLineLevel& LevelData() const {
    return layout_.levels[static_cast<size_t>(level_ % static_cast<int>(layout_.levels.size()))];
  }
  DrawLineBall& Ball() { return *DrawLineBall::Instance(); }
  DrawLine2D& Line() { return *DrawLine2D::Instance(); }
  Rigidbody2D& Body() { return *Ball().rb; }
  Vector2 BallPosition() { return Body().Position(); }

  // Steps until the ball is launched (the line component is on from then on).
  bool StepUntilLaunched(int maxFrames = 240) {
    return Game().StepUntil([&] { return Ball().ballLaunched; }, maxFrames);
  }

  // A straight stroke from `a` to `b`: press, `moves` moves, release.
  void Stroke(const Vector2& a, const Vector2& b, int moves = 12) {
    std::vector<Vector3> points;
    for (int i = 0; i <= moves; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(moves);
      points.push_back(At(a + (b - a) * t));
    }
    DragAlong(points);
  }
  void Polyline(const std::vector<Vector2>& corners, int movesPerLeg = 8) {
    std::vector<Vector3> points{At(corners.front())};
    for (size_t c = 1; c < corners.size(); ++c) {
      for (int i = 1; i <= movesPerLeg; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(movesPerLeg);
        points.push_back(At(corners[c - 1] + (corners[c] - corners[c - 1]) * t));
      }
    }
    DragAlong(points);
  }
  // The reference stroke, drawn once the ball is launched.
  void DrawReferenceStroke() {
    ASSERT_TRUE(StepUntilLaunched());
    Stroke(LevelData().strokeFrom, LevelData().strokeTo);
  }

 private:
  DrawLineLayout layout_;
  int level_ = 0;
};

}  // namespace draw_line_test
