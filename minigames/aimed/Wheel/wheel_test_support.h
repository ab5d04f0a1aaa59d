/*
 * Boots the complete game with only the Wheel in its minigame order and plays it by tapping.
 * WheelContent turns the options into registered content and preferences, and WheelGame boots that
 * content and steps it frame by frame. A throw is timed by prediction: slider positions are
 * computed from their clips for the moment the ball crosses their depth, and the game is stepped
 * until the prediction suits. The waits are limited in frames and return false when they run out,
 * so callers must check them.
 */
#pragma once
// The Wheel booted as the game boots it (template, shell, the scene), and the test's hands.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/world/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestGame.h"
#include "minigames/aimed/Wheel/BallController.h"
#include "minigames/aimed/Wheel/FerrisWheel.h"
#include "minigames/aimed/Wheel/GameManager.h"
#include "minigames/aimed/Wheel/Hoop.h"
#include "minigames/aimed/Wheel/LevelManager.h"
#include "minigames/aimed/Wheel/WheelScene.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"
#include "template/core/Playframe.h"
#include "template/shop/ShopModule.h"
#include "template/ui/UIModule.h"

namespace wheel_test {

using namespace engine;
using namespace Basketball::Wheel;

// The defaults give the first level, the standard layout and a tutorial already seen. activeLevel
// counts from 0 and is stored unchecked, so a test can pass an index outside the levels.
struct WheelGameOptions {
  int activeLevel = 0;
  bool tutorialSeen = true;
  WheelLayout layout;
};

inline WheelGameOptions AtLevel(int activeLevel) {
  WheelGameOptions options;
  options.activeLevel = activeLevel;
  return options;
}

inline Content WheelContent(const WheelGameOptions& options) {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddWheelScene(content, options.layout);
  const int level = options.activeLevel;
  const bool seen = options.tutorialSeen;
  // The preferences must be in place before the first scene reads them. The callback runs after
  // this function has returned, so it captures copies and not the options reference.
  content.BeforeFirstScene("wheel test order", [level, seen] {
    GameMaster::SetMinigameOrder({Brisko::GameType::Wheel});
    Prefs::SetInt("WheelLevelManager", level);
    // When the tutorial is unseen the key is left absent instead of being set to 0, which lets a
    // test check that nobody wrote it.
    if (seen) Prefs::SetInt(GameManager::TUTORIAL_KEY, 1);
  });
  return content;
}

class WheelGame {
 public:
  explicit WheelGame(WheelGameOptions options = {}) : options_(options), game_(WheelContent(options)) {
    EXPECT_TRUE(game_.Boot(SCENE_NAME));
    game_.Step(2);
  }

  engine::testing::TestGame& Game() { return game_; }
  const WheelLayout& Layout() const { return options_.layout; }
  GameManager& Manager() { return *GameManager::Instance(); }
  FerrisWheel& Wheel() { return *FerrisWheel::Instance(); }
  // Gives -1 when there is no shop, which cannot be mistaken for an empty purse.
  int64_t Balance() { return Playframe::Shop() ? Playframe::Shop()->Coins() : -1; }
  bool Shown(UIElementType type) { return Playframe::UI() && Playframe::UI()->IsVisible(type); }

  bool BallReady() {
    auto manager = GameManager::Instance();
    return manager && manager->CurrentBall && manager->CanPlay;
  }
  bool WaitForBall(int maxFrames = 200) { return game_.StepUntil([this] { return BallReady(); }, maxFrames); }
  void Tap() { game_.Tap({540, 700}); }

  // The sliders of the level in play, with the x each will have `after` seconds from now.
  std::vector<float> SliderXsAfter(float after) {
    std::vector<float> xs;
    auto levels = LevelManager::Instance();
    if (!levels || !levels->Level) return xs;
    for (Transform* child : levels->Level->GetTransform()->Children()) {
      auto* player = child->GetGameObject()->GetComponent<ClipPlayer>();
      ClipState* state = player ? player->GetState("Slide") : nullptr;
      if (!state) continue;
      const float period = state->Length();
      const double t = std::fmod(state->time + after, period);
      const float p = static_cast<float>(t / period);
      const float travel = Layout().sliderTravel;
      // A triangle wave: from -travel to +travel in the first half of the period and back in the
      // second. With a travel of 2, p = 0.25 gives -2 + 2 = 0, p = 0.5 gives 2 and p = 0.75 gives
      // 0 again.
      xs.push_back(p < 0.5f ? -travel + 4 * travel * p : travel - 4 * travel * (p - 0.5f));
    }
    return xs;
  }

  // Every slider stays clear of the ball (x = 0) while it crosses that slider's depth, for a tap
  // queued now (it throws at the next frame). `hit` asks for the opposite: a slider at the ball.
  bool ThrowWouldPass(bool hit = false) {
    auto levels = LevelManager::Instance();
    if (!levels || !levels->Level) return false;
    const float frame = 1.0f / 60.0f;
    int i = 0;
    bool anyHit = false;
    for (Transform* child : levels->Level->GetTransform()->Children()) {
      const float depth = child->Position().z;
      // One frame for the queued tap to be handled, then the ball's flight time to this slider's
      // depth.
      const float cross = frame + Layout().TimeToDepth(depth);
      // Samples a tenth of a second on either side of the crossing, so a small timing error does
      // not turn a clear throw into a hit.
      for (float dt = -0.1f; dt <= 0.1f; dt += 0.02f) {
        const float x = SliderXsAfter(cross + dt)[i];
        const bool clash =
            std::fabs(x) < 0.5f * Layout().sliderSize.x + Layout().ballRadius + 0.2f;
        if (clash && !hit) return false;
        // A hit counts only at the middle sample and with the slider nearly centred. The range
        // around zero is needed because repeated float additions may not land exactly on 0.
        if (hit && dt > -0.01f && dt < 0.01f && std::fabs(x) < 0.2f) anyHit = true;
      }
      ++i;
    }
    // With no sliders a throw is always clear and never a hit, so waiting for a hit there runs out
    // of frames.
    return hit ? anyHit : true;
  }
  bool WaitForSafeThrow(bool hit = false, int maxFrames = 400) {
    return game_.StepUntil([&] { return ThrowWouldPass(hit); }, maxFrames);
  }

  // Waits for the ball, waits for a clear moment, throws, and waits for the basket (or the end).
  bool ThrowAndScore() {
    const int before = Manager().Score;
    if (!WaitForBall()) return false;
    if (!WaitForSafeThrow()) return false;
    Tap();
    // A level end also stops the wait, so a failed throw need not use up all 180 frames. The score
    // is then checked again, because only a basket counts as success; the winning basket does
    // both.
    return game_.StepUntil([&] { return Manager().Score > before || Manager().LevelEnded(); }, 180) &&
           Manager().Score > before;
  }

 private:
  WheelGameOptions options_;
  engine::testing::TestGame game_;
};

}  // namespace wheel_test
