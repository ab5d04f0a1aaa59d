/*
 * Starts the level's bots at the first spot and keeps them throwing until one has scored from
 * every spot. Update looks for idle bots and starts ThrowIt for them, and ThrowIt hands the bot
 * back as Idle, so the two form a loop driven by CurrentCharState. A score comes in by event and
 * raises CurrentStateIndex, which the next throw reads to find its spot.
 */
#include "minigames/action/BasketRace/AIManager.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "shell/kit/LevelManager.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::BasketRace {

using namespace engine;
using Basketball::Base::LevelManager;

// With difficulty 25, a draw of 25 still counts as accurate and 26 does not. For hoopRadius (0.2,
// 2.0) an accurate radius lies in 0 to 0.2, any other in 0.2 to 2.0.
BotRadiusDraw DrawBotRadius(int difficulty, const Vector2& hoopRadius) {
  const int a = Random::Range(0, 100);
  BotRadiusDraw draw;
  draw.radius = Random::Range(hoopRadius.x, hoopRadius.y);
  if (difficulty >= a) {
    draw.radius = Random::Range(0.0f, hoopRadius.x);
    draw.accurate = true;
  }
  return draw;
}

void AIManager::Start() {
  StateController* states = StateController::Instance().Get();
  State* first = states ? states->GetStateFromIndex(0) : nullptr;
  if (!first) {
    Log::Error("BasketRace: the bots have no first spot (no level running, or an empty spot list)");
    return;
  }
  for (size_t i = 0; i < _aiBots.size(); ++i) {
    AIBehaviour* bot = _aiBots[i].Get();
    if (!bot) continue;
    // Index 0 stands at x +3 and later ones at -3, which gives two bots places of their own.
    const float side = i == 0 ? 3.0f : -3.0f;
    bot->GetTransform()->SetPosition(first->PlayerPosition() + Vector3::Right() * side);
    bot->GetGameObject()->SetActive(true);
    bot->OnScoreTriggered.Add([this](AIBehaviour* scorer) { OnBotScored(scorer); });
  }
}

void AIManager::Update() {
  LevelManager* level = LevelManager::Instance().Get();
  if (!level || !level->IsContinue()) return;
  for (const Ref<AIBehaviour>& ref : _aiBots) {
    AIBehaviour* bot = ref.Get();
    if (bot && bot->GetGameObject()->ActiveInHierarchy() && bot->CurrentCharState == RaceCharacterState::Idle) {
      StartRoutine(ThrowIt(bot));
    }
  }
}

Routine AIManager::ThrowIt(AIBehaviour* bot) {
  // Shooting before the first wait, so this bot never starts a second throw meanwhile.
  bot->CurrentCharState = RaceCharacterState::Shooting;
  // The bot may be destroyed during a wait, so after each one the handle is tested before the raw
  // pointer is used.
  Ref<AIBehaviour> handle(bot);
  StateController* states = StateController::Instance().Get();
  State* spot = states ? states->GetStateFromIndex(bot->CurrentStateIndex) : nullptr;
  const float height = spot ? spot->Height : 2.0f;
  co_await BetterWaitForSeconds::Wait(Random::Range(_waitingTime.x, _waitingTime.y));
  if (!handle) co_return;
  const BotRadiusDraw draw = DrawBotRadius(_botDifficulty, _hoopRadius);
  const Vector3 target = _targetPosition ? _targetPosition->Position() : Vector3::Zero();
  bot->Shoot(target, height, draw.radius);
  co_await BetterWaitForSeconds::Wait(Random::Range(_waitingTime.x, _waitingTime.y));
  if (!handle) co_return;
  bot->CurrentCharState = RaceCharacterState::Idle;
}

void AIManager::OnBotScored(AIBehaviour* bot) {
  // With three spots the index goes 0, 1, 2; the third score makes it 3, no spot is found and the
  // level fails.
  ++bot->CurrentStateIndex;
  StateController* states = StateController::Instance().Get();
  State* next = states ? states->GetStateFromIndex(bot->CurrentStateIndex) : nullptr;
  if (next) {
    bot->GoNewState(next->PlayerPosition(), true);
    return;
  }
  if (LevelManager* level = LevelManager::Instance().Get()) level->LevelFailed();
}

}  // namespace Basketball::BasketRace
