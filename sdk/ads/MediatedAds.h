/*
 * Declares the banner, interstitial and rewarded ads that run on the mediation kit. Each object
 * serves one ad unit, subscribes in its constructor and keeps the listener ids, so that
 * UnregisterEvents can remove exactly what RegisterEvents added.
 */
#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/event/Event.h"
#include "sdk/ads/BannerAd.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/RewardedAd.h"

namespace services {
class MediationKit;
}

namespace zorvat {

// The three formats over the mediation kit. Every kit handler ignores events of other ad units.
class MediatedBannerAd : public BannerAd {
 public:
  explicit MediatedBannerAd(std::string adUnit);
  void Show() override;
  void Hide() override;
  void Destroy() override;
  void RegisterEvents() override;
  void UnregisterEvents() override;

 private:
  // Taken from the current Kits at construction, so the kit has to outlive the ad.
  services::MediationKit& kit_;
  std::chrono::system_clock::time_point _adRequestStartTime{};
  std::vector<engine::ListenerId> subscriptions_;
};

class MediatedInterstitialAd : public InterstitialAd {
 public:
  MediatedInterstitialAd(std::string adUnit, bool autoFetch);
  void Request() override;
  void Show() override;
  // Stricter than the base class: the kit must also report the ad as ready.
  bool IsLoaded() const override;
  void RegisterEvents() override;
  void UnregisterEvents() override;

 private:
  services::MediationKit& kit_;
  std::chrono::system_clock::time_point _adRequestStartTime{};
  std::vector<engine::ListenerId> subscriptions_;
};

class MediatedRewardedAd : public RewardedAd {
 public:
  MediatedRewardedAd(std::string adUnit, bool autoFetch);
  void Request() override;
  void Show() override;
  // Replaces the base class's flag with the kit's own answer.
  bool IsLoaded() const override;
  void RegisterEvents() override;
  void UnregisterEvents() override;

 private:
  services::MediationKit& kit_;
  std::chrono::system_clock::time_point _adRequestStartTime{};
  std::vector<engine::ListenerId> subscriptions_;
};

}  // namespace zorvat
