/*
 * Passes animation flags from GameManager to a character's Animator, and passes the clips' events
 * back to GameManager. The setters switch the Animator on, so the first one called also starts the
 * character's clips.
 */
#include "minigames/action/JumpBall/BasketballPlayer.h"

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/JumpBall/GameManager.h"

namespace Basketball::JumpBall {

using namespace engine;

void BasketballPlayer::Awake() {
  _animator = GetGameObject()->GetComponent<Animator>();
  // Clip events find their methods by these strings, so each must match the name given to AddEvent
  // in the scene's clips.
  RegisterMethod("ThrowBall", &BasketballPlayer::ThrowBall);
  RegisterMethod("AnimationEndTime", &BasketballPlayer::AnimationEndTime);
  RegisterMethod("JumpForDance", &BasketballPlayer::JumpForDance);
}

void BasketballPlayer::SetAnimator() {
  if (Animator* animator = _animator.Get()) animator->SetEnabled(true);
}

void BasketballPlayer::SetInitialAnimationParameter(bool success) {
  SetAnimator();
  if (Animator* animator = _animator.Get()) animator->SetBool(SUCCESS, success);
}

void BasketballPlayer::SetAndPlayAnimation(std::string_view parameter, bool value) {
  Animator* animator = _animator.Get();
  if (!animator) return;
  animator->SetEnabled(true);
  animator->SetBool(parameter, value);
}

void BasketballPlayer::ThrowBall() {
  if (GameManager* manager = GameManager::Instance().Get()) manager->onLaunchBall.Invoke();
}

void BasketballPlayer::AnimationEndTime() {
  if (GameManager* manager = GameManager::Instance().Get()) manager->onJumpEnded.Invoke();
}

void BasketballPlayer::JumpForDance() {
  Transform* tr = GetTransform();
  Tweens::Rotate(tr, {0, -130, 0}, 0.2f);
  GameManager* manager = GameManager::Instance().Get();
  // The turn above has already begun, so with no target the character still turns but stays in
  // place.
  if (!manager || !manager->playerJumpPosition) return;
  Tweens::Move(tr, manager->playerJumpPosition->Position(), 0.4f);
}

}  // namespace Basketball::JumpBall
