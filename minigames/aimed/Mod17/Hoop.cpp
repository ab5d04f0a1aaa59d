/*
 * Handles a hoop's aim test, movement and current-hoop markers. Aiming compares a swipe with the
 * line from the press to a cached screen point, so that point has to be refreshed when the hoop
 * settles somewhere new. Sliding runs as an endless tween, while a jump to the other side is a
 * routine of two moves.
 */
#include "minigames/aimed/Mod17/Hoop.h"

#include <cmath>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "minigames/aimed/Mod17/EventManager.h"
#include "minigames/aimed/Mod17/GameManager.h"

namespace Basketball::Mod17 {

using namespace engine;

void Hoop::Awake() {
  RefreshTargetScreenPoint();
  if (!_animation && arrow) _animation = arrow->GetComponent<ClipPlayer>();
  CheckAndSetDirection();
}

void Hoop::RefreshTargetScreenPoint() {
  const Camera* camera = _mainCamera.Get();
  const Transform* target = _targetPoint.Get();
  // Without a camera or target the last cached point stays.
  if (!camera || !target) return;
  const Vector3 screen = camera->WorldToScreenPoint(target->Position());
  TargetScreenPoint = {screen.x, screen.y};
}

// With the target straight above the press and a swipe along (1, 1), the signed angle is -45, so a
// 50 degree corner angle gives (true, 45, true).
std::tuple<bool, float, bool> Hoop::Inside(const Vector2& direction, const Vector2& pressPoint) const {
  const Vector2 f = (TargetScreenPoint - pressPoint).Normalized();
  const float a = Vector2::SignedAngle(f, direction);
  const float absolute = std::fabs(a);
  return {absolute <= _cornerAngle, absolute, a < 0};
}

// The direction points back towards the centre: x = 0.55 gives LEFT, while zero or a negative x
// gives RIGHT.
void Hoop::CheckAndSetDirection() { CurrentDirection = GetTransform()->LocalPosition().x > 0 ? Direction::LEFT : Direction::RIGHT; }

void Hoop::Start() {
  _initialPositionX = GetTransform()->LocalPosition().x;
  StartMovement();
}

void Hoop::StartMovement() {
  if (movementType == MovementType::NONE) return;
  if (movementType == MovementType::LEFT_RIGHT_PINGPONG) PingPongLeftRightMovement();
  if (auto events = EventManager::Instance()) {
    Ref<Hoop> self(this);
    events->onLevelCompleted.Add([self] {
      if (Hoop* hoop = self.Get()) hoop->OnLevelCompleted();
    });
  }
}

void Hoop::PingPongLeftRightMovement() {
  Ref<Hoop> self(this);
  slide_ = Tweens::LocalMoveX(GetTransform(), 0.55f, 2.0f)
               .SetEase(Ease::Linear)
               .SetLoops(-1, LoopType::Yoyo)
               .OnStepComplete([self] {
                 // Each step ends at one end of the slide, where the hoop turns round, so the
                 // direction is worked out again there.
                 if (Hoop* hoop = self.Get()) hoop->CheckAndSetDirection();
               });
}

void Hoop::LeftRightMovement() { StartRoutine(LeftRightMovementRoutine()); }

Routine Hoop::LeftRightMovementRoutine() {
  co_await WaitSeconds(0.35f);
  // Mirrors the stored x, not the resting one, so the offsets below never build up. From 0.5 the
  // hoop runs to -0.6 and rests at -0.4; the next jump runs to 0.6 and rests at 0.4.
  const float m = -_initialPositionX;
  _initialPositionX = m;
  const float s = m < 0 ? -1.0f : 1.0f;
  Transform* self = GetTransform();
  Tween overshoot = Tweens::LocalMoveX(self, m + 0.1f * s, 0.4f).SetEase(Ease::Linear);
  // Both tweens drive local x, so the second has to wait until the first is over.
  co_await WaitUntil([overshoot] { return !overshoot.IsActive(); });
  Tween settle = Tweens::LocalMoveX(self, m - 0.1f * s, 0.1f);
  co_await WaitUntil([settle] { return !settle.IsActive(); });
  // Until this runs, Inside still measures against the side the hoop left.
  RefreshTargetScreenPoint();
}

void Hoop::ShowAndSetCurrentHoop(bool show) {
  auto manager = GameManager::Instance();
  if (!manager || !manager->CanPlay || !hasAnimation) return;
  if (ClipPlayer* animation = _animation.Get()) {
    if (show) {
      animation->Play();
    } else {
      animation->Stop();
    }
  }
  if (GameObject* pointer = arrow.Get()) pointer->SetActive(show);
  if (show) {
    StartRoutine(SetTargetPointRoutine(show));
  } else if (Transform* target = _targetPoint.Get()) {
    // A hide waits no time: the marker goes with the arrow.
    target->GetGameObject()->SetActive(false);
  }
}

Routine Hoop::SetTargetPointRoutine(bool show) {
  co_await WaitSeconds(show ? 0.4f : 0.0f);
  if (Transform* target = _targetPoint.Get()) target->GetGameObject()->SetActive(show);
}

void Hoop::OnLevelCompleted() { ShowAndSetCurrentHoop(false); }

}  // namespace Basketball::Mod17
