#pragma once
#include "engine/core/object/Ref.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace Basketball::DropBall {

// The claw: it shows a ball, swings with it, drops it when the countdown runs out, returns to the
// middle and shows the next one.
class Hook : public ::Basketball::Base::SingletonBehaviour<Hook> {
 public:
  static constexpr const char* OPEN_ARMS = "OpenArms";
  static constexpr float REACH = 2.4f;

  engine::Ref<engine::Transform> ballHolder;
  engine::Ref<engine::GameObject> Ball;
  engine::Ref<engine::Animator> animator;
  float direction = 1;
  // Tests drive the claw by hand: no swing and no countdown; ReleaseNow() drops the held ball.
  bool manualRelease = false;

  void Start() override;
  void Update() override;

  void SpawnBall();
  void MoveSideToSide();
  void ReturnToMiddle();
  void ReleaseTheBall();
  // The test hook: drops the held ball now, when one is held and ready.
  bool ReleaseNow();
};

}  // namespace Basketball::DropBall
