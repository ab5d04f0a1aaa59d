/*
 * Lights the progress steps one after another, wrapping at the end.
 */
#include "minigames/puzzle/Match3D/UIManager.h"

#include "engine/ui/CanvasGroup.h"

namespace Basketball::Match3D {

void UIManager::AddProgress() {
  if (progressBarSteps.empty()) return;
  // The index is a public field, so a value out of range restarts at the first step.
  if (_progressStepNo < 0 || _progressStepNo >= static_cast<int>(progressBarSteps.size())) _progressStepNo = 0;
  if (auto& step = progressBarSteps[static_cast<size_t>(_progressStepNo)]) step->SetAlpha(1);
  _progressStepNo = (_progressStepNo + 1) % static_cast<int>(progressBarSteps.size());
}

}  // namespace Basketball::Match3D
