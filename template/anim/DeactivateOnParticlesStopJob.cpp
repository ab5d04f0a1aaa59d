/*
 * Polls a particle holder every pass and switches the target object off when nothing plays any
 * more.
 */
#include "template/anim/DeactivateOnParticlesStopJob.h"

#include "template/scene/ParticlesHolder.h"

namespace PlayframeNamespace {

void DeactivateOnParticlesStopJob::Initialize(engine::GameObject* root, ParticlesHolder* holder) {
  target = root;
  particles = holder;
}

bool DeactivateOnParticlesStopJob::Execute(float /*deltaTime*/) {
  ParticlesHolder* holder = particles.Get();
  // A destroyed holder counts as stopped. The time step is ignored, so even a completing step
  // leaves the target active while particles play.
  if (holder && holder->IsPlaying()) return true;
  if (engine::GameObject* go = target.Get()) go->SetActive(false);
  return false;
}

bool DeactivateOnParticlesStopJob::CheckAnimatedObject(const void* o) const { return o && o == target.Get(); }
bool DeactivateOnParticlesStopJob::IsValid() const { return target.Get() && particles.Get(); }
void DeactivateOnParticlesStopJob::Clear() {
  target.Reset();
  particles.Reset();
}

}  // namespace PlayframeNamespace
