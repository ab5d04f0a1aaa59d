#pragma once
// FlappyDunk booted through the level flow (the kit's MinigameGame), and the test's hands: taps,
// the ball teleported through a hoop's triggers, and a reference player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/aimed/FlappyDunk/FlappyDunkScene.h"
#include "minigames/aimed/FlappyDunk/GameManager.h"
#include "minigames/aimed/FlappyDunk/LevelManager.h"
#include "minigames/aimed/FlappyDunk/ScoreTrigger.h"
#include "minigames/aimed/FlappyDunk/flappy_reference_player.h"
#include "shell/kit/testing/MinigameGame.h"
#include "shell/remote/RemoteConfigs.h"

namespace flappy_test {

using namespace engine;
using namespace Basketball::FlappyDunk;
using Basketball::Base::testing::MinigameGame;
using Basketball::Base::testing::MinigameGameOptions;

inline constexpr const char* EMPTY_SCENE = "FlappyDunkTestEmpty";

struct FlappyOptions {
  int activeLevel = 0;
  std::optional<std::string> invisHoop;  // the remote "FlappyDunkInvisHoop"; absent: not set
  FlappyDunkLayout layout;
  uint64_t seed = 1;
};

inline FlappyOptions AtLevel(int activeLevel) {
  FlappyOptions options;
  options.activeLevel = activeLevel;
  return options;
}

inline MinigameGameOptions BootOptions(const FlappyOptions& options) {
  MinigameGameOptions boot;
  boot.type = Brisko::GameType::FlappyDunk;
  boot.activeLevel = options.activeLevel;
  boot.game.seed = options.seed;
  const FlappyDunkLayout layout = options.layout;
  const std::optional<std::string> invis = options.invisHoop;
  boot.addScenes = [layout, invis](Content& content) {
    AddFlappyDunkScene(content, layout);
    // A scene to unload into.
    content.AddScene(EMPTY_SCENE, [](Scene&) {});
    content.BeforeFirstScene("flappy dunk remote", [invis] {
      if (invis) shell::RemoteConfigs::Current().Set(LevelManager::INVIS_HOOP_KEY, *invis);
    });
  };
  return boot;
}

class FlappyGame {
 public:
  explicit FlappyGame(FlappyOptions options = {}) : options_(std::move(options)), game_(BootOptions(options_)) {
    // The scene opens behind the template's fade, which takes the touches.
    game_.Game().StepSeconds(0.5);
    // One recorder for the game's life (each call of the boot's Haptics installs a fresh one).
    pulses_ = &game_.Haptics();
  }

  // The haptic pulses since the opening fade.
  const std::vector<HapticKind>& Pulses() const { return *pulses_; }
  HapticKind LastPulse() const { return pulses_->empty() ? HapticKind::Soft : pulses_->back(); }

  MinigameGame& Boot() { return game_; }
  engine::testing::TestGame& Game() { return game_.Game(); }
  const FlappyDunkLayout& Layout() const { return options_.layout; }
  GameManager& Manager() { return *GameManager::Instance(); }
  LevelManager& Levels() { return *LevelManager::Instance(); }
  Rigidbody& BallBody() { return *Manager()._ball; }
  Vector3 BallPosition() { return Manager().Ball()->Position(); }
  GameObject& Hoop(int index) { return *Levels().hoops[static_cast<size_t>(index)]; }
  Vector3 HoopPosition(int index) { return Hoop(index).GetTransform()->Position(); }
  BoxCollider& ScoreBox(int index) {
    return *Hoop(index).GetComponentInChildren<ScoreTrigger>(true)->GetGameObject()->GetComponent<BoxCollider>();
  }
  bool Ended() { return Manager().GameOver(); }

  static Vector2 Centre() { return {540, 900}; }
  void Tap() { Game().Tap(Centre()); }

  // One frame of flying high: a kick whenever the ball sinks below `height` (4.3 clears every hoop).
  void FlyFrame(float height = 4.3f) {
    const bool kick = BallPosition().y < height;
    if (kick) Game().Press(Centre());
    Game().Step(1);
    if (kick) Game().Release();
  }

  // The ball moved by its body's teleport, at rest (kinematic) unless it was kicked.
  void PutBall(const Vector3& position) {
    BallBody().SetPosition(position);
    Game().Step(1);
  }
  // Steps until the pool places its next hoop; its index, or −1.
  int WaitForPlacement(int maxFrames = 400) {
    if (Levels().hoops.empty()) return -1;
    const int before = Levels().LatestHoop();
    const int next = Levels().currentHoop;
    const Vector3 wasAt = HoopPosition(next);
    const bool placed = Game().StepUntil(
        [&] { return Levels().LatestHoop() == next && (before != next || (HoopPosition(next) - wasAt).SqrMagnitude() > 0); },
        maxFrames);
    return placed ? next : -1;
  }
  // The play started without a kick: the ball rests where the test puts it.
  void StartResting() { Manager().hasGameStarted = true; }
  // Steps frames until at least one physics step ran (a frame of 1/60 s may have none).
  void StepPhysics() { Game().Step(2); }

  // The resting ball passed through a hoop from above: over the enabler, into it, into the basket box.
  void DropThrough(int index) {
    const Vector3 ring = HoopPosition(index);
    PutBall(ring + Vector3(0, 1.0f, 0));
    StepPhysics();
    PutBall(ring + Vector3(0, Layout().enablerCentre.y + 0.1f, 0));
    StepPhysics();
    PutBall(ring + Vector3(0, Layout().scoreTriggerCentre.y, 0));
    StepPhysics();
    PutBall(ring + Vector3(0, -1.2f, 0));
    StepPhysics();
  }
  // The resting ball carried past a hoop high above it, more than 1 m beyond it.
  void PassBy(int index) {
    const Vector3 ring = HoopPosition(index);
    PutBall({ring.x + 1.5f, ring.y + 2.0f, 0});
    StepPhysics();
  }

 private:
  FlappyOptions options_;
  MinigameGame game_;
  const std::vector<HapticKind>* pulses_ = nullptr;
};

}  // namespace flappy_test
