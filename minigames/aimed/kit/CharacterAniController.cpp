/*
 * Carries a throw between game code and the animator: ShootIt fires the trigger, and the clips
 * answer through the two methods registered by name, which forward to the assigned callbacks.
 */
#include "minigames/aimed/kit/CharacterAniController.h"

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"

namespace Brisko::AimedShot {

using namespace engine;

void CharacterAniController::Awake() {
  _shootItTriggerID = Animator::StringToHash(SHOOT_TRIGGER);
  _animator = GetComponent<Animator>();
  // Both names must match the event strings that ShooterAnimatorController puts into its clips.
  RegisterMethod("Shooted", &CharacterAniController::Shooted);
  RegisterMethod("CharacterStateChanged", &CharacterAniController::CharacterStateChanged);
}

void CharacterAniController::ShootIt() {
  if (Animator* animator = _animator.Get()) animator->SetTrigger(_shootItTriggerID);
}

void CharacterAniController::Shooted() {
  if (OnShootEventHandler) OnShootEventHandler();
}

void CharacterAniController::CharacterStateChanged(int state) {
  const auto next = static_cast<ShooterState>(state);
  if (next == CharacterCurrentState) return;
  // Stored before the callback runs, so a listener that reads CharacterCurrentState sees the new
  // value.
  CharacterCurrentState = next;
  if (OnCharacterStateEventHandler) OnCharacterStateEventHandler(next);
}

}  // namespace Brisko::AimedShot
