#pragma once
#include <string>

#include "engine/core/object/Ref.h"
#include "engine/ui/RichText.h"
#include "sdk/config/ZorvatComponent.h"

namespace zorvat {

// How to have one's data deleted; the description's links (server text) open through the URL opener.
class UIDeleteGDPR : public ZorvatComponent {
 public:
  engine::Ref<engine::RichText> TitleText;
  engine::Ref<engine::RichText> DescText;
  engine::Ref<engine::RichText> BackButtonText;
  bool AdsConsent = false;
  bool AnalyticsConsent = false;

  void Start() override;
  void OnLinkClicked(const std::string& linkId);
  void OnCloseButton();
};

// The strip shown while ads consent is off; it leads back to the settings.
class UISupportBannerGDPR : public ZorvatComponent {
 public:
  static constexpr const char* kDefaultText = "Support us by allowing data sharing";

  engine::Ref<engine::RichText> Text;

  void Start() override;
  void OnPrivacyButton();
  void OnCloseButton();
};

}  // namespace zorvat
