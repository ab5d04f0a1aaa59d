/*
 * Holds the state of one rewarded video: whether it is loaded, whether a request is running and
 * who waits for the result. A subclass passes network events to the callback methods. Reward,
 * close and failure to play all end in Complete, which reports the result and starts the back-off
 * for the next video.
 */
#include "sdk/ads/RewardedAd.h"

#include "sdk/config/Log.h"

namespace zorvat {

RewardedAd::RewardedAd(std::string adUnit, bool autoFetch) : AdBase(std::move(adUnit), autoFetch) {
  Log::Debug("Creating rewarded ad for " + _adUnit, "VeskRewardedAd");
}

void RewardedAd::DebugLog(const std::string& message) const {
  Log::Debug("VeskRewardedAd - AdUnit: " + _adUnit + " - " + message, "VeskRewardedAd");
}

void RewardedAd::Request() {
  DebugLog("Request");
  _isLoaded = false;
  IsFetching = true;
}

void RewardedAd::AutoRequest() {
  if (_autoFetch) StartBackoff();
}

void RewardedAd::Show() {
  DebugLog("Show");
  _isLoaded = false;
}

void RewardedAd::Complete(bool completed) {
  _isLoaded = false;
  OnComplete.Invoke(completed);
  OnComplete.Clear();
  AutoRequest();
}

void RewardedAd::Destroy() {
  DebugLog("Destroy");
  ResetBackoff();
  UnregisterEvents();
}

void RewardedAd::RegisterEvents() { DebugLog("RegisterEvents"); }

void RewardedAd::UnregisterEvents() {
  DebugLog("UnregisterEvents");
  OnComplete.Clear();
  OnAdLoaded = nullptr;
  OnAdFailed = nullptr;
}

void RewardedAd::OnAdLoadedCallback() {
  DebugLog("OnAdLoadedCallback");
  _isLoaded = true;
  ResetBackoff();
  IsFetching = false;
  if (OnAdLoaded) OnAdLoaded();
}

void RewardedAd::OnAdFailedCallback(const std::string& error) {
  DebugLog("OnAdFailedCallback, error: " + error);
  // Cleared before AutoRequest, because MediatedRewardedAd turns down a request while this is set.
  IsFetching = false;
  ++_retryCount;
  AutoRequest();
  if (OnAdFailed) OnAdFailed();
}

void RewardedAd::OnAdFailedToPlayCallback(const std::string& error) {
  DebugLog("OnAdFailedToPlayCallback, error: " + error);
  Complete(false);
}

void RewardedAd::OnAdExpiredCallback() {
  DebugLog("OnAdExpiredCallback");
  AutoRequest();
}

void RewardedAd::OnAdReceivedRewardCallback() {
  DebugLog("OnAdReceivedRewardCallback");
  Complete(true);
}

// When the reward came first, its Complete(true) already cleared the listeners, so this false
// reaches nobody. A close without a reward reports false.
void RewardedAd::OnAdClosedCallback() {
  DebugLog("OnAdClosedCallback");
  Complete(false);
}

}  // namespace zorvat
