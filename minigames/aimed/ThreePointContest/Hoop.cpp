/*
 * Caches the main camera once in Awake and projects the hoop's aim point through it on request,
 * dropping the depth; a camera that becomes main later is not picked up.
 */
#include "minigames/aimed/ThreePointContest/Hoop.h"

#include "engine/core/object/Transform.h"
#include "engine/render/Camera.h"

namespace Basketball::ThreePointContest {

using namespace engine;

void Hoop::Awake() {
  SingletonBehaviour::Awake();
  _mainCamera = Camera::Main();
}

Vector2 Hoop::GetTargetScreenPoint() const {
  const Camera* camera = _mainCamera.Get();
  const Transform* target = _targetPoint.Get();
  // A missing aim point gives (0, 0) as well.
  if (!camera || !target) return {};
  const Vector3 screen = camera->WorldToScreenPoint(target->Position());
  return {screen.x, screen.y};
}

}  // namespace Basketball::ThreePointContest
