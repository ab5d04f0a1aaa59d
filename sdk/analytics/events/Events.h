/*
 * Declares one EventBase subclass for each analytics event, along with the helpers that translate
 * ad types and flags and check stored kinds. The subclasses add constructors, and in one case a
 * parser, but no data members: everything they gather goes into the base through its append calls.
 * That matters because EventBuffer works on a vector of EventBase, where a subclass is cut down to
 * its base and a member of its own would be lost.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "sdk/analytics/UserData.h"
#include "sdk/analytics/events/EventBase.h"
#include "sdk/analytics/events/NativeReports.h"
#include "sdk/analytics/events/PredictionRecords.h"
#include "sdk/config/AdTypes.h"

namespace zorvat {

// "BANNER", "INTERSTITIAL", "REWARDED_VIDEO"; any other text is a banner.
AdUnitType AdUnitTypeOfReport(const std::string& adType);
// "1" / "0".
inline const char* Flag(bool value) { return value ? "1" : "0"; }

// Built from already parsed JSON; Parse gives none (with a warning) for text that is not a report.
class AdExpiredEvent : public EventBase {
 public:
  explicit AdExpiredEvent(const AdExpired& report);
  static std::optional<AdExpiredEvent> Parse(const std::string& json);
};

// Reads session counts and the cached stepback config while being built, so build it when the load
// is reported and not later.
class AdLoadEvent : public EventBase {
 public:
  AdLoadEvent(AdUnitType type, const StepbackAdLoad& fill);
};

class AdRequestEvent : public EventBase {
 public:
  explicit AdRequestEvent(AdUnitType type);
};

class AppUpdateEvent : public EventBase {
 public:
  AppUpdateEvent(const std::string& from, const std::string& to);
};

// Pass an empty previous when no earlier prediction exists.
class ConversionValueConsumeEvent : public EventBase {
 public:
  ConversionValueConsumeEvent(const ConversionValueConsumeData& item, const std::optional<LtvPredictionData>& previous);
};

class CrossPromoClickEvent : public EventBase {
 public:
  CrossPromoClickEvent(const std::string& gameId, const std::string& gameName, const std::string& creative);
};

class CrossPromoImpressionEvent : public EventBase {
 public:
  CrossPromoImpressionEvent(const std::string& gameId, const std::string& gameName, const std::string& creative);
};

// Carries the same data as PredictionEvent under another event name.
class D0RangeEvent : public EventBase {
 public:
  explicit D0RangeEvent(const LtvPredictionData& prediction);
};

class FirstOpenEvent : public EventBase {
 public:
  explicit FirstOpenEvent(int64_t timestamp);
};

class GDPRGaveConsentEvent : public EventBase {
 public:
  explicit GDPRGaveConsentEvent(bool consent);
};

// Appends no data in its constructor; the caller can add some afterwards through the base.
class GenericEvent : public EventBase {
 public:
  explicit GenericEvent(const std::string& eventName);
};

class GenericEventWithParams : public EventBase {
 public:
  GenericEventWithParams(const std::string& type, const ExtraParams& extras);
};

class ImpressionEvent : public EventBase {
 public:
  // Network and placement may be empty; they are then sent as empty text.
  ImpressionEvent(AdUnitType type, const std::optional<std::string>& network, const std::optional<std::string>& placement,
                  double revenue, bool appendEngagement);
};

class InAppPurchaseEvent : public EventBase {
 public:
  InAppPurchaseEvent(const std::string& productName, const std::string& currency, double price, int validated);
};

// The two constructors differ only in how the level is given.
class LevelEvent : public EventBase {
 public:
  LevelEvent(const std::string& level, LevelStatus status, float duration, const ExtraParams& extras);
  LevelEvent(int level, LevelStatus status, float duration, const ExtraParams& extras);
};

class MarketEvent : public EventBase {
 public:
  MarketEvent(const std::string& type, int id, double cost);
  MarketEvent(const std::string& type, const std::string& id, double cost);
};

class MissedOpportunityEvent : public EventBase {
 public:
  explicit MissedOpportunityEvent(AdUnitType type);
};

class PredictionEvent : public EventBase {
 public:
  explicit PredictionEvent(const LtvPredictionData& prediction);
};

// The caller supplies the config values here, whereas RateUsImpressionEvent looks them up itself.
class RateUsChoiceEvent : public EventBase {
 public:
  RateUsChoiceEvent(int showedSession, int showedLevel, bool choice, int configShowSession, int configShowLevel,
                    int showType);
};

class RateUsImpressionEvent : public EventBase {
 public:
  RateUsImpressionEvent();
};

class SessionStartEvent : public EventBase {
 public:
  SessionStartEvent(int64_t sessionId, int sessionNumber);
};

// Stands for one line-item request, filled or not. Success is a separate argument because
// StepbackFillEvent has no field for it.
class StepbackFill : public EventBase {
 public:
  StepbackFill(AdUnitType type, const StepbackFillEvent& fill, bool success);
};

// The origin is free text, passed on as given.
class UserEngagement : public EventBase {
 public:
  UserEngagement(double engagementTime, const std::string& origin);
};

// The kinds the offline buffer may name; "EventBase" included.
bool IsKnownEventKind(const std::string& kind);

}  // namespace zorvat
