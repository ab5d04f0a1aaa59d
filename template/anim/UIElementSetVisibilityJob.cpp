/*
 * Waits out a delay, then asks the UI module, if there is one, to show or hide one element type.
 */
#include "template/anim/UIElementSetVisibilityJob.h"

#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace PlayframeNamespace {

void UIElementSetVisibilityJob::Initialize(UIElementType target, bool show, float delay, float toggleDuration,
                                           float autoHide) {
  type = target;
  shouldShow = show;
  t = delay;
  duration = toggleDuration;
  autoHideInSeconds = autoHide;
}

// The autohide time matters for a show; a hide ignores it. A t of exactly 0 counts as elapsed.
bool UIElementSetVisibilityJob::Execute(float deltaTime) {
  t -= deltaTime;
  if (t > 0) return true;
  if (UIModule* ui = Playframe::UI()) {
    if (shouldShow) {
      ui->Show(type, duration, 0, autoHideInSeconds);
    } else {
      ui->Hide(type, duration, 0);
    }
  }
  return false;
}

}  // namespace PlayframeNamespace
