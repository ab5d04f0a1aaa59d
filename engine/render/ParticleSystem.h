#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/random/RandomStream.h"
#include "engine/render/Renderer.h"

namespace engine {

// A constant, or a value drawn uniformly between two constants for each particle.
struct MinMax {
  float min = 0.0f;
  float max = 0.0f;
  MinMax() = default;
  MinMax(float constant) : min(constant), max(constant) {}
  MinMax(float a, float b) : min(a), max(b) {}
  float Sample(RandomStream& random) const { return min == max ? min : random.Range(min, max); }
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Box, Circle };

struct Particle {
  Vector3 position;  // in the system's simulation space
  Vector3 velocity;
  float age = 0.0f;
  float lifetime = 1.0f;
  float startSize = 1.0f;
  float size = 1.0f;
  Color startColor = Color::White();
  Color color = Color::White();
  float rotation = 0.0f;  // degrees

  float NormalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

// Emits and moves billboard particles; the front end draws Particles().
//
// Model: playing, a system emits for `duration` seconds (after `startDelay`), again and again when
// looping. Each particle lives `startLifetime` seconds, falling with the registry's gravity times
// gravityModifier × gravityModifierMultiplier. Particles move on after Stop (unless cleared) and
// after a non-looping system's duration ends. A system is alive while it still emits or has a
// particle. Switching the object off clears it; switching it on plays it again when playOnAwake.
// Time steps come after late update (scaled time unless useUnscaledTime).
//   ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
//   ps->Emit(3);  ...  if (!ps->IsAlive()) ...
class ParticleSystem : public Renderer {
 public:
  struct MainModule {
    float duration = 5.0f;
    bool looping = true;
    MinMax startDelay = 0.0f;
    MinMax startLifetime = 5.0f;
    MinMax startSpeed = 5.0f;
    MinMax startSize = 1.0f;
    MinMax startRotation = 0.0f;
    Color startColor = Color::White();
    float gravityModifier = 0.0f;
    float gravityModifierMultiplier = 1.0f;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;
  };
  struct Burst {
    float time = 0.0f;
    int count = 30;
  };
  struct EmissionModule {
    bool enabled = true;
    MinMax rateOverTime = 10.0f;  // particles per second
    std::vector<Burst> bursts;
  };
  struct ShapeModule {
    bool enabled = true;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1.0f;
    float angle = 25.0f;  // cone half-angle, degrees
    Vector3 boxSize = Vector3::One();
  };
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Color start = Color::White();
    Color end = Color::White();
  };
  struct SizeOverLifetimeModule {
    bool enabled = false;
    float start = 1.0f;
    float end = 1.0f;
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;

  // With children, the same call goes to every particle system in the active subtree below.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Adds count particles now (a negative count is logged and ignored), playing or not.
  void Emit(int count);
  // Makes room for maxParticles now (Play and Emit do it otherwise), so an effect's first burst
  // allocates nothing.
  void ReserveParticles();
  bool IsAlive(bool withChildren = true) const;
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float Time() const { return time_; }
  const std::vector<Particle>& Particles() const { return particles_; }

  // Advances by dt seconds (the registry calls it with the frame's delta; tests may too).
  void Simulate(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  ~ParticleSystem() override;
  Bounds LocalBounds() const override;

 private:
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& call);
  void EmitInternal(int count);

  std::vector<Particle> particles_;
  RandomStream random_;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
  float delayLeft_ = 0.0f;
  float emitCarry_ = 0.0f;
};

}  // namespace engine
