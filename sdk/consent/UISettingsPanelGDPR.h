#pragma once
#include <string>

#include "engine/core/object/Ref.h"
#include "engine/ui/RichText.h"
#include "sdk/config/ZorvatComponent.h"
#include "sdk/consent/UIToggleButton.h"

namespace zorvat {

// The privacy settings while ads consent is off: switch ads on and save, or read and manage data.
class UISettingsPanelGDPR : public ZorvatComponent {
 public:
  engine::Ref<engine::RichText> TitleText;
  engine::Ref<engine::RichText> DescText;
  engine::Ref<engine::RichText> ButtonText;
  engine::Ref<engine::RichText> AdvertisingToggleText;
  engine::Ref<engine::RichText> AccessOrModifyText;
  engine::Ref<engine::RichText> DeleteMyDataText;
  engine::Ref<UIToggleButton> AdvertisingToggle;

  void Start() override;
  void OnEnable() override;

  void OnToggleAdvertising();
  void OnSaveButton();
  void OnLinkText();
  void OnAccessOrModifyButton();
  void OnDeleteMyDataButton();
};

// The privacy settings while ads consent is on: a link in the description leads to withdrawing it.
class UISettingsPanelGDPROn : public ZorvatComponent {
 public:
  static constexpr const char* kFallbackDescSuffix =
      "\n\n\nYou will stop sharing information for Advertising purposes. Please click on 'Save my choice.'";
  static constexpr const char* kFallbackButton = "Save my choice";

  engine::Ref<engine::RichText> TitleText;
  engine::Ref<engine::RichText> DescText;
  engine::Ref<engine::RichText> ButtonText;
  bool _isHyperLinkClicked = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnHyperLinkClicked(const std::string& linkId = {});
  void OnSaveButton();

 private:
  // The editor texts, restored before each load so a link click's change does not pile up.
  std::string editorTitle_, editorDesc_, editorButton_;
};

}  // namespace zorvat
