/*
 * Runs the delete-data panel and the support banner, which both fill their texts from the stored
 * localisation on Start and lead back to the settings panel through GDPRUI. Without stored texts
 * both keep what their widgets already show.
 */
#include "sdk/consent/UIDeleteGDPR.h"

#include "engine/core/object/GameObject.h"
#include "sdk/config/StringUtils.h"
#include "sdk/consent/GDPRTexts.h"
#include "sdk/consent/GDPRUI.h"
#include "services/urlopener/UrlOpener.h"

namespace zorvat {

void UIDeleteGDPR::Start() {
  if (auto texts = GDPRTexts::Load("Start")) {
    GDPRTexts::Apply(TitleText.Get(), texts->delete_title);
    GDPRTexts::Apply(DescText.Get(), texts->delete_desc);
    GDPRTexts::Apply(BackButtonText.Get(), texts->am_back_btn);
  }
}

void UIDeleteGDPR::OnLinkClicked(const std::string& linkId) { services::UrlOpener::Current().OpenUrl(linkId); }

void UIDeleteGDPR::OnCloseButton() {
  if (GDPRUI* ui = GDPRUI::Registered()) ui->ActivateSettingsPanel();
}

void UISupportBannerGDPR::Start() {
  if (auto texts = GDPRTexts::Load("Start")) {
    // Apply is not used because an empty banner text must give kDefaultText rather than the
    // widget's own text.
    if (Text) Text->SetText(texts->banner_desc.empty() ? std::string(kDefaultText)
                                                       : StringUtils::GetValueOrOriginal(texts->banner_desc, {}));
  }
}

void UISupportBannerGDPR::OnPrivacyButton() {
  // The banner has to hide itself, since DeactivateAllScreens, which ActivateSettingsPanel runs,
  // leaves it alone.
  GetGameObject()->SetActive(false);
  if (GDPRUI* ui = GDPRUI::Registered()) ui->ActivateSettingsPanel();
}

void UISupportBannerGDPR::OnCloseButton() { GetGameObject()->SetActive(false); }

}  // namespace zorvat
