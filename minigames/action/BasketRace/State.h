#pragma once
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::BasketRace {

// A shooter's animation state as the clips report it, and a bot's throw state.
enum class RaceCharacterState { Idle = 0, Shooting = 1, Backwarding = 2 };

// One shooting spot, on a marker object of the level.
class State : public engine::Component {
 public:
  float CameraFieldView = 35;
  engine::Vector3 CameraOffset;
  float Height = 2;
  float Gravity = -14;

  const engine::Vector3& PlayerPosition() const { return playerPosition_; }
  void Awake() override;

 private:
  engine::Vector3 playerPosition_;
};

// The spots of the running level, first spot first.
class StateController : public Basketball::Base::SingletonBehaviour<StateController> {
 public:
  engine::Ref<engine::GameObject> _wall;
  bool hasHugeWall = false;
  std::vector<engine::Ref<State>> _levelStates;

  void Awake() override;
  int StateCount() const { return static_cast<int>(_levelStates.size()); }
  // None for an index outside the list.
  State* GetStateFromIndex(int index) const;
};

}  // namespace Basketball::BasketRace
