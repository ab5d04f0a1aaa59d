#pragma once
#include <vector>

#include "engine/core/object/Ref.h"
#include "minigames/puzzle/Match3D/InputManager.h"

namespace engine {
class CanvasGroup;
}

namespace Basketball::Match3D {

// A progress bar of canvas-group steps; nothing in the flow advances it.
class UIManager : public SingletonBehaviour<UIManager> {
 public:
  std::vector<engine::Ref<engine::CanvasGroup>> progressBarSteps;
  int _progressStepNo = 0;

  // Makes the current step opaque and moves on, wrapping to the first after the last.
  void AddProgress();
};

}  // namespace Basketball::Match3D
