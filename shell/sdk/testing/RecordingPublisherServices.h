#pragma once
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "shell/sdk/PublisherServices.h"

namespace shell::testing {

// Records every call and keeps the callbacks, so a test can answer them at once (scripted before the
// call), later, from another thread, or more than once. Safe to answer from any thread.
class RecordingPublisherServices : public PublisherServices {
 public:
  struct InterstitialCall {
    bool ignoreConditions = false;
    std::function<void()> onComplete;
  };
  struct RewardedCall {
    std::string place;
    std::function<void(bool)> onComplete;
  };
  struct LevelEvent {
    int32_t progress = 0;
    std::string level;
    LevelStatus status = LevelStatus::Start;
    std::optional<double> time;
    LevelEventParams extraParams;
  };

  // --- PublisherServices ---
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

  // --- scripted answers, given inside the call itself ---
  // Each later rewarded request is answered `times` times with `watched` before the call returns.
  void AnswerRewardedAtOnce(bool watched, int times = 1);
  // Each later interstitial is reported closed `times` times before the call returns.
  void AnswerInterstitialAtOnce(int times = 1);
  // Back to keeping callbacks for a later answer (the default).
  void AnswerLater();

  // --- later answers, on the calling thread; false when there is no such request ---
  // `index` counts requests from 0; absent means the latest. A request can be answered again.
  bool CompleteRewarded(bool watched, std::optional<size_t> index = std::nullopt);
  bool CompleteInterstitial(std::optional<size_t> index = std::nullopt);
  // The same from a new thread; join the returned thread before checking results.
  std::thread CompleteRewardedOnThread(bool watched, std::optional<size_t> index = std::nullopt);
  std::thread CompleteInterstitialOnThread(std::optional<size_t> index = std::nullopt);
  // Calls every ads-requested handler; the number called.
  int RaiseAdsRequested();
  // Calls every banner callback with `height`; the number called.
  int DisplayBanners(float height);

  // --- records (copies, safe from any thread) ---
  // Operation names in call order: "Init", "ShowInterstitial", "ShowRewardedVideo", "ShowBanner",
  // "HideBanner", "DestroyBanner", "AddAdsRequestedHandler", "ActivateSettingsPanel", "LogLevelEvent".
  std::vector<std::string> Calls() const;
  int CountOf(const std::string& operation) const;
  std::vector<LevelEvent> LevelEvents() const;
  std::vector<LevelStatus> LevelStatuses() const;
  std::vector<std::string> RewardedPlaces() const;
  std::vector<bool> InterstitialIgnoreConditions() const;
  size_t InterstitialCount() const;
  size_t RewardedCount() const;
  size_t BannerCount() const;
  size_t AdsRequestedHandlerCount() const;
  // Forgets every record and callback (the scripted answers stay).
  void Clear();

 private:
  void Record(const char* operation);

  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
  std::vector<InterstitialCall> interstitials_;
  std::vector<RewardedCall> rewarded_;
  std::vector<std::function<void(float)>> banners_;
  std::vector<std::function<void()>> adsRequested_;
  std::vector<LevelEvent> levelEvents_;
  std::optional<bool> rewardedAnswer_;
  int rewardedAnswerTimes_ = 0;
  int interstitialAnswerTimes_ = 0;
};

}  // namespace shell::testing
