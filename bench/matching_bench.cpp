// The matching puzzles in steady play, one headless frame (logic and physics) per iteration:
// CardMatching level 5 repeating one mismatch (two taps, the shake and the return), and Match3D
// level 5 in tap mode repeating one mismatch (the hop and the return) with the first item waiting
// in the left slot. Heap allocations are counted per frame after the first cycle (target: 0).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationTally.h"
#include "engine/core/storage/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestGame.h"
#include "minigames/puzzle/CardMatching/Card.h"
#include "minigames/puzzle/CardMatching/CardMatchingScene.h"
#include "minigames/puzzle/CardMatching/LevelManager.h"
#include "minigames/puzzle/Match3D/Item.h"
#include "minigames/puzzle/Match3D/LevelManager.h"
#include "minigames/puzzle/Match3D/Match3DScene.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;

Vector2 Screen(const Vector3& world) {
  const Vector3 p = Camera::Main()->WorldToScreenPoint(world);
  return {p.x, p.y};
}

Content CardMatchingContent(int level) {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddCardMatchingScene(content);
  content.BeforeFirstScene("matching bench order", [level] {
    GameMaster::SetMinigameOrder({Brisko::GameType::CardMatching});
    Prefs::SetInt("CardMatchingLevelManager", level);
  });
  return content;
}

// Taps on two cards that never match, then the frames of the mismatch: a loop of fixed length.
struct TapLoop {
  std::vector<Vector2> presses;  // per frame: a press there, or none
  std::vector<bool> press, release;
  size_t next = 0;
  void Add(Vector2 at) {
    presses.push_back(at), press.push_back(true), release.push_back(false);
    presses.push_back(at), press.push_back(false), release.push_back(true);
  }
  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) presses.push_back({}), press.push_back(false), release.push_back(false);
  }
  void Hand(engine::testing::TestGame& game) {
    if (press[next]) game.Press(presses[next]);
    if (release[next]) game.Release();
    next = (next + 1) % presses.size();
  }
};

void BM_LevelFrame_CardMatchingGame(benchmark::State& state) {
  engine::testing::TestGame game(CardMatchingContent(4));
  game.Boot(Basketball::CardMatching::SCENE_NAME);
  game.StepSeconds(3.0);  // past the fade and the preview
  auto levels = Basketball::CardMatching::LevelManager::Instance();
  std::vector<Vector2> cards;
  for (Transform* child : levels->level->GetTransform()->Children()) {
    if (auto* card = child->GetGameObject()->GetComponent<Basketball::CardMatching::Card>()) {
      cards.push_back(Screen(card->_initialPosition));
    }
  }
  // Level 5's first two cards are TypeOne and TypeTwo.
  TapLoop loop;
  loop.Add(cards[0]);
  loop.Add(cards[1]);
  loop.Wait(90);
  for (size_t i = 0; i < loop.presses.size(); ++i) {
    loop.Hand(game);
    game.Step(1);
  }
  AllocationTally tally;
  for (auto _ : state) {
    loop.Hand(game);
    tally.Measure([&] { game.Step(1); });
  }
  tally.Report(state);
}

Content Match3DContent(int level) {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddMatch3DScene(content);
  content.BeforeFirstScene("matching bench order", [level] {
    GameMaster::SetMinigameOrder({Brisko::GameType::Match3D});
    Prefs::SetInt("Match3DLevelManager", level);
  });
  return content;
}

void BM_LevelFrame_Match3D(benchmark::State& state) {
  engine::testing::TestGame game(Match3DContent(4));
  game.Boot(Basketball::Match3D::SCENE_NAME);
  game.StepSeconds(0.6);  // past the fade
  auto levels = Basketball::Match3D::LevelManager::Instance();
  std::vector<Vector2> items;
  for (Transform* child : levels->Level->GetTransform()->GetChild(0)->Children()) {
    if (auto* item = child->GetGameObject()->GetComponent<Basketball::Match3D::Item>()) {
      items.push_back(Screen(item->_initialPosition + Vector3{0, item->targetPositionOffsetY * 0.9f, 0}));
    }
  }
  // Level 5's first two items are Sock_6 and Sock_7: the first waits in the slot, the second hops.
  game.Press(items[0]);
  game.Step(1);
  game.Release();
  game.StepSeconds(0.7);
  TapLoop loop;
  loop.Add(items[1]);
  loop.Wait(40);
  for (size_t i = 0; i < loop.presses.size(); ++i) {
    loop.Hand(game);
    game.Step(1);
  }
  AllocationTally tally;
  for (auto _ : state) {
    loop.Hand(game);
    tally.Measure([&] { game.Step(1); });
  }
  tally.Report(state);
}

}  // namespace

BENCHMARK(BM_LevelFrame_Match3D)->Name("BM_LevelFrame/Match3D")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrame_CardMatchingGame)->Name("BM_LevelFrame/CardMatchingGame")->Unit(benchmark::kMicrosecond);
