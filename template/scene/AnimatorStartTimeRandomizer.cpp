/*
 * Replays the animator's current state on layer 0 from a random point, then draws a speed between
 * speedMin and speedMax; without an animator it does nothing.
 */
#include "template/scene/AnimatorStartTimeRandomizer.h"

#include "engine/anim/Animator.h"
#include "engine/core/random/Random.h"

void AnimatorStartTimeRandomizer::Start() {
  engine::Animator* animator = GetComponent<engine::Animator>();
  if (!animator) return;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  animator->Play(state.fullPathHash, 0, engine::Random::Range(0.0f, 1.0f));
  animator->SetSpeed(engine::Random::Range(speedMin, speedMax));
}
