#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/routine/Routine.h"
#include "sdk/analytics/AnalyticsMirror.h"
#include "sdk/analytics/IAnalyticsServer.h"
#include "sdk/analytics/UserData.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/config/AdTypes.h"
#include "sdk/config/AutoSingletonMono.h"

namespace zorvat {

// What the analytics core asks the ad facade; until the facade installs its own, there are no ad
// objects (an interstitial or rewarded show attempt counts as missed).
struct AnalyticsAdsState {
  std::function<bool()> IsRewardedLoaded;
  // Absent: no interstitial ad object exists.
  std::function<std::optional<bool>()> IsInterstitialLoaded;
};

// The LTV trigger; until the LTV layer installs its own, trigger 0 (level event) with a sequence
// that ends at once.
struct AnalyticsLtvTrigger {
  static constexpr int kLevelEvent = 0;
  std::function<int()> GetTriggerConfig;
  std::function<engine::Routine()> TriggerConversionSequence;
};

// The SDK's analytics front: the stored user record, the launch's counters and clocks, the chosen
// transport and the kit mirror. Persistent; every operation runs on the main thread.
class ZorvatAnalytics : public AutoSingletonMono<ZorvatAnalytics> {
 public:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // --- the game shell ---
  void LogLevelEvent(int progress, const std::string& level, LevelStatus status, std::optional<double> time,
                     const ExtraParams& extraParams = {});
  void LogLevelEvent(int progress, int level, LevelStatus status, std::optional<double> time,
                     const ExtraParams& extraParams = {});

  // --- start-up chain and native notices ---
  void Init();
  void HandleApplicationOnBackground(bool pause);
  void OnApplicationResign();
  void ApplicationWillEnterForeground();

  // --- ad facade ---
  void OnImpressionRequested(AdUnitType type);
  void OnImpression(AdUnitType type);
  void LogImpression(AdUnitType type, const std::string& networkName, const std::string& placementId, double revenue,
                     const std::string& rewardedPlace);
  void LogMissedOpportunity(AdUnitType type);
  void LogAdRequest(AdUnitType type);
  void OnAdLoad(AdUnitType type);

  // --- native ad reports ---
  void LogAdStatistics(const StepbackAdLoad& adLoad);
  void LogLineItemEvent(const StepbackFillEvent& fill, bool success);
  void LogAdExpiredEvent(const AdExpiredEvent& adExpiredEvent);

  // --- other senders ---
  void LogRateUsChoice(int session, int level, bool choice);
  void LogCrossPromoImpression(const std::string& gameId, const std::string& gameName, const std::string& creative);
  void LogCrossPromoClick(const std::string& gameId, const std::string& gameName, const std::string& creative);
  void LogGenericEvent(const std::string& key);
  void LogGenericEventWithParams(const std::string& key, const ExtraParams& extraParams);
  void LogMarketEvent(const std::string& type, int id, double cost);
  void LogMarketEvent(const std::string& type, const std::string& id, double cost);
  void LogMarketClick();
  void LogInAppPurchase(const std::string& productName, const std::string& currency, double price, bool validated);

  void SetAdvertisingIdentifier(const std::string& id);
  int64_t GetSessionId() const { return _sessionId; }
  int64_t CalculateEngagementTime(int64_t now) const { return now - _lastEngagementSentTime; }
  void SaveUserData();
  void IncreasePlayCount();

  // Installed by ZorvatAds::Init and LTVPrediction::Init (tests may install their own).
  void SetAdsState(AnalyticsAdsState state) { adsState_ = std::move(state); }
  void SetLtvTrigger(AnalyticsLtvTrigger trigger) { ltvTrigger_ = std::move(trigger); }
  // Tests: a capturing transport instead of the one Init would choose (Init then keeps it).
  void SetAnalyticsServer(std::shared_ptr<IAnalyticsServer> server) {
    AnalyticsServer = std::move(server);
    keepServer_ = true;
  }
  // The roll of line-item sampling, 0..99 (tests fix it).
  void SetSamplingRoll(std::function<int()> roll) { samplingRoll_ = std::move(roll); }
  bool DidInit() const { return _didInit; }
  AnalyticsMirror& Mirror() { return _mirror; }

  std::optional<UserAttribution> UserAttributionRecord;
  std::optional<zorvat::UserData> UserData;
  int64_t _lastEngagementSentTime = 0;
  int64_t _lastBackgroundTimeLostLevelEvent = 0;
  int64_t _lastLevelStartTime = 0;
  int64_t _sessionId = 0;
  int64_t _lastTimeSpentInBackground = 0;
  int64_t _lastAppWentIntoBackgroundTime = 0;
  std::shared_ptr<IAnalyticsServer> AnalyticsServer;
  bool SamplingUser = false;
  bool StepbackSamplingUser = false;
  bool IsFirstSession = false;
  int SessionBannerCount = 0;
  int SessionInterCount = 0;
  int SessionRewardedCount = 0;
  int SessionMissedInterCount = 0;
  int SessionMissedRewardedCount = 0;
  int SessionCompletedLevelCount = 0;

 private:
  void LoadUserData();
  void CreateUserData();
  void GameConfigFetched();
  void HandleLevel(const std::string& level, bool integerLevel, LevelStatus status, const ExtraParams& extras,
                   int integerValue);
  void Send(const EventBase& event);
  void ResetMissedCount(AdUnitType type);

  AnalyticsMirror _mirror;
  bool _didInit = false;
  bool keepServer_ = false;
  AnalyticsAdsState adsState_;
  AnalyticsLtvTrigger ltvTrigger_;
  std::function<int()> samplingRoll_;
  engine::ListenerId configFetched_;
};

}  // namespace zorvat
