#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Camera;
}

namespace Basketball::BowlingCPI {

class Ball;

// The chase camera: follows the rolled ball in physics steps, then flies to the closing view.
class CameraFollow : public Base::SingletonBehaviour<CameraFollow> {
 public:
  engine::Ref<Ball> _ball;
  engine::Vector3 _cameraOffset;
  float _cameraFieldView = 70;
  float _rotationSpeed = 2;
  engine::Vector3 _lastCameraPos;  // local position
  engine::Vector3 _lastCameraRot;  // world Euler angles
  bool CanFollow = false;

  void GoCameraLastPosition();

  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Camera* _mainCamera = nullptr;
  engine::Vector3 _cameraTargetPosition;
  engine::Vector3 _cameraVelocity;
};

}  // namespace Basketball::BowlingCPI
