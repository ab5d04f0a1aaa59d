#pragma once
#include "engine/core/object/Ref.h"
#include "engine/ui/RichText.h"
#include "sdk/config/ZorvatComponent.h"

namespace zorvat {

// The two screens after "no ads consent": the warning, then the did-not-share (last) screen.
// GDPRUI sets the flags before it shows them.
class UIWarningGDPR : public ZorvatComponent {
 public:
  bool AdConsentGiven = false;
  bool AnalyticConsentGiven = false;
  bool IsForFirstConsent = false;
  engine::Ref<engine::RichText> TitleText;
  engine::Ref<engine::RichText> DescText;
  engine::Ref<engine::RichText> BackButtonText;
  engine::Ref<engine::RichText> ConfirmText;

  void Start() override;
  void OnAcceptButtonClicked();
  void OnCancelButtonClicked();
};

class UIDidNotSharePanelGDPR : public ZorvatComponent {
 public:
  bool AdConsentGiven = false;
  bool AnalyticConsentGiven = false;
  bool IsForFirstConsent = false;
  engine::Ref<engine::RichText> TitleText;
  engine::Ref<engine::RichText> DescText;
  engine::Ref<engine::RichText> BackButtonText;
  engine::Ref<engine::RichText> ConfirmText;

  void Start() override;
  void OnAcceptButtonClicked();
  void OnCancelButtonClicked();
};

}  // namespace zorvat
