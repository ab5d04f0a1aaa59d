#pragma once
#include "engine/core/math/Vector2.h"
#include "engine/core/object/Ref.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Basketball::ThreePointContest {

// The one hoop: its aim point and scatter radius.
class Hoop : public ::SingletonBehaviour<Hoop> {
 public:
  float _radious = 0.06f;
  engine::Ref<engine::Transform> _targetPoint;
  engine::Ref<engine::Camera> _mainCamera;

  engine::Ref<engine::Transform> TargetPoint() const { return _targetPoint; }
  float Radious() const { return _radious; }
  // The aim point on screen, in pixels (the start of the coin fly-in); (0, 0) without a camera.
  engine::Vector2 GetTargetScreenPoint() const;

  void Awake() override;
};

}  // namespace Basketball::ThreePointContest
