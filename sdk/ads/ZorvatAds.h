#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event/Event.h"
#include "engine/core/routine/Routine.h"
#include "sdk/ads/AdConditions.h"
#include "sdk/ads/BannerAd.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/RewardedAd.h"
#include "sdk/config/AdTypes.h"
#include "sdk/config/AutoSingleton.h"

namespace services {
struct ImpressionData;
}

namespace zorvat {

// The session's consent answer as the consent flow leaves it.
struct AdsConsentResult {
  bool consentNeeded = false;
  bool adsConsent = false;
};

// The rate-us prompt's say over an interstitial; until the prompt layer installs its own, never due.
struct AdsRateUsGate {
  std::function<bool()> ShouldShowThisLevel;
  std::function<void()> Show;
};

// The LTV logic the facade feeds; `LTVPrediction` unless a test installs its own.
struct AdsLtvHooks {
  std::function<void(double)> OnImpression;
  std::function<int()> GetTriggerConfig;
  std::function<engine::Routine()> TriggerConversionSequence;
};

// The game's one door to advertisements: starts the mediation kit, owns one ad object per format,
// paces interstitials and the rewarded cooldown, and routes impressions into revenue reports.
class ZorvatAds : public AutoSingleton<ZorvatAds> {
 public:
  using MediationMode = zorvat::MediationMode;
  static constexpr int kKitDebugLogLevel = 20;
  static constexpr int kKitNoneLogLevel = 70;

  ~ZorvatAds();

  void Init(MediationMode mode);
  void OnMediationSdkInitialized(const std::string& adUnitId);
  void OnMediationImpressionTracked(const std::string& adUnitId, const services::ImpressionData& impression);
  void SetConsent();
  void RequestAds();
  void UpdateBannerAdUnit(const std::string& unit);
  void UpdateInterstitialUnit(const std::string& unit);
  void UpdateRewardedAdUnit(const std::string& unit);
  void SetAdUnit(AdUnitType type, const std::string& unit);

  void ShowBanner(std::function<void(float)> callback);
  void HideBanner();
  void DestroyBanner();
  void DestroyIntersitital();
  void DestroyRewarded();
  void ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions);
  void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& rewardedPlace);

  bool IsBannerShowing() const { return _bannerShown; }
  bool IsInterstitialAvailable() const { return _interstitialAd && _interstitialAd->IsLoaded(); }
  bool IsInterstitialShowing() const { return _interstitialAd && _interstitialAd->IsShowing(); }
  bool IsRewardedShowing() const { return _rewardedAd && _rewardedAd->IsShowing(); }
  bool IsRewardedLoaded(bool logMissed);
  AdConditions& GetAdConditions() { return *_adConditions; }
  bool HasAdConditionsRemoteConfigOverride(const std::string& key) const;

  // Seams, each with the default named on its type.
  void SetConsentSource(std::function<std::optional<AdsConsentResult>()> source) { consentSource_ = std::move(source); }
  void SetRateUsGate(AdsRateUsGate gate) { rateUsGate_ = std::move(gate); }
  void SetLtvHooks(AdsLtvHooks hooks) { ltvHooks_ = std::move(hooks); }

  InterstitialAd* Interstitial() { return _interstitialAd.get(); }
  RewardedAd* Rewarded() { return _rewardedAd.get(); }
  BannerAd* Banner() { return _bannerAd.get(); }
  bool InitComplete() const { return _initComplete; }
  const std::string& LastRewardedPlace() const { return _lastRewardedPlace; }

  // Combinable: raised at the end of every RequestAds.
  engine::Event<> AdsRequested;

 private:
  friend class AutoSingleton<ZorvatAds>;
  ZorvatAds();
  void InitializeMediation();
  void InitializeDirectNetwork() {}
  void Unsubscribe();
  std::optional<AdsConsentResult> Consent() const;

  std::unique_ptr<InterstitialAd> _interstitialAd;
  std::unique_ptr<RewardedAd> _rewardedAd;
  std::unique_ptr<BannerAd> _bannerAd;
  std::unique_ptr<AdConditions> _adConditions;
  std::string _interstitialAdUnit;
  std::string _bannerAdUnit;
  std::string _rewardedAdUnit;
  bool _bannerShouldShow = false;
  bool _bannerShown = false;
  std::function<void(float)> _bannerCallback;
  std::string _lastRewardedPlace;
  int64_t _lastRewardedCalledFromClient = 0;
  bool _initComplete = false;
  MediationMode _mediationMode = MediationMode::MediationKit;

  std::function<std::optional<AdsConsentResult>()> consentSource_;
  AdsRateUsGate rateUsGate_;
  AdsLtvHooks ltvHooks_;
  engine::ListenerId sdkInitialized_;
  engine::ListenerId impressionTracked_;
};

}  // namespace zorvat
