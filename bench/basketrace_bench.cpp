// BasketRace on level 5 in steady play, one headless frame (logic and physics) per iteration, with
// heap allocations counted per frame (target: 0). The player swipes straight at the hoop whenever
// it may, the two bots throw on their own and the hoop sweeps. Each boot plays the first shot cycle
// of every shooter untimed (the player's swipe, flight, basket and walk back; each bot's first
// throw); a run ends when the level does.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/storage/Prefs.h"
#include "engine/testing/TestGame.h"
#include "minigames/action/BasketRace/AIManager.h"
#include "minigames/action/BasketRace/BasketRaceScene.h"
#include "minigames/action/BasketRace/PlayerController.h"
#include "minigames/action/kit/CharacterAniController.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/kit/LevelManager.h"
#include "shell/registry/GameType.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;
using Basketball::BasketRace::PlayerController;

constexpr int kLevelIndex = 4;
constexpr int kSwipeFrames = 6;

Content BasketRaceContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddBasketRaceScene(content);
  content.BeforeFirstScene("basket race bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::BasketRace});
    if (const ILevelManager* row = Brisko::Minigames::LevelManager(Brisko::GameType::BasketRace)) {
      Prefs::SetInt(std::string(row->CounterKey()), kLevelIndex);
    }
  });
  return content;
}

class BasketRaceRun {
 public:
  BasketRaceRun() : game_(BasketRaceContent()) {
    game_.Boot(Basketball::BasketRace::SCENE_NAME);
    game_.Step(2);
    // The first shot cycle of every shooter, untimed: the player's basket and walk back, and each
    // bot's first throw back to idle.
    std::vector<int> botPhase;
    auto* bots = Basketball::BasketRace::AIManager::Instance().Get();
    if (bots) botPhase.assign(bots->_aiBots.size(), 0);
    auto botsCycled = [&] {
      bool all = true;
      for (size_t i = 0; i < botPhase.size(); ++i) {
        const auto* bot = bots->_aiBots[i].Get();
        if (!bot) continue;
        const bool shooting = bot->CurrentCharState == Basketball::BasketRace::RaceCharacterState::Shooting;
        if (botPhase[i] == 0 && shooting) botPhase[i] = 1;
        if (botPhase[i] == 1 && !shooting) botPhase[i] = 2;
        all = all && botPhase[i] == 2;
      }
      return all;
    };
    while (Continues() && Player() && game_.Frame() < 900 && (Player()->_currentStateIndex == 0 || !botsCycled())) {
      Hand();
      game_.Step(1);
    }
    while (Continues() && swipeFrame_ >= 0) {
      Hand();
      game_.Step(1);
    }
  }

  // The reference player's hand: a 300 px swipe over 6 frames towards the hoop whenever idle, on
  // its spot and with no ball out (the player's only ball out is the one it threw last).
  void Hand() {
    if (swipeFrame_ < 0) {
      if (!Ready()) return;
      const Vector2 d = (Player()->_targetScreenPoint - from_).Normalized();
      to_ = from_ + d * 300.0f;
      game_.Press(from_);
      swipeFrame_ = 0;
      return;
    }
    ++swipeFrame_;
    if (swipeFrame_ < kSwipeFrames) {
      game_.MoveTo(Vector2::Lerp(from_, to_, static_cast<float>(swipeFrame_) / kSwipeFrames));
    } else {
      game_.Release();
      swipeFrame_ = -1;
      waitForShot_ = true;
    }
  }
  void Frame() { game_.Step(1); }
  bool Continues() {
    auto* level = Basketball::Base::LevelManager::Instance().Get();
    return level && level->IsContinue();
  }

 private:
  PlayerController* Player() { return PlayerController::Instance().Get(); }
  bool Ready() {
    PlayerController* p = Player();
    if (!p || !p->CurrentState()) return false;
    const int state = p->_aniController->CharacterCurrentState();
    if (waitForShot_) {
      if (state == 0) return false;  // the shot has not started yet
      waitForShot_ = false;
      shotIndex_ = p->_currentStateIndex;
    }
    const bool onSpot = (p->PlayerPosition() - p->CurrentState()->PlayerPosition()).Magnitude() < 1e-3f;
    // The last shot has scored (the index moved) or a second has passed since the character came back.
    if (state != 0 || !onSpot) {
      idleFrames_ = 0;
      return false;
    }
    ++idleFrames_;
    return p->_currentStateIndex != shotIndex_ || idleFrames_ > 120;
  }

  engine::testing::TestGame game_;
  Vector2 from_{540, 500};
  Vector2 to_;
  int swipeFrame_ = -1;
  bool waitForShot_ = false;
  int shotIndex_ = -1;
  int idleFrames_ = 0;
};

void BM_LevelFrame(benchmark::State& state) {
  TimeFramesOfFreshRuns(
      state, [] { return std::make_unique<BasketRaceRun>(); }, [](auto& run) { return !run.Continues(); },
      [](auto& run) { run.Hand(); }, "boots");
}
BENCHMARK(BM_LevelFrame)->Name("BM_LevelFrame/BasketRace")->Unit(benchmark::kMicrosecond);

}  // namespace
