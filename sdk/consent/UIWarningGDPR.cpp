/*
 * Drives the warning and the last screen on the way to refusing ads. Accepting the warning with
 * ads consent false leads to the last screen, where accepting records the choice and brings up the
 * support banner. Cancelling on either screen goes to the settings. The choice is carried in each
 * screen's AdConsentGiven.
 */
#include "sdk/consent/UIWarningGDPR.h"

#include "sdk/consent/GDPR.h"
#include "sdk/consent/GDPRTexts.h"
#include "sdk/consent/GDPRUI.h"

namespace zorvat {

void UIWarningGDPR::Start() {
  if (auto texts = GDPRTexts::Load("Start")) {
    GDPRTexts::Apply(TitleText.Get(), texts->warning_title);
    GDPRTexts::Apply(DescText.Get(), texts->warning_desc);
    GDPRTexts::Apply(BackButtonText.Get(), texts->warning_accept_button);
    GDPRTexts::Apply(ConfirmText.Get(), texts->warning_confirm);
  }
}

void UIWarningGDPR::OnAcceptButtonClicked() {
  GDPRUI* ui = GDPRUI::Registered();
  if (AdConsentGiven) {
    if (ui) ui->DeactivateAllScreens();
    GDPR::Instance().GiveConsent(AdConsentGiven);
  } else if (ui) {
    // Nothing is recorded at this point; the refusal is given only when the last screen is
    // accepted.
    ui->ActivateLastScreen(AdConsentGiven, true);
  }
}

void UIWarningGDPR::OnCancelButtonClicked() {
  if (GDPRUI* ui = GDPRUI::Registered()) ui->ActivateSettingsPanel();
}

void UIDidNotSharePanelGDPR::Start() {
  if (auto texts = GDPRTexts::Load("Start")) {
    GDPRTexts::Apply(TitleText.Get(), texts->warning_result_title);
    GDPRTexts::Apply(DescText.Get(), texts->warning_result_desc);
    GDPRTexts::Apply(BackButtonText.Get(), texts->warning_result_accept_button);
    GDPRTexts::Apply(ConfirmText.Get(), texts->warning_result_confirm);
  }
}

void UIDidNotSharePanelGDPR::OnAcceptButtonClicked() {
  // Recorded before the UI is looked up, so the choice does not depend on a registered GDPRUI.
  GDPR::Instance().GiveConsent(AdConsentGiven);
  if (GDPRUI* ui = GDPRUI::Registered()) {
    ui->DeactivateAllScreens();
    ui->ActivateSupportBanner();
  }
}

void UIDidNotSharePanelGDPR::OnCancelButtonClicked() {
  if (GDPRUI* ui = GDPRUI::Registered()) ui->ActivateSettingsPanel();
}

}  // namespace zorvat
