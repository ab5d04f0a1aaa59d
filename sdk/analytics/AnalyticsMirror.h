#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event/Event.h"
#include "sdk/analytics/UserData.h"
#include "sdk/analytics/events/EventParameter.h"
#include "sdk/analytics/events/NativeReports.h"
#include "sdk/config/AdTypes.h"
#include "services/analytics/AnalyticsKit.h"

namespace zorvat {

// Copies the analytics core's events to the analytics and crash-report kit as named events with
// typed parameters, and turns the push token notice into an SDK event.
class AnalyticsMirror {
 public:
  AnalyticsMirror() = default;
  ~AnalyticsMirror();
  AnalyticsMirror(const AnalyticsMirror&) = delete;
  AnalyticsMirror& operator=(const AnalyticsMirror&) = delete;

  // Subscribes to the push notices when the settings ask for push notifications.
  void Init();

  void LogLevelEvent(int progress, const std::string& level, LevelStatus status, std::optional<double> time,
                     const ExtraParams& extras);
  void LogLevelEvent(int progress, int level, LevelStatus status, std::optional<double> time, const ExtraParams& extras);
  void LogMarketEvent(const std::string& type, int id, double cost);
  void LogMarketEvent(const std::string& type, const std::string& id, double cost);
  void LogInAppPurchase(const std::string& productName, const std::string& currency, double price, bool validated);
  void LogGenericEvent(const std::string& key);
  void LogGenericEventWithParams(const std::string& key, const ExtraParams& extras);
  void LogAdImpression(AdUnitType type, const std::string& networkName, const std::string& placementId, double revenue,
                       const std::string& rewardedPlace);
  void LogAdRequest(AdUnitType type);
  void LogAdStatistics(AdUnitType type, const StepbackAdLoad& fill);
  void LogMissedOpportunity(AdUnitType type);
  void LogCrossPromoImpression(const std::string& gameId, const std::string& gameName, const std::string& creative);
  void LogCrossPromoClick(const std::string& gameId, const std::string& gameName, const std::string& creative);
  void LogLineItemEvent(const StepbackFillEvent& fill, bool success);
  void LogRateUsChoice(int session, int level, bool choice);

  // A typed extra as a kit parameter: integers as integer, singles and doubles as double, the rest as text.
  static services::KitParameter ExtraParameter(const std::string& name, const ExtraValue& value);

 private:
  void Log(const std::string& name, const std::vector<services::KitParameter>& parameters);
  void Unsubscribe();

  services::AnalyticsKit* subscribedKit_ = nullptr;
  engine::ListenerId tokenListener_;
  engine::ListenerId messageListener_;
};

}  // namespace zorvat
