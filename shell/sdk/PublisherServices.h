#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/world/Subsystem.h"

namespace shell {

// Level event status; the numbers are what the analytics back end stores.
enum class LevelStatus : int32_t { Fail = 0, Success = 1, Start = 2 };

// One typed extra of a level event, in the caller's order.
using LevelEventValue = std::variant<int32_t, int64_t, float, double, bool, std::string>;
using LevelEventParams = std::vector<std::pair<std::string, LevelEventValue>>;

// Everything the shell asks of the publisher SDK, and nothing more. Callbacks may arrive late, twice
// or from another thread: callers hand them to the main thread themselves.
class PublisherServices {
 public:
  virtual ~PublisherServices() = default;

  // The manual start of the SDK, once, when the splash ends.
  virtual void Init() = 0;
  // `onComplete` runs only after a shown interstitial has closed.
  virtual void ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions = false) = 0;
  // `onComplete(watched)`: true when the reward was earned.
  virtual void ShowRewardedVideo(std::function<void(bool)> onComplete, std::string rewardedPlace) = 0;
  // `onBannerDisplayed(height)` once the banner shows.
  virtual void ShowBanner(std::function<void(float)> onBannerDisplayed) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  // Adds a handler to the SDK's "ads requested" notice (raised once its ad units are set up).
  virtual void AddAdsRequestedHandler(std::function<void()> handler) = 0;
  // Opens the consent settings screen.
  virtual void ActivateSettingsPanel() = 0;
  virtual void LogLevelEvent(int32_t progress, std::string level, LevelStatus status, std::optional<double> time,
                             LevelEventParams extraParams) = 0;
};

// The world's publisher services: the null implementation until one is installed.
class PublisherSeam : public engine::Service {
 public:
  // The installed implementation of the current world, else its null one.
  static PublisherServices& Current();
  // Replaces the implementation of the current world; null puts the null one back.
  static void Install(std::shared_ptr<PublisherServices> services);

  PublisherServices& Services();
  void Set(std::shared_ptr<PublisherServices> services);

 private:
  std::shared_ptr<PublisherServices> services_;
};

}  // namespace shell
