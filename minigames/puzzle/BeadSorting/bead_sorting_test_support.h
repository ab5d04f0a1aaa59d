#pragma once
// BeadSorting booted through the level flow, with the reference player's hands: the colour
// buttons tapped, and the tube steered by pointer drags of 120 px per metre (the drag gain at the
// pinned 60 fps).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/puzzle/BeadSorting/BeadSortingScene.h"
#include "minigames/puzzle/BeadSorting/ColorPicker.h"
#include "minigames/puzzle/BeadSorting/GameManager.h"
#include "minigames/puzzle/BeadSorting/TubeController.h"
#include "minigames/puzzle/kit/testing/PuzzleGame.h"

namespace bead_sorting_test {

using namespace engine;
using namespace Brisko::BeadSortingGame;
using Basketball::Puzzle::testing::PuzzleGame;
using Basketball::Puzzle::testing::PuzzleGameOptions;

struct BeadSortingOptions {
  int activeLevel = 0;
  BeadSortingLayout layout;
};

inline PuzzleGameOptions ToPuzzle(const BeadSortingOptions& options) {
  PuzzleGameOptions out;
  out.type = Brisko::GameType::BeadSorting;
  out.activeLevel = options.activeLevel;
  const BeadSortingLayout layout = options.layout;
  out.addScenes = [layout](Content& content) { AddBeadSortingScene(content, layout); };
  return out;
}

class BeadSortingGame : public PuzzleGame {
 public:
  static constexpr float kPixelsPerMetre = 120;
  static constexpr float kStepPixels = 9;  // per frame: 7.5 cm of target travel

  explicit BeadSortingGame(const BeadSortingOptions& options = {})
      : PuzzleGame(ToPuzzle(options)), layout_(options.layout) {
    StepPastFade();
  }

  const BeadSortingLayout& Layout() const { return layout_; }
  GameManager& Manager() { return *GameManager::Instance(); }
  TubeController& Tube() { return *TubeController::Instance(); }
  ColorPicker& Picker() { return *ColorPicker::Instance(); }

  void TapColour(int index) {
    GameObject* button = Picker().buttons.at(static_cast<size_t>(index)).Get();
    Game().Press(Ui().ScreenCenter(*button));
    Frames(1);
    Game().Release();
    Frames(1);
  }

  // The beads of a colour that lie outside their zone and are not carried.
  std::vector<Bead*> Strays(int colour) {
    std::vector<Bead*> out;
    for (auto& [body, bead] : Manager().beads) {
      if (bead && bead->ColorIndex() == colour && !bead->IsInCorrectColorZone() && !bead->IsHeldByTube()) {
        out.push_back(bead.Get());
      }
    }
    return out;
  }

  Vector3 ZoneCentre(int colour) {
    const int n = static_cast<int>(Manager().level.colors.size());
    const int variant = GameManager::VariantFor(n);
    const float width = 360.0f / static_cast<float>(n);
    const float mid = layout_.SectorStart(variant, n, colour) + 0.5f * width;
    return {layout_.labelRadius * std::cos(mid * Mathf::Deg2Rad), 0, layout_.labelRadius * std::sin(mid * Mathf::Deg2Rad)};
  }

  // Steps that remember whether a panel showed: the completed panel's default variant moves on
  // at once, so a frame-by-frame look is the only sure one.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Game().Step(1);
      Latch();
    }
  }
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
  bool Until(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      Frames(1);
    }
    return condition();
  }
  bool SawCompleted() const { return sawCompleted_; }
  bool SawFailed() const { return sawFailed_; }

  // Press mid-screen: the tube is held from here on.
  void Grab() {
    pointer_ = {540, 960};
    Game().Press(pointer_);
    Frames(1);
  }
  // Moves the tube's target towards a world point in x-z, in steps of the drag, and lets the tube
  // settle over it.
  void SteerTo(const Vector3& world, int settleFrames = 12) {
    for (int guard = 0; guard < 400; ++guard) {
      const Vector3 target = Tube().targetPos;
      const float goalX = Mathf::Clamp(world.x, -1.14f, 1.14f);
      const float goalZ = Mathf::Clamp(world.z, -1.14f, 1.14f);
      Vector2 d{(goalX - target.x) * kPixelsPerMetre, (goalZ - target.z) * kPixelsPerMetre};
      const float length = d.Magnitude();
      if (length < 0.5f) break;
      if (length > kStepPixels) d = d * (kStepPixels / length);
      pointer_ = pointer_ + Vector2(std::round(d.x), std::round(d.y));
      Game().MoveTo(pointer_);
      Frames(1);
    }
    Frames(settleFrames);
  }
  void LetGo() {
    Game().Release();
    Frames(1);
  }

  // One round on a colour: tap its button, carry up to 8 of its strays to its zone. The beads
  // moved are counted.
  int CarryRound(int colour) {
    if (Strays(colour).empty()) return 0;
    TapColour(colour);
    Grab();
    int carried = 0;
    for (int k = 0; k < 8; ++k) {
      std::vector<Bead*> strays = Strays(colour);
      if (strays.empty()) break;
      const Vector3 at = Tube().GetTransform()->Position();
      Bead* next = nullptr;
      float best = std::numeric_limits<float>::max();
      for (Bead* b : strays) {
        const Vector3 p = b->GetTransform()->Position();
        const float d = (p.x - at.x) * (p.x - at.x) + (p.z - at.z) * (p.z - at.z);
        if (p.y > -0.5f && d < best) best = d, next = b;
      }
      if (!next) break;
      Ref<Bead> target(next);
      SteerTo(next->GetTransform()->Position(), 4);
      if (Until([&] { return !target || target->IsHeldByTube(); }, 60)) ++carried;
    }
    SteerTo(ZoneCentre(colour), 20);
    LetGo();
    Seconds(1.0);
    return carried;
  }

 private:
  void Latch() {
    sawCompleted_ = sawCompleted_ || Completed();
    sawFailed_ = sawFailed_ || Failed();
  }

  BeadSortingLayout layout_;
  bool sawCompleted_ = false;
  bool sawFailed_ = false;
  Vector2 pointer_{540, 960};
};

}  // namespace bead_sorting_test
