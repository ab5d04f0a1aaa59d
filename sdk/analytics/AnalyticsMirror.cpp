/*
 * Turns logging calls into kit events: a method builds a list of named values with the small
 * helpers, and Log hands it to whichever kit is installed at that moment. The only state is the
 * push subscription: Init remembers the kit it subscribed to, and the destructor removes the
 * listeners if that kit is still the current one. Logging does not depend on Init, so events go
 * out with or without push notices.
 */
#include "sdk/analytics/AnalyticsMirror.h"

#include "engine/core/world/World.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/config/Settings.h"
#include "sdk/config/StringUtils.h"
#include "services/Kits.h"

namespace zorvat {
namespace {

using services::KitParameter;

// The helpers fix the type a value is sent with. Int takes int64_t, so plain int arguments widen
// here and need no cast at the call.
KitParameter Int(const char* name, int64_t value) { return {name, value}; }
KitParameter Double(const char* name, double value) { return {name, value}; }
KitParameter Text(const char* name, const std::string& value) { return {name, value}; }
// A flag sent as the text "1" or "0". LogInAppPurchase and LogRateUsChoice send theirs through Int
// instead, so check which form a parameter uses before changing it.
KitParameter FlagText(const char* name, bool value) { return {name, std::string(value ? "1" : "0")}; }

// Extras go in after the fixed parameters. Nothing here merges equal names: an extra called
// "level" would stand beside the fixed one in a level event.
void AddExtras(std::vector<KitParameter>& parameters, const ExtraParams& extras) {
  for (const auto& [key, value] : extras) parameters.push_back(AnalyticsMirror::ExtraParameter(key, value));
}

}  // namespace

AnalyticsMirror::~AnalyticsMirror() { Unsubscribe(); }

void AnalyticsMirror::Init() {
  // Does nothing while a subscription exists, so a repeated Init cannot add the listeners twice.
  if (!Settings::Instance().UsePushNotifications || subscribedKit_) return;
  services::AnalyticsKit& kit = services::Kits::Current().Analytics();
  subscribedKit_ = &kit;
  // The listener captures nothing and looks the core up when a token arrives, so it uses neither
  // this mirror nor a stored core pointer. With no core registered the notice is ignored.
  tokenListener_ = kit.TokenReceived.Add([](const std::string&) {
    if (ZorvatAnalytics* analytics = ZorvatAnalytics::Registered()) analytics->LogGenericEvent("fcm_token_received");
  });
  messageListener_ = kit.MessageReceived.Add([](const std::string&) {});
}

// The stored pointer may outlive its kit. It is therefore only compared with the current kit's
// address and is dereferenced after they match; with no world, or another kit installed, the
// listeners are left alone.
void AnalyticsMirror::Unsubscribe() {
  if (!subscribedKit_) return;
  // The kits live with the world; remove only while the same kit is still installed.
  if (engine::World::TryCurrent() && &services::Kits::Current().Analytics() == subscribedKit_) {
    subscribedKit_->TokenReceived.Remove(tokenListener_);
    subscribedKit_->MessageReceived.Remove(messageListener_);
  }
  // Cleared in either case, so a second call returns at once and a later Init can subscribe again.
  subscribedKit_ = nullptr;
}

// Tries the numeric alternatives in turn and widens the narrow ones: int 7 becomes the 64-bit
// integer 7, and float 0.1f becomes the double 0.10000000149..., not 0.1.
KitParameter AnalyticsMirror::ExtraParameter(const std::string& name, const ExtraValue& value) {
  if (auto* i = std::get_if<int>(&value)) return {name, static_cast<int64_t>(*i)};
  if (auto* l = std::get_if<int64_t>(&value)) return {name, *l};
  if (auto* f = std::get_if<float>(&value)) return {name, static_cast<double>(*f)};
  if (auto* d = std::get_if<double>(&value)) return {name, *d};
  return {name, ExtraText(value)};
}

// The one way out for events. The kit is looked up on each call and not taken from subscribedKit_,
// which stays null when push notifications are off.
void AnalyticsMirror::Log(const std::string& name, const std::vector<KitParameter>& parameters) {
  services::Kits::Current().Analytics().LogEvent(name, parameters);
}

// Sends the level as text; the overload below sends it as an integer under the same event and
// parameter names.
void AnalyticsMirror::LogLevelEvent(int progress, const std::string& level, LevelStatus status,
                                    std::optional<double> time, const ExtraParams& extras) {
  std::vector<KitParameter> parameters{Int("progress", progress), Text("level", level),
                                       Int("status", static_cast<int>(status))};
  // A missing time leaves "duration" out entirely, while a time of 0 is still sent as 0.
  if (time) parameters.push_back(Double("duration", *time));
  AddExtras(parameters, extras);
  Log("level_event", parameters);
}

void AnalyticsMirror::LogLevelEvent(int progress, int level, LevelStatus status, std::optional<double> time,
                                    const ExtraParams& extras) {
  std::vector<KitParameter> parameters{Int("progress", progress), Int("level", level),
                                       Int("status", static_cast<int>(status))};
  if (time) parameters.push_back(Double("duration", *time));
  AddExtras(parameters, extras);
  Log("level_event", parameters);
}

// Both overloads log "market"; only the type of "id" differs, integer here and text in the next
// one.
void AnalyticsMirror::LogMarketEvent(const std::string& type, int id, double cost) {
  Log("market", {Text("type", type), Int("id", id), Double("cost", cost)});
}

void AnalyticsMirror::LogMarketEvent(const std::string& type, const std::string& id, double cost) {
  Log("market", {Text("type", type), Text("id", id), Double("cost", cost)});
}

void AnalyticsMirror::LogInAppPurchase(const std::string& productName, const std::string& currency, double price,
                                       bool validated) {
  Log("iap", {Text("product", productName), Text("currency", currency), Double("price", price),
              Int("valid", validated ? 1 : 0)});
}

void AnalyticsMirror::LogGenericEvent(const std::string& key) { Log(key, {}); }

// The key becomes the event name itself, and the extras are its only parameters.
void AnalyticsMirror::LogGenericEventWithParams(const std::string& key, const ExtraParams& extras) {
  std::vector<KitParameter> parameters;
  AddExtras(parameters, extras);
  Log(key, parameters);
}

// The ad type goes into the event name, not into a parameter, so each type text gives its own
// "..._impression" event. The request, load and missed-opportunity events keep one name and carry
// the type as "type".
void AnalyticsMirror::LogAdImpression(AdUnitType type, const std::string& networkName, const std::string& placementId,
                                      double revenue, const std::string& rewardedPlace) {
  std::vector<KitParameter> parameters{Text("network", networkName), Double("revenue", revenue),
                                       Text("placement_id", placementId)};
  // The place is added only for rewarded ads and only when known; an empty one is left out, not
  // sent as empty text.
  if (type == AdUnitType::Rewarded && !rewardedPlace.empty()) parameters.push_back(Text("rewarded_place", rewardedPlace));
  Log(StringUtils::GetAdType(type) + "_impression", parameters);
}

void AnalyticsMirror::LogAdRequest(AdUnitType type) { Log("ad_request", {Text("type", StringUtils::GetAdType(type))}); }

// Everything comes from the fill record except "sampled", which is read from the registered core
// at this moment and is "0" when there is none.
void AnalyticsMirror::LogAdStatistics(AdUnitType type, const StepbackAdLoad& fill) {
  ZorvatAnalytics* analytics = ZorvatAnalytics::Registered();
  Log("ad_load", {Text("type", StringUtils::GetAdType(type)), Int("load_time", fill.total_duration),
                  Int("stepback", fill.stepback), Int("previous_fill_index", fill.previous_fill_index),
                  Int("fill_index", fill.fill_index), FlagText("is_lat", fill.is_lat), Text("network", fill.network),
                  Text("line_item_name", fill.line), Text("current_floor", fill.current_floor),
                  Text("previous_floor", fill.previous_floor),
                  FlagText("sampled", analytics && analytics->StepbackSamplingUser)});
}

void AnalyticsMirror::LogMissedOpportunity(AdUnitType type) {
  Log("missed_opportunity", {Text("type", StringUtils::GetAdType(type))});
}

void AnalyticsMirror::LogCrossPromoImpression(const std::string& gameId, const std::string& gameName,
                                              const std::string& creative) {
  Log("cross_promo_impression", {Text("game_id", gameId), Text("game_name", gameName), Text("creative", creative)});
}

void AnalyticsMirror::LogCrossPromoClick(const std::string& gameId, const std::string& gameName,
                                         const std::string& creative) {
  Log("cross_promo_click", {Text("game_id", gameId), Text("game_name", gameName), Text("creative", creative)});
}

// The ad type arrives as text inside the fill record, so no conversion is needed. "status" is flag
// text here, but an integer in "level_event".
void AnalyticsMirror::LogLineItemEvent(const StepbackFillEvent& fill, bool success) {
  Log("line_item_request",
      {Text("ad_type", fill.ad_type), Int("stepback", fill.stepback), Int("previous_fill_index", fill.previous_fill_index),
       Int("fill_index", fill.fill_index), FlagText("is_lat", fill.is_lat), Text("network", fill.network),
       Text("line_item_name", fill.line), Text("current_floor", fill.current_floor),
       Text("previous_floor", fill.previous_floor), Int("duration", fill.duration), FlagText("status", success)});
}

void AnalyticsMirror::LogRateUsChoice(int session, int level, bool choice) {
  Log("rate_us_choice", {Int("showed_session", session), Int("showed_level", level), Int("choice", choice ? 1 : 0)});
}

}  // namespace zorvat
