/*
 * Passes each call on to the listed systems one at a time. An entry whose Get() gives null is
 * skipped, so a destroyed system can stay in the list.
 */
#include "template/scene/ParticlesHolder.h"

bool ParticlesHolder::IsPlaying() const {
  for (const auto& p : particles) {
    // The first live system settles the answer; an empty list gives false.
    if (engine::ParticleSystem* system = p.Get(); system && system->IsAlive(false)) return true;
  }
  return false;
}

void ParticlesHolder::Play() {
  for (const auto& p : particles) {
    if (engine::ParticleSystem* system = p.Get()) system->Play(false);
  }
}

void ParticlesHolder::ReserveParticles() {
  for (const auto& p : particles) {
    if (engine::ParticleSystem* system = p.Get()) system->ReserveParticles();
  }
}

void ParticlesHolder::Start() { ReserveParticles(); }

void ParticlesHolder::Emit(int count) {
  for (const auto& p : particles) {
    if (engine::ParticleSystem* system = p.Get()) system->Emit(count);
  }
}

void ParticlesHolder::Stop(bool clearParticles) {
  // Chosen once, before the loop, so the systems all stop the same way.
  const auto behavior = clearParticles ? engine::ParticleStopBehavior::StopEmittingAndClear : engine::ParticleStopBehavior::StopEmitting;
  for (const auto& p : particles) {
    if (engine::ParticleSystem* system = p.Get()) system->Stop(false, behavior);
  }
}
