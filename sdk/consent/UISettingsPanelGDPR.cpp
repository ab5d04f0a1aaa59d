/*
 * Runs the two privacy settings screens, one for ads consent off and one for on. Both take their
 * texts from the stored localisation, and their save buttons either close the screens or lead to
 * the warning. Navigation goes through the registered GDPRUI, while a consent given here goes to
 * the GDPR singleton. The consent-on panel captures its texts at Awake, which has to come before
 * the first OnEnable, and a link click holds until OnDisable.
 */
#include "sdk/consent/UISettingsPanelGDPR.h"

#include <exception>

#include "sdk/config/Json.h"
#include "sdk/config/Log.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/consent/GDPR.h"
#include "sdk/consent/GDPRTexts.h"
#include "sdk/consent/GDPRUI.h"

namespace zorvat {

void UISettingsPanelGDPR::Start() {
  if (auto texts = GDPRTexts::Load("Start")) {
    GDPRTexts::Apply(TitleText.Get(), texts->privacy_title);
    GDPRTexts::Apply(DescText.Get(), texts->privacy_desc_off);
    GDPRTexts::Apply(ButtonText.Get(), texts->privacy_desc_button);
    GDPRTexts::Apply(AdvertisingToggleText.Get(), texts->privacy_row_1);
    GDPRTexts::Apply(AccessOrModifyText.Get(), texts->am_title);
    GDPRTexts::Apply(DeleteMyDataText.Get(), texts->delete_title);
  }
}

void UISettingsPanelGDPR::OnEnable() {
  // Every opening starts from off, so a switch flipped but not saved is not carried over.
  if (AdvertisingToggle) AdvertisingToggle->SetState(false);
}

void UISettingsPanelGDPR::OnToggleAdvertising() {
  if (AdvertisingToggle) AdvertisingToggle->Toggle();
}

void UISettingsPanelGDPR::OnSaveButton() {
  GDPRUI* ui = GDPRUI::Registered();
  if (AdvertisingToggle && AdvertisingToggle->State) {
    if (ui) ui->DeactivateAllScreens();
    GDPR::Instance().GiveConsent(true);
  } else if (ui) {
    // Saving with ads off records nothing yet: it opens the warning with ads consent false and the
    // first-consent flag true.
    ui->ActivateWarningScreen(false, true, true);
  }
}

void UISettingsPanelGDPR::OnLinkText() { PrivacySite::Open("/consent"); }
void UISettingsPanelGDPR::OnAccessOrModifyButton() { PrivacySite::Open("/request"); }

void UISettingsPanelGDPR::OnDeleteMyDataButton() {
  if (GDPRUI* ui = GDPRUI::Registered()) ui->ActivateDeleteScreen();
}

void UISettingsPanelGDPROn::Awake() {
  if (TitleText) editorTitle_ = TitleText->Text();
  if (DescText) editorDesc_ = DescText->Text();
  if (ButtonText) editorButton_ = ButtonText->Text();
}

void UISettingsPanelGDPROn::OnEnable() {
  // The restore must precede the load: an empty stored field leaves the text as it is, so wording
  // from an earlier link click would otherwise stay.
  if (TitleText) TitleText->SetText(editorTitle_);
  if (DescText) DescText->SetText(editorDesc_);
  if (ButtonText) ButtonText->SetText(editorButton_);
  if (auto texts = GDPRTexts::Load("OnEnable")) {
    GDPRTexts::Apply(TitleText.Get(), texts->privacy_title);
    GDPRTexts::Apply(DescText.Get(), texts->privacy_desc);
    GDPRTexts::Apply(ButtonText.Get(), texts->privacy_button_first_phase);
  }
}

void UISettingsPanelGDPROn::OnDisable() { _isHyperLinkClicked = false; }

void UISettingsPanelGDPROn::OnHyperLinkClicked(const std::string&) {
  // A second click would append the notice again.
  if (_isHyperLinkClicked) return;
  // Set before the texts are read, so saving leads to the warning even if the stored texts cannot
  // be used.
  _isHyperLinkClicked = true;
  PreferencesStorage& storage = PreferencesStorage::Instance();
  bool replaced = false;
  if (storage.HasKey(GDPRTexts::kHyperlinkTextKey)) {
    try {
      Json texts = json::ParseJsonOrThrow(storage.GetString(GDPRTexts::kHyperlinkTextKey));
      if (texts.is_object()) {
        auto field = [&texts](const char* key) {
          std::string value;
          json::Read(texts.value(key, Json()), value);
          return value;
        };
        if (DescText) DescText->SetText(field("privacy_desc") + "\n\n\n" + field("privacy_desc_2"));
        if (ButtonText) ButtonText->SetText(field("privacy_button_second_phase"));
        replaced = true;
      }
    } catch (const std::exception& error) {
      Log::Error(std::string("Could not read the stored consent texts: ") + error.what(), "OnHyperLinkClicked");
    }
  }
  // A missing key, JSON that is not an object and a parse error all end here; the exception is
  // also logged.
  if (!replaced) {
    if (DescText) DescText->SetText(DescText->Text() + kFallbackDescSuffix);
    if (ButtonText) ButtonText->SetText(kFallbackButton);
  }
}

void UISettingsPanelGDPROn::OnSaveButton() {
  GDPRUI* ui = GDPRUI::Registered();
  if (!ui) return;
  if (_isHyperLinkClicked) {
    ui->ActivateWarningScreen(false, true, true);
  } else {
    ui->DeactivateAllScreens();
  }
}

}  // namespace zorvat
