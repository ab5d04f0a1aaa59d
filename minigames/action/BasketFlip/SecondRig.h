#pragma once
// The mode's second rig: a ragdoll posed through its joints' drives rather than by clips, with a
// spline walker and its own path list. Nothing in the scene drives it; it is built and tested on a
// fixture.
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/tween/BezierSpline.h"
#include "engine/tween/SplineWalker.h"
#include "minigames/action/kit/RagdollRig.h"
#include "shell/kit/BoundCallback.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Animator;
class ConfigurableJoint;
class Transform;
}  // namespace engine

namespace Basketball::BasketFlip {

// The idle (state 0), flying (2) and flip (3) joint targets of the second rig.
const Brisko::Action::RagdollPose& IdlePose();
const Brisko::Action::RagdollPose& FlipPose();

class RagdollController : public engine::Component {
 public:
  static constexpr const char* JUMP_STATE = "JumpIt";
  static constexpr const char* JUMP_EVENT = "JumpEvent";

  int _jumpAniID = 0;
  engine::Ref<engine::Animator> _animator;
  std::vector<engine::ConfigurableJoint*> _joints;  // at least 11
  int CharacterCurrentState = 0;
  Base::BoundCallback<> JumpEventHandler;

  RagdollController();
  void Awake() override;
  void Start() override;
  // Debug keys: Q the flip pose, E the flying pose, W the idle pose.
  void Update() override;

  void JumpAction();
  void JumpEvent();
  void IdleState();
  void FlyingState();
  void FlipState();

 private:
  void Pose(const Brisko::Action::RagdollPose& pose, int state);
};

class BasicBezier : public engine::SplineWalker {
 public:
  engine::Ref<engine::BezierSpline> _spline;
  float MovementLerpModifier = 5;

  BasicBezier() { executeOnUpdate = false; }
  engine::BezierSpline* Spline() const override { return _spline.Get(); }
  bool MovingForward() const override { return true; }
  void SetSpline(engine::BezierSpline* spline) { _spline = spline; }
  // Towards the spline's point at NormalizedT, by linear interpolation with MovementLerpModifier × dt.
  void Execute(float deltaTime) override;
};

class PathController : public Base::SingletonBehaviour<PathController> {
 public:
  engine::Ref<engine::Transform> _playerPosition;
  std::vector<engine::Ref<engine::BezierSpline>> _targets;

  // Removes and returns the first spline; null when none is left.
  engine::BezierSpline* GetPath();
};

class CharController : public engine::Component {
 public:
  float _curRotateSpeed = 0;
  engine::Ref<BasicBezier> _basicBezier;
  engine::Ref<RagdollController> _ragdollController;

  void OnEnable() override;
  void OnDisable() override;
  void JumpListener();
  // Turns towards the current rotation followed by 30 × speed degrees about the own right axis
  // (speed 2 flipping, 0.5 flying, else 0), by normalised interpolation with factor 4 × dt.
  void RotatationControl();
};

}  // namespace Basketball::BasketFlip
