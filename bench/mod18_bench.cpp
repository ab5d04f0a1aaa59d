// Mod18, level 4 (both obstacles, every slingshot), in steady play: a hand presses when a ball is
// offered, pulls fully, re-aims at the hoop every frame and lets go in a clear obstacle window, so
// every frame is one of the cycle (camera move, pull-in, aim, snap, flight, landing). Each iteration
// is one headless frame (logic and physics) on the fixed 1/60 s clock. Heap allocations are counted
// per frame after the first shot cycle (target: 0). Baskets are taken back before the winning one,
// so no steady frame runs the prediction; when the five shots are spent the level is loaded again
// with the timer paused. BM_LevelFrame/Mod18Prediction times the launch frames that do predict.
// BM_LevelFrame/Mod18v2 plays level 5 of the rail scene (both obstacles, both slingshots) the same
// way, with every shot from the centre slingshot a rail shot (x 1.55) that rides the rail.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "bench/AllocationTally.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestGame.h"
#include "minigames/aimed/Mod18/BallMod18v2.h"
#include "minigames/aimed/Mod18/Mod18.h"
#include "minigames/aimed/Mod18/Mod18Scene.h"
#include "minigames/aimed/Mod18/ObstacleMod18.h"
#include "minigames/aimed/Mod18/SlingshotMod18.h"
#include "minigames/aimed/kit/HoopMod15.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "shell/registry/TutorialFlags.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;
using namespace Brisko::BasketballMod18;
using Brisko::BasketballMod15::HoopMod15;

constexpr float kFlight = 1.394f;
constexpr float kFullPullY = 0.25f + 9.25f / 3.0f;
const Vector2 kTouch{700, 700};

// Which scene and level a run plays.
struct RunScene {
  const char* name;
  Brisko::GameType type;
  const char* managerKey;
  int level;
  bool railShots;
};
const RunScene kMod18{"Mod18", Brisko::GameType::Mod18, "Mod18LevelManager", 3, false};
const RunScene kMod18v2{"Mod18v2", Brisko::GameType::Mod18v2, "Mod18v2LevelManager", 4, true};

Content Mod18BenchContent(const RunScene& scene) {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddMod18Scenes(content);
  content.BeforeFirstScene("mod18 bench order", [scene] {
    GameMaster::SetMinigameOrder({scene.type});
    Prefs::SetInt(scene.managerKey, scene.level);
    Prefs::SetInt(Brisko::TutorialFlags::Mod18TutorialKey, 1);
  });
  return content;
}

class Mod18Run {
 public:
  explicit Mod18Run(const RunScene& scene = kMod18) : scene_(scene), game_(Mod18BenchContent(scene)) {
    game_.Boot(scene_.name);
    game_.Log().StopCapture();
    game_.StepSeconds(0.5);
    FirstShotCycle();
  }

  Mod18& Controller() { return *Mod18::Instance(); }
  bool Spent() { return !Mod18::Instance() || Controller().gameOver || Controller().shotsMade >= Controller().numberOfShots; }

  void Restart() {
    if (state_ != Idle) game_.Release();
    state_ = Idle;
    game_.LoadScene(scene_.name);
    game_.StepSeconds(0.5);
    FirstShotCycle();
  }

  // Before a frame: the hand's next move.
  void Hand() {
    Mod18& m = Controller();
    if (m.score >= m.targetScore - 1) m.score = 0;  // no winning shot in steady play
    SlingshotMod18* s = m.ActiveSlingshot();
    switch (state_) {
      case Idle:
        if (s && s->IsActive() && s->pointerState == SlingshotMod18::Waiting) {
          game_.Press(kTouch);
          railShot_ = scene_.railShots && std::fabs(s->ballLaunchPoint->Position().x) < 0.1f;
          state_ = Pulling;
          frames_ = 0;
        }
        break;
      case Pulling:
        game_.MoveTo(kTouch + Vector2{Sideways(), -40});
        if (++frames_ > 25 && Clear()) {
          game_.Release();
          state_ = Idle;
        }
        break;
    }
  }
  void Frame() {
    game_.Step(1);
    Rigidbody* current = Mod18::Instance() ? Controller().ball.Get() : nullptr;
    auto* rail = current ? current->GetGameObject()->GetComponent<BallMod18v2>() : nullptr;
    const bool riding = rail && rail->animLocomotion;
    rides_ += riding && !riding_ ? 1 : 0;
    riding_ = riding;
  }
  int Rides() const { return rides_; }

  // One launch frame with the prediction: the level again, a full pull, score at the winning
  // basket's eve, and the release. Returns the seconds of the frame in which the ball left.
  double PredictionFrame() {
    Restart();
    Mod18& m = Controller();
    game_.StepUntil([&] { SlingshotMod18* s = m.ActiveSlingshot(); return s && s->IsActive(); }, 600);
    game_.Press(kTouch);
    game_.Step(1);
    for (int i = 0; i < 600 && (i < 30 || !Clear()); ++i) {
      game_.MoveTo(kTouch + Vector2{Sideways(), -40});
      game_.Step(1);
    }
    m.score = m.targetScore - 1;
    game_.Release();
    Rigidbody* ball = m.ball.Get();
    for (int i = 0; i < 60 && ball && ball->IsKinematic(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      game_.Step(1);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (!ball->IsKinematic()) return seconds;
    }
    return 0;
  }

 private:
  enum State { Idle, Pulling };

  float AimX() {
    if (railShot_) return 1.55f;
    Mod18& m = Controller();
    SlingshotMod18* s = m.ActiveSlingshot();
    HoopMod15* h = m.hoop.Get();
    if (!s || !h) return 0;
    const float ahead = h->xLerp + h->speed * (kFlight + 0.09f);
    const float hoopX = h->minX + (h->maxX - h->minX) * HoopMod15::TriangleWave(ahead);
    return (hoopX - s->ballLaunchPoint->Position().x) / kFlight;
  }
  float Sideways() { return -AimX() / (0.1f * 2436.0f / 1920.0f); }

  // The full-pull flight from now misses every obstacle (by their own motion rules).
  bool Clear() {
    Mod18& m = Controller();
    SlingshotMod18* s = m.ActiveSlingshot();
    if (!s) return true;
    const Vector3 p = s->ballLaunchPoint->Position();
    const Vector3 v = s->ballLaunchPoint->TransformDirection({AimX(), kFullPullY, s->velocityZRange.y});
    for (auto& ref : m.obstacles) {
      ObstacleMod18* o = ref.Get();
      if (!o) continue;
      for (float tau = 0; tau <= kFlight; tau += 0.02f) {
        const Vector3 ball = p + v * tau + Vector3{0, -4.905f * tau * tau, 0};
        float t = o->normalizedT + o->speed * (0.09f + tau);
        t -= std::floor(t);
        const Vector3 local = Quaternion::Inverse(o->RotationAt(t)) * (ball - o->PointAt(t));
        const Vector3 nearest{Mathf::Clamp(local.x, -0.5f, 0.5f), Mathf::Clamp(local.y, -0.3f, 0.3f),
                              Mathf::Clamp(local.z, -0.05f, 0.05f)};
        if ((local - nearest).Magnitude() < 0.18f) return false;
      }
    }
    return true;
  }

  // The first ball's pull, flight and landing, and the next ball offered.
  void FirstShotCycle() {
    const int shots = Controller().shotsMade;
    for (int i = 0; i < 60 * 8 && Controller().shotsMade == shots; ++i) {
      Hand();
      Frame();
    }
    for (int i = 0; i < 60 * 4 && !Controller().gameOver; ++i) {
      SlingshotMod18* s = Controller().ActiveSlingshot();
      if (s && s->IsActive() && Controller().shotsMade > shots) break;
      Hand();
      Frame();
    }
  }

  RunScene scene_;
  engine::testing::TestGame game_;
  bool railShot_ = false;
  bool riding_ = false;
  int rides_ = 0;
  State state_ = Idle;
  int frames_ = 0;
};

void SteadyFrames(benchmark::State& state, const RunScene& scene) {
  auto run = std::make_unique<Mod18Run>(scene);
  AllocationTally tally;
  uint64_t allocatingFrames = 0;
  int levels = 1;
  for (auto _ : state) {
    if (run->Spent()) {
      state.PauseTiming();
      run->Restart();
      ++levels;
      state.ResumeTiming();
    }
    run->Hand();
    allocatingFrames += tally.Measure([&] { run->Frame(); }) > 0 ? 1 : 0;
  }
  tally.Report(state);
  state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
  state.counters["levels"] = static_cast<double>(levels);
  state.counters["rides"] = static_cast<double>(run->Rides());
}
void BM_Mod18SteadyFrame(benchmark::State& state) { SteadyFrames(state, kMod18); }
BENCHMARK(BM_Mod18SteadyFrame)->Name("BM_LevelFrame/Mod18")->Unit(benchmark::kMicrosecond);
void BM_Mod18v2SteadyFrame(benchmark::State& state) { SteadyFrames(state, kMod18v2); }
BENCHMARK(BM_Mod18v2SteadyFrame)->Name("BM_LevelFrame/Mod18v2")->Unit(benchmark::kMicrosecond);

void BM_Mod18PredictionFrame(benchmark::State& state) {
  auto run = std::make_unique<Mod18Run>();
  int followed = 0;
  for (auto _ : state) {
    state.SetIterationTime(run->PredictionFrame());
    followed += run->Controller().cameraFollow ? 1 : 0;
  }
  state.counters["predicted_in"] = followed;
}
BENCHMARK(BM_Mod18PredictionFrame)->Name("BM_LevelFrame/Mod18Prediction")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
