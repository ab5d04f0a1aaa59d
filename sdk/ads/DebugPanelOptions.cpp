/*
 * Puts ad test actions on the debug panel. The actions look up the ads facade and the consent
 * opener when pressed, not when registered, so SetConsentSettingsOpener may be called before or
 * after Register.
 */
#include "sdk/ads/DebugPanelOptions.h"

#include "engine/core/world/World.h"
#include "sdk/ads/ZorvatAds.h"
#include "sdk/config/Log.h"
#include "services/Kits.h"

namespace zorvat {

namespace {
struct ConsentOpener : engine::Service {
  std::function<void()> open;
};
}  // namespace

// The opener lives in the current World, and a later call replaces the earlier one.
void DebugPanelOptions::SetConsentSettingsOpener(std::function<void()> opener) {
  engine::World::Current().Get<ConsentOpener>().open = std::move(opener);
}

void DebugPanelOptions::Register() {
  services::DebugPanel& panel = services::Kits::Current().Debug();
  // Passing false keeps the ad conditions in force, so this action can be refused just as a call
  // from the game can.
  panel.AddAction(kPage, "TryShowInter", [] { ZorvatAds::Instance().ShowInterstitial([] {}, false); });
  panel.AddAction(kPage, "TryShowRewarded", [] { ZorvatAds::Instance().ShowRewardedVideo([](bool) {}, kTestPlacement); });
  panel.AddAction(kPage, "ShowBanner", [] { ZorvatAds::Instance().ShowBanner([](float) {}); });
  panel.AddAction(kPage, "HideBanner", [] { ZorvatAds::Instance().HideBanner(); });
  panel.AddAction(kPage, "DestroyBanner", [] { ZorvatAds::Instance().DestroyBanner(); });
  panel.AddAction(kPage, "ShowGDPRSettings", [] {
    auto& opener = engine::World::Current().Get<ConsentOpener>().open;
    if (opener) opener();
    else Log::Info("No consent settings screen installed", "ShowGDPRSettings");
  });
}

}  // namespace zorvat
