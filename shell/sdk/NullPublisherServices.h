#pragma once
#include "shell/sdk/PublisherServices.h"

namespace shell {

// Stands in while no SDK is linked: each call logs; a rewarded request answers false at once, as
// the SDK does without a rewarded unit. No interstitial or banner ever shows, so their callbacks
// never run.
class NullPublisherServices : public PublisherServices {
 public:
  void Init() override;
  void ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions = false) override;
  void ShowRewardedVideo(std::function<void(bool)> onComplete, std::string rewardedPlace) override;
  void ShowBanner(std::function<void(float)> onBannerDisplayed) override;
  void HideBanner() override;
  void DestroyBanner() override;
  void AddAdsRequestedHandler(std::function<void()> handler) override;
  void ActivateSettingsPanel() override;
  void LogLevelEvent(int32_t progress, std::string level, LevelStatus status, std::optional<double> time,
                     LevelEventParams extraParams) override;
};

}  // namespace shell
