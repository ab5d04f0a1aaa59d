#pragma once
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "minigames/action/BasketRace/AIBehaviour.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Transform;
}

namespace Basketball::BasketRace {

// The radius of one bot shot: an integer a in 0…99, a radius in the outer range, and when the
// difficulty is at least a, one in the inner range instead (so (difficulty + 1) % of shots).
struct BotRadiusDraw {
  float radius = 0;
  bool accurate = false;
};
BotRadiusDraw DrawBotRadius(int difficulty, const engine::Vector2& hoopRadius);

// The level's bots: places them, throws for each idle bot while the level runs, moves a bot that
// scores back a spot and fails the level when one scores from the last.
class AIManager : public Basketball::Base::SingletonBehaviour<AIManager> {
 public:
  engine::Ref<engine::Transform> _targetPosition;
  std::vector<engine::Ref<AIBehaviour>> _aiBots;
  int _botDifficulty = 25;
  engine::Vector2 _hoopRadius;
  engine::Vector2 _waitingTime;

  void Start() override;
  void Update() override;
  engine::Routine ThrowIt(AIBehaviour* bot);

 private:
  void OnBotScored(AIBehaviour* bot);
};

}  // namespace Basketball::BasketRace
