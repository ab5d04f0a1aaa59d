#pragma once
// Mod18 booted through the level flow (the shell kit's test boot), and the test's hands and readings.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/aimed/Mod18/BallMod18.h"
#include "minigames/aimed/Mod18/Mod18.h"
#include "minigames/aimed/Mod18/Mod18Layout.h"
#include "minigames/aimed/Mod18/Mod18Projectile.h"
#include "minigames/aimed/Mod18/Mod18Scene.h"
#include "minigames/aimed/Mod18/ObstacleMod18.h"
#include "minigames/aimed/Mod18/SlingshotMod18.h"
#include "minigames/aimed/kit/HoopMod15.h"
#include "shell/kit/testing/MinigameGame.h"
#include "shell/registry/TutorialFlags.h"

namespace mod18_test {

using namespace engine;
using namespace Brisko::BasketballMod18;
using Brisko::BasketballMod15::HoopMod15;

// The launch reaches the hoop's plane this long after it leaves (a full pull).
inline constexpr float kFlight = 1.394f;
// A release launches after the snap (0.075 s) and a frame.
inline constexpr float kReleaseToLaunch = 0.09f;
// The aim's y at a full pull: 0.25 + (9.5 − 0.25) / 3.
inline constexpr float kFullPullY = 0.25f + 9.25f / 3.0f;
// The fade that opens the scene takes the touches for this long.
inline constexpr double kOpening = 0.5;

struct Mod18Options {
  int level = 0;
  bool tutorialSeen = true;
  Mod18Layout layout = Mod18Table();
  uint64_t seed = 1;
  Brisko::GameType type = Brisko::GameType::Mod18;
};

// The rail scene at a level.
inline Mod18Options Mod18v2Options(int level) {
  Mod18Options o;
  o.level = level;
  o.layout = Mod18v2Table();
  o.type = Brisko::GameType::Mod18v2;
  return o;
}

inline Basketball::Base::testing::MinigameGameOptions BootOptions(const Mod18Options& o) {
  Basketball::Base::testing::MinigameGameOptions options;
  options.type = o.type;
  options.activeLevel = o.level;
  if (o.tutorialSeen) options.prefs.push_back({Brisko::TutorialFlags::Mod18TutorialKey, 1});
  const Mod18Layout layout = o.layout;
  options.addScenes = [layout](Content& content) { AddMod18Scenes(content, layout); };
  options.game.seed = o.seed;
  return options;
}

class Mod18Game : public Basketball::Base::testing::MinigameGame {
 public:
  explicit Mod18Game(Mod18Options options = {}) : MinigameGame(BootOptions(options)), layout_(options.layout) {}

  Mod18& Controller() { return *Mod18::Instance(); }
  HoopMod15& Hoop() { return *Controller().hoop; }
  SlingshotMod18* Sling() { return Controller().ActiveSlingshot(); }
  Rigidbody* CurrentBall() { return Controller().ball.Get(); }
  const Mod18Layout& Layout() const { return layout_; }

  // The active slingshot takes a press: the ball is seated and the previous shot's camera move is over.
  bool Ready() {
    auto c = Mod18::Instance();
    SlingshotMod18* s = c ? c->ActiveSlingshot() : nullptr;
    return s && s->IsActive() && s->pointerState == SlingshotMod18::Waiting && !c->gameOver;
  }
  bool WaitReady(int maxFrames = 600) { return Game().StepUntil([this] { return Ready(); }, maxFrames); }

  // Where the hoop's centre will be `seconds` of physics from now, by its own rule.
  float HoopXIn(float seconds) {
    HoopMod15& h = Hoop();
    const int steps = static_cast<int>(std::lround(seconds / Time::FixedDeltaTime()));
    return h.minX + (h.maxX - h.minX) * HoopMod15::TriangleWave(h.xLerp + h.speed * Time::FixedDeltaTime() * static_cast<float>(steps));
  }

  // The screen pixels of one reference pixel, and the sideways move that sets the aim's x.
  float ReferencePixel() { return 2436.0f / Game().GetOptions().screenHeight; }
  float SidewaysFor(float aimX) { return -aimX / (0.1f * ReferencePixel()); }

  static Vector2 PressPoint() { return {700, 700}; }

  // Press, pull fully (40 px down), hold 0.35 s and set x; `aimX` may change each frame (the
  // reference player's re-aim); `release` says when to let go. Returns once the ball is launched.
  bool Shoot(const std::function<float()>& aimX, const std::function<bool()>& release = [] { return true; }) {
    if (!WaitReady()) return false;
    SlingshotMod18* sling = Sling();
    Rigidbody* shotBall = CurrentBall();
    const Vector2 start = PressPoint();
    Game().Press(start);
    Game().Step(1);
    Game().MoveTo(start + Vector2{0, -40});
    Game().Step(1);
    Game().StepSeconds(0.35);
    for (int frame = 0; frame < 60 * 20; ++frame) {
      Game().MoveTo(start + Vector2{SidewaysFor(aimX()), -40});
      Game().Step(1);
      if (release()) break;
    }
    Game().Release();
    return Game().StepUntil([&] { return !shotBall->IsKinematic() && sling->pointerState == SlingshotMod18::Released; }, 120);
  }

  // The aim x that meets the hoop 1.394 s after a launch `lead` seconds from now.
  float AimAtHoop(float lead = kReleaseToLaunch) {
    SlingshotMod18* s = Sling();
    const float xs = s->ballLaunchPoint->Position().x;
    return (HoopXIn(kFlight + lead) - xs) / kFlight;
  }
  // The end of the slingshot's x range away from the hoop: a sure miss.
  float WideAim() {
    SlingshotMod18* s = Sling();
    const float xs = s->ballLaunchPoint->Position().x;
    return HoopXIn(kFlight) > xs + 0.3f ? s->velocityXRange.x : s->velocityXRange.y;
  }

  // A full-pull flight with aim x, launched `lead` seconds from now, passes every obstacle of the
  // level with `margin` to spare (each obstacle moved on by its own rule).
  // `only`: that obstacle alone (an index of the controller's list); −1: all of them.
  bool ClearOfObstacles(float aimX, float lead = kReleaseToLaunch, float margin = 0.06f, int only = -1) {
    SlingshotMod18* s = Sling();
    const Vector3 start = s->ballLaunchPoint->Position();
    const Vector3 v = s->ballLaunchPoint->TransformDirection({aimX, kFullPullY, s->velocityZRange.y});
    const Vector3 half = Layout().obstacleSize * 0.5f;
    const float g = Layout().gravity;
    const auto& obstacles = Controller().obstacles;
    for (size_t i = 0; i < obstacles.size(); ++i) {
      ObstacleMod18* o = obstacles[i].Get();
      if (!o || (only >= 0 && static_cast<int>(i) != only)) continue;
      for (float tau = 0; tau <= kFlight + 0.1f; tau += 0.01f) {
        const Vector3 ball = start + v * tau + Vector3{0, -0.5f * g * tau * tau, 0};
        float t = o->normalizedT + o->speed * (lead + tau);
        t -= std::floor(t);
        const Vector3 local = Quaternion::Inverse(o->RotationAt(t)) * (ball - o->PointAt(t));
        const Vector3 nearest{Mathf::Clamp(local.x, -half.x, half.x), Mathf::Clamp(local.y, -half.y, half.y),
                              Mathf::Clamp(local.z, -half.z, half.z)};
        if ((local - nearest).Magnitude() < Layout().ballRadius + margin) return false;
      }
    }
    return true;
  }

  // The reference shot: aimed at the hoop, released in a clear window.
  bool ReferenceShot() {
    return Shoot([this] { return AimAtHoop(); }, [this] { return ClearOfObstacles(AimAtHoop()); });
  }
  bool WideShot() {
    return Shoot([this] { return WideAim(); });
  }

  // The prediction ball is parked here before a shot; a prediction moves it.
  static Vector3 Sentinel() { return {50, 50, 50}; }
  void ParkPredictionBall() { Controller().fakeBall->GetTransform()->SetPosition(Sentinel()); }
  bool PredictionRan() { return (Controller().fakeBall->GetTransform()->Position() - Sentinel()).Magnitude() > 1e-3f; }

 private:
  Mod18Layout layout_;
};

}  // namespace mod18_test
