#include "template/anim/CanvasGroupSetAlphaJob.h"

#include <limits>

namespace PlayframeNamespace {

void CanvasGroupSetAlphaJob::Initialize(engine::CanvasGroup* group, float target, float duration) {
  canvasGroup = group;
  initialAlpha = group ? group->Alpha() : 0.0f;
  targetAlpha = target;
  speed = duration > 0 ? 1.0f / duration : std::numeric_limits<float>::infinity();
  t = 0;
}

bool CanvasGroupSetAlphaJob::Execute(float deltaTime) {
  engine::CanvasGroup* group = canvasGroup.Get();
  if (!group) return false;
  t += speed * deltaTime;
  // `t < 1` is false for NaN too, so a degenerate step lands on the target rather than writing NaN.
  if (t < 1) {
    group->SetAlpha(initialAlpha + (targetAlpha - initialAlpha) * t);
    return true;
  }
  group->SetAlpha(targetAlpha);
  return false;
}

bool CanvasGroupSetAlphaJob::CheckAnimatedObject(const void* o) const { return o && o == canvasGroup.Get(); }
bool CanvasGroupSetAlphaJob::IsValid() const { return canvasGroup.Get() != nullptr; }
void CanvasGroupSetAlphaJob::Clear() { canvasGroup.Reset(); }

}  // namespace PlayframeNamespace
