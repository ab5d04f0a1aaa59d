#pragma once
#include <functional>

#include "engine/core/math/Vector2.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "sdk/config/AutoSingletonMono.h"

namespace engine {
class Button;
class Image;
class RichText;
}  // namespace engine

namespace zorvat {

// The two-button "Like the game?" panel. Its object is inactive while closed; the template wires
// the fields. Every animation is a scaled tween with the default ease, except the real-time pause
// before the panel closes after a yes.
class RateUsPanelMiddle : public AutoSingletonMono<RateUsPanelMiddle> {
 public:
  static constexpr float kBackgroundAlpha = 0.4f;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kPopSeconds = 0.2f;
  static constexpr float kButtonsOutSeconds = 0.15f;
  static constexpr float kReviewFadeSeconds = 0.2f;
  static constexpr float kReviewMoveDelaySeconds = 0.2f;
  static constexpr float kReviewMoveSeconds = 0.3f;
  static constexpr float kReviewDropUnits = 100;
  static constexpr float kCloseWaitRealSeconds = 0.625f;

  void Open(std::function<void()> onComplete);
  void Close(std::function<void()> onComplete);
  void OnYes(std::function<void()> onComplete);

  bool IsOpen() const;

  engine::Ref<engine::Image> _bg;
  engine::Ref<engine::RichText> _titleText;
  engine::Ref<engine::RichText> _reviewText;
  engine::Ref<engine::Button> _yesButton;
  engine::Ref<engine::Button> _noButton;

 private:
  engine::Routine CloseAfterRealSeconds(std::function<void()> onComplete);
  void KillTweens();
};

}  // namespace zorvat
