#pragma once
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/render/ParticleSystem.h"

// A group of particle systems played, stopped and tested as one (each without its child systems).
class ParticlesHolder : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> particles;

  int Length() const { return static_cast<int>(particles.size()); }
  // Null for a destroyed system.
  engine::ParticleSystem* operator[](int index) const { return particles.at(static_cast<size_t>(index)).Get(); }

  // True while any of its systems is alive.
  bool IsPlaying() const;
  void Play();
  void Emit(int count);
  // With clearParticles the live particles go at once, otherwise they finish their life.
  void Stop(bool clearParticles);
  // Room for each system's particles, made at Start (or by the owner of a holder that starts off),
  // so the first Play allocates nothing.
  void ReserveParticles();
  void Start() override;
};
