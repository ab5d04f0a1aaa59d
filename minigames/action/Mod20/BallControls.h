#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"

namespace engine {
class Rigidbody;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace Basketball::Mod20 {

// The ball: the horizontal swipe that spins it, the wobble of a slow ball, and the hand and fingers
// that move while it spins.
class BallControls : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rigidBody;
  float latterMultiplier = 1;
  float RotationMultiplier = 1;
  float MaxRotationPerSecond = 15;
  engine::Vector3 mouseStartPos;
  engine::Vector3 mouseEndPos;
  float startTime = 0;
  float endTime = 0;
  float swipeThreshold = 0;
  float WobbleMinSpeed = 2;
  bool isWobbling = false;
  float EndScreenBounce = 1.75f;
  engine::Ref<engine::Transform> arm;
  engine::Vector3 armRotation{0, 0, 5};
  float handMovementSpeedMultiplier = 1;
  bool handMovementActive = true;
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;

  // Straightening stops this close to upright (degrees): interpolating towards 0 never reaches it.
  static constexpr float UPRIGHT_TOLERANCE = 0.1f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // The signed spin about the world vertical (radians per second); 0 without a body.
  float SpinSpeed() const;

 private:
  void Swipe();
  engine::Routine Wobble();
  engine::Routine MoveHand();
  engine::Routine MoveFinger(int index);

  // A press accepted (not over the UI) and not yet measured by a release.
  bool pressHeld_ = false;
};

}  // namespace Basketball::Mod20
