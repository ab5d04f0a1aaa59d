#pragma once
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Basketball::Base {
class BallLauncher;
}

namespace Basketball::BasketFlip {

class CameraBezier;
class Detector;
class FlipAniController;

// The flipper: the tap that jumps, the hold that flips and counts half turns, every launch, and the
// contacts that bounce, dunk or fail.
class PlayerController : public engine::Component {
 public:
  float _rotateCounter = 0;
  float _rotatedAroundX = 0;
  engine::Vector3 _lastUp;
  bool _isStarted = false;
  float _minPos = 0;
  float _curRotateSpeed = 0;
  engine::Ref<FlipAniController> _aniController;
  engine::Ref<engine::Rigidbody> _playerRigid;
  bool _isHeld = false;
  engine::Ref<CameraBezier> _cameraBezier;
  engine::Ref<engine::Transform> _fakeBall;
  engine::Ref<engine::Rigidbody> _realBall;
  engine::Ref<engine::Transform> _targetPositionHoop;
  engine::Ref<Base::BallLauncher> _launcher;
  engine::Vector2 _rotateSpeed{9, 0};
  float _gravity = -20;

  static constexpr float FLYING_LEAN = 0.5f;  // rad/s while flying without a hold
  static constexpr float FLING_SPEED = 250;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // The rotation step with the body's up and right axes: half a forward turn or more earns coins.
  void RotationStep(const engine::Vector3& up, const engine::Vector3& right);
  // The spin imposed for the state: 0.5 flying, _rotateSpeed.x flipping, else 0.
  void RotatationControl();
  // Where the camera rail stands for the body's z: (z − _minPos) / (hoop z − _minPos).
  float RailT();
  void JumpIt();
  void TriggerListener(Detector* detector, engine::Collider* other);

 private:
  engine::Routine StartSequence();
  void Fail();
  bool Playing() const;
  bool railFaultLogged_ = false;
};

}  // namespace Basketball::BasketFlip
