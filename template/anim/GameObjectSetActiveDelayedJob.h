#pragma once
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "template/anim/IAnimationJob.h"

namespace PlayframeNamespace {

// Sets an object active or inactive once `delay` real seconds have passed.
class GameObjectSetActiveDelayedJob final : public IAnimationJob {
 public:
  void Initialize(engine::GameObject* target, bool activate, float delay);
  bool Execute(float deltaTime) override;
  bool CheckAnimatedObject(const void* animatedObject) const override;
  bool IsValid() const override;
  void Clear() override;

  engine::Ref<engine::GameObject> gameObject;
  bool shouldActivate = false;
  float t = 0;  // seconds left
};

}  // namespace PlayframeNamespace
