#pragma once
// Mod16 booted through the level flow at a chosen level and screen size, and the reference player:
// it waits for a ready ball with play on, takes the flight from the launch formula, and taps when
// every bar of the lane spinner stays at least 35° from the ball's path while the ball crosses the
// bar height ± 0.2 m within the bars' reach; then it waits for the basket.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/storage/Prefs.h"
#include "engine/device/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "minigames/aimed/Mod16/Ball.h"
#include "minigames/aimed/Mod16/GameManager.h"
#include "minigames/aimed/Mod16/Hoop.h"
#include "minigames/aimed/Mod16/Level.h"
#include "minigames/aimed/Mod16/LevelManager.h"
#include "minigames/aimed/Mod16/Mod16Controller.h"
#include "minigames/aimed/Mod16/Mod16Scene.h"
#include "minigames/aimed/Mod16/ObjectPooler.h"
#include "shell/kit/PlainApexLaunch.h"
#include "shell/kit/testing/MinigameGame.h"

namespace mod16_test {

using namespace engine;
using namespace Basketball::Mod16;

struct Mod16Options {
  int activeLevel = 0;
  bool tutorialSeen = true;
  Mod16Layout layout;
  int screenWidth = 1080;
  int screenHeight = 1920;
  double frameTime = 1.0 / 60.0;
};

inline Mod16Options AtLevel(int activeLevel, int width = 1080, int height = 1920) {
  Mod16Options options;
  options.activeLevel = activeLevel;
  options.screenWidth = width;
  options.screenHeight = height;
  return options;
}

inline Basketball::Base::testing::MinigameGameOptions BootOptions(const Mod16Options& options) {
  Basketball::Base::testing::MinigameGameOptions boot;
  boot.type = Brisko::GameType::Mod16;
  boot.activeLevel = options.activeLevel;
  if (options.tutorialSeen) boot.prefs.emplace_back(Mod16Controller::TUTORIAL_KEY, 1);
  const Mod16Layout layout = options.layout;
  const int w = options.screenWidth;
  const int h = options.screenHeight;
  boot.addScenes = [layout, w, h](Content& content) {
    AddMod16Scene(content, layout);
    content.BeforeFirstScene("mod16 screen", [w, h] { Screen::SetResolution(w, h); });
  };
  boot.game.frameTime = options.frameTime;
  boot.game.screenWidth = static_cast<float>(w);
  boot.game.screenHeight = static_cast<float>(h);
  return boot;
}

// The angle of a line in the x-z plane from the ball's path (+z), folded into [0°, 90°].
inline float FromPath(float alphaDegrees) {
  float a = std::fmod(std::fabs(alphaDegrees), 180.0f);
  return a > 90 ? 180 - a : a;
}

class Mod16Game : public Basketball::Base::testing::MinigameGame {
 public:
  static constexpr float kClear = 35;     // degrees every bar keeps from the path on a safe tap
  static constexpr float kBlocked = 8;    // a bar this close to the path at mid-crossing loses
  static constexpr float kBand = 0.2f;    // metres above and below the bar height

  explicit Mod16Game(const Mod16Options& options = {}) : MinigameGame(BootOptions(options)), options_(options) {}

  const Mod16Layout& Layout() const { return options_.layout; }
  Mod16Controller& Controller() { return *Mod16Controller::Instance(); }
  GameManager& Manager() { return *GameManager::Instance(); }
  ObjectPooler& Pool() { return *ObjectPooler::Instance(); }
  HoopsHolder* Holder(int k) { return Controller().hoopHolderList[static_cast<size_t>(k)].Get(); }

  // The pointer: press, and release two frames later.
  Vector2 Centre() const {
    return {static_cast<float>(options_.screenWidth) / 2, static_cast<float>(options_.screenHeight) * 0.4f};
  }
  void TapNow() {
    Game().Press(Centre());
    Game().Step(2);
    Game().Release();
  }

  bool Turning() {
    HoopsHolder* holder = Controller().currentHoopsHolder.Get();
    return holder && Tweens::IsTweening(holder->GetTransform());
  }
  bool Ready() { return Controller().currentBall && Manager().CanPlay && !Turning() && !Manager().Ended(); }
  bool WaitReady(int frames = 300) { return Game().StepUntil([&] { return Ready(); }, frames); }

  // The spinner in the shooting lane of the current holder, if any.
  ThemeTwoObstacle* LaneSpinner() {
    HoopsHolder* holder = Controller().currentHoopsHolder.Get();
    Transform* target = Controller().targetTransform.Get();
    if (!holder || !target) return nullptr;
    const Vector3 t = target->Position();
    for (Transform* child : holder->GetTransform()->Children()) {
      auto* spinner = child->GetGameObject()->GetComponent<ThemeTwoObstacle>();
      if (!spinner) continue;
      const Vector3 p = child->Position();
      if (std::hypot(p.x - t.x, p.z - t.z) < 0.3f) return spinner;
    }
    return nullptr;
  }

  // The bars' directions in the x-z plane (degrees from +z) of a spinner now.
  static std::vector<float> BarAngles(ThemeTwoObstacle& spinner) {
    std::vector<float> angles;
    for (Transform* child : spinner.GetTransform()->Children()) {
      const Vector3 d = child->Rotation() * Vector3{1, 0, 0};
      angles.push_back(std::atan2(d.x, d.z) * Mathf::Rad2Deg);
    }
    return angles;
  }

  // The times after the launch at which the ball is within the spinner's reach and bar height band.
  std::vector<float> CrossingTimes(ThemeTwoObstacle& spinner) {
    std::vector<float> times;
    Mod16Controller& c = Controller();
    const Vector3 start = c.initialBallPosition;
    const Vector3 target = c.targetTransform->Position();
    auto launch = Basketball::Base::PlainApexLaunch(start, target, c._launchHeight, Mod16Controller::GRAVITY);
    if (!launch) return times;
    const Vector3 axis = spinner.GetTransform()->Position();
    const float reach = 0.5f * Layout().barSize.x + Layout().touchShell + Layout().ballRadius;
    for (float t = 0; t <= launch->time; t += 1.0f / 240) {
      const Vector3 p = start + launch->velocity * t + Vector3{0, 0.5f * Mod16Controller::GRAVITY * t * t, 0};
      if (std::fabs(p.y - axis.y) <= kBand && std::hypot(p.x - axis.x, p.z - axis.z) <= reach) times.push_back(t);
    }
    return times;
  }

  // Each bar's angle from the path `after` seconds from now.
  static float ClosestBarAfter(ThemeTwoObstacle& spinner, const std::vector<float>& now, float after) {
    const float rate = (spinner.oppositeDirection ? -360.0f : 360.0f) / spinner.duration;
    float closest = 90;
    for (float a : now) closest = std::min(closest, FromPath(a + rate * after));
    return closest;
  }

  // True when a tap pressed now passes the lane spinner (`blocked`: when it meets a bar lying on the
  // path at mid-crossing). The press is handled in the next frame.
  bool TapWould(bool blocked) {
    ThemeTwoObstacle* spinner = LaneSpinner();
    if (!spinner) return !blocked;
    const std::vector<float> times = CrossingTimes(*spinner);
    if (times.empty()) return !blocked;
    const std::vector<float> now = BarAngles(*spinner);
    const float lead = static_cast<float>(options_.frameTime);
    if (blocked) return ClosestBarAfter(*spinner, now, lead + 0.5f * (times.front() + times.back())) <= kBlocked;
    for (float t : times) {
      if (ClosestBarAfter(*spinner, now, lead + t) < kClear) return false;
    }
    return true;
  }

  // Waits for a ready ball and a safe moment, taps, and waits for the basket. False on a timeout or
  // once the level ended without the basket.
  bool ReferenceShot() {
    if (!WaitReady()) return false;
    if (!Game().StepUntil([&] { return Ready() && TapWould(false); }, 600)) return false;
    const int before = Controller()._currentScore;
    TapNow();
    return Game().StepUntil([&] { return Controller()._currentScore > before || Manager().Ended(); }, 120) &&
           Controller()._currentScore > before;
  }

  // A tap into the lane spinner's bar.
  bool BlockedShot() {
    if (!WaitReady()) return false;
    if (!Game().StepUntil([&] { return Ready() && TapWould(true); }, 600)) return false;
    TapNow();
    return true;
  }

  int Baskets() const {
    int n = 0;
    for (const HolderLayout& holder : options_.layout.levels[static_cast<size_t>(LevelIndex())].holders) n += holder.turnCount;
    return n;
  }
  int LevelIndex() const { return LevelManager::Instance() ? LevelManager::Instance()->levelNo - 1 : 0; }

 private:
  Mod16Options options_;
};

}  // namespace mod16_test
