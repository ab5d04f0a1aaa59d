#pragma once
#include <vector>

#include "engine/core/event/Event.h"
#include "engine/core/object/Component.h"
#include "template/anim/IAnimationSystem.h"

namespace PlayframeNamespace {

// Drives every job system once per frame on the real-time clock (Playframe::Animation), so the
// template keeps moving at time scale 0. The system registered last runs first.
class AnimationModule : public engine::Component {
 public:
  static constexpr bool POOL_INVALID_ANIMATIONS_ON_SCENE_CHANGE = true;

  AnimationModule();

  // An absent argument is ignored; a system is listed once.
  void RegisterAnimationSystem(IAnimationSystem* system);
  void UnregisterAnimationSystem(IAnimationSystem* system);
  // Clear(invalidAnimationsOnly, true) on every system, last registered first.
  void Clear(bool invalidAnimationsOnly = false);

  const std::vector<IAnimationSystem*>& Systems() const { return animationSystems; }

  // Runs the systems with the frame's unscaled delta; a frame of 0 (or less) advances nothing.
  void Execute(float deltaTime);

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<IAnimationSystem*> animationSystems;
  engine::ListenerId sceneChanged_;
};

}  // namespace PlayframeNamespace
