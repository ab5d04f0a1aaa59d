#pragma once
#include "shell/sdk/PublisherServices.h"

namespace engine {
struct Content;
}

namespace brisko {

// The shell's publisher seam on the SDK: the one place outside sdk/ that includes it. Calls go to
// the SDK root, its ad facade, its analytics and its consent screens.
class ZorvatPublisherServices : public shell::PublisherServices {
 public:
  void Init() override;
  void ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions = false) override;
  void ShowRewardedVideo(std::function<void(bool)> onComplete, std::string rewardedPlace) override;
  void ShowBanner(std::function<void(float)> onBannerDisplayed) override;
  void HideBanner() override;
  void DestroyBanner() override;
  void AddAdsRequestedHandler(std::function<void()> handler) override;
  void ActivateSettingsPanel() override;
  void LogLevelEvent(int32_t progress, std::string level, shell::LevelStatus status, std::optional<double> time,
                     shell::LevelEventParams extraParams) override;
};

struct PublisherSdkOptions {
  // The mediation stand-in that draws its ads in the game window; off for tests that fake the kit.
  bool windowAds = true;
};

// Adds the SDK to the game: its settings asset, its start-up objects, and a hook that installs
// this adapter as the shell's publisher services before the first scene.
void AddPublisherSdk(engine::Content& content, PublisherSdkOptions options = {});

}  // namespace brisko
