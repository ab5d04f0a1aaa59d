#include "minigames/puzzle/PathMaster/EventManager.h"

#include "minigames/puzzle/PathMaster/GameManager.h"

namespace Basketball::PathMaster {

using namespace engine;

void EventManager::Start() {
  // Each listener looks the game manager up when raised, so a destroyed one is never called.
  onLevelCompleted.Add([] {
    if (auto manager = GameManager::Instance()) manager->OnLevelCompleted();
  });
  onLevelFailed.Add([] {
    if (auto manager = GameManager::Instance()) manager->OnLevelFailed();
  });
  onScore.Add([](int32_t fans, Transform* where) {
    if (auto manager = GameManager::Instance()) manager->AddScoreAndFan(fans, where);
  });
}

void EventManager::OnDisable() {
  onLevelCompleted.Clear();
  onLevelFailed.Clear();
}

}  // namespace Basketball::PathMaster
