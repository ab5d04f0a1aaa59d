#pragma once
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/tween/Tween.h"
#include "minigames/puzzle/PathMaster/ColorEnum.h"
#include "minigames/puzzle/PathMaster/PathRules.h"

namespace engine {
class Rigidbody;
}

namespace Basketball::PathMaster {

class Ball;
class PathMasterAnimationController;
class Target;

// A runner: waits on its tile, runs its path, dunks at its own target, falls on a contact with
// another runner or a Diamond.
class Player : public engine::Component {
 public:
  ColorEnum color = ColorEnum::BLUE;
  engine::Ref<Ball> ball;
  float impulsePower = 3;
  PointQueue path;
  PointQueue prevPath;
  engine::Vector3 nextPos;
  bool canMove = false;
  engine::Vector3 dir;
  engine::Quaternion startAngle;
  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Vector3 _initialPlayerPosition;
  engine::Ref<PathMasterAnimationController> _animationController;
  engine::Ref<Target> target;
  bool isLastPointTarget = false;

  // Room reserved in both queues (set by the scene).
  int pathRoom = 1024;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // `path` becomes the points of `currentVec`, `prevPath` those of `prevVec`.
  void SetPlayerPath(const PointQueue& prevVec, const PointQueue& currentVec);
  // Starts the run; a path of fewer than 3 points puts the runner back on its tile.
  void PlayerMove();
  // Back to idle on the tile with the last path kept; the try's fans are taken back.
  void PlayerReset();
  bool IsLastPointNearTheTarget() const;
  void SetStandardBall(bool active);
  void ResetPaths();

  // The turn toward the target before a dunk, while it runs.
  const engine::Tween& TurnTween() const { return turn_; }
  // Whether this runner has fallen as a ragdoll.
  bool Fallen() const { return fallen_; }

 private:
  void Arrive();
  void Dunk();
  void Fall();

  engine::Tween turn_;
  bool fallen_ = false;
};

}  // namespace Basketball::PathMaster
