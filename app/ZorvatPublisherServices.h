#pragma once
#include <memory>
#include <vector>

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

  struct HeldLevelEvent {
    int32_t progress = 0;
    std::string level;
    shell::LevelStatus status = shell::LevelStatus::Start;
    std::optional<double> time;
    shell::LevelEventParams extraParams;
  };
  // Level events logged before the SDK's analytics has started (the first level's start usually
  // is: the chain is still fetching its configuration), kept in order until it has.
  struct HeldLevelEvents {
    std::vector<HeldLevelEvent> events;
    bool flushScheduled = false;
  };

 private:
  std::shared_ptr<HeldLevelEvents> held_ = std::make_shared<HeldLevelEvents>();
};

struct PublisherSdkOptions {
  // The mediation stand-in that draws its ads in the game window; off for tests that fake the kit.
  bool windowAds = true;
};

// Adds the SDK to the game: its settings asset, its start-up objects, and a hook that installs
// this adapter as the shell's publisher services before the first scene.
void AddPublisherSdk(engine::Content& content, PublisherSdkOptions options = {});

}  // namespace brisko
