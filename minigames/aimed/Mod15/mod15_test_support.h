#pragma once
// Mod15 booted through the level flow at a course, with the player's hands and the readings the
// tests share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/device/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/aimed/Mod15/BallMod15.h"
#include "minigames/aimed/Mod15/Mod15.h"
#include "minigames/aimed/Mod15/Mod15Layout.h"
#include "minigames/aimed/Mod15/Mod15Scene.h"
#include "minigames/aimed/kit/HoopMod15.h"
#include "shell/kit/testing/MinigameGame.h"
#include "shell/remote/RemoteConfigs.h"
#include "shell/registry/TutorialFlags.h"

namespace mod15_test {

using namespace engine;
using namespace Brisko::BasketballMod15;
using Basketball::Base::testing::MinigameGame;
using Basketball::Base::testing::MinigameGameOptions;

struct Mod15Options {
  int course = 0;
  bool tutorialSeen = true;
  Mod15Layout layout = ShippedLayout();
  // Remote values set before the boot ("mod15_score_multiplier", "mod15_reward_multiplier").
  std::vector<std::pair<std::string, std::string>> remote;
  uint64_t seed = 1;
  double frameTime = 1.0 / 60.0;
  // The screen touches are given in (the demo's window is 540 × 960).
  Vector2 screen{1080, 1920};
};

// The options with one field changed.
inline Mod15Options OnCourse(int course) {
  Mod15Options o;
  o.course = course;
  return o;
}
inline Mod15Options WithRemote(std::string key, std::string value) {
  Mod15Options o;
  o.remote = {{std::move(key), std::move(value)}};
  return o;
}
inline Mod15Options TutorialDue() {
  Mod15Options o;
  o.tutorialSeen = false;
  return o;
}
inline Mod15Options OnScreen(Vector2 screen) {
  Mod15Options o;
  o.screen = screen;
  return o;
}

inline MinigameGameOptions GameOptions(const Mod15Options& o) {
  MinigameGameOptions options;
  options.type = Brisko::GameType::Mod15;
  options.activeLevel = o.course;
  if (o.tutorialSeen) options.prefs = {{Brisko::TutorialFlags::Mod15TutorialKey, 1}};
  const Mod15Layout layout = o.layout;
  const auto remote = o.remote;
  const Vector2 screen = o.screen;
  options.addScenes = [layout, remote, screen](Content& content) {
    AddMod15Scene(content, layout);
    // The window's size, as the front end sets it before the first scene in the game.
    content.BeforeFirstScene("mod15 screen", [screen] {
      Screen::SetResolution(static_cast<int>(screen.x), static_cast<int>(screen.y));
    });
    content.BeforeFirstScene("mod15 remote values", [remote] {
      for (const auto& [key, value] : remote) shell::RemoteConfigs::Current().Set(key, value);
    });
  };
  options.game.seed = o.seed;
  options.game.frameTime = o.frameTime;
  options.game.screenWidth = o.screen.x;
  options.game.screenHeight = o.screen.y;
  return options;
}

class Mod15Game : public MinigameGame {
 public:
  explicit Mod15Game(Mod15Options options = {}) : MinigameGame(GameOptions(options)), layout_(options.layout) {
    // The scene opens behind the template's fade, which takes the touches.
    Game().StepSeconds(0.5);
  }

  const Mod15Layout& Layout() const { return layout_; }
  Mod15& Controller() { return *Mod15::Instance(); }
  Rigidbody& Ball() { return *Mod15::Instance()->ball; }
  BallMod15& BallComponent() { return *BallMod15::Instance(); }
  Vector2 BallOnScreen() { return *ToScreen(Ball().Position()); }

  // The active course's hoops, in order.
  std::vector<HoopMod15*> Hoops() {
    std::vector<HoopMod15*> hoops;
    for (auto& course : Controller().levels) {
      if (!course || !course->ActiveSelf()) continue;
      for (Transform* child : course->GetTransform()->Children()) {
        if (auto* hoop = child->GetGameObject()->GetComponent<HoopMod15>()) hoops.push_back(hoop);
      }
    }
    return hoops;
  }

  // Press at `from`, move to `to` over `frames` frames and stay there (still held).
  void PressAndDrag(Vector2 from, Vector2 to, int frames = 6, int finger = 0) {
    Game().Press(from, finger);
    Game().Step();
    for (int i = 1; i <= frames; ++i) {
      Game().MoveTo(from + (to - from) * (static_cast<float>(i) / frames), finger);
      Game().Step();
    }
  }
  void Release(int finger = 0) {
    Game().Release(finger);
    Game().Step();
  }
  // A drag from the ball's screen point by `by` pixels, released.
  void DragFromBall(Vector2 by, int finger = 0) {
    const Vector2 from = BallOnScreen();
    PressAndDrag(from, from + by, 6, finger);
    Release(finger);
  }
  bool Logged(std::string_view text) { return Game().Log().Contains(LogLevel::Error, text); }

  // The reference player: full power (420 px down) with `sideways` px, holding until hoop 1's x,
  // projected to the flight's crossing time, is within 0.1 m of the ball's; false when it never is.
  bool ReferenceShot(float sideways, bool waitForHoop, float crossingTime = 0.92f, int maxFrames = 1200) {
    const Vector2 from = BallOnScreen();
    PressAndDrag(from, from + Vector2{sideways, -420});
    if (waitForHoop) {
      HoopMod15* hoop = Hoops().front();
      const bool aligned = Game().StepUntil(
          [&] {
            const float phase = hoop->xLerp + hoop->speed * crossingTime;
            const float x = hoop->minX + (hoop->maxX - hoop->minX) * HoopMod15::TriangleWave(phase);
            return std::fabs(x - Ball().Position().x) < 0.1f;
          },
          maxFrames);
      if (!aligned) return false;
    }
    Release();
    return Controller().ballLaunched;
  }

 private:
  Mod15Layout layout_;
};

// What a ball meets on the course, recorded by a component on the ball.
struct ContactRecorder : Component {
  std::vector<std::string> hoopTriggers;
  std::vector<std::string> obstacles;
  void OnTriggerEnter(Collider& other) override {
    if (other.CompareTag("Hoop")) hoopTriggers.push_back(other.GetGameObject()->Name());
  }
  void OnCollisionEnter(const Collision& collision) override {
    if (collision.collider && collision.collider->GetGameObject()->Layer() == OBSTACLE_LAYER_INDEX) {
      obstacles.push_back(collision.collider->GetGameObject()->Name());
    }
  }
};

// One release followed to its end (or a time limit) on a booted course.
struct RunRecord {
  bool launched = false;
  bool ended = false;
  bool won = false;
  int32_t score = 0;
  float endTime = 0;          // physics time from the release to the level's end
  float longestRest = 0;      // the longest stretch on the course without horizontal motion
  std::vector<float> crossZ;  // per hoop: z where the ball fell through its ring's plane (NaN: never)
  std::vector<float> crossT;
  std::vector<std::string> hoopTriggers;
  std::vector<std::string> obstacles;
};

// Follows the ball from a release just made until the level ends or `limit` s of physics time.
inline RunRecord FollowRun(Mod15Game& game, float limit = 40) {
  RunRecord run;
  run.launched = game.Controller().ballLaunched;
  auto* recorder = game.Ball().GetGameObject()->AddComponent<ContactRecorder>();
  const std::vector<HoopMod15*> hoops = game.Hoops();
  run.crossZ.assign(hoops.size(), std::nanf(""));
  run.crossT.assign(hoops.size(), std::nanf(""));
  const float start = Time::FixedTime();
  Vector3 previous = game.Ball().Position();
  float rest = 0;
  while (!game.Controller().gameOver && Time::FixedTime() - start < limit) {
    const int64_t steps = Time::FixedStepCount();
    game.Game().Step();
    if (Time::FixedStepCount() == steps) continue;
    const Vector3 p = game.Ball().Position();
    const Vector3 v = game.Ball().Velocity();
    for (size_t k = 0; k < hoops.size(); ++k) {
      const Vector3 ring = hoops[k]->position;
      // The crossing near the hoop (a drop hoop's plane is also crossed far up the course).
      if (std::isnan(run.crossZ[k]) && previous.y >= ring.y && p.y < ring.y && std::fabs(p.z - ring.z) < 2.0f) {
        run.crossZ[k] = p.z;
        run.crossT[k] = Time::FixedTime() - start;
      }
    }
    if (game.Controller().ballLeftLaunchZone) {
      const bool still = v.x * v.x + v.z * v.z < 0.001f;
      rest = still ? rest + Time::FixedDeltaTime() : 0.0f;
      run.longestRest = std::max(run.longestRest, rest);
    }
    previous = p;
  }
  run.ended = game.Controller().gameOver;
  run.endTime = Time::FixedTime() - start;
  run.score = game.Controller().score;
  run.won = run.ended && run.score > 0;
  run.hoopTriggers = recorder->hoopTriggers;
  run.obstacles = recorder->obstacles;
  return run;
}

// Drags are measured in reference pixels: the class's 1125 × 2436 over the test screen's size.
inline Vector2 ReferenceScale() { return {1125.0f / 1080.0f, 2436.0f / 1920.0f}; }

}  // namespace mod15_test
