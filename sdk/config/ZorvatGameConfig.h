#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event/Event.h"
#include "sdk/config/AutoSingleton.h"
#include "sdk/config/ConfigRecords.h"
#include "sdk/config/Json.h"
#include "sdk/config/Log.h"
#include "sdk/config/StepbackConfig.h"
#include "sdk/net/RequestTypes.h"

namespace zorvat {

// The SDK's key/value configuration: text defaults that the configuration server may replace for
// this user, fetched once per launch, and overrides from the remote-configuration service for the
// readers that ask for them. Typed reads never throw; they fall back and log.
class ZorvatGameConfig : public AutoSingleton<ZorvatGameConfig> {
 public:
  struct GlobalConfigKeys {
    static constexpr const char* EnableDebugPanel = "enable_debug_panel";
    static constexpr const char* FirstInterstitialDelaySeconds = "first_interstitial_delay_seconds";
    static constexpr const char* InterstitialIntervalSeconds = "interstitial_interval_seconds";
    static constexpr const char* RewardedGraceSeconds = "rewarded_grace_seconds";
    static constexpr const char* StepbackConfigId = "stepback_config_id";
    static constexpr const char* ForceLogLevel = "force_log_level";
    static constexpr const char* LogLevel = "log_level";
    static constexpr const char* UseCrossPromotion = "use_cross_promotion";
    static constexpr const char* LTVConversionType = "ltv_conversion_type";
    static constexpr const char* LTVTrigger = "ltv_trigger";
    static constexpr const char* LTVTriggerDelay = "ltv_trigger_delay";
    static constexpr const char* LTVPredictionFirstNSeconds = "ltv_prediction_first_n_seconds";
    static constexpr const char* EnableLTVPrediction = "enable_ltv_prediction";
    static constexpr const char* LineItemSamplingPercentage = "line_item_sampling_percentage";
    static constexpr const char* StepbackSamplingPercentage = "stepback_sampling_percentage";
    static constexpr const char* StepbackSamplingConfigId = "stepback_sampling_config_id";
    static constexpr const char* StepbackSamplingResetInSessions = "stepback_sampling_reset_in_sessions";
    static constexpr const char* AdIntervalConfigId = "ad_interval_config_id";
    static constexpr const char* AdIntervalDaysConfig = "ad_interval_days_config";
    static constexpr const char* AdIntervalSessionsConfig = "ad_interval_sessions_config";
    static constexpr const char* AdIntervalAdsConfig = "ad_interval_ads_config";
    static constexpr const char* AdIntervalSessionAdsConfig = "ad_interval_session_ads_config";
    static constexpr const char* HttpServerImplementationProtocol = "server_implementation_protocol";
    static constexpr const char* RateUsTitleText = "rate_us_title_text";
    static constexpr const char* RateUsText = "rate_us_text";
    static constexpr const char* RateUsType = "rate_us_type";
    static constexpr const char* RateUsShowLevel = "rate_us_show_level";
    static constexpr const char* RateUsShowSession = "rate_us_show_session";
  };

  // Keys of the remote-configuration service.
  struct OverrideConfigKeys {
    static constexpr const char* StepbackConfigId = "sb";
    static constexpr const char* FirstInterstitialDelaySeconds = "zorvat_first_interstitial_delay_seconds";
    static constexpr const char* InterstitialIntervalSeconds = "zorvat_interstitial_interval_seconds";
    static constexpr const char* RewardedGraceSeconds = "zorvat_rewarded_grace";
    static constexpr const char* AdIntervalConfigId = "ad_interval_config_id";
    static constexpr const char* AdIntervalDaysConfig = "ad_interval_days_config";
    static constexpr const char* AdIntervalSessionsConfig = "ad_interval_sessions_config";
    static constexpr const char* AdIntervalAdsConfig = "ad_interval_ads_config";
    static constexpr const char* AdIntervalSessionAdsConfig = "ad_interval_session_ads_config";
    static constexpr const char* RateUsTitleText = "rate_us_title_text";
    static constexpr const char* RateUsText = "rate_us_text";
    static constexpr const char* RateUsType = "rate_us_type";
    static constexpr const char* RateUsShowLevel = "rate_us_show_level";
    static constexpr const char* RateUsShowSession = "rate_us_show_session";
  };

  // Raised exactly once per Fetch, after success or failure.
  engine::Event<> GameConfigFetched;
  std::optional<StepbackConfig> CachedStepbackConfig;

  // Fills the defaults and forgets the server's values.
  void Init();
  // The configuration request; the answer (or its failure) arrives in a later frame.
  void Fetch(const std::string& userAdvertisingId);

  std::string GetValue(const std::string& key) const;
  std::string GetStringValue(const std::string& key) const { return GetValue(key); }
  int GetIntValue(const std::string& key) const;
  bool GetBoolValue(const std::string& key) const;
  double GetDoubleValue(const std::string& key) const;
  float GetFloatValue(const std::string& key) const;
  template <class T>
  T GetJsonObject(const std::string& key) const {
    std::string text = GetValue(key);
    if (text.empty()) return T{};
    try {
      return json::FromJsonText<T>(text);
    } catch (const std::exception& e) {
      Log::Exception(e, "GetJsonObject");
      return T{};
    }
  }

  bool HasOverride(const std::string& overrideKey) const;
  // An override that is not an integer logs a warning naming both keys and reads the SDK key.
  int GetIntValueWithOverride(const std::string& key, const std::string& overrideKey) const;
  std::string GetStringValueWithOverride(const std::string& key, const std::string& overrideKey) const;

  void GetStepbackConfig(const std::string& idfa, int configId, std::function<void(const StepbackConfig&)> onSuccess,
                         ErrorCallback onError);

  // Seams for the analytics core and the cross-promotion: the user id sent with the request (empty
  // until set), and the starter called when the server turns cross-promotion on.
  void SetUserIdProvider(std::function<std::string()> provider) { userIdProvider_ = std::move(provider); }
  void SetCrossPromotionStarter(std::function<void(const std::string& advertisingId)> starter) {
    crossPromotionStarter_ = std::move(starter);
  }

  const std::vector<std::pair<std::string, std::string>>& Defaults() const { return defaults_; }
  const std::optional<std::map<std::string, std::string>>& RemoteData() const { return remoteData_; }

 private:
  friend class AutoSingleton<ZorvatGameConfig>;
  ZorvatGameConfig() = default;

  void AddDefaults();
  void OnGetGameConfigSuccess(const ConfigResponse& response, const std::string& advertisingId);
  std::optional<std::string> OverrideValue(const std::string& overrideKey) const;

  std::vector<std::pair<std::string, std::string>> defaults_;
  std::optional<std::map<std::string, std::string>> remoteData_;
  std::function<std::string()> userIdProvider_;
  std::function<void(const std::string&)> crossPromotionStarter_;
};

}  // namespace zorvat
