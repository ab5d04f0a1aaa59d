#pragma once
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Basketball::BasketballRope {

class PendulumController;
class ForceWallCollision;

// One level of the rope shot: starts the swing, opens input after a moment, cuts the rope on the
// first release and eases the camera back and down after the cut. One per level object.
class LevelController : public Base::SingletonBehaviour<LevelController> {
 public:
  struct LevelParams {
    engine::Vector3 HoopPosition;
    float WallForce = 1;
    float PendulumVelocity = 1.5f;   // radians per second, kept in the kick zones
    engine::Vector3 PendulumRangeH;  // x, y: the kick zone's limits (quaternion z); z: rope length
    engine::Vector3 Gravity{0, -9.81f, 0};
  };

  static constexpr float INPUT_DELAY = 0.2f;
  static constexpr float CAMERA_SMOOTH_TIME = 0.5f;

  bool _isButtonDown = false;  // input closed
  engine::Vector3 _cameraLastPos;
  engine::Vector3 _cameraVelocity;
  float _cameraLastFieldView = 0;  // 0: no camera move
  engine::Camera* _mainCamera = nullptr;
  engine::Ref<PendulumController> _pendulumController;
  std::vector<engine::Ref<ForceWallCollision>> _walls;
  engine::Ref<engine::Transform> _hoop;
  LevelParams _currentLevelParams;

  const engine::Vector3& HoopPosition() const { return _currentLevelParams.HoopPosition; }
  bool InputOpen() const { return !_isButtonDown; }
  bool IsCut() const { return _cut; }

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  engine::Routine OpenInputLater();
  void Cut();

  bool _cut = false;
};

}  // namespace Basketball::BasketballRope
