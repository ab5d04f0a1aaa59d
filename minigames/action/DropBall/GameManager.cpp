/*
 * Holds the state the claw, hoop and reward menu share during one round: the ball pool, the count
 * of balls still to show, the release countdown, the score and the end flag. Start fills the pool
 * with inactive balls; the claw then takes them from the end of the list and runs the countdown
 * down. Start has to run before Hook::Start, which may ask for a ball at once.
 */
#include "minigames/action/DropBall/GameManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/assets/Assets.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/storage/Prefs.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/DropBall/Basketball.h"
#include "minigames/action/DropBall/Hook.h"
#include "minigames/action/DropBall/LevelManager.h"
#include "minigames/action/kit/TutorialHand.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::DropBall {

using namespace engine;

// Built once and returned by reference, because Hook::Update asks for the key frame after frame
// and should not build a string each time.
const std::string& GameManager::TutorialKey() {
  static const std::string key = TUTORIAL_KEY;
  return key;
}

// The key first: once it is written (at every start without the tutorial) the level is not read,
// so the claw's per-frame check costs nothing.
bool GameManager::ShouldShowTutorial() { return !Prefs::HasKey(TutorialKey()) && GameMaster::GetActiveLevel() == 0; }

void GameManager::Awake() {
  SingletonBehaviour::Awake();
  // A duplicate leaves here, so it neither records nor changes the shadow distance; OnDestroy
  // makes the same test before it restores.
  if (Instance().Get() != this) return;
  old_ShadowDistance = QualitySettings::ShadowDistance();
  settings_.SetShadowDistance(shadowDistance);
}

void GameManager::OnDestroy() {
  if (Instance().Get() == this) settings_.Restore();
  SingletonBehaviour::OnDestroy();
}

void GameManager::Start() {
  // Room for the claw's, the balls', the labels' and the shell's own tweens, so play grows no pool.
  Tweens::SetCapacity(TWEEN_CAPACITY, 0);
  Hook* hook = Hook::Instance().Get();
  Transform* holder = hook ? hook->ballHolder.Get() : nullptr;
  if (!holder) Log::Error("DropBall: the claw has no ball holder");
  if (!ballTemplate) Log::Error("DropBall: no ball template");
  Balls.clear();
  BallColliderPairs.clear();
  for (int i = 0; i < maxBalls && holder && ballTemplate; ++i) {
    GameObject* ball = InstantiateInactive(ballTemplate, holder);
    if (!ball) continue;
    // Balls are taken from the end of the list, so indices run backwards: with maxBalls 3 the list
    // holds 2, 1, 0 and the first ball shown has index 0. Hoop relies on indices rising in drop
    // order to find runs.
    if (auto* b = ball->GetComponent<Basketball>()) b->Index = maxBalls - 1 - i;
    Balls.emplace_back(ball);
    BallColliderPairs.push_back(ClothSphereColliderPair{ball->GetComponent<SphereCollider>(), nullptr});
  }
  if (Cloth* cloth = netCloth.Get()) cloth->SetSphereColliders(BallColliderPairs);
  CurrentBallCount = static_cast<int32_t>(Balls.size());
  ReleaseTime();

  Animator* tutorial = TutorialAnimation.Get();
  if (!tutorial) Log::Error("DropBall: the scene has no tutorial animation");
  // Hiding also writes the seen key, so Hook::Start, running later, finds no tutorial and shows
  // the first ball itself.
  if (!tutorial || !ShouldShowTutorial()) {
    HideTutorial();
    return;
  }
  tutorial->SetBool(Brisko::Action::NOT_TOUCHED, true);
  tutorial->GetGameObject()->SetActive(true);
  tutorial->SetEnabled(true);
}

void GameManager::ReleaseTime() { CountdownTimer = Random::Range(ReleaseMinTime, ReleaseMaxTime); }

void GameManager::HideTutorial() {
  if (Animator* tutorial = TutorialAnimation.Get()) {
    tutorial->SetBool(Brisko::Action::NOT_TOUCHED, false);
    tutorial->SetEnabled(false);
    tutorial->GetGameObject()->SetActive(false);
  }
  Prefs::SetInt(TutorialKey(), 1);
  Prefs::Save();
}

void GameManager::AddScore(int32_t _addScore, std::optional<Vector2> spawnPoint) {
  TotalScore += _addScore;
  GameMaster::IncrementFanCount(_addScore, spawnPoint, 1, 30);
}

void GameManager::LevelComplete() {
  // Repeated calls stop here, so the sequence starts once; the flag also halts the claw's
  // countdown.
  if (GameEnded) return;
  GameEnded = true;
  Haptics::Play(HapticKind::Success);
  StartRoutine(CompleteSequence());
}

// The reward comes about 3.4 s after the end. The UI and LevelManager are looked up after each
// wait, since either may be gone by then.
Routine GameManager::CompleteSequence() {
  co_await BetterWaitForSeconds::Wait(0.4f);
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  co_await BetterWaitForSeconds::Wait(3.0f);
  if (LevelManager* levels = LevelManager::Instance().Get()) levels->OnLevelCompleted();
}

}  // namespace Basketball::DropBall
