// Mod15's course 5 from the release to the "Finish", with every obstacle moving (spinner, piston,
// roller, four hoops). Each iteration is one headless frame (logic and physics); the first 2 s on
// the course (the launch tweens, the ramp's switch-off) run before the measured frames, and heap
// allocations are counted per measured frame (target: 0). A level that ends is booted and launched
// again with the timer paused.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <memory>

#include "engine/core/storage/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestGame.h"
#include "minigames/aimed/Mod15/Mod15.h"
#include "minigames/aimed/Mod15/Mod15Scene.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "shell/registry/TutorialFlags.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;
using Brisko::BasketballMod15::Mod15;

constexpr int kCourseFiveIndex = 4;

Content Mod15BenchContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddMod15Scene(content);
  content.BeforeFirstScene("mod15 bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::Mod15});
    Prefs::SetInt("Mod15LevelManager", kCourseFiveIndex);
    Prefs::SetInt(Brisko::TutorialFlags::Mod15TutorialKey, 1);
  });
  return content;
}

// One course 5: booted, launched at full power, and 2 s on the course.
class Mod15Run {
 public:
  Mod15Run() : game_(Mod15BenchContent()) {
    game_.Boot(Brisko::BasketballMod15::SCENE_NAME);
    game_.StepSeconds(0.5);  // the opening fade
    auto controller = Mod15::Instance();
    const Vector3 ball = Camera::Main()->WorldToScreenPoint(controller->ball->Position());
    const Vector2 from{ball.x, ball.y};
    game_.Press(from);
    game_.Step();
    game_.MoveTo(from + Vector2{0, -420});
    game_.Step();
    game_.Release();
    game_.Step();
    game_.StepUntil([] { return Mod15::Instance()->ballLeftLaunchZone; }, 300);
    game_.StepSeconds(2.0);
  }
  void Frame() { game_.Step(1); }
  bool Ended() {
    auto controller = Mod15::Instance();
    return !controller || controller->gameOver;
  }

 private:
  engine::testing::TestGame game_;
};

void BM_LevelFrame_Mod15(benchmark::State& state) {
  TimeFramesOfFreshRuns(
      state, [&] { return std::make_unique<Mod15Run>(); },
      [&](auto& run) { return run.Ended(); },
      [](auto&) {}, "levels");
}
BENCHMARK(BM_LevelFrame_Mod15)->Name("BM_LevelFrame/Mod15")->Unit(benchmark::kMicrosecond);

}  // namespace
