/*
 * Keeps a banner's showing flag and turns ad events into the owner's callbacks and the world's
 * showing and hiding broadcasts. Showing only sets the flag; the showing broadcast follows when a
 * load arrives while it is set.
 */
#include "sdk/ads/BannerAd.h"

#include "engine/core/world/World.h"
#include "sdk/config/Log.h"

namespace zorvat {

namespace {
// Kept per world, so listeners in one world don't hear banners of another.
struct BannerBroadcasts : engine::Service {
  BannerBroadcast showing;
  BannerBroadcast hiding;
};
}  // namespace

BannerBroadcast& BannerAd::OnBannerShowing() { return engine::World::Current().Get<BannerBroadcasts>().showing; }
BannerBroadcast& BannerAd::OnBannerHiding() { return engine::World::Current().Get<BannerBroadcasts>().hiding; }

BannerAd::BannerAd(std::string adUnit, bool autoFetch) : AdBase(std::move(adUnit), autoFetch) {
  // Reads the member because the parameter was already moved into the base.
  Log::Debug("Creating banner for " + _adUnit, "BannerAd");
}

void BannerAd::DebugLog(const std::string& message) const {
  Log::Debug("VeskBannerAd - AdUnit: " + _adUnit + " - " + message, "BannerAd");
}

void BannerAd::Show() { _isShowing = true; }

void BannerAd::Hide() {
  _isShowing = false;
  DebugLog("Hide");
  OnBannerHiding().Raise();
}

void BannerAd::Destroy() {
  _isShowing = false;
  DebugLog("Destroy");
  // The callbacks go before the broadcast, so a listener that reacts to it can no longer reach
  // them through this banner.
  UnregisterEvents();
  OnBannerHiding().Raise();
}

void BannerAd::RegisterEvents() { DebugLog("RegisterEvents"); }

void BannerAd::UnregisterEvents() {
  DebugLog("UnregisterEvents");
  OnAdFailed = nullptr;
  OnAdShown = nullptr;
  OnAdClicked = nullptr;
}

void BannerAd::OnAdLoadedCallback(float height) {
  DebugLog("OnAdLoadedCallback, height: " + ToText(height));
  // Cleared after the call: only the first load after a show reports the height.
  std::function<void(float)> shown = std::move(OnAdShown);
  OnAdShown = nullptr;
  // The member is already empty here, so a callback that sets a new `OnAdShown` keeps it for the
  // next load.
  if (shown) shown(height);
  if (_isShowing) OnBannerShowing().Raise();
}

void BannerAd::OnAdFailedCallback(const std::string& error) {
  DebugLog("OnAdFailedCallback, error: " + error);
  if (OnAdFailed) OnAdFailed();
  // Raised even if nothing was visible. The showing flag is left alone, so a later successful load
  // can raise the showing broadcast again.
  OnBannerHiding().Raise();
}

void BannerAd::OnAdClickedCallback() {
  DebugLog("OnAdClickedCallback");
  if (OnAdClicked) OnAdClicked();
}

}  // namespace zorvat
