/*
 * Boots Sort3D through the puzzle flow and lets a test tap tubes and read the board. Options
 * become a PuzzleGameOptions whose scene callback builds the layout, and the constructor then
 * steps past the fade. Tubes are looked up through LevelManager at each call, so the helpers
 * follow a scene change, but a level must be loaded before a tube is indexed.
 */
#pragma once
// Sort3D booted through the level flow, with the test's hands: taps on tubes' tap colliders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "minigames/puzzle/Sort3D/GameManager.h"
#include "minigames/puzzle/Sort3D/LevelManager.h"
#include "minigames/puzzle/Sort3D/Sort3DScene.h"
#include "minigames/puzzle/Sort3D/Tube.h"
#include "minigames/puzzle/kit/testing/PuzzleGame.h"

namespace sort3d_test {

using namespace engine;
using namespace Basketball::BasketballSort3D;
using Basketball::Puzzle::testing::PuzzleGame;
using Basketball::Puzzle::testing::PuzzleGameOptions;

// The defaults skip the tutorial: level 1 is active and the key is set. Resetting tutorialKey
// stands for a key that was never written.
struct Sort3DOptions {
  int activeLevel = 1;
  std::optional<int> tutorialKey = 1;
  Sort3DLayout layout;
};

// The shipped tutorial as level 0 and one fixture level as level 1.
inline Sort3DOptions Fixture(std::vector<std::string> tubes, int goal) {
  Sort3DOptions options;
  // The new list copies level 0 before the assignment replaces the old levels. Active level stays
  // 1, which is now the fixture.
  options.layout.levels = {options.layout.levels[0], Sort3DLevel{std::move(tubes), goal, false, {}}};
  return options;
}

inline PuzzleGameOptions ToPuzzle(const Sort3DOptions& options) {
  PuzzleGameOptions out;
  out.type = Brisko::GameType::Sort3D;
  out.activeLevel = options.activeLevel;
  // The callback captures its own copy of the layout, so it doesn't depend on the caller's options
  // staying alive.
  const Sort3DLayout layout = options.layout;
  out.addScenes = [layout](Content& content) { AddSort3DScene(content, layout); };
  out.tutorialKeys = {{LevelManager::TUTORIAL_KEY, options.tutorialKey}};
  return out;
}

class Sort3DGame : public PuzzleGame {
 public:
  // The base is built first from the converted options; layout_ keeps the same layout for the
  // expected values in tests.
  explicit Sort3DGame(const Sort3DOptions& options = {}) : PuzzleGame(ToPuzzle(options)), layout_(options.layout) {
    StepPastFade();
  }

  const Sort3DLayout& Layout() const { return layout_; }
  GameManager& Manager() { return *GameManager::Instance(); }
  int LevelNo() { return LevelManager::Instance()->levelNo; }

  // A tube's index is its place among the level's children that have a Tube. The list is empty
  // while no level is loaded.
  std::vector<Tube*> Tubes() {
    std::vector<Tube*> tubes;
    auto levels = LevelManager::Instance();
    if (!levels || !levels->level) return tubes;
    for (Transform* child : levels->level->level->GetTransform()->Children()) {
      if (auto* tube = child->GetGameObject()->GetComponent<Tube>()) tubes.push_back(tube);
    }
    return tubes;
  }
  Tube* TubeAt(int i) { return Tubes()[static_cast<size_t>(i)]; }
  Vector3 TapPoint(int i) {
    BoxCollider* box = TubeAt(i)->tubeCollider.Get();
    return box->GetTransform()->Position();
  }
  // One tap on tube i's collider centre (press, a frame, release, a frame).
  void TapTube(int i) { TapAt(TapPoint(i)); }

  // Colours bottom to top, as the layout writes them.
  std::vector<std::string> Stacks() {
    std::vector<std::string> out;
    for (Tube* tube : Tubes()) {
      std::string s;
      for (const auto& ball : tube->_ballStack) s += Letter(ball->color);
      out.push_back(s);
    }
    return out;
  }
  // Pink is K because P is taken by Purple.
  static char Letter(BallColor c) {
    switch (c) {
      case BallColor::Yellow: return 'Y';
      case BallColor::Orange: return 'O';
      case BallColor::Blue: return 'B';
      case BallColor::Pink: return 'K';
      case BallColor::Green: return 'G';
      case BallColor::Red: return 'R';
      case BallColor::Purple: return 'P';
    }
    return '?';
  }

  // Returns false if play isn't back within maxFrames; the default is 2 s at 60 frames a second.
  bool WaitCanPlay(int maxFrames = 120) { return Game().StepUntil([this] { return Manager().CanPlay; }, maxFrames); }

 private:
  Sort3DLayout layout_;
};

}  // namespace sort3d_test
