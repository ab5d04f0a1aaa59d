/*
 * Counts a delay down and then switches the target once, unless the target has gone by then.
 */
#include "template/anim/GameObjectSetActiveDelayedJob.h"

namespace PlayframeNamespace {

void GameObjectSetActiveDelayedJob::Initialize(engine::GameObject* target, bool activate, float delay) {
  gameObject = target;
  shouldActivate = activate;
  t = delay;
}

// With a delay of zero or less the first run fires, and an infinite step drives t to minus
// infinity, which also fires.
bool GameObjectSetActiveDelayedJob::Execute(float deltaTime) {
  t -= deltaTime;
  if (t > 0) return true;
  if (engine::GameObject* go = gameObject.Get()) go->SetActive(shouldActivate);
  return false;
}

bool GameObjectSetActiveDelayedJob::CheckAnimatedObject(const void* o) const { return o && o == gameObject.Get(); }
bool GameObjectSetActiveDelayedJob::IsValid() const { return gameObject.Get() != nullptr; }
void GameObjectSetActiveDelayedJob::Clear() { gameObject.Reset(); }

}  // namespace PlayframeNamespace
