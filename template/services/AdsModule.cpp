/*
 * Answers the ad requests of the game without a kit behind them: each checks for a configuration
 * and logs an error if there is none. Banner changes and pending rewards are worked through in
 * full, so code that feeds them in gets the event or the callback.
 */
#include "template/services/AdsModule.h"

#include "engine/core/log/Logger.h"
#include "engine/core/time/Time.h"
#include "engine/device/Screen.h"

namespace PlayframeNamespace {

void AdsModule::SetConfiguration(std::shared_ptr<AdsConfiguration> value) {
  // Null is ignored, so a stored configuration cannot be cleared this way.
  if (value && value != configuration) configuration = std::move(value);
}

bool AdsModule::CheckConfigured() const {
  if (configuration) return true;
  engine::Log::Error(kMissingConfiguration);
  return false;
}

bool AdsModule::IsInterstitialAdAvailable() {
  CheckConfigured();
  return false;
}

bool AdsModule::IsRewardedAdAvailable() {
  CheckConfigured();
  return false;
}

void AdsModule::ShowBannerAd(bool /*bottomBanner*/) { CheckConfigured(); }
void AdsModule::HideBannerAd() { CheckConfigured(); }

void AdsModule::ShowInterstitialAd() {
  if (!CheckConfigured()) return;
  if (engine::Time::UnscaledTime() < nextInterstitialAdShowTime) return;
  (void)IsInterstitialAdAvailable();
}

void AdsModule::ShowRewardedAd(RewardedAdCallback callback) {
  if (!CheckConfigured()) return;
  rewardedAdCallback = std::move(callback);
}

void AdsModule::BannerAdVisibilityChanged(bool isVisible) {
  BannerAdVisible = isVisible;
  if (!isVisible) {
    BannerAdHeightInPixels = 0;
  } else {
    const float dpi = engine::Screen::Dpi();
    // 50 units at 160 dpi: 480 dpi gives 150 pixels. An unknown dpi of 0 falls back to 30.
    BannerAdHeightInPixels = dpi == 0 ? 30.0f : dpi * 50.0f / 160.0f;
  }
  OnBannerAdVisibilityChanged.Invoke(isVisible);
}

void AdsModule::Update() {
  if (!pendingRewardedAdReward) return;
  // Taken out and reset before the callback runs, so a reward is handed over once. Without a
  // callback it is dropped.
  RewardedAdReward reward = std::move(*pendingRewardedAdReward);
  pendingRewardedAdReward.reset();
  if (rewardedAdCallback) {
    RewardedAdCallback callback = std::move(rewardedAdCallback);
    // Emptied before the call, so the callback can store a new one through ShowRewardedAd.
    rewardedAdCallback = nullptr;
    callback(reward);
  }
}

}  // namespace PlayframeNamespace
