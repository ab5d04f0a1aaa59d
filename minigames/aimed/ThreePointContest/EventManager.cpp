#include "minigames/aimed/ThreePointContest/EventManager.h"

#include "minigames/aimed/ThreePointContest/GameManager.h"

namespace Basketball::ThreePointContest {

using namespace engine;

void EventManager::Start() {
  // Each listener looks the game manager up when raised, so a destroyed one is never called.
  onGameEnded.Add([] {
    if (auto manager = GameManager::Instance()) manager->OnGameEnded();
  });
  onLevelFailed.Add([] {
    if (auto manager = GameManager::Instance()) manager->OnLevelFailed();
  });
  onStandCompleted.Add([](Ball* ball) {
    if (auto manager = GameManager::Instance()) manager->OnStandCompleted(ball);
  });
  onScore.Add([](int32_t coins) {
    if (auto manager = GameManager::Instance()) manager->AddScoreAndFan(coins);
  });
}

void EventManager::OnDisable() {
  onGameEnded.Clear();
  onLevelFailed.Clear();
}

}  // namespace Basketball::ThreePointContest
