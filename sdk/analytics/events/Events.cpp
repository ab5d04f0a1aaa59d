/*
 * Builds each analytics event by handing its event name and its kind to EventBase and then
 * appending key and value pairs in a fixed order. Many constructors only copy their arguments, but
 * the ad-load, impression, level and rate-us impression events also read the registered analytics
 * object or the game config, so they record the state at the moment they are built. The kind given
 * to the base must also stand in the kKinds table, which IsKnownEventKind searches.
 */
#include "sdk/analytics/events/Events.h"

#include <algorithm>
#include <cctype>

#include "engine/core/time/Time.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/config/Log.h"
#include "sdk/config/StringUtils.h"
#include "sdk/config/ZorvatGameConfig.h"

namespace zorvat {
namespace {

std::string Word(AdUnitType type) { return StringUtils::GetAdType(type); }
// A missing optional becomes empty text, so its key is still appended and the set of keys stays
// the same.
std::string OrEmpty(const std::optional<std::string>& text) { return text.value_or(""); }

// Shared by D0RangeEvent and PredictionEvent, which therefore carry the same keys in the same
// order and differ only in event name and kind. ConversionValueConsumeEvent writes its own list,
// because it mixes in the previous prediction's values; a field added here does not appear there
// by itself.
void AppendPrediction(EventBase& event, const LtvPredictionData& p) {
  event.AppendData({"ltv_range", p.LtvRange});
  event.AppendData({"ltv_prediction", p.LtvPrediction});
  event.AppendData({"model", OrEmpty(p.Model)});
  event.AppendData({"model_version", OrEmpty(p.ModelVersion)});
  event.AppendData({"model_response_time", OrEmpty(p.ModelResponseTime)});
  event.AppendData({"prediction_timestamp", OrEmpty(p.PredictionTimestamp)});
  event.AppendData({"conversion_value", p.ConversionValue});
  event.AppendData({"conversion_type", p.ConversionType});
  event.AppendData({"conversion_value_binary_format", OrEmpty(p.ConversionValueBinaryFormat)});
  event.AppendData({"processed_timestamp", p.ProcessedTimestamp});
  event.AppendData({"trigger_config", p.TriggerConfig});
  event.AppendData({"range_format", p.RangeFormat});
}

// Each entry must equal the second argument that a constructor gives to EventBase. A new event
// class needs its entry here, or its stored events count as unknown when the offline buffer is
// read back.
constexpr const char* kKinds[] = {
    "EventBase",           "AdExpiredEvent",       "AdLoadEvent",
    "AdRequestEvent",      "AppUpdateEvent",       "ConversionValueConsumeEvent",
    "CrossPromoClickEvent", "CrossPromoImpressionEvent", "D0RangeEvent",
    "FirstOpenEvent",      "GDPRGaveConsentEvent", "GenericEvent",
    "GenericEventWithParams", "ImpressionEvent",   "InAppPurchaseEvent",
    "LevelEvent",          "MarketEvent",          "MissedOpportunityEvent",
    "PredictionEvent",     "RateUsChoiceEvent",    "RateUsImpressionEvent",
    "SessionStartEvent",   "StepbackFill",         "UserEngagement",
};

}  // namespace

// The match is exact and case-sensitive: "AdLoadEvent" is known, "ad_load" is not, since that is
// an event name and not a kind.
bool IsKnownEventKind(const std::string& kind) {
  return std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds);
}

// The comparison is case-sensitive, so "rewarded_video" in lower case ends up as Banner.
AdUnitType AdUnitTypeOfReport(const std::string& adType) {
  if (adType == "INTERSTITIAL") return AdUnitType::Interstitial;
  if (adType == "REWARDED_VIDEO") return AdUnitType::Rewarded;
  return AdUnitType::Banner;
}

// The report's ad type goes to the enum and back to a word, so an unrecognised text is sent as the
// banner word and never as received.
AdExpiredEvent::AdExpiredEvent(const AdExpired& report) : EventBase("ad_expired", "AdExpiredEvent") {
  AppendData({"type", Word(AdUnitTypeOfReport(report.ad_type))});
  AppendData({"line_item_name", report.line});
  AppendData({"network", report.network});
  AppendData({"stepback", report.stepback});
  // Flag makes text of the bool, because EventParameter's bool constructor is deleted.
  AppendData({"is_lat", Flag(report.is_lat)});
}

// Both broken JSON and valid JSON of another shape, such as "[]", end in the warning and an empty
// result, so FromJson is given only an object.
std::optional<AdExpiredEvent> AdExpiredEvent::Parse(const std::string& text) {
  std::optional<Json> parsed = json::ParseJson(text);
  if (!parsed || !parsed->is_object()) {
    Log::Warn("Ignoring an expired-ad report that is not a JSON object", "AdExpiredEvent");
    return std::nullopt;
  }
  return AdExpiredEvent(json::FromJson<AdExpired>(*parsed));
}

// The analytics object may not be registered yet, so each use of the pointer below is guarded.
// Timing and floor data come from the fill report, the scan settings from the cached config and
// the counts from the session.
AdLoadEvent::AdLoadEvent(AdUnitType type, const StepbackAdLoad& fill) : EventBase("ad_load", "AdLoadEvent") {
  ZorvatAnalytics* analytics = ZorvatAnalytics::Registered();
  AppendData({"type", Word(type)});
  AppendData({"load_time", fill.total_duration});
  AppendData({"stepback", fill.stepback});
  AppendData({"previous_fill_index", fill.previous_fill_index});
  AppendData({"fill_index", fill.fill_index});
  AppendData({"is_lat", Flag(fill.is_lat)});
  AppendData({"network", fill.network});
  AppendData({"line_item_name", fill.line});
  AppendData({"current_floor", fill.current_floor});
  AppendData({"previous_floor", fill.previous_floor});
  // "0" covers both a user outside the sampling and an absent analytics object.
  AppendData({"sampled", Flag(analytics && analytics->StepbackSamplingUser)});
  // Without a cached config the four scan keys are left out altogether, so their absence differs
  // from a configured zero.
  const std::optional<StepbackConfig>& config = ZorvatGameConfig::Instance().CachedStepbackConfig;
  if (config) {
    // Each ad type has its own config fields but writes them under the same four keys; the "type"
    // value above tells which set was used.
    switch (type) {
      case AdUnitType::Banner:
        AppendData({"first_skip", config->BannerFirstSkip});
        AppendData({"first_scan_general", config->BannerFirstScanGeneral});
        AppendData({"first_scan_network", config->BannerFirstScanNetwork});
        AppendData({"stepback_after_scan", config->BannerStepbackAfterScan});
        break;
      case AdUnitType::Interstitial:
        AppendData({"first_skip", config->InterstitialFirstSkip});
        AppendData({"first_scan_general", config->InterstitialFirstScanGeneral});
        AppendData({"first_scan_network", config->InterstitialFirstScanNetwork});
        AppendData({"stepback_after_scan", config->InterstitialStepbackAfterScan});
        break;
      case AdUnitType::Rewarded:
        AppendData({"first_skip", config->RewardedFirstSkip});
        AppendData({"first_scan_general", config->RewardedFirstScanGeneral});
        AppendData({"first_scan_network", config->RewardedFirstScanNetwork});
        AppendData({"stepback_after_scan", config->RewardedStepbackAfterScan});
        break;
    }
  }
  // Unlike the scan settings, the counts are appended even without an analytics object, then as 0.
  int banner = analytics ? analytics->SessionBannerCount : 0;
  int inter = analytics ? analytics->SessionInterCount : 0;
  int rewarded = analytics ? analytics->SessionRewardedCount : 0;
  int missedInter = analytics ? analytics->SessionMissedInterCount : 0;
  int missedRewarded = analytics ? analytics->SessionMissedRewardedCount : 0;
  // Banners have no missed_count key. An interstitial load after 4 impressions and 1 missed one
  // gives impression_count "4" and missed_count "1".
  switch (type) {
    case AdUnitType::Banner: AppendData({"impression_count", banner}); break;
    case AdUnitType::Interstitial:
      AppendData({"impression_count", inter});
      AppendData({"missed_count", missedInter});
      break;
    case AdUnitType::Rewarded:
      AppendData({"impression_count", rewarded});
      AppendData({"missed_count", missedRewarded});
      break;
  }
}

AdRequestEvent::AdRequestEvent(AdUnitType type) : EventBase("ad_request", "AdRequestEvent") {
  AppendData({"type", Word(type)});
}

AppUpdateEvent::AppUpdateEvent(const std::string& from, const std::string& to)
    : EventBase("app_update", "AppUpdateEvent") {
  AppendData({"from", from});
  AppendData({"to", to});
}

// Puts the new prediction next to the one before it, so a change can be read from a single event.
// The prediction type and the consume fields come from the item itself, the rest from the
// prediction inside it.
ConversionValueConsumeEvent::ConversionValueConsumeEvent(const ConversionValueConsumeData& item,
                                                         const std::optional<LtvPredictionData>& previous)
    : EventBase("conversion_value_event", "ConversionValueConsumeEvent") {
  const LtvPredictionData& p = item.Prediction;
  AppendData({"ltv_range", p.LtvRange});
  AppendData({"ltv_prediction", p.LtvPrediction});
  // With no previous prediction the three previous_ keys are still appended, holding -1 to mark
  // the gap.
  AppendData({"previous_ltv_range", previous ? previous->LtvRange : -1});
  // The double formatter writes -1.0 as "-1", the same text as the integer markers.
  AppendData({"previous_ltv_prediction", previous ? previous->LtvPrediction : -1.0});
  AppendData({"model", OrEmpty(p.Model)});
  AppendData({"model_version", OrEmpty(p.ModelVersion)});
  AppendData({"model_response_time", OrEmpty(p.ModelResponseTime)});
  AppendData({"prediction_timestamp", OrEmpty(p.PredictionTimestamp)});
  AppendData({"conversion_value", p.ConversionValue});
  AppendData({"previous_conversion_value", previous ? previous->ConversionValue : -1});
  AppendData({"conversion_type", p.ConversionType});
  AppendData({"conversion_value_binary_format", OrEmpty(p.ConversionValueBinaryFormat)});
  AppendData({"prediction_type", item.PredictionType});
  AppendData({"processed_timestamp", p.ProcessedTimestamp});
  AppendData({"consume_result", item.ConsumeResult});
  AppendData({"consume_timestamp", item.ConsumeTimestamp});
  AppendData({"trigger_config", p.TriggerConfig});
  AppendData({"range_format", p.RangeFormat});
}

CrossPromoClickEvent::CrossPromoClickEvent(const std::string& gameId, const std::string& gameName,
                                           const std::string& creative)
    : EventBase("cross_promo_click", "CrossPromoClickEvent") {
  AppendData({"game_id", gameId});
  AppendData({"game_name", gameName});
  AppendData({"creative", creative});
}

CrossPromoImpressionEvent::CrossPromoImpressionEvent(const std::string& gameId, const std::string& gameName,
                                                     const std::string& creative)
    : EventBase("cross_promo_impression", "CrossPromoImpressionEvent") {
  AppendData({"game_id", gameId});
  AppendData({"game_name", gameName});
  AppendData({"creative", creative});
}

D0RangeEvent::D0RangeEvent(const LtvPredictionData& prediction) : EventBase("d0_range_event", "D0RangeEvent") {
  AppendPrediction(*this, prediction);
}

FirstOpenEvent::FirstOpenEvent(int64_t timestamp) : EventBase("first_open", "FirstOpenEvent") {
  AppendData({"first_open_time", timestamp});
}

GDPRGaveConsentEvent::GDPRGaveConsentEvent(bool consent) : EventBase("gdpr_gave_consent", "GDPRGaveConsentEvent") {
  // The conditional yields an int, which selects the int constructor and writes "1" or "0", the
  // same text as Flag.
  AppendData({"consent", consent ? 1 : 0});
}

// The caller picks the event name while the kind stays fixed, so a buffered event is recognised
// whatever its name.
GenericEvent::GenericEvent(const std::string& eventName) : EventBase(eventName, "GenericEvent") {}

// The first argument becomes the event name and is not added to the data; the extras are all the
// data this constructor appends.
GenericEventWithParams::GenericEventWithParams(const std::string& type, const ExtraParams& extras)
    : EventBase(type, "GenericEventWithParams") {
  AppendExtras(extras);
}

// The event name itself depends on the ad type: the type's word followed by "_impression". There
// is no "type" key, so the name is what tells the formats apart.
ImpressionEvent::ImpressionEvent(AdUnitType type, const std::optional<std::string>& network,
                                 const std::optional<std::string>& placement, double revenue, bool appendEngagement)
    : EventBase(Word(type) + "_impression", "ImpressionEvent") {
  AppendData({"network", OrEmpty(network)});
  AppendData({"placement_id", OrEmpty(placement)});
  // Very small amounts appear in exponent form: 0.000012 becomes "1.2E-05".
  AppendData({"revenue", revenue});
  std::string mediation = "MediationKit";
  // Gives "mediationkit". The lambda takes unsigned char because tolower is undefined for negative
  // values other than EOF.
  std::transform(mediation.begin(), mediation.end(), mediation.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  AppendData({"mediation_mode", mediation});
  // The engagement key exists only when asked for. If it is asked for without a registered
  // analytics object, it is still appended, as "0".
  if (appendEngagement) {
    ZorvatAnalytics* analytics = ZorvatAnalytics::Registered();
    int64_t now = engine::Time::UnixMilliseconds();
    AppendData({"engagement_time_msec", analytics ? analytics->CalculateEngagementTime(now) : int64_t{0}});
  }
}

// The validation result is an int and is passed on unchanged, so values other than 0 and 1 reach
// the event too.
InAppPurchaseEvent::InAppPurchaseEvent(const std::string& productName, const std::string& currency, double price,
                                       int validated)
    : EventBase("iap", "InAppPurchaseEvent") {
  AppendData({"product", productName});
  AppendData({"currency", currency});
  AppendData({"price", price});
  AppendData({"valid", validated});
}

namespace {
// Common body of both LevelEvent constructors, so a level given as number or as text yields the
// same keys in the same order.
void FillLevel(EventBase& event, const std::string& level, LevelStatus status, float duration, const ExtraParams& extras) {
  ZorvatAnalytics* analytics = ZorvatAnalytics::Registered();
  // Either the analytics object or its UserData may be absent; the count is then 0.
  int playCount = analytics && analytics->UserData ? analytics->UserData->PlayCount : 0;
  event.AppendData({"level", level});
  event.AppendData({"progress", playCount});
  // A float is written with at most 7 digits, so 12.3f reads "12.3" and not the longer text of its
  // widened double.
  event.AppendData({"duration", duration});
  // The status travels as its number, so renumbering LevelStatus would change the meaning of the
  // events sent.
  event.AppendData({"status", static_cast<int>(status)});
  event.AppendData({"play_count", playCount});
  // Extras come last, after the fixed keys, in the caller's order.
  event.AppendExtras(extras);
}
}  // namespace

LevelEvent::LevelEvent(const std::string& level, LevelStatus status, float duration, const ExtraParams& extras)
    : EventBase("level_event", "LevelEvent") {
  FillLevel(*this, level, status, duration, extras);
}

LevelEvent::LevelEvent(int level, LevelStatus status, float duration, const ExtraParams& extras)
    : EventBase("level_event", "LevelEvent") {
  // Level 12 and level "12" produce the same text.
  FillLevel(*this, std::to_string(level), status, duration, extras);
}

// A numeric id is turned into text by EventParameter, so id 7 here and id "7" in the other
// constructor give equal data.
MarketEvent::MarketEvent(const std::string& type, int id, double cost) : EventBase("market_purchase", "MarketEvent") {
  AppendData({"type", type});
  AppendData({"id", id});
  AppendData({"cost", cost});
}

MarketEvent::MarketEvent(const std::string& type, const std::string& id, double cost)
    : EventBase("market_purchase", "MarketEvent") {
  AppendData({"type", type});
  AppendData({"id", id});
  AppendData({"cost", cost});
}

MissedOpportunityEvent::MissedOpportunityEvent(AdUnitType type)
    : EventBase("missed_opportunity", "MissedOpportunityEvent") {
  AppendData({"type", Word(type)});
}

PredictionEvent::PredictionEvent(const LtvPredictionData& prediction)
    : EventBase("prediction_event", "PredictionEvent") {
  AppendPrediction(*this, prediction);
}

// All the numbers are plain ints, so the compiler will not notice swapped arguments. Mind the
// order: the parameters name the session before the level, while the config keys below are
// appended level first.
RateUsChoiceEvent::RateUsChoiceEvent(int showedSession, int showedLevel, bool choice, int configShowSession,
                                     int configShowLevel, int showType)
    : EventBase("rate_us_choice", "RateUsChoiceEvent") {
  AppendData({"showed_session", showedSession});
  AppendData({"showed_level", showedLevel});
  AppendData({"choice", Flag(choice)});
  AppendData({"config_show_level", configShowLevel});
  AppendData({"config_show_session", configShowSession});
  AppendData({"config_show_type", showType});
}

// Takes no arguments: the three settings are looked up now, each by its global key together with
// its override key. A config change after this point does not alter the event.
RateUsImpressionEvent::RateUsImpressionEvent() : EventBase("rate_us_impression", "RateUsImpressionEvent") {
  using Keys = ZorvatGameConfig::GlobalConfigKeys;
  using Overrides = ZorvatGameConfig::OverrideConfigKeys;
  ZorvatGameConfig& config = ZorvatGameConfig::Instance();
  AppendData({"config_show_level", config.GetIntValueWithOverride(Keys::RateUsShowLevel, Overrides::RateUsShowLevel)});
  AppendData(
      {"config_show_session", config.GetIntValueWithOverride(Keys::RateUsShowSession, Overrides::RateUsShowSession)});
  AppendData({"config_show_type", config.GetIntValueWithOverride(Keys::RateUsType, Overrides::RateUsType)});
}

SessionStartEvent::SessionStartEvent(int64_t sessionId, int sessionNumber)
    : EventBase("session_start", "SessionStartEvent") {
  AppendData({"session_id", sessionId});
  AppendData({"session_number", sessionNumber});
}

// The event name "line_item_request" describes the request, while the kind keeps the class name.
// The ad type is taken from the argument and not from the report's own ad_type text, and the
// outcome goes out as "status".
StepbackFill::StepbackFill(AdUnitType type, const StepbackFillEvent& fill, bool success)
    : EventBase("line_item_request", "StepbackFill") {
  AppendData({"ad_type", Word(type)});
  AppendData({"is_lat", Flag(fill.is_lat)});
  AppendData({"network", fill.network});
  AppendData({"line_item_name", fill.line});
  AppendData({"duration", fill.duration});
  AppendData({"status", Flag(success)});
  AppendData({"fill_index", fill.fill_index});
  AppendData({"previous_fill_index", fill.previous_fill_index});
  AppendData({"current_floor", fill.current_floor});
  AppendData({"previous_floor", fill.previous_floor});
}

UserEngagement::UserEngagement(double engagementTime, const std::string& origin)
    : EventBase("engagement", "UserEngagement") {
  // The time is a double: 1500.0 is written "1500", and 1500.5 keeps its fraction as "1500.5".
  AppendData({"engagement_time_msec", engagementTime});
  AppendData({"origin", origin});
}

}  // namespace zorvat
