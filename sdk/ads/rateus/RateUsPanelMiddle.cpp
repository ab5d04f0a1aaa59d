/*
 * Runs the rate-us panel as chained tweens, each stage started by the completion callback of the
 * one before. Open resets every part to hidden, fades the background, then pops in the title and
 * buttons. OnYes shrinks the buttons, brings in the review text and hands over to a routine that
 * waits and closes the panel. The wired fields must be set before Open or OnYes runs, since both
 * use them unchecked.
 */
#include "sdk/ads/rateus/RateUsPanelMiddle.h"

#include <utility>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweens.h"
#include "sdk/config/ZorvatGameConfig.h"

namespace zorvat {

using engine::Tweens;
using engine::Vector2;
using engine::Vector3;
using Keys = ZorvatGameConfig::GlobalConfigKeys;
using Overrides = ZorvatGameConfig::OverrideConfigKeys;

namespace {
engine::Transform* TransformOf(engine::Component* component) { return component->GetTransform(); }
}  // namespace

// Stays true through the opening and the whole yes animation, because only Close deactivates the
// object.
bool RateUsPanelMiddle::IsOpen() const { return GetGameObject()->ActiveSelf(); }

void RateUsPanelMiddle::KillTweens() {
  // A reopened or closed panel must not be finished by the callbacks of an earlier animation.
  for (engine::Component* part : {static_cast<engine::Component*>(_bg.Get()), static_cast<engine::Component*>(_titleText.Get()),
                                  static_cast<engine::Component*>(_reviewText.Get()),
                                  static_cast<engine::Component*>(_yesButton.Get()),
                                  static_cast<engine::Component*>(_noButton.Get())}) {
    // Parts that are not wired are skipped.
    if (part) Tweens::Kill(part->GetGameObject());
  }
}

void RateUsPanelMiddle::Open(std::function<void()> onComplete) {
  // Comes before the parts are reset, so a tween still running cannot overwrite the zero scales
  // and alpha set below.
  KillTweens();
  GetGameObject()->SetActive(true);
  ZorvatGameConfig& config = ZorvatGameConfig::Instance();
  _titleText->SetText(config.GetStringValueWithOverride(Keys::RateUsTitleText, Overrides::RateUsTitleText));
  _reviewText->SetText(config.GetStringValueWithOverride(Keys::RateUsText, Overrides::RateUsText));

  const Vector3 zero(0, 0, 0);
  TransformOf(_titleText.Get())->SetLocalScale(zero);
  // The review text stays at scale zero after opening; OnYes is what reveals it.
  TransformOf(_reviewText.Get())->SetLocalScale(zero);
  TransformOf(_yesButton.Get())->SetLocalScale(zero);
  TransformOf(_noButton.Get())->SetLocalScale(zero);
  _bg->SetAlpha(0);

  engine::Ref<RateUsPanelMiddle> self(this);
  Tweens::To(engine::AlphaOf(_bg.Get()), kBackgroundAlpha, kFadeSeconds)
      .OnComplete([self, onComplete = std::move(onComplete)] {
        if (!self) return;
        Tweens::Scale(TransformOf(self->_titleText.Get()), 1.0f, kPopSeconds);
        Tweens::Scale(TransformOf(self->_yesButton.Get()), 1.0f, kPopSeconds);
        // The three pops last equally long, so the callback on one of them stands for all.
        Tweens::Scale(TransformOf(self->_noButton.Get()), 1.0f, kPopSeconds).OnComplete([onComplete] {
          if (onComplete) onComplete();
        });
      });
}

void RateUsPanelMiddle::Close(std::function<void()> onComplete) {
  KillTweens();
  GetGameObject()->SetActive(false);
  // Runs after the object is inactive, so a callback that asks IsOpen gets false.
  if (onComplete) onComplete();
}

void RateUsPanelMiddle::OnYes(std::function<void()> onComplete) {
  engine::RectTransform* reviewRect = &engine::RectTransform::Of(*_reviewText->GetGameObject());
  // Read before the text is moved, as it is the slide's end point: a home y of 50 starts at -50
  // and returns to 50.
  const Vector2 home = reviewRect->AnchoredPosition();
  reviewRect->SetAnchoredPosition(home - Vector2(0, kReviewDropUnits));
  Tweens::Scale(TransformOf(_yesButton.Get()), 0.0f, kButtonsOutSeconds);

  engine::Ref<RateUsPanelMiddle> self(this);
  Tweens::Scale(TransformOf(_noButton.Get()), 0.0f, kButtonsOutSeconds)
      .OnComplete([self, reviewRect, home, onComplete = std::move(onComplete)] {
        // Ends the chain if the panel or its text went away during the shrink. The raw reviewRect
        // comes from the text's object, so this check covers it too.
        if (!self || !self->_reviewText) return;
        engine::RichText* review = self->_reviewText.Get();
        // Open left the scale at zero. Full scale with zero alpha lets the text fade in rather
        // than appear at once.
        TransformOf(review)->SetLocalScale(Vector3(1, 1, 1));
        review->SetAlpha(0);
        Tweens::To(engine::AlphaOf(review), 1.0f, kReviewFadeSeconds);
        // The delay equals the fade time, so the slide starts as the fade ends.
        Tweens::To(engine::AnchoredPositionOf(reviewRect), home, kReviewMoveSeconds)
            .SetDelay(kReviewMoveDelaySeconds)
            .OnComplete([self, onComplete] {
              if (self) self->StartRoutine(self->CloseAfterRealSeconds(onComplete));
            });
      });
}

engine::Routine RateUsPanelMiddle::CloseAfterRealSeconds(std::function<void()> onComplete) {
  // Counts real time, so the panel still closes when the time scale is 0.
  co_await engine::WaitRealSeconds(kCloseWaitRealSeconds);
  Close(std::move(onComplete));
}

}  // namespace zorvat
