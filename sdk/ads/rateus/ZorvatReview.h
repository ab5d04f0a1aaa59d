#pragma once
#include <functional>

#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "sdk/config/AutoSingletonMono.h"

namespace zorvat {

class RateUsPanelMiddle;

// The once-per-installation rate-us prompt, shown in place of an interstitial when the remote rules
// say so. It lives on the always-active root of the "RateUS" template, so it also polls the debug
// keys (R opens the panel, T closes it) while the panel's own object is inactive.
class ZorvatReview : public AutoSingletonMono<ZorvatReview> {
 public:
  static constexpr const char* kObjectName = "_Zorvat_Review";

  void Awake() override;
  void Update() override;

  bool ShouldShowThisLevel();
  void Show();
  void OnYesButtonClicked();
  void OnNoButtonClicked();

  // The store review flow; the root hands in its StartReview sequence. Unset, the review is asked
  // for and launched here through the store-review kit.
  void SetReviewStarter(std::function<void()> starter) { reviewStarter_ = std::move(starter); }
  void StartReview();

  engine::Ref<RateUsPanelMiddle> RateUsPanel;
  int _lastShowedLevel = 0;

 private:
  engine::Routine RequestAndLaunchReview();

  std::function<void()> reviewStarter_;
};

}  // namespace zorvat
