#pragma once
#include "template/anim/IAnimationJob.h"
#include "template/ui/UIElementType.h"

namespace PlayframeNamespace {

// A delayed Show or Hide of a screen element through Playframe::UI. It animates no object, so it
// cannot be stopped by object: it fires when its delay ends, or at once when the level closes.
class UIElementSetVisibilityJob final : public IAnimationJob {
 public:
  void Initialize(UIElementType target, bool show, float delay, float toggleDuration, float autoHide);
  bool Execute(float deltaTime) override;
  bool CheckAnimatedObject(const void*) const override { return false; }
  bool IsValid() const override { return true; }
  void Clear() override {}

  UIElementType type = UIElementType::TotalCoinsText;
  bool shouldShow = false;
  float duration = 0;
  float autoHideInSeconds = 0;
  float t = 0;  // seconds left
};

}  // namespace PlayframeNamespace
