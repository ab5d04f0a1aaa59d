/*
 * Moves the runners and the camera each frame, finds the runner in a given or neighbouring lane,
 * and carries out both level endings. Movement is driven by flags on each Player and by
 * CamCanMove, so clearing a flag is enough to stop its mover. The endings shut each other out
 * through completed_ and failed_, and each shows its panel from a delayed routine. Gravity and
 * shadow distance are overridden while this object lives and put back when it is destroyed.
 */
#include "minigames/action/RunRun/GameManager.h"

#include <cmath>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "minigames/action/RunRun/Ball.h"
#include "minigames/action/RunRun/Dribble.h"
#include "minigames/action/RunRun/Hoop.h"
#include "minigames/action/RunRun/LevelManager.h"
#include "minigames/action/RunRun/Player.h"
#include "minigames/action/RunRun/PlayerController.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::RunRun {

using namespace engine;

void GameManager::Awake() {
  SingletonBehaviour::Awake();
  // The old values have to be read before the overrides below, or they would record this scene's
  // own settings.
  old_ShadowDistance = QualitySettings::ShadowDistance();
  settings_.SetShadowDistance(shadowDistance);
  old_gravity = Physics::Gravity();
  settings_.SetGravity(gravity);
}

void GameManager::OnDestroy() {
  // Both settings are engine-wide and would otherwise outlast this scene.
  settings_.Restore();
  SingletonBehaviour::OnDestroy();
}

void GameManager::Start() {
  playerController = GetComponent<PlayerController>();
  if (!playerController) Log::Error("RunRun: the scene controller has no PlayerController");
  MainCam = Camera::Main();
  if (!MainCam) Log::Error("RunRun: no main camera");
  if (!cameraTarget) Log::Error("RunRun: no camera target");
  if (!HoopTarget) Log::Error("RunRun: no hoop target");
}

void GameManager::MoveFunc(Transform* _transform, const Vector3& targetPos, float speed) {
  // A frame with zero delta time gives a zero step and ends here.
  if (!_transform || !std::isfinite(speed) || !(speed > 0)) return;
  const Vector3 from = _transform->Position();
  const Vector3 delta = targetPos - from;
  const float distance = delta.Magnitude();
  if (!std::isfinite(distance)) return;
  // Landing exactly on the target prevents an overshoot. It also catches a distance of 0, since
  // speed is above 0 here, so the division below never has a zero divisor.
  if (distance <= speed) {
    _transform->SetPosition(targetPos);
    return;
  }
  // With a distance of 10 and a step of 0.1, the position advances by delta × 0.01, which is 0.1
  // units along the line.
  _transform->SetPosition(from + delta * (speed / distance));
}

void GameManager::Update() {
  // Runners and camera share one step, which keeps them at the same pace: 0.02 s × 5 × 1 is 0.1
  // units.
  const float step = Time::DeltaTime() * PlayerRunningSpeed * PlayerRunningMultiplier;
  Transform* hoopTarget = HoopTarget.Get();
  for (const auto& ref : Players) {
    Player* player = ref.Get();
    if (!player) continue;
    Transform* t = player->GetTransform();
    if (player->CanMove) {
      if (GameObject* target = player->Target.Get()) MoveFunc(t, target->GetTransform()->Position(), step);
    }
    // RunToTheHoop clears CanMove before it sets this flag, so it does not leave a runner with two
    // moves in one frame.
    if (player->IsRunningToTheHoop && hoopTarget) MoveFunc(t, hoopTarget->Position(), step);
  }
  if (CamCanMove) {
    Camera* camera = MainCam.Get();
    Transform* target = cameraTarget.Get();
    if (camera && target) MoveFunc(camera->GetTransform(), target->Position(), step);
  }
}

// From Middle, -1 gives the Left runner and 1 the Right one. From Left, -1 matches no case and
// gives null, as does a lane with no live runner.
Player* GameManager::GetPlayer(PlayerPositions currentPlayerPos, int leftOrRight) const {
  if (leftOrRight == -1) {
    if (currentPlayerPos == PlayerPositions::Right) return GetPlayerPerPosition(PlayerPositions::Middle);
    if (currentPlayerPos == PlayerPositions::Middle) return GetPlayerPerPosition(PlayerPositions::Left);
  } else if (leftOrRight == 1) {
    if (currentPlayerPos == PlayerPositions::Left) return GetPlayerPerPosition(PlayerPositions::Middle);
    if (currentPlayerPos == PlayerPositions::Middle) return GetPlayerPerPosition(PlayerPositions::Right);
  }
  return nullptr;
}

// The first live runner in list order wins if two share a lane.
Player* GameManager::GetPlayerPerPosition(PlayerPositions playerPosition) const {
  for (const auto& ref : Players) {
    if (Player* player = ref.Get(); player && player->PlayerPosition == playerPosition) return player;
  }
  return nullptr;
}

void GameManager::OnLevelCompleted() {
  // The call comes from the end of the dunk's landing tween, so it may arrive after the level has
  // already failed; the first ending stands.
  if (completed_ || failed_) return;
  completed_ = true;
  CanPlay = false;
  std::optional<Vector2> from;
  RunRun::Hoop* hoop = Hoop.Get();
  Camera* camera = MainCam.Get();
  if (hoop && camera) {
    Cloth* net = hoop->Net.Get();
    // The net's position is preferred, with the hoop's as the fallback. Without a hoop or a
    // camera, `from` stays empty.
    const Vector3 at = net ? net->GetTransform()->Position() : hoop->GetTransform()->Position();
    const Vector3 p = camera->WorldToScreenPoint(at);
    from = Vector2{p.x, p.y};
  }
  GameMaster::IncrementFanCount(Random::Range(10, 21), from, 1, 30);
  StartRoutine(CompletedSequence());
}

// The waits add up: particles after 0.2 s, the completed panel after 2.2 s.
Routine GameManager::CompletedSequence() {
  co_await BetterWaitForSeconds::Wait(0.2f);
  Haptics::Play(HapticKind::Success);
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  co_await BetterWaitForSeconds::Wait(2.0f);
  if (auto levels = LevelManager::Instance()) levels->OnLevelCompleted();
}

void GameManager::OnLevelFailed() {
  if (failed_ || completed_) return;
  failed_ = true;
  CanPlay = false;
  if (PlayerController* controller = playerController.Get()) controller->SetEnabled(false);
  Haptics::Play(HapticKind::Failure);
  for (const auto& ref : Players) {
    Player* player = ref.Get();
    if (!player) continue;
    if (Animator* animator = player->PlayerAnimController.Get()) animator->SetBool(RUNNING, false);
    player->StopDribbling();
    // Disabling the dribble kills its endless tween, which would otherwise keep setting the ball's
    // position against the gravity turned on below.
    if (Dribble* dribble = player->dribbleController.Get()) dribble->SetEnabled(false);
    player->CanMove = false;
    // A carrier hit on its way to the hoop stops there, and never dunks.
    player->IsRunningToTheHoop = false;
  }
  CamCanMove = false;
  if (RunRun::Ball* ball = Ball.Get()) {
    if (Rigidbody* body = ball->rb.Get()) body->SetUseGravity(true);
    // Detached with its world position kept, the ball drops from where it was instead of following
    // the runner.
    ball->GetTransform()->SetParent(nullptr, true);
  }
  StartRoutine(FailedSequence());
}

Routine GameManager::FailedSequence() {
  co_await BetterWaitForSeconds::Wait(0.2f);
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelFailedMenu, -0.25f, 0, 0);
}

}  // namespace Basketball::RunRun
