/*
 * Runs the chain of lobs and keeps the counters by which GameManager judges the level. A lob sends
 * a pooled ball from a launch point to the target of the same index, and the ball stays InFlight
 * until OnCatch or OnLanded resolves it. That call updates the counters and fires the next lob, so
 * the chain feeds itself after the first shot. States are stored parallel to the ball list, so the
 * order of that list must not change.
 */
#include "minigames/aimed/CatchTheBall/ShootManager.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/routine/Waits.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "minigames/aimed/CatchTheBall/GameManager.h"
#include "minigames/aimed/CatchTheBall/Types.h"
#include "shell/flow/GameMaster.h"

namespace Basketball::CatchTheBall {

using namespace engine;

void PoolPolicy::Append(GameObject* copy) {
  // StateSlot looks balls up in this list, so a copy must be in it before its lob can be tracked.
  if (auto shots = ShootManager::Instance()) shots->balls.emplace_back(copy);
}

void ShootManager::Start() {
  if (auto manager = GameManager::Instance()) currentLevel = manager->CurrentLevel();
  LevelScores();
  std::vector<ClothSphereColliderPair> pairs;
  for (auto& ball : balls) {
    auto* sphere = ball ? ball->GetComponent<SphereCollider>() : nullptr;
    // Both ends of the pair are the same sphere, so it covers just that ball.
    if (sphere) pairs.push_back(ClothSphereColliderPair{sphere, sphere});
  }
  if (Cloth* cloth = net.Get()) cloth->SetSphereColliders(pairs);
}

void ShootManager::LevelScores() {
  // An index outside the table keeps the budget and gravity already set on the component.
  if (currentLevel < 0 || currentLevel >= kLevelCount) return;
  maxBallShotAmount = kLevelTable[currentLevel].maxBallShotAmount;
  _gravity = kLevelTable[currentLevel].gravity;
}

// Draws from min up to, but not including, max. lastRandomNumber starts at 0, so with three points
// the first lob comes from point 1 or 2.
int ShootManager::GenerateRandomNumber(int min, int max) {
  int n = Random::Range(min, max);
  // Never the same launch point twice in a row (a one-point range has no other).
  while (max - min > 1 && n == lastRandomNumber) n = Random::Range(min, max);
  lastRandomNumber = n;
  return n;
}

void ShootManager::ShootTheBall() {
  auto manager = GameManager::Instance();
  // Callers fire without checking, so the chain stops here. At 10 of 10 catches this already
  // refuses, before GameManager's next check has set isGameOver.
  if ((manager && manager->isGameOver) || ballShotAmount >= maxBallShotAmount || ballScored >= maxScore) return;
  SetBallInformation(GenerateRandomNumber(0, static_cast<int>(_launchPositions.size())));
}

void ShootManager::SetBallInformation(int index) {
  // The index picks from both lists, so each launch point needs a target. With no launch points at
  // all, this turns the lob into a no-op.
  if (index < 0 || index >= static_cast<int>(_launchPositions.size()) || index >= static_cast<int>(_targetPositions.size())) return;
  GameObject* ball = nullptr;
  if (auto pool = ObjectPooler::Instance()) ball = pool->GetPooledObject(TagControl::ballTag);
  if (!ball) {
    Log::Warning("CatchTheBall: the pool has no ball to lob; the level waits");
    return;
  }
  ball->SetActive(true);
  auto* body = ball->GetComponent<Rigidbody>();
  currentBall = body;
  if (!body) return;
  // Local positions stand for world positions: the points' parents sit at the origin.
  body->SetPosition(_launchPositions[index]->LocalPosition());
  ball->GetTransform()->SetPosition(_launchPositions[index]->LocalPosition());
  if (ShootBall* shoot = launcher.Get()) shoot->Launch(body, _targetPositions[index]->LocalPosition(), _height, _gravity);
  const float spin = static_cast<float>(rotationSpeed);
  body->AddTorque({Random::Value() * spin, Random::Value() * spin, Random::Value() * spin}, ForceMode::Force);
  // Set last, so a ball without a body is never marked as in flight. A reused ball also sheds its
  // old Caught or Landed mark here and can count again.
  if (LobState* state = StateSlot(ball)) *state = LobState::InFlight;
}

void ShootManager::GetNextBall() { StartRoutine(NextBallSequence()); }

// Prepares a ball after a floor landing: detached and held still, without gravity. It is not
// activated; SetBallInformation does that when a lob starts.
Routine ShootManager::NextBallSequence() {
  co_await WaitSeconds(NEXT_BALL_DELAY);
  GameObject* ball = nullptr;
  if (auto pool = ObjectPooler::Instance()) ball = pool->GetPooledObject(TagControl::ballTag);
  if (!ball) {
    Log::Warning("CatchTheBall: the pool has no ball to prepare");
    co_return;
  }
  currentBall = ball->GetComponent<Rigidbody>();
  ball->GetTransform()->SetParent(nullptr, true);
  if (Rigidbody* body = currentBall.Get()) {
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
  }
}

void ShootManager::DelayedShoot() { StartRoutine(DelayedShootSequence()); }

Routine ShootManager::DelayedShootSequence() {
  co_await WaitSeconds(0.5f);
  ShootTheBall();
}

void ShootManager::OnCatch(GameObject& ball) {
  auto manager = GameManager::Instance();
  if (!manager || manager->isGameOver) return;
  LobState* state = StateSlot(&ball);
  // A ball outside the list has no state and passes as in flight here, whereas OnLanded treats it
  // as already resolved.
  const bool inFlight = !state || *state == LobState::InFlight;
  if (inFlight && ballScored < maxScore) {
    // State and counters change before ShootTheBall reads them: the tenth catch makes ballScored
    // 10, and no further lob starts.
    if (state) *state = LobState::Caught;
    ++ballScored;
    ++ballShotAmount;
    manager->Scored.Invoke();
    manager->MarkScored();
    ShootTheBall();
    // Stays empty without a main camera; the fans are granted either way.
    std::optional<Vector2> point;
    if (Camera* camera = Camera::Main()) {
      const Vector3 screen = camera->WorldToScreenPoint(ball.GetTransform()->Position());
      point = Vector2(screen.x, screen.y);
    }
    GameMaster::IncrementFanCount(5, point, 1, 30);
  }
  // Also felt when an already caught ball touches the trigger again; only the counting is limited
  // to once.
  Haptics::Play(HapticKind::HeavyImpact);
}

void ShootManager::OnLanded(GameObject& ball, bool byFloor) {
  LobState* state = StateSlot(&ball);
  const bool inFlight = state && *state == LobState::InFlight;
  // Caught stays Caught, so a caught ball that later reaches the floor uses no second shot.
  if (state && *state != LobState::Idle) *state = inFlight ? LobState::Landed : *state;
  // Done before the next lob is requested below, so this ball is already out of play when the pool
  // is asked.
  ball.SetActive(false);
  ball.GetTransform()->SetPosition(PARKED);
  if (byFloor) GetNextBall();
  auto manager = GameManager::Instance();
  // Only a lob still in flight uses up a shot, whether the floor or a zone ends it.
  if (!inFlight || (manager && manager->isGameOver)) return;
  ++ballShotAmount;
  ShootTheBall();
  if (byFloor) Haptics::Play(HapticKind::MediumImpact);
}

LobState* ShootManager::StateSlot(const GameObject* ball) {
  if (!ball) return nullptr;
  // The pool can add balls at any time, so the states catch up here, new ones as Idle. Growing may
  // move the vector's storage, so a returned pointer must not be kept across later calls.
  if (states_.size() < balls.size()) states_.resize(balls.size(), LobState::Idle);
  for (size_t i = 0; i < balls.size(); ++i) {
    if (balls[i].Get() == ball) return &states_[i];
  }
  return nullptr;
}

// Being const, it cannot add missing states; a ball without one reads as Idle, the value StateSlot
// would give it.
LobState ShootManager::StateOf(const GameObject* ball) const {
  for (size_t i = 0; i < balls.size() && i < states_.size(); ++i) {
    if (balls[i].Get() == ball) return states_[i];
  }
  return LobState::Idle;
}

int ShootManager::BallsInFlight() const {
  int n = 0;
  for (LobState s : states_) n += s == LobState::InFlight ? 1 : 0;
  return n;
}

}  // namespace Basketball::CatchTheBall
