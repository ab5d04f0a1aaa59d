#pragma once
#include "engine/core/object/Ref.h"
#include "engine/ui/Canvas.h"
#include "sdk/config/AutoSingletonMono.h"

namespace zorvat {

class UIInitialGDPR;
class UIWarningGDPR;
class UISupportBannerGDPR;
class UIDidNotSharePanelGDPR;
class UISettingsPanelGDPR;
class UISettingsPanelGDPROn;
class UIDeleteGDPR;

// The consent canvas: shows one screen at a time (the support banner apart). It lives for the
// process on the root of the "GDPRCanvas" template.
class GDPRUI : public AutoSingletonMono<GDPRUI> {
 public:
  engine::Ref<UIInitialGDPR> InitialScreen;
  engine::Ref<UIWarningGDPR> WarningScreen;
  engine::Ref<UISupportBannerGDPR> SupportBanner;
  engine::Ref<UIDidNotSharePanelGDPR> LastScreen;
  engine::Ref<UISettingsPanelGDPR> SettingsPanelOff;
  engine::Ref<UISettingsPanelGDPROn> SettingsPanelOn;
  engine::Ref<UIDeleteGDPR> DeletePanel;
  engine::Ref<engine::Canvas> _canvas;

  void Awake() override;
  void OnEnable() override;

  // Every operation that shows a screen hides the others first; the support banner stays.
  void DeactivateAllScreens();
  void ActivateInitialScreen();
  void ActivateFirstConsentScreen();
  void ActivateWarningScreen(bool adConsent, bool analyticsConsent, bool isForFirstConsent);
  void ActivateLastScreen(bool adConsent, bool analyticsConsent);
  void ActivateSettingsPanel();
  void ActivateDeleteScreen();
  void ActivateSupportBanner();
  void ActivateLearnMoreScreen();
  void ActivateConsentScreen();
  void ActivatePartnersPanel();
  void ActivateAccessModifyScreen();
  void ActivatePopup() {}
  void ShowPopup() {}

 private:
  void UseMainCamera();
};

}  // namespace zorvat
