#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event/Event.h"
#include "engine/core/object/Component.h"
#include "template/services/AdsConfiguration.h"

namespace PlayframeNamespace {

// Where an advertisement kit would plug in (Playframe::Ads). No kit is connected: every
// availability test answers false and no advertisement is shown; the game's own ads go elsewhere.
class AdsModule : public engine::Component {
 public:
  enum class BannerAdLoadState { NotLoaded = 0, Loading = 1, Loaded = 2 };
  struct RewardedAdReward {
    std::string currency;
    int amount = 0;
    RewardedAdReward() = default;
    RewardedAdReward(std::string c, int a) : currency(std::move(c)), amount(a) {}
  };
  using RewardedAdCallback = std::function<void(const RewardedAdReward& reward)>;
  using BannerAdVisibilityChangeCallback = std::function<void(bool isVisible)>;

  static constexpr const char* kMissingConfiguration = "Call SetConfiguration before showing ads!";

  static bool AdsEnabled() { return false; }
  static bool IronSourceSDKEnabled() { return false; }

  // Stores a present configuration that is not the one already stored.
  void SetConfiguration(std::shared_ptr<AdsConfiguration> value);
  const std::shared_ptr<AdsConfiguration>& Configuration() const { return configuration; }

  // Both answer false; without a configuration each logs kMissingConfiguration first.
  bool IsInterstitialAdAvailable();
  bool IsRewardedAdAvailable();
  void ShowBannerAd(bool bottomBanner);
  void HideBannerAd();
  void ShowInterstitialAd();
  // Stores the callback; no reward ever comes, so it is never called.
  void ShowRewardedAd(RewardedAdCallback callback);

  // The entry for a kit's banner events: sets the visibility and height, then raises the event.
  void BannerAdVisibilityChanged(bool isVisible);

  bool BannerAdVisible = false;
  bool BannerAdAtBottom = false;
  float BannerAdHeightInPixels = 0;
  // Handlers may be added and removed from any thread; it is raised on the main thread over a
  // snapshot of the handlers.
  engine::SyncEvent<bool> OnBannerAdVisibilityChanged;

  void Update() override;

  float nextInterstitialAdShowTime = 0;
  float nextBannerAdLoadTime = std::numeric_limits<float>::infinity();
  float nextInterstitialAdLoadTime = std::numeric_limits<float>::infinity();
  float nextRewardedAdLoadTime = std::numeric_limits<float>::infinity();
  BannerAdLoadState bannerAdLoadState = BannerAdLoadState::NotLoaded;
  bool isBannerAdVisible = false;
  RewardedAdCallback rewardedAdCallback;
  std::optional<RewardedAdReward> pendingRewardedAdReward;

 private:
  bool CheckConfigured() const;
  std::shared_ptr<AdsConfiguration> configuration;
};

}  // namespace PlayframeNamespace
