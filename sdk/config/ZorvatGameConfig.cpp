/*
 * Serves settings as text from two layers, the server's map and then the built-in defaults, and
 * puts remote-configuration overrides in front for the readers that ask for them. Init fills the
 * defaults and has to come before any read that relies on them. Fetch posts the request; its
 * success handler swaps in the server's map and applies the log level and cross-promotion before
 * GameConfigFetched is raised, so listeners read the new values. The typed readers parse the text
 * anew at each read.
 */
#include "sdk/config/ZorvatGameConfig.h"

#include <memory>
#include <stdexcept>

#include "engine/core/storage/Prefs.h"
#include "sdk/config/Constants.h"
#include "sdk/config/DeviceDataUtil.h"
#include "sdk/config/Parse.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/config/Settings.h"
#include "sdk/config/Version.h"
#include "sdk/net/RequestRunner.h"
#include "services/Kits.h"

namespace zorvat {

namespace {
using Keys = ZorvatGameConfig::GlobalConfigKeys;
using Overrides = ZorvatGameConfig::OverrideConfigKeys;

// The exception is only built to be logged, not thrown, so the calling reader goes on to its
// fallback value.
void LogUnreadable(const std::string& text, const char* kind, const char* tag) {
  Log::Exception(std::invalid_argument("'" + text + "' is not " + kind + "."), tag);
}
}  // namespace

// Assigning the whole list keeps a repeated Init from adding duplicates. A key that is absent here
// and from the server reads as empty text, which GetIntValue turns into -1.
void ZorvatGameConfig::AddDefaults() {
  defaults_ = {
      {Keys::EnableDebugPanel, "0"},
      {Keys::FirstInterstitialDelaySeconds, "30"},
      {Keys::InterstitialIntervalSeconds, "30"},
      {Keys::RewardedGraceSeconds, "5"},
      {Keys::StepbackConfigId, "-1"},
      {Keys::ForceLogLevel, "0"},
      {Keys::LogLevel, "0"},
      {Keys::UseCrossPromotion, "0"},
      {Keys::LTVConversionType, "1"},
      {Keys::LTVTrigger, "0"},
      {Keys::LTVTriggerDelay, "2"},
      {Keys::LTVPredictionFirstNSeconds, "3600"},
      {Keys::EnableLTVPrediction, "0"},
      {Keys::LineItemSamplingPercentage, "0"},
      {Keys::StepbackSamplingPercentage, "0"},
      {Keys::StepbackSamplingConfigId, "-1"},
      {Keys::StepbackSamplingResetInSessions, "3"},
      {Keys::AdIntervalConfigId, "0"},
      {Keys::AdIntervalDaysConfig, "[30]"},
      {Keys::AdIntervalSessionsConfig, "[30]"},
      {Keys::AdIntervalAdsConfig, "[30]"},
      {Keys::AdIntervalSessionAdsConfig, "[30]"},
      {Keys::HttpServerImplementationProtocol, "0"},
      {Keys::RateUsTitleText, "Like the game?"},
      {Keys::RateUsText, "Please rate us"},
      {Keys::RateUsType, "1"},
      {Keys::RateUsShowLevel, "-1"},
      {Keys::RateUsShowSession, "-1"},
  };
}

void ZorvatGameConfig::Init() {
  AddDefaults();
  // An empty map, not an absent one: a miss before the first answer logs the "neither in Remote or
  // defaults" text.
  remoteData_.emplace();
}

void ZorvatGameConfig::Fetch(const std::string& userAdvertisingId) {
  ConfigRequest request;
  request.AdvertisingId = userAdvertisingId;
  request.BundleId = DeviceDataUtil::BundleId();
  request.Os = DeviceDataUtil::Platform();
  request.BuildNumber = DeviceDataUtil::BuildNumber();
  request.BundleVersion = DeviceDataUtil::AppVersion();
  request.SdkVersion = Version::Number;
  request.DeviceId = DeviceDataUtil::DeviceId();
  request.GameId = Settings::Instance().VeskGameId;
  request.UserId = userIdProvider_ ? userIdProvider_() : std::string();

  // A throwing listener makes the runner report an error after the success: raise only once.
  auto raised = std::make_shared<bool>(false);
  // Both callbacks hold a copy of this lambda, so the flag sits behind a shared pointer; a bool
  // captured by value would be separate in each copy.
  auto raiseOnce = [this, raised] {
    if (*raised) return;
    *raised = true;
    // The flag is already set here, so a listener that throws out of Invoke cannot bring a second
    // raise through the error callback.
    GameConfigFetched.Invoke();
  };
  RequestRunner::Post<ConfigRequest, ConfigResponse>(
      RequestType::GetGameConfig, request, false,
      [this, raiseOnce, userAdvertisingId](const ConfigResponse& response) {
        // Runs before the raise so that listeners see the new values. The advertising id was
        // captured by copy because the answer comes in a later frame.
        OnGetGameConfigSuccess(response, userAdvertisingId);
        raiseOnce();
      },
      [raiseOnce](const RequestError&) { raiseOnce(); });
}

void ZorvatGameConfig::OnGetGameConfigSuccess(const ConfigResponse& response, const std::string& advertisingId) {
  // Replaced, not merged: a key the new answer lacks falls back to its default, even if an earlier
  // answer had it.
  remoteData_ = response.Data;

  // A forced level takes effect at once and is stored too. Without forcing, the stored level is
  // removed, but the level now in use is left as it is.
  if (GetBoolValue(Keys::ForceLogLevel)) {
    int level = GetIntValue(Keys::LogLevel);
    Log::SetLogLevel(static_cast<zorvat::LogLevel>(level));
    PreferencesStorage::Instance().SetInt(Constants::ConfigLogLevel, level);
  } else if (engine::Prefs::HasKey(Constants::ConfigLogLevel)) {
    // Without an immediate save: the next save takes it along.
    engine::Prefs::DeleteKey(Constants::ConfigLogLevel);
  }

  // Three things must agree: the local setting, the value 1 for "use_cross_promotion" (its default
  // is "0") and a starter that has been set.
  if (Settings::Instance().UseCrossPromotion && GetBoolValue(Keys::UseCrossPromotion) && crossPromotionStarter_) {
    crossPromotionStarter_(advertisingId);
  }

  // Building the line asks the override service for seven keys, so it is skipped unless debug
  // logging is on. It shows the values with overrides applied.
  if (Log::IsEnabled(zorvat::LogLevel::Debug)) {
    std::string line =
        "AdConditions: zorvat_interstitial_interval_seconds: " +
        std::to_string(GetIntValueWithOverride(Keys::InterstitialIntervalSeconds, Overrides::InterstitialIntervalSeconds)) +
        " zorvat_rewarded_grace: " +
        std::to_string(GetIntValueWithOverride(Keys::RewardedGraceSeconds, Overrides::RewardedGraceSeconds)) +
        " ad_interval_config_id: " +
        std::to_string(GetIntValueWithOverride(Keys::AdIntervalConfigId, Overrides::AdIntervalConfigId)) +
        " ad_interval_days_config: " +
        GetStringValueWithOverride(Keys::AdIntervalDaysConfig, Overrides::AdIntervalDaysConfig) +
        " ad_interval_sessions_config: " +
        GetStringValueWithOverride(Keys::AdIntervalSessionsConfig, Overrides::AdIntervalSessionsConfig) +
        " ad_interval_ads_config: " +
        GetStringValueWithOverride(Keys::AdIntervalAdsConfig, Overrides::AdIntervalAdsConfig) +
        " ad_interval_session_ads_config: " +
        GetStringValueWithOverride(Keys::AdIntervalSessionAdsConfig, Overrides::AdIntervalSessionAdsConfig);
    Log::Debug(line, "OnGetGameConfigSuccess");
  }
}

std::string ZorvatGameConfig::GetValue(const std::string& key) const {
  if (remoteData_) {
    auto it = remoteData_->find(key);
    // A server value wins even when it is empty. If the server sends "" for
    // "rewarded_grace_seconds", GetIntValue gives -1, not the default 5.
    if (it != remoteData_->end()) return it->second;
  }
  for (auto& [name, value] : defaults_) {
    if (name == key) return value;
  }
  if (remoteData_) {
    Log::Warn("Requested key " + key + " was neither in Remote or defaults", "GetValue");
  } else {
    Log::Warn("Remote Data was null and requested key " + key + " was not found in defaults", "GetValue");
  }
  return "";
}

// Gives -1 for a missing, empty or unreadable value, so callers cannot tell these from a
// configured -1, such as the default of "stepback_config_id".
int ZorvatGameConfig::GetIntValue(const std::string& key) const {
  std::string text = GetValue(key);
  if (text.empty()) return -1;
  if (auto value = ParseInt(text)) return *value;
  // Unreadable server text does not fall back to the default: "abc" for
  // "interstitial_interval_seconds" gives -1, not 30.
  LogUnreadable(text, "an integer", "GetIntValue");
  return -1;
}

bool ZorvatGameConfig::GetBoolValue(const std::string& key) const {
  std::string text = GetValue(key);
  if (text.empty()) return false;
  // Only the number 1 is true: "2" and "-1" give false without a log entry, while "true" is no
  // integer and is logged before giving false.
  if (auto value = ParseInt(text)) return *value == 1;
  LogUnreadable(text, "an integer", "GetBoolValue");
  return false;
}

// Accepts what the integer reader refuses: "3.5" gives 3.5 here but -1 from GetIntValue.
double ZorvatGameConfig::GetDoubleValue(const std::string& key) const {
  std::string text = GetValue(key);
  if (text.empty()) return -1;
  if (auto value = ParseDouble(text)) return *value;
  LogUnreadable(text, "a number", "GetDoubleValue");
  return -1;
}

float ZorvatGameConfig::GetFloatValue(const std::string& key) const {
  std::string text = GetValue(key);
  if (text.empty()) return -1;
  if (auto value = ParseDouble(text)) return static_cast<float>(*value);
  LogUnreadable(text, "a number", "GetFloatValue");
  return -1;
}

std::optional<std::string> ZorvatGameConfig::OverrideValue(const std::string& overrideKey) const {
  try {
    auto value = services::Kits::Current().RemoteConfig().GetValue(overrideKey);
    // Empty text counts as no override, so the service cannot blank out a setting.
    if (value && !value->empty()) return value;
  } catch (const std::exception&) {
    // A failing read counts as no override.
  }
  return std::nullopt;
}

bool ZorvatGameConfig::HasOverride(const std::string& overrideKey) const { return OverrideValue(overrideKey).has_value(); }

// The override beats both layers: with "10" from the service and "45" from the server the result
// is 10. An override of "-1" parses and is taken as well.
int ZorvatGameConfig::GetIntValueWithOverride(const std::string& key, const std::string& overrideKey) const {
  if (auto value = OverrideValue(overrideKey)) {
    if (auto parsed = ParseInt(*value)) return *parsed;
    Log::Warn("Override " + overrideKey + " is not an integer; using " + key + ".", "GetIntValueWithOverride");
  }
  return GetIntValue(key);
}

// The override is returned unparsed, so checking its form is up to the caller.
std::string ZorvatGameConfig::GetStringValueWithOverride(const std::string& key, const std::string& overrideKey) const {
  if (auto value = OverrideValue(overrideKey)) return *value;
  return GetValue(key);
}

void ZorvatGameConfig::GetStepbackConfig(const std::string& idfa, int configId,
                                         std::function<void(const StepbackConfig&)> onSuccess, ErrorCallback onError) {
  GetStepbackRequest request;
  request.UserAdvertisingId = idfa;
  request.BundleId = DeviceDataUtil::BundleId();
  request.OperatingSystem = DeviceDataUtil::Platform();
  request.AppVersion = DeviceDataUtil::AppVersion();
  request.SdkVersion = Version::Number;
  request.DeviceId = DeviceDataUtil::DeviceId();
  request.Version = "v3";
  request.ConfigId = configId;
  RequestRunner::Post<GetStepbackRequest, StepbackConfig>(
      RequestType::Stepback, request, false,
      [this, onSuccess = std::move(onSuccess)](const StepbackConfig& config) {
        // Stored before the callback runs, so the callback can already read CachedStepbackConfig.
        // A failed request leaves the earlier cached value in place.
        CachedStepbackConfig = config;
        if (onSuccess) onSuccess(config);
      },
      [onError = std::move(onError)](const RequestError& error) {
        if (onError) onError(error);
      });
}

}  // namespace zorvat
