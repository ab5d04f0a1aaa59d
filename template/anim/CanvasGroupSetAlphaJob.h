#pragma once
#include "engine/core/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "template/anim/IAnimationJob.h"

namespace PlayframeNamespace {

// Fades a canvas group linearly from its current alpha to a target over a duration.
class CanvasGroupSetAlphaJob final : public IAnimationJob {
 public:
  // A duration of 0 or less lands on the target at the first step.
  void Initialize(engine::CanvasGroup* group, float target, float duration);
  bool Execute(float deltaTime) override;
  bool CheckAnimatedObject(const void* animatedObject) const override;
  bool IsValid() const override;
  void Clear() override;

  engine::Ref<engine::CanvasGroup> canvasGroup;
  float initialAlpha = 0;
  float targetAlpha = 0;
  float speed = 0;  // 1 / duration
  float t = 0;      // 0 to 1
};

}  // namespace PlayframeNamespace
