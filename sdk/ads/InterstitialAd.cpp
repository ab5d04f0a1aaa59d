/*
 * Holds the load flag, retry count and completion listeners of one interstitial. A subclass feeds
 * network events into the callback methods: a load sets the flag and ends the back-off, a failure
 * counts a retry and starts the back-off again, and a close runs Complete.
 */
#include "sdk/ads/InterstitialAd.h"

#include "sdk/config/Log.h"

namespace zorvat {

InterstitialAd::InterstitialAd(std::string adUnit, bool autoFetch) : AdBase(std::move(adUnit), autoFetch) {
  Log::Debug("Creating interstitial ad for " + _adUnit, "InterstitialAd");
}

void InterstitialAd::DebugLog(const std::string& message) const {
  Log::Debug("InterstitialAd - AdUnit: " + _adUnit + " - " + message, "InterstitialAd");
}

void InterstitialAd::Request() {
  DebugLog("Request");
  _isLoaded = false;
}

void InterstitialAd::AutoRequest() {
  if (_autoFetch) StartBackoff();
}

void InterstitialAd::Show() {
  DebugLog("Show");
  if (OnShowing) OnShowing();
}

void InterstitialAd::Complete() {
  // The flag drops before the listeners run, so a listener that checks it no longer sees the used
  // ad as loaded. The listeners are then cleared because each show adds its own.
  _isLoaded = false;
  OnComplete.Invoke();
  OnComplete.Clear();
  ResetBackoff();
  AutoRequest();
}

void InterstitialAd::Destroy() {
  ResetBackoff();
  DebugLog("Destroy");
  // A virtual call, so an override can also drop its kit subscriptions.
  UnregisterEvents();
}

void InterstitialAd::RegisterEvents() { DebugLog("RegisterEvents"); }

void InterstitialAd::UnregisterEvents() {
  OnAdLoaded = nullptr;
  OnAdFailed = nullptr;
  OnAdClicked = nullptr;
  OnComplete.Clear();
  OnShowing = nullptr;
}

void InterstitialAd::OnAdLoadedCallback() {
  DebugLog("OnAdLoadedCallback");
  ResetBackoff();
  _isLoaded = true;
  if (OnAdLoaded) OnAdLoaded();
}

void InterstitialAd::OnAdClickedCallback() {
  DebugLog("OnAdClickedCallback");
  if (OnAdClicked) OnAdClicked();
}

void InterstitialAd::OnAdClosedCallback() {
  DebugLog("OnAdClosedCallback");
  Complete();
}

void InterstitialAd::OnAdExpiredCallback() {
  DebugLog("OnAdExpiredCallback");
  AutoRequest();
}

void InterstitialAd::OnAdFailedCallback() {
  DebugLog("OnAdFailedCallback");
  ++_retryCount;
  AutoRequest();
  if (OnAdFailed) OnAdFailed();
}

}  // namespace zorvat
