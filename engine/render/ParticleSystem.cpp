/*
 * Simulates particles on the CPU. Play arms the emission state, Simulate turns elapsed time into
 * new particles through EmitInternal and then ages, moves and removes them, and LocalBounds
 * encloses the ones that remain. emitting_ ends with the duration of a non-looping system, while
 * playing_ lasts until the last particle is gone as well. The system is listed in the world's
 * RenderRegistry while enabled. Dead particles are replaced by the last one, so the order of
 * particles_ carries no meaning.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <string>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/core/world/World.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& call) {
  call(*this);
  if (!withChildren) return;
  // Systems on active objects below this one, each once.
  for (Transform* child : GetTransform()->Children()) {
    child->GetGameObject()->VisitDepthFirst(
        [&](GameObject* object) {
          for (const auto& component : object->Components()) {
            auto* system = dynamic_cast<ParticleSystem*>(component.get());
            if (system && !system->IsDestroyPending()) call(*system);
          }
          return true;
        },
        false);
  }
}

void ParticleSystem::Awake() {
  // Seeded from the object, not the world's stream, so particles never shift the game's random
  // sequence, and a given scene gives the same particles every run.
  random_.Seed(InstanceId() * 2654435761ull + 1);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  RenderRegistry::Add(World::Current().Get<RenderRegistry>().particles_, this);
  // Only this system starts here, since each child system runs its own OnEnable.
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  // Resetting the flags matters as much as clearing the particles: Play would merely resume a
  // paused system and would ignore one still emitting, so the next OnEnable could not start from
  // time zero.
  Stop(false, ParticleStopBehavior::StopEmittingAndClear);
  if (auto* registry = World::Current().TryGet<RenderRegistry>()) RenderRegistry::Remove(registry->particles_, this);
}

// The registry is given a raw pointer to this object, so it must be removed before the memory
// goes. World and registry are both looked up in the forms that may return null, because either
// may already be gone at shutdown.
ParticleSystem::~ParticleSystem() {
  if (World* world = World::TryCurrent()) {
    if (auto* registry = world->TryGet<RenderRegistry>()) RenderRegistry::Remove(registry->particles_, this);
  }
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
    // Resuming keeps the time, the remaining delay, the emission carry and the particles.
    if (s.paused_) {
      s.paused_ = false;
      return;
    }
    // A running system isn't restarted. One whose emission has ended but whose particles still
    // live does start a new cycle, and the old particles carry on beside the new.
    if (s.playing_ && s.emitting_) return;
    s.playing_ = true;
    s.emitting_ = true;
    s.time_ = 0.0f;
    s.emitCarry_ = 0.0f;
    // The delay is drawn once per start and isn't repeated when the system loops.
    const float delay = s.main.startDelay.Sample(s.random_);
    s.delayLeft_ = std::isfinite(delay) && delay > 0.0f ? delay : 0.0f;
    const int capacity = s.main.maxParticles > 0 ? s.main.maxParticles : 0;
    if (s.particles_.capacity() < static_cast<size_t>(capacity)) s.particles_.reserve(static_cast<size_t>(capacity));
  });
}

// With StopEmitting, the remaining particles live out their time, because Simulate moves them
// whatever playing_ says. Dropping paused_ lets that happen for a paused system too.
void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) {
    s.playing_ = false;
    s.emitting_ = false;
    s.paused_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.paused_ = true; });
}

// Emission state is untouched, so a playing system fills up again.
void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  bool alive = false;
  // The walk is shared with the mutating calls and so isn't const, but this callback only reads. A
  // system waiting out its start delay counts as alive because emitting_ is already set.
  const_cast<ParticleSystem*>(this)->ForSelfAndChildren(withChildren, [&alive](ParticleSystem& s) {
    if (s.emitting_ || !s.particles_.empty()) alive = true;
  });
  return alive;
}

void ParticleSystem::ReserveParticles() {
  const size_t capacity = static_cast<size_t>(main.maxParticles > 0 ? main.maxParticles : 0);
  if (particles_.capacity() < capacity) particles_.reserve(capacity);
}

void ParticleSystem::Emit(int count) {
  if (count < 0) {
    World::Current().Log().Error("ParticleSystem '" + Name() + "': negative emit count " + std::to_string(count));
    return;
  }
  EmitInternal(count);
}

// Stops quietly at maxParticles: with a limit of 1000 and 990 alive, a request for 30 adds 10. A
// limit of zero or less adds none.
void ParticleSystem::EmitInternal(int count) {
  const size_t capacity = static_cast<size_t>(main.maxParticles > 0 ? main.maxParticles : 0);
  if (particles_.capacity() < capacity) particles_.reserve(capacity);
  const bool world = main.simulationSpace == ParticleSimulationSpace::World;
  const Transform* t = GetTransform();
  for (int i = 0; i < count && particles_.size() < capacity; ++i) {
    Vector3 position;
    Vector3 direction = Vector3::Forward();
    // With the shape disabled, particles start at the origin and head forward.
    if (shape.enabled) {
      const float radius = std::isfinite(shape.radius) ? Mathf::Abs(shape.radius) : 0.0f;
      switch (shape.shape) {
        case ParticleShape::Point:
          direction = random_.OnUnitSphere();
          break;
        case ParticleShape::Sphere:
          position = random_.InsideUnitSphere() * radius;
          // A point exactly at the centre has no outward direction, so a random one stands in.
          direction = position.Normalized() == Vector3::Zero() ? random_.OnUnitSphere() : position.Normalized();
          break;
        case ParticleShape::Hemisphere: {
          Vector3 p = random_.InsideUnitSphere();
          // Mirroring negative z folds the full sphere onto its forward half.
          p.z = Mathf::Abs(p.z);
          position = p * radius;
          direction = p.Normalized() == Vector3::Zero() ? Vector3::Forward() : p.Normalized();
          break;
        }
        case ParticleShape::Cone: {
          const Vector2 disc = random_.InsideUnitCircle();
          position = Vector3(disc.x * radius, disc.y * radius, 0.0f);
          // The tangent grows without bound towards 90 degrees, hence the clamp at 89. The same
          // disc point sets both position and tilt: at 45 degrees spread is 1, so the centre goes
          // straight ahead, a point halfway out tilts about 27 degrees and the rim tilts 45.
          const float spread = std::tan(Mathf::Clamp(shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
          direction = Vector3(disc.x * spread, disc.y * spread, 1.0f).Normalized();
          break;
        }
        case ParticleShape::Box:
          // A box size of 2 spans -1 to 1 on that axis. The direction stays forward.
          position = Vector3(random_.Range(-0.5f, 0.5f) * shape.boxSize.x, random_.Range(-0.5f, 0.5f) * shape.boxSize.y,
                             random_.Range(-0.5f, 0.5f) * shape.boxSize.z);
          break;
        case ParticleShape::Circle: {
          const Vector2 disc = random_.InsideUnitCircle();
          position = Vector3(disc.x * radius, disc.y * radius, 0.0f);
          direction = Vector3(disc.x, disc.y, 0.0f).Normalized();
          if (direction == Vector3::Zero()) direction = Vector3::Right();
          break;
        }
      }
    }
    Particle p;
    const float speed = main.startSpeed.Sample(random_);
    p.position = position;
    p.velocity = direction * (std::isfinite(speed) ? speed : 0.0f);
    // World-space particles are converted once, at birth, so moving the object later doesn't drag
    // them along. Local ones stay relative to the transform.
    if (world) {
      p.position = t->TransformPoint(p.position);
      p.velocity = t->TransformDirection(p.velocity);
    }
    const float lifetime = main.startLifetime.Sample(random_);
    // An unusable lifetime becomes 0, which makes the particle expire at the next ageing pass.
    p.lifetime = std::isfinite(lifetime) && lifetime > 0.0f ? lifetime : 0.0f;
    const float size = main.startSize.Sample(random_);
    p.startSize = p.size = std::isfinite(size) ? size : 0.0f;
    p.startColor = p.color = main.startColor;
    p.rotation = main.startRotation.Sample(random_);
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || !std::isfinite(dt) || dt <= 0.0f) return;
  // Speed 2 turns a step of 0.02 into 0.04. A zero, negative or non-finite speed freezes the
  // system.
  dt *= std::isfinite(main.simulationSpeed) && main.simulationSpeed > 0.0f ? main.simulationSpeed : 0.0f;
  if (dt <= 0.0f) return;

  // Emission.
  if (playing_ && emitting_) {
    float step = dt;
    // Only time left over after the delay emits: a delay of 0.03 in a step of 0.05 leaves 0.02.
    if (delayLeft_ > 0.0f) {
      const float used = Mathf::Min(delayLeft_, step);
      delayLeft_ -= used;
      step -= used;
    }
    const float duration = std::isfinite(main.duration) && main.duration > 0.0f ? main.duration : 0.0f;
    // A tiny duration would otherwise loop without end; cycles beyond the cap are skipped.
    for (int cycles = 0; step > 0.0f && emitting_ && cycles < 64; ++cycles) {
      const float cycleLeft = duration - time_;
      // Splits the step at cycle ends so that bursts and looping stay exact. With duration 1, time
      // 0.9 and a step of 0.3, the first pass covers 0.1 and the second 0.2 of the next cycle. A
      // zero duration takes the whole step in one pass and then stops.
      const float part = duration > 0.0f ? Mathf::Min(step, cycleLeft) : step;
      const float from = time_;
      time_ += part;
      step -= part;
      if (emission.enabled) {
        const float rate = emission.rateOverTime.Sample(random_);
        if (std::isfinite(rate) && rate > 0.0f) {
          // The fraction is carried over, or low rates would never emit at short steps. At 10 per
          // second and steps of 0.016, each adds 0.16; the seventh reaches 1.12, emits one
          // particle and keeps 0.12.
          emitCarry_ += rate * part;
          const int n = static_cast<int>(emitCarry_);
          emitCarry_ -= static_cast<float>(n);
          EmitInternal(n);
        }
        // A burst fires when the cycle's time passes it: [from, to), so one at 0 fires on the first step.
        for (const Burst& burst : emission.bursts) {
          if (burst.time >= from && burst.time < time_ && burst.count > 0) EmitInternal(burst.count);
        }
      }
      if (duration <= 0.0f || time_ >= duration) {
        if (main.looping && duration > 0.0f) {
          time_ = 0.0f;
        } else {
          emitting_ = false;
        }
      }
    }
  }

  // Motion and ageing.
  const Vector3 registryGravity = World::Current().Get<RenderRegistry>().particleGravity;
  Vector3 gravity = registryGravity * (main.gravityModifier * main.gravityModifierMultiplier);
  if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) gravity = Vector3::Zero();
  // Local particles store velocity in the object's frame, so gravity is turned into that frame to
  // keep pulling the same way in the world when the object is rotated.
  if (main.simulationSpace == ParticleSimulationSpace::Local) gravity = GetTransform()->InverseTransformDirection(gravity);
  size_t i = 0;
  while (i < particles_.size()) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, which avoids shifting the rest. The index stays put
      // because the particle moved into this slot hasn't been processed yet.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    // Velocity is updated before position, so gravity acts within the same step: from rest, -10
    // over 0.1 seconds gives a velocity of -1 and a move of -0.1.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    const float t = p.NormalizedAge();
    // Colour and size are worked out from the start values each time; using the current ones would
    // compound the factor every step.
    p.color = colorOverLifetime.enabled
                  ? p.startColor * Color::LerpUnclamped(colorOverLifetime.start, colorOverLifetime.end, t)
                  : p.startColor;
    p.size = sizeOverLifetime.enabled ? p.startSize * Mathf::LerpUnclamped(sizeOverLifetime.start, sizeOverLifetime.end, t)
                                      : p.startSize;
    ++i;
  }
  // Runs after removal, so a finished system stops playing in the same step in which its last
  // particle dies.
  if (!emitting_ && particles_.empty()) playing_ = false;
}

Bounds ParticleSystem::LocalBounds() const {
  if (particles_.empty()) return {};
  const bool world = main.simulationSpace == ParticleSimulationSpace::World;
  // World-space positions are brought back into the object's frame, since the result has to be
  // local.
  const Matrix4x4 toLocal = world ? GetTransform()->WorldToLocalMatrix() : Matrix4x4::Identity();
  // The box starts at the first particle, so the object's origin isn't included unless particles
  // surround it.
  Bounds b(toLocal.MultiplyPoint3x4(particles_[0].position), {});
  for (const Particle& p : particles_) b.Encapsulate(toLocal.MultiplyPoint3x4(p.position));
  return b;
}

}  // namespace engine
