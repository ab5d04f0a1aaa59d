// NetKnots level 4 in play, one headless frame (logic, rope solver and tubes) per iteration: one plug
// dragged across the row and back, over and over. Heap allocations are counted per frame after the
// first drag (target: 0). The score is held at 1 so that no win ends the level mid-run.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationTally.h"
#include "engine/core/object/Transform.h"
#include "engine/core/storage/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestGame.h"
#include "minigames/puzzle/NetKnots/CableHandle.h"
#include "minigames/puzzle/NetKnots/GameManager.h"
#include "minigames/puzzle/NetKnots/NetKnotsScene.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;
using Brisko::NetKnotsGame::GameManager;

// Dereferences the main camera, so call it only after the scene is booted.
Vector2 Screen(const Vector3& world) { return Camera::Main()->WorldToScreenPoint(world).XY(); }

Content NetKnotsContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddNetKnotsScene(content);
  content.BeforeFirstScene("netknots bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::NetKnots});
    // The stored level counts from zero: 3 selects level 4.
    Prefs::SetInt("NetKnotsLevelManager", 3);
  });
  return content;
}

// The library may call this several times with growing iteration counts; each call boots its own
// game and repeats the warm-up, all before the timed loop.
void BM_LevelFrame_NetKnots(benchmark::State& state) {
  engine::testing::TestGame game(NetKnotsContent());
  game.Boot(Brisko::NetKnotsGame::SCENE_NAME);
  game.Step(1);
  if (auto manager = GameManager::Instance()) manager->heldScore = 1;
  game.StepUntil([] { return GameManager::Instance() && GameManager::Instance()->GameState() == GameManager::State::Playing; }, 3000);
  game.StepSeconds(1.5);
  auto manager = GameManager::Instance();
  // The front() call below needs at least one handle, so an empty list has to leave here.
  if (!manager || manager->handles.empty()) {
    state.SkipWithError("NetKnots did not reach play");
    return;
  }
  Brisko::NetKnotsGame::CableHandle* plug = manager->handles.front();
  const Vector3 rest = plug->handleCenter->Position();
  const Vector3 zone = manager->wireMovementZone->Position();
  const float x0 = plug->GetTransform()->Position().x;
  // The drag heads toward and past x = 0: a plug at 0.8 goes to -0.7, one at -0.8 to 0.7, and one
  // at exactly 0 to 1.5.
  const float x1 = x0 > 0 ? x0 - 1.5f : x0 + 1.5f;

  // One cycle: press, hold 0.5 s, across at 1.5 m/s, back, release, settle 1 s.
  struct Action {
    enum Kind { None, Press, Move, Release } kind = None;
    Vector2 at;
  };
  // Screen points are projected once, here, so the frames that replay them do no camera math. An
  // entry pushed as {} keeps kind None and is a frame without input.
  std::vector<Action> script;
  script.push_back({Action::Press, Screen(rest)});
  for (int i = 0; i < 32; ++i) script.push_back({});
  // Each frame moves the target 1.5 / 60 = 0.025 units. Counting from 1 to 60 makes the last point
  // exactly x1, and the way back ends exactly at x0, where the next pass presses again.
  for (int i = 1; i <= 60; ++i) script.push_back({Action::Move, Screen({x0 + (x1 - x0) * i / 60.0f, zone.y, zone.z})});
  for (int i = 1; i <= 60; ++i) script.push_back({Action::Move, Screen({x1 + (x0 - x1) * i / 60.0f, zone.y, zone.z})});
  for (int i = 0; i < 20; ++i) script.push_back({});
  script.push_back({Action::Release, Screen({x0, zone.y, zone.z})});
  for (int i = 0; i < 60; ++i) script.push_back({});
  size_t next = 0;
  // Plays one entry per call and wraps at the end, so it must run once before each step.
  auto hand = [&] {
    const Action& a = script[next];
    next = (next + 1) % script.size();
    switch (a.kind) {
      case Action::Press: game.Press(a.at); break;
      case Action::Move: game.MoveTo(a.at); break;
      case Action::Release: game.Release(); break;
      case Action::None: break;
    }
  };
  // One whole pass of 234 frames brings next back to 0, so the measured loop starts on the press.
  for (size_t i = 0; i < script.size(); ++i) {
    hand();
    game.Step(1);
  }
  AllocationTally tally;
  for (auto _ : state) {
    hand();
    // Only the step is tallied; allocations made while feeding input are not counted.
    tally.Measure([&] { game.Step(1); });
  }
  tally.Report(state);
}

}  // namespace

BENCHMARK(BM_LevelFrame_NetKnots)->Name("BM_LevelFrame/NetKnotsScene")->Unit(benchmark::kMicrosecond);
