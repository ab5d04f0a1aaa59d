/*
 * Passes each frame's real-time delta to the registered animation systems, and pools jobs whose
 * objects have died when the active scene changes. The module holds plain pointers, so a system
 * must unregister before it is destroyed.
 */
#include "template/anim/AnimationModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene/SceneManager.h"
#include "engine/core/time/Time.h"

namespace PlayframeNamespace {

AnimationModule::AnimationModule() { animationSystems.reserve(8); }

void AnimationModule::RegisterAnimationSystem(IAnimationSystem* system) {
  if (!system) return;
  if (std::find(animationSystems.begin(), animationSystems.end(), system) != animationSystems.end()) return;
  animationSystems.push_back(system);
}

void AnimationModule::UnregisterAnimationSystem(IAnimationSystem* system) {
  if (!system) return;
  auto it = std::find(animationSystems.begin(), animationSystems.end(), system);
  if (it != animationSystems.end()) animationSystems.erase(it);
}

void AnimationModule::Clear(bool invalidAnimationsOnly) {
  // A system registered by a job during the walk lands beyond the cursor and is left for later.
  for (size_t i = animationSystems.size(); i-- > 0;) {
    // A job may unregister systems while the walk runs. With 3 systems, if two go during i = 2,
    // then i = 1 is past the new size of 1 and is skipped.
    if (i >= animationSystems.size()) continue;
    animationSystems[i]->Clear(invalidAnimationsOnly, true);
  }
}

void AnimationModule::Execute(float deltaTime) {
  // Written this way, the test also turns away NaN.
  if (!(deltaTime > 0)) return;
  for (size_t i = animationSystems.size(); i-- > 0;) {
    if (i >= animationSystems.size()) continue;
    animationSystems[i]->Execute(deltaTime);
  }
}

void AnimationModule::Update() { Execute(engine::Time::UnscaledDeltaTime()); }

void AnimationModule::OnEnable() {
  if (POOL_INVALID_ANIMATIONS_ON_SCENE_CHANGE && !sceneChanged_) {
    sceneChanged_ = engine::SceneManager::ActiveSceneChanged().Add(
        [this](const engine::Scene&, const engine::Scene&) { Clear(true); });
  }
}

void AnimationModule::OnDisable() {
  if (sceneChanged_) {
    // The listener captures this, so it must not outlive the component's enabled time.
    engine::SceneManager::ActiveSceneChanged().Remove(sceneChanged_);
    sceneChanged_ = {};
  }
}

}  // namespace PlayframeNamespace
