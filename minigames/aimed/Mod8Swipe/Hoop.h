#pragma once
#include "engine/core/math/Vector2.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Basketball::Mod8Swipe {

// Where a swipe from a press point lands against a hoop's aiming cone.
struct HoopAim {
  bool inside = false;
  float angle = 0;  // degrees from the hoop's direction to the swipe, counter-clockwise positive
  bool clockwise = false;
};

// One hoop: its aim point, its cone on the screen, the apex of throws at it and their scatter.
class Hoop : public engine::Component {
 public:
  bool isTurned = false;
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::Transform> _targetPoint;
  float _cornerAngle = 20;
  float Height = 3.8f;
  float TargetRadius = 0.3f;

  // The aim point's screen position, taken once at creation.
  engine::Vector2 TargetScreenPoint() const { return targetScreenPoint_; }
  HoopAim Inside(const engine::Vector2& swipeDirection, const engine::Vector2& pressPoint) const;

  void Awake() override;

 private:
  engine::Vector2 targetScreenPoint_{};
};

}  // namespace Basketball::Mod8Swipe
