/*
 * Declares the first consent screen's widgets and button handlers; the handlers change the
 * toggles, and the private helpers bring the start button back in line with them.
 */
#pragma once
#include "engine/core/object/Ref.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "sdk/config/ZorvatComponent.h"
#include "sdk/consent/UIToggleButton.h"

namespace zorvat {

// The first consent screen: privacy and age must be accepted before start works; ads are optional.
class UIInitialGDPR : public ZorvatComponent {
 public:
  engine::Ref<engine::RichText> TitleText;
  engine::Ref<engine::RichText> DescText;
  engine::Ref<engine::RichText> RowAdvertisingText;
  engine::Ref<engine::RichText> RowAnalyticsText;
  engine::Ref<engine::RichText> RowPrivacyText;
  engine::Ref<engine::RichText> AcceptButtonText;
  engine::Ref<UIToggleButton> VeskPrivacyToggle;
  engine::Ref<UIToggleButton> AdsToggle;
  // Flipped by OnToggleAnalytics and passed on as the analytics choice when ads are declined.
  engine::Ref<UIToggleButton> AgeToggle;
  // Enabled only while the privacy and age toggles are both on.
  engine::Ref<engine::Button> StartButton;

  void Start() override;
  void OnDisable() override;

  void OnTogglePrivacy();
  void OnToggleAds();
  void OnToggleAnalytics();
  void OnAcceptButton();
  void OnPrivacyPolicyButton();
  void OnAdLinkButton();
  void OnAnalyticsButton();

 private:
  void SwitchTogglesOff();
  // Must run after every toggle change, because the button does not watch the toggles itself.
  void UpdateStartButton();
};

}  // namespace zorvat
