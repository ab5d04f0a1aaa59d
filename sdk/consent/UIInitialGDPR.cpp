/*
 * Drives the first consent screen: it fills the texts, keeps the start button in step with the
 * toggles and passes the player's choice on. With ads accepted, consent goes straight to GDPR;
 * otherwise GDPRUI shows the warning screen.
 */
#include "sdk/consent/UIInitialGDPR.h"

#include "sdk/consent/GDPR.h"
#include "sdk/consent/GDPRTexts.h"
#include "sdk/consent/GDPRUI.h"

namespace zorvat {

void UIInitialGDPR::Start() {
  if (auto texts = GDPRTexts::Load("Start")) {
    GDPRTexts::Apply(TitleText.Get(), texts->initial_text_title, true);
    GDPRTexts::Apply(DescText.Get(), texts->initial_text_desc);
    GDPRTexts::Apply(RowPrivacyText.Get(), texts->initial_text_privacy_policy);
    GDPRTexts::Apply(RowAdvertisingText.Get(), texts->initial_text_ads_consent);
    GDPRTexts::Apply(RowAnalyticsText.Get(), texts->initial_text_analytics);
    GDPRTexts::Apply(AcceptButtonText.Get(), texts->initial_text_accept_button);
  } else if (TitleText) {
    // Without stored texts the title still holds the mark from the editor, so the name is filled
    // in here.
    TitleText->SetText(GDPRTexts::ReplaceGameName(TitleText->Text()));
  }
  SwitchTogglesOff();
}

// Resetting on hide means a screen shown again starts with no choice carried over.
void UIInitialGDPR::OnDisable() { SwitchTogglesOff(); }

void UIInitialGDPR::SwitchTogglesOff() {
  for (UIToggleButton* toggle : {VeskPrivacyToggle.Get(), AdsToggle.Get(), AgeToggle.Get()}) {
    if (toggle) toggle->SetState(false);
  }
  // The start rule follows the toggles, also when the screen comes back.
  UpdateStartButton();
}

void UIInitialGDPR::UpdateStartButton() {
  if (!StartButton) return;
  // A missing privacy or age toggle counts as not accepted and keeps the button disabled.
  // AdsToggle has no part in the rule.
  StartButton->SetInteractable(VeskPrivacyToggle && AgeToggle && VeskPrivacyToggle->State && AgeToggle->State);
}

void UIInitialGDPR::OnTogglePrivacy() {
  if (VeskPrivacyToggle) VeskPrivacyToggle->Toggle();
  UpdateStartButton();
}

void UIInitialGDPR::OnToggleAds() {
  if (AdsToggle) AdsToggle->Toggle();
  UpdateStartButton();
}

void UIInitialGDPR::OnToggleAnalytics() {
  // Despite the handler's name this flips AgeToggle, one of the two toggles the start rule needs.
  if (AgeToggle) AgeToggle->Toggle();
  UpdateStartButton();
}

void UIInitialGDPR::OnAcceptButton() {
  GDPRUI* ui = GDPRUI::Registered();
  if (AdsToggle && AdsToggle->State) {
    GDPR::Instance().GiveConsent(true);
    if (ui) ui->DeactivateAllScreens();
  } else if (ui) {
    // The age toggle's state travels as the analytics flag; ads is false because this branch is
    // reached only with the ads toggle off or missing.
    ui->ActivateWarningScreen(false, AgeToggle && AgeToggle->State, false);
  }
}

void UIInitialGDPR::OnPrivacyPolicyButton() { PrivacySite::Open("/privacy"); }
void UIInitialGDPR::OnAdLinkButton() { PrivacySite::Open("/consent"); }
void UIInitialGDPR::OnAnalyticsButton() { PrivacySite::Open("/terms"); }

}  // namespace zorvat
