#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "template/anim/IAnimationJob.h"

namespace PlayframeNamespace {

// Keeps a transform at a point in a target's local space, with the target's rotation, for a while;
// it ends where it is.
class FollowTransformJob final : public IAnimationJob {
 public:
  void Initialize(engine::Transform* follower, engine::Transform* followed, const engine::Vector3& offset, float duration);
  bool Execute(float deltaTime) override;
  bool CheckAnimatedObject(const void* animatedObject) const override;
  bool IsValid() const override;
  void Clear() override;

  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::Transform> target;
  engine::Vector3 positionOffset;  // in the target's local space
  float t = 0;                     // seconds left
};

}  // namespace PlayframeNamespace
