/*
 * Projects a hoop's aim point to the screen once, then tests swipes by their angle from the line
 * between press point and hoop.
 */
#include "minigames/aimed/Mod8Swipe/Hoop.h"

#include "engine/core/math/Mathf.h"
#include "engine/core/object/Transform.h"
#include "engine/render/Camera.h"

namespace Basketball::Mod8Swipe {

using namespace engine;

void Hoop::Awake() {
  _mainCamera = Camera::Main();
  Camera* camera = _mainCamera.Get();
  Transform* aim = _targetPoint.Get();
  if (camera && aim) {
    const Vector3 screen = camera->WorldToScreenPoint(aim->Position());
    targetScreenPoint_ = Vector2(screen.x, screen.y);
  }
}

HoopAim Hoop::Inside(const Vector2& swipeDirection, const Vector2& pressPoint) const {
  const Vector2 toHoop = (targetScreenPoint_ - pressPoint).Normalized();
  HoopAim aim;
  aim.angle = Vector2::SignedAngle(toHoop, swipeDirection);
  // The limit is inclusive on both sides: with the default 20, angles of -20 and 20 are inside and
  // 21 is not.
  aim.inside = Mathf::Abs(aim.angle) <= _cornerAngle;
  aim.clockwise = aim.angle < 0;
  return aim;
}

}  // namespace Basketball::Mod8Swipe
