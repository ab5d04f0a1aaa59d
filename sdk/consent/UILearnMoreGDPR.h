/*
 * Declares two screen components: one is built around text references and a Start override, the
 * other around two toggles with a handler for each. The handlers take no arguments, so a choice
 * made on a toggle has to be read from that toggle's State.
 */
#pragma once
#include "engine/core/object/Ref.h"
#include "engine/ui/RichText.h"
#include "sdk/config/ZorvatComponent.h"
#include "sdk/consent/UIToggleButton.h"

namespace zorvat {

// Two screens on the canvas that no flow opens (GDPRUI holds no reference to them).
class UILearnMoreGDPR : public ZorvatComponent {
 public:
  engine::Ref<engine::RichText> GameTitle;
  engine::Ref<engine::RichText> DescText;
  engine::Ref<engine::RichText> Row1Text;
  engine::Ref<engine::RichText> Row2Text;
  engine::Ref<engine::RichText> Row3Text;
  engine::Ref<engine::RichText> Desc2Text;
  engine::Ref<engine::RichText> AcceptButtonText;

  void Start() override;
  void OnPrivacySettingsButton();
};

class UIFirstConsentGDPR : public ZorvatComponent {
 public:
  engine::Ref<UIToggleButton> AdvertisingToggle;
  engine::Ref<UIToggleButton> AnalyticsToggle;

  void OnToggleAdvertising();
  void OnToggleAnalytics();
  void OnSaveButton();
  void OnBackButton();
};

}  // namespace zorvat
