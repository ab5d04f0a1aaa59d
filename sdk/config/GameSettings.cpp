/*
 * Builds a new settings object with the desktop values on each call, so changing one result does
 * not affect the next. Fields not assigned here keep the defaults that Settings gives them.
 */
#include "sdk/config/GameSettings.h"

namespace zorvat {

std::shared_ptr<Settings> MakeGameSettings() {
  auto settings = std::make_shared<Settings>();
  settings->VeskGameId = "brisko-desktop";
  settings->GameName = "Brisko";
  settings->HTTPRequestTimeout = 5;
  settings->DisableAutoInit = true;
  settings->UseCrossPromotion = false;
  settings->LogLevel = LogLevel::Info;
  settings->BannerBackgroundColor = engine::Color{0, 0, 0, 1};
  settings->AndroidBannerAdUnitId = "desktop-banner";
  settings->AndroidInterstitialAdUnitId = "desktop-interstitial";
  settings->AndroidRewardedVideoAdUnitId = "desktop-rewarded";
  // The AdMob fields repeat the three ids above; change both groups together if they are to go on
  // naming the same units.
  settings->AndroidAdMobBannerAdUnitId = "desktop-banner";
  settings->AndroidAdMobInterstitialAdUnitId = "desktop-interstitial";
  settings->AndroidAdMobRewardedVideoAdUnitId = "desktop-rewarded";
  // Attribution token and network ids stay empty.
  return settings;
}

}  // namespace zorvat
