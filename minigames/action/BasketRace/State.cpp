/*
 * Each marker's position is recorded once in Awake, so moving it later does not change the spot;
 * the controller looks spots up by index and gives null outside the list.
 */
#include "minigames/action/BasketRace/State.h"

#include "engine/core/object/Transform.h"

namespace Basketball::BasketRace {

void State::Awake() { playerPosition_ = GetTransform()->Position(); }

void StateController::Awake() {
  SingletonBehaviour<StateController>::Awake();
  if (engine::GameObject* wall = _wall.Get()) wall->SetActive(hasHugeWall);
}

State* StateController::GetStateFromIndex(int index) const {
  if (index < 0 || index >= StateCount()) return nullptr;
  return _levelStates[static_cast<size_t>(index)].Get();
}

}  // namespace Basketball::BasketRace
