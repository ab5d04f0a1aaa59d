/*
 * Switches the consent canvas between its screens and keeps it attached to a camera. The screens'
 * button handlers call in here through GDPRUI::Registered(), and a switch first hides the
 * exclusive screens, then fills in the next one's consent flags where it has them, then activates
 * it. The settings panel is chosen from the session result held by GDPR.
 */
#include "sdk/consent/GDPRUI.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/render/Camera.h"
#include "sdk/consent/GDPR.h"
#include "sdk/consent/UIDeleteGDPR.h"
#include "sdk/consent/UIInitialGDPR.h"
#include "sdk/consent/UISettingsPanelGDPR.h"
#include "sdk/consent/UIWarningGDPR.h"

namespace zorvat {

namespace {

// An unassigned screen is skipped, so callers can pass any reference without testing it first.
template <class T>
void SetActive(const engine::Ref<T>& screen, bool active) {
  if (screen) screen->GetGameObject()->SetActive(active);
}

}  // namespace

void GDPRUI::Awake() {
  AutoSingletonMono::Awake();
  // Cached before any camera work, because UseMainCamera does nothing while _canvas is empty.
  _canvas = GetComponent<engine::Canvas>();
  engine::DontDestroyOnLoad(GetGameObject());
}

void GDPRUI::OnEnable() { UseMainCamera(); }

void GDPRUI::UseMainCamera() {
  if (_canvas) _canvas->SetWorldCamera(engine::Camera::Main());
}

void GDPRUI::DeactivateAllScreens() {
  SetActive(InitialScreen, false);
  SetActive(WarningScreen, false);
  SetActive(LastScreen, false);
  SetActive(SettingsPanelOn, false);
  SetActive(SettingsPanelOff, false);
  SetActive(DeletePanel, false);
}

void GDPRUI::ActivateInitialScreen() {
  DeactivateAllScreens();
  // The camera of the scene that was loaded when the canvas was enabled may be gone by now.
  if (_canvas && !_canvas->WorldCamera()) UseMainCamera();
  SetActive(InitialScreen, true);
}

void GDPRUI::ActivateFirstConsentScreen() { ActivateInitialScreen(); }

void GDPRUI::ActivateWarningScreen(bool adConsent, bool analyticsConsent, bool isForFirstConsent) {
  DeactivateAllScreens();
  if (!WarningScreen) return;
  // The flags are set before activation, so code that runs when the screen becomes active already
  // sees this call's values. If no warning screen is assigned, the others are hidden all the same
  // and nothing is shown.
  WarningScreen->AdConsentGiven = adConsent;
  WarningScreen->AnalyticConsentGiven = analyticsConsent;
  WarningScreen->IsForFirstConsent = isForFirstConsent;
  SetActive(WarningScreen, true);
}

void GDPRUI::ActivateLastScreen(bool adConsent, bool analyticsConsent) {
  DeactivateAllScreens();
  if (!LastScreen) return;
  LastScreen->AdConsentGiven = adConsent;
  LastScreen->AnalyticConsentGiven = analyticsConsent;
  SetActive(LastScreen, true);
}

void GDPRUI::ActivateSettingsPanel() {
  DeactivateAllScreens();
  if (_canvas && !_canvas->WorldCamera()) UseMainCamera();
  const auto& result = GDPR::Instance().SessionConsentResult;
  // A missing session result counts as no ads consent, so the off panel appears both before an
  // answer and after a refusal.
  if (result && result->AdsConsent) {
    SetActive(SettingsPanelOn, true);
  } else {
    SetActive(SettingsPanelOff, true);
  }
}

void GDPRUI::ActivateDeleteScreen() {
  DeactivateAllScreens();
  SetActive(DeletePanel, true);
}

// Hides nothing first, so the banner can appear on top of a screen that is already open.
void GDPRUI::ActivateSupportBanner() {
  if (_canvas && !_canvas->WorldCamera()) UseMainCamera();
  SetActive(SupportBanner, true);
}

void GDPRUI::ActivateLearnMoreScreen() { DeactivateAllScreens(); }
void GDPRUI::ActivateConsentScreen() { DeactivateAllScreens(); }
void GDPRUI::ActivatePartnersPanel() { DeactivateAllScreens(); }
void GDPRUI::ActivateAccessModifyScreen() { DeactivateAllScreens(); }

}  // namespace zorvat
