#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/world/Subsystem.h"

namespace engine {

class Camera;
class Renderer;
class TrailRenderer;
class Light;
class ParticleSystem;
class Projector;
class PostProcessVolume;

// What the front end draws this frame: every enabled camera, renderer, light, particle system,
// projector and post-processing volume on an active object, in the order they were enabled.
// Components add and remove themselves on enable and disable; nothing here allocates per frame.
// After late update it advances particles and trails, so the front end reads final positions.
class RenderRegistry : public Subsystem {
 public:
  static constexpr int priority = 900;

  // Room for a usual scene's components, so the first effect enabled in a level allocates nothing.
  RenderRegistry();

  const std::vector<Camera*>& Cameras() const { return cameras_; }
  const std::vector<Renderer*>& Renderers() const { return renderers_; }
  const std::vector<Light*>& Lights() const { return lights_; }
  const std::vector<ParticleSystem*>& ParticleSystems() const { return particles_; }
  const std::vector<Projector*>& Projectors() const { return projectors_; }
  const std::vector<PostProcessVolume*>& Volumes() const { return volumes_; }
  const std::vector<TrailRenderer*>& Trails() const { return trails_; }

  template <class T>
  static void Add(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  template <class T>
  static void Remove(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
  }

  // Draws one camera at once (Camera::Render); the front end installs it.
  std::function<void(Camera&)> renderCamera;

  // The acceleration particles fall with (times each system's gravity modifier).
  Vector3 particleGravity{0.0f, -9.81f, 0.0f};

  void OnLateFrame() override;
  void OnSceneUnloaded(const Scene& scene) override;

 private:
  friend class Camera;
  friend class Renderer;
  friend class TrailRenderer;
  friend class Light;
  friend class ParticleSystem;
  friend class Projector;
  friend class PostProcessVolume;

  Camera* ResolveMainCamera();
  void UpdateScreenProjection(bool haveMain);

  std::vector<Camera*> cameras_;
  std::vector<Renderer*> renderers_;
  std::vector<Light*> lights_;
  std::vector<ParticleSystem*> particles_;
  std::vector<Projector*> projectors_;
  std::vector<PostProcessVolume*> volumes_;
  std::vector<TrailRenderer*> trails_;
  Camera* main_ = nullptr;
  bool projectionInstalled_ = false;
};

}  // namespace engine
