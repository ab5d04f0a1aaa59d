/*
 * Links the character's animator with the game: ShootIt and TakeIt start clips through triggers,
 * and key frames in the clips call back by name to report the release and the catch.
 */
#include "minigames/aimed/ThreePointContest/CharacterAnimationController.h"

#include "engine/core/object/GameObject.h"
#include "engine/anim/Animator.h"
#include "minigames/aimed/ThreePointContest/Player.h"

namespace Basketball::ThreePointContest {

using namespace engine;

void CharacterAnimationController::Awake() {
  _shootItTriggerID = Animator::StringToHash(SHOOT_TRIGGER);
  _takeItTriggerID = Animator::StringToHash(TAKE_TRIGGER);
  _animator = GetComponent<Animator>();
  // The strings must match the names that the clips' key frames call; renaming a method alone does
  // not change them.
  RegisterMethod("Shooted", &CharacterAnimationController::Shooted);
  RegisterMethod("TookIt", &CharacterAnimationController::TookIt);
  RegisterMethod("SetFakeBallVisible", &CharacterAnimationController::SetFakeBallVisible);
}

void CharacterAnimationController::Shooted() {
  // Set before the event is raised, so its handlers already see launchIt as true.
  if (auto player = Player::Instance()) player->launchIt = true;
  OnShootEventHandler.Invoke();
}

void CharacterAnimationController::TookIt() { OnTakeEventHandler.Invoke(); }

void CharacterAnimationController::ShootIt() {
  if (Animator* animator = _animator.Get()) animator->SetTrigger(_shootItTriggerID);
}

void CharacterAnimationController::TakeIt() {
  if (Animator* animator = _animator.Get()) animator->SetTrigger(_takeItTriggerID);
}

void CharacterAnimationController::SetFakeBallVisible() {
  if (auto player = Player::Instance()) player->SetFakeBallActive(true);
}

}  // namespace Basketball::ThreePointContest
