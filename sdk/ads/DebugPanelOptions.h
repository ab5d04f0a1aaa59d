#pragma once
#include <functional>

namespace zorvat {

// The SDK's page of debug panel actions for ads. The consent settings screen is reached through a
// seam until the consent layer installs its opener (unset: the action only logs).
struct DebugPanelOptions {
  static constexpr const char* kPage = "Zorvat";
  static constexpr const char* kTestPlacement = "debug_panel_test";

  // Adds TryShowInter, TryShowRewarded, ShowBanner, HideBanner, DestroyBanner and ShowGDPRSettings.
  static void Register();
  static void SetConsentSettingsOpener(std::function<void()> opener);
};

}  // namespace zorvat
