#pragma once
#include <tuple>

#include "engine/core/math/Vector2.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "minigames/aimed/Mod17/Types.h"

namespace engine {
class Camera;
class ClipPlayer;
class GameObject;
class Transform;
}  // namespace engine

namespace Basketball::Mod17 {

// One hoop: its aim cone and scatter, its motion (still, sliding, or mirror jumps across the court
// after baskets) and, while it is the current hoop, its arrow, idle animation and target marker.
class Hoop : public engine::Component {
 public:
  float _cornerAngle = 50;
  float _radious = 0.03f;
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::Transform> _targetPoint;
  MovementType movementType = MovementType::NONE;
  engine::Ref<engine::GameObject> arrow;
  bool hasAnimation = true;
  engine::Vector2 TargetScreenPoint;
  Direction CurrentDirection = Direction::NONE;
  engine::Ref<engine::ClipPlayer> _animation;
  float _initialPositionX = 0;

  engine::Transform* TargetPoint() const { return _targetPoint.Get(); }
  float Radious() const { return _radious; }
  MovementType CurrentMovementType() const { return movementType; }

  // (|a| ≤ corner angle, |a|, a < 0), a the signed angle (counter-clockwise positive) from the
  // press→target-point line on screen to the swipe direction.
  std::tuple<bool, float, bool> Inside(const engine::Vector2& direction, const engine::Vector2& pressPoint) const;
  void CheckAndSetDirection();
  void StartMovement();
  void PingPongLeftRightMovement();
  void LeftRightMovement();
  void ShowAndSetCurrentHoop(bool show);
  void OnLevelCompleted();

  // The slide tween (inactive unless the hoop slides).
  const engine::Tween& SlideTween() const { return slide_; }

  void Awake() override;
  void Start() override;

 private:
  engine::Routine LeftRightMovementRoutine();
  engine::Routine SetTargetPointRoutine(bool show);
  void RefreshTargetScreenPoint();

  engine::Tween slide_;
};

}  // namespace Basketball::Mod17
