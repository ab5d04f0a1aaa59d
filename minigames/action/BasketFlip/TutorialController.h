#pragma once
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class GameObject;
}

namespace Basketball::BasketFlip {

// The first-time hint: 1.35 s after the first jump tap the action slows to a tenth and the hint
// shows, until the next hold.
class TutorialController : public ::SingletonBehaviour<TutorialController> {
 public:
  static constexpr const char* TUTORIAL_KEY = "BasketFlipTutorial";
  static constexpr float SHOW_DELAY = 1.35f;
  static constexpr float SLOW_TIME_SCALE = 0.1f;

  engine::Ref<engine::GameObject> tutorialCanvas;

  // Level index 0 with the key absent; read afresh at every call.
  static bool ShouldShowTutorial();

  void TutorialShow();
  engine::Routine Tutorial();
  void CloseTutorial();
};

}  // namespace Basketball::BasketFlip
