/*
 * Shows the meeting of a pair: Start takes the animator from the same object unless one is already
 * assigned, and each effect is skipped when its component is missing.
 */
#include "minigames/puzzle/Match3D/Basket.h"

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Basketball::Match3D {

using namespace engine;

void Basket::Start() {
  if (!_animator) _animator = Ref<Animator>(GetGameObject()->GetComponent<Animator>());
}

void Basket::PlayMeetParticle() {
  if (meetParticle) meetParticle->Play();
}

void Basket::PlayCapAnimation() {
  if (_animator) _animator->Play(CAP_STATE, -1, 0);
}

}  // namespace Basketball::Match3D
