#include "engine/render/RenderRegistry.h"

#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

RenderRegistry::RenderRegistry() {
  cameras_.reserve(4);
  renderers_.reserve(256);
  lights_.reserve(8);
  particles_.reserve(32);
  projectors_.reserve(4);
  volumes_.reserve(4);
  trails_.reserve(16);
}

void RenderRegistry::OnLateFrame() {
  const float scaled = Time::DeltaTime();
  const float unscaled = Time::UnscaledDeltaTime();
  for (ParticleSystem* system : particles_) system->Simulate(system->main.useUnscaledTime ? unscaled : scaled);
  const float now = Time::TimeSinceStart();
  for (TrailRenderer* trail : trails_) trail->Sample(now);
  ResolveMainCamera();
}

void RenderRegistry::OnSceneUnloaded(const Scene&) {
  // The next lookup searches again, so a camera of the old scene is never handed out.
  main_ = nullptr;
}

}  // namespace engine
