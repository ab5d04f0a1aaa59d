#pragma once
#include <memory>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class AnimationClip;
class Animator;
class Transform;
}  // namespace engine

namespace Brisko::BasketballMod18 {

// The rail's path: an animator whose "Path" state moves ReferenceBall along the rail, the clip
// the balls sample for their catch zone, and the throw a ball leaves the rail with.
class Mod18v2Path : public ::SingletonBehaviour<Mod18v2Path> {
 public:
  engine::Ref<engine::Animator> Animator;
  std::shared_ptr<const engine::AnimationClip> AnimationClip;
  engine::Ref<engine::Transform> ReferenceBall;
  // Its forward axis is the exit direction.
  engine::Ref<engine::Transform> ExitVelocityReference;
  float ExitVelocity = 0;
  // Radians per second about the world axes.
  engine::Vector3 ExitAngularVelocity;

  void Start() override;
};

}  // namespace Brisko::BasketballMod18
