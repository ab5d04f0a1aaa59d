#pragma once

namespace engine {

class Animator;

// Mix into a component on the animator's object to take part in its inverse-kinematics pass:
//   struct HandReach : Component, AnimatorIKHandler { void OnAnimatorIK(Animator& a, int layer) override; };
// Called after the pose of every layer whose IK pass is on; set goals through the animator there.
class AnimatorIKHandler {
 public:
  virtual ~AnimatorIKHandler() = default;
  virtual void OnAnimatorIK(Animator& animator, int layerIndex) = 0;
};

// Mix in to take over root motion: with one of these enabled on the animator's object, the animator
// does not move the object itself; the handler reads DeltaPosition / DeltaRotation and applies them
// or not (an empty handler keeps the object where it is).
class AnimatorMoveHandler {
 public:
  virtual ~AnimatorMoveHandler() = default;
  virtual void OnAnimatorMove(Animator& animator) = 0;
};

}  // namespace engine
