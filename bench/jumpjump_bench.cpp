// The trampoline race in steady play with the reference player, one headless frame (logic,
// animation and physics) per iteration, with heap allocations counted per frame (target: 0).
// Classic at its last level (obstacle stacks and walls on every trampoline but one, the special
// jumps) and V2 at its last level: bounces, throws, flights, baskets, breaks, jumps and clip swaps.
// Each run is stepped (timer paused) through its first throw cycle and move on, and booted again
// once the race is decided.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/storage/Prefs.h"
#include "engine/testing/TestGame.h"
#include "minigames/action/JumpJumpJump/JumpJumpJumpScene.h"
#include "minigames/action/JumpJumpJump/JumpingCharacter.h"
#include "minigames/action/JumpJumpJump/JumpingGameManager.h"
#include "minigames/action/JumpJumpJump/JumpingObstacles.h"
#include "minigames/action/JumpJumpJump/JumpingTrack.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;
using namespace Brisko::JumpJump;

Content RaceContent(Brisko::GameType type, int level) {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddJumpJumpJumpScenes(content);
  content.BeforeFirstScene("race bench order", [type, level] {
    GameMaster::SetMinigameOrder({type});
    Prefs::SetInt(std::string(Brisko::Minigames::LevelManager(type)->CounterKey()), level);
  });
  return content;
}

class RaceRun {
 public:
  RaceRun(Brisko::GameType type, int level) : game_(RaceContent(type, level)) {
    game_.Boot(Brisko::Minigames::LevelManager(type)->GetScene(level));
    // The first throw cycle, up to the player's first basket and its move on (classic: the flip,
    // the landing and the next bounce), so that the fresh world's lists have met their sizes.
    for (int i = 0; i < 3000 && !Ended() && !Warm(type); ++i) {
      Hand();
      Frame();
    }
  }
  void Frame() { game_.Step(1); }
  bool Warm(Brisko::GameType type) {
    JumpingGameManager* m = JumpingGameManager::Instance().Get();
    JumpingCharacter* p = m ? m->player.Get() : nullptr;
    if (!p || p->state != JumpingCharacter::State::ReadyToShoot) return false;
    return type == Brisko::GameType::JumpJumpJump ? p->CurrentTramboline() >= 1 : p->Score() >= 1;
  }
  bool Ended() {
    JumpingGameManager* m = JumpingGameManager::Instance().Get();
    return !m || m->IsGameOver();
  }
  // The reference player: a press when the bounce is right, released the frame after.
  void Hand() {
    if (pressed_) {
      game_.Release(0);
      pressed_ = false;
      return;
    }
    JumpingGameManager* m = JumpingGameManager::Instance().Get();
    JumpingCharacter* p = m ? m->player.Get() : nullptr;
    if (!p || p->state != JumpingCharacter::State::ReadyToShoot) return;
    const float b = p->GetTransform()->Find("Body")->LocalPosition().y - 0.95f;
    if (Blocked(*p) ? b >= 0.8f : (b >= 0.9f && b <= 1.2f)) {
      game_.Press({540, 960}, 0);
      pressed_ = true;
    }
  }

 private:
  static bool Blocked(JumpingCharacter& c) {
    if (c.CurrentTramboline() >= static_cast<int>(c.trambolines.size())) return false;
    JumpingTramboline* t = c.trambolines[static_cast<size_t>(c.CurrentTramboline())].Get();
    for (auto& o : t->Obstacles) {
      if (o && !o->isDead) return true;
    }
    JumpingBreakableWall* wall = t->BreakableWall.Get();
    return wall && wall->GetGameObject()->ActiveSelf() && wall->hitCount < 2;
  }

  engine::testing::TestGame game_;
  bool pressed_ = false;
};

void BM_LevelFrame(benchmark::State& state, Brisko::GameType type, int level) {
  TimeFramesOfFreshRuns(
      state, [&] { return std::make_unique<RaceRun>(type, level); }, [](auto& run) { return run.Ended(); },
      [](auto& run) { run.Hand(); }, "boots");
}
BENCHMARK_CAPTURE(BM_LevelFrame, JumpJumpJump, Brisko::GameType::JumpJumpJump, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, JumpJumpJumpv2, Brisko::GameType::JumpJumpJumpv2, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
