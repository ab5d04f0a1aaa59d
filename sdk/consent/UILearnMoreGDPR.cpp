/*
 * Covers the learn-more screen, which fills its texts and leads back to the initial screen, and a
 * consent screen with separate advertising and analytics toggles. Saving there either gives
 * consent through GDPR or hands the partial choice to the warning screen.
 */
#include "sdk/consent/UILearnMoreGDPR.h"

#include "engine/core/object/GameObject.h"
#include "sdk/consent/GDPR.h"
#include "sdk/consent/GDPRTexts.h"
#include "sdk/consent/GDPRUI.h"

namespace zorvat {

void UILearnMoreGDPR::Start() {
  if (auto texts = GDPRTexts::Load("Start")) {
    GDPRTexts::Apply(GameTitle.Get(), texts->learn_more_title, true);
    GDPRTexts::Apply(DescText.Get(), texts->learn_more_desc);
    GDPRTexts::Apply(Row1Text.Get(), texts->learn_more_row_1);
    GDPRTexts::Apply(Row2Text.Get(), texts->learn_more_row_2);
    GDPRTexts::Apply(Row3Text.Get(), texts->learn_more_row_3);
    GDPRTexts::Apply(Desc2Text.Get(), texts->learn_more_desc_2);
    GDPRTexts::Apply(AcceptButtonText.Get(), texts->learn_more_accept_button);
  } else if (GameTitle) {
    // Keeps the raw mark out of the title when no texts could be loaded.
    GameTitle->SetText(GDPRTexts::ReplaceGameName(GameTitle->Text()));
  }
}

void UILearnMoreGDPR::OnPrivacySettingsButton() {
  if (GDPRUI* ui = GDPRUI::Registered()) ui->ActivateInitialScreen();
}

void UIFirstConsentGDPR::OnToggleAdvertising() {
  if (AdvertisingToggle) AdvertisingToggle->Toggle();
}

void UIFirstConsentGDPR::OnToggleAnalytics() {
  if (AnalyticsToggle) AnalyticsToggle->Toggle();
}

void UIFirstConsentGDPR::OnSaveButton() {
  bool advertising = AdvertisingToggle && AdvertisingToggle->State;
  bool analytics = AnalyticsToggle && AnalyticsToggle->State;
  // Only both toggles on count as full consent. Advertising on with analytics off calls
  // ActivateWarningScreen(true, false, true), so the warning screen receives the exact choice.
  if (advertising && analytics) {
    // This branch does not go through GDPRUI, so the screen hides itself.
    GetGameObject()->SetActive(false);
    GDPR::Instance().GiveConsent(true);
  } else if (GDPRUI* ui = GDPRUI::Registered()) {
    ui->ActivateWarningScreen(advertising, analytics, true);
  }
}

void UIFirstConsentGDPR::OnBackButton() {
  if (GDPRUI* ui = GDPRUI::Registered()) ui->DeactivateAllScreens();
}

}  // namespace zorvat
