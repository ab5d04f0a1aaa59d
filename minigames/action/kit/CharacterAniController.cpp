/*
 * Passes the shooter's clip events on to callbacks and turns two calls into animator triggers. The
 * events registered in the constructor arrive at virtual handlers that tell the listener, while
 * ShootIt and WalkBack go the other way, through the animator and hashes that Awake looks up.
 */
#include "minigames/action/kit/CharacterAniController.h"

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"

namespace Basketball::BasketRace {

using namespace engine;

CharacterAniController::CharacterAniController() {
  // Through member pointers of virtual functions, so the events reach a derived class's override.
  RegisterMethod(SHOOTED_EVENT, &CharacterAniController::Shooted);
  RegisterMethod(STATE_CHANGED_EVENT, &CharacterAniController::CharacterStateChanged);
}

void CharacterAniController::Awake() {
  _animator = GetComponent<Animator>();
  _shootItTriggerID = Animator::StringToHash(SHOOT_IT_TRIGGER);
  _backwardTriggerID = Animator::StringToHash(BACKWARD_TRIGGER);
}

void CharacterAniController::Shooted() { OnShootEventHandler(); }

void CharacterAniController::CharacterStateChanged(int state) {
  // The stored state starts at 0, so a first event carrying 0 counts as a repeat and the listener
  // is not told.
  if (state == characterCurrentState_) return;
  characterCurrentState_ = state;
  OnCharacterStateEventHandler(state);
}

void CharacterAniController::ShootIt() {
  if (Animator* animator = _animator.Get()) animator->SetTrigger(_shootItTriggerID);
}

void CharacterAniController::WalkBack() {
  if (Animator* animator = _animator.Get()) animator->SetTrigger(_backwardTriggerID);
}

}  // namespace Basketball::BasketRace
