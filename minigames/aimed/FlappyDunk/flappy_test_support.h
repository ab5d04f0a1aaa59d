#pragma once
// FlappyDunk booted through the level flow (the kit's MinigameGame), and the test's hands: taps,
// the ball teleported through a hoop's triggers, and a reference player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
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

// Where the ball, kicked now, comes down through height `y` (falling), stepping as the physics does:
// the kick's step gives (2, 6) m/s less that step's gravity, then gravity alone. None when the arc
// never falls through `y`.
inline std::optional<float> KickArcCrossing(const FlappyDunkLayout& layout, const Vector3& from, float y, float step = 0.02f) {
  const Vector3 kick = layout.KickVelocity(step);
  float vx = kick.x, vy = kick.y;
  float px = from.x, py = from.y;
  for (int i = 0; i < 400; ++i) {
    vy += layout.newGravity.y * step;
    const float nx = px + vx * step, ny = py + vy * step;
    if (vy < 0 && py >= y && ny < y) return px + (nx - px) * (py - y) / (py - ny);
    px = nx, py = ny;
  }
  return std::nullopt;
}

// The reference player: it keeps the ball about 1 m above the coming ring, tapping whenever it
// sinks below that; it gives its last tap for a hoop when the kick's arc would come down through
// ring height within 0.1 m of the ring's centre (under a high ring it holds lower, see HoldHeight); after a basket it taps as soon as the ball is
// below the ring. Before the first hoop (and between hoops) it keeps the ball at its start height.
class ReferencePlayer {
 public:
  explicit ReferencePlayer(FlappyGame& game) : game_(game) {}

  // Decides this frame's tap, runs the frame and records placements and baskets.
  void Frame() {
    const bool tap = Decide();
    if (tap) game_.Game().Press(FlappyGame::Centre());
    const int latest = game_.Levels().LatestHoop();
    const int score = game_.Manager().Score();
    game_.Game().Step(1);
    if (tap) game_.Game().Release();
    const double now = Now();
    if (game_.Levels().LatestHoop() != latest || (latest >= 0 && placedAtX_.count(latest) && placedAtX_[latest] != game_.HoopPosition(latest).x)) {
      const int placed = game_.Levels().LatestHoop();
      placements.push_back({placed, now});
      placedAtX_[placed] = game_.HoopPosition(placed).x;
    }
    if (game_.Manager().Score() > score && !placements.empty()) baskets.push_back({placements.back().hoop, now - placements.back().at});
  }
  // Plays until the level ends (or maxSeconds pass); true when it ended.
  bool PlayToEnd(double maxSeconds = 60) {
    const double until = Now() + maxSeconds;
    while (!game_.Ended() && Now() < until) Frame();
    return game_.Ended();
  }

  struct Placement {
    int hoop;
    double at;
  };
  struct Basket {
    int hoop;
    double afterPlacement;  // seconds after the placement of the hoop placed last
  };
  std::vector<Placement> placements;
  std::vector<Basket> baskets;
  int taps = 0;

 private:
  double Now() const { return static_cast<double>(game_.Game().Frame()) / 60.0; }

  bool Decide() {
    LevelManager& levels = game_.Levels();
    const Vector3 ball = game_.BallPosition();
    if (!game_.Manager().HasGameStarted()) return Tap(true);
    // A kick there does nothing.
    if (ball.y >= game_.Layout().topBound) return false;
    const int latest = levels.LatestHoop();
    if (committed_ >= 0) {
      const Vector3 ring = game_.HoopPosition(committed_);
      const bool scored = game_.Manager().Score() > scoreAtCommit_;
      if (scored && ball.y < ring.y) return Tap(Release());
      if (ball.x > ring.x + kPassed || ball.y < ring.y - 0.8f) {
        Release();
      } else {
        return false;
      }
    }
    // The coming ring: the hoop placed last, until the ball has passed it (a scored one included:
    // the ball climbs out over its board).
    if (latest < 0 || game_.HoopPosition(latest).x + kPassed < ball.x) return ball.y < start_ && Tap(true);
    const Vector3 ring = game_.HoopPosition(latest);
    if (latest != done_ && ring.x - ball.x > 0.3f) {
      if (auto cross = KickArcCrossing(game_.Layout(), ball, ring.y); cross && std::fabs(*cross - ring.x) <= 0.1f) {
        committed_ = latest;
        scoreAtCommit_ = game_.Manager().Score();
        return Tap(true);
      }
    }
    return ball.y < HoldHeight(ring.y) && Tap(true);
  }
  // About 1 m above the ring; under a high ring a little less, so that the whole hop stays below
  // topBound, where a kick does nothing: every moment of the approach can then give the last tap.
  float HoldHeight(float ringY) const {
    const FlappyDunkLayout& layout = game_.Layout();
    return std::min(ringY + 1.0f, layout.topBound - layout.KickClimb(0.02f) - 0.3f);
  }
  bool Tap(bool tap) {
    if (tap) ++taps;
    return tap;
  }
  bool Release() {
    done_ = committed_;
    committed_ = -1;
    return true;
  }

  static constexpr float kPassed = 0.8f;
  FlappyGame& game_;
  float start_ = 1.5f;
  int committed_ = -1;
  int done_ = -1;
  int scoreAtCommit_ = 0;
  std::map<int, float> placedAtX_;
};

}  // namespace flappy_test
