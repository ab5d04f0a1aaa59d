/*
 * Declares the object that joins the LTV settings with the stored conversion record and turns
 * service answers into consumed values. The analytics core starts TriggerConversionSequence after
 * a level event when GetTriggerConfig reports the level trigger. Both the settings and the record
 * must be in place before Enabled() holds.
 */
#pragma once
#include <optional>
#include <string>

#include "engine/core/routine/Routine.h"
#include "sdk/analytics/LTVRecords.h"
#include "sdk/config/AutoSingleton.h"

namespace zorvat {

// The user's early lifetime value: asks the LTV service for a prediction (or a first-day range),
// and reports the growing conversion value as analytics events. Persisted in the preferences.
class LTVPrediction : public AutoSingleton<LTVPrediction> {
 public:
  static constexpr const char* kDataKey = "Zorvat.ConversionValueData";
  // 24 * 60 * 60; a double, like the seconds that InWindow takes.
  static constexpr double kFirstDaySeconds = 86400;

  enum class TriggerConfig : int { LevelEvent = 0, InterstitialImpression = 1, Pause = 2 };
  enum class ConversionTypeConfig : int { None = 0, PredictionD30 = 1, PredictionD07 = 2, PredictionD03 = 3, ActualD0 = 4 };
  // HttpError is the one negative value, so it cannot collide with the codes 0 to 3.
  enum class PredictionErrorCode : int {
    HttpError = -1, Success = 0, UserDataMissing = 1, PredictionError = 2, InvalidTargetModel = 3
  };

  struct InitParams {
    TriggerConfig Trigger = TriggerConfig::LevelEvent;
    ConversionTypeConfig ConversionType = ConversionTypeConfig::PredictionD30;
    int TriggerDelay = 0;
    // Counted in seconds although the related method speaks of hours: the default 3600 is one
    // hour.
    int FirstNSeconds = 3600;
    bool Enabled = false;
  };

  void Init();
  void OnImpression(double revenue);
  int GetTriggerConfig() const;
  engine::Routine TriggerConversionSequence();
  void TriggerOnPause();
  void TriggerConversion();
  void UpdateConversionValue();
  void GetPrediction();
  void GetActualD0Range();
  bool InFirstDay() const;
  bool InFirstNHours() const;
  std::optional<LTVPredictionResponse> GetLatestPrediction() const;
  std::optional<LTVPredictionResponse> GetLatestD0Range() const;
  void SaveConversionData();

  // Installs this object as the analytics core's LTV trigger.
  void InstallTrigger();

  // Both accessors return references to live members, so a caller sees later changes; Data() may
  // be empty and must be checked before it is dereferenced.
  const InitParams& Params() const { return _params; }
  const std::optional<ConversionValueData>& Data() const { return _data; }
  static const char* ErrorCodeName(int code);

 private:
  friend class AutoSingleton<LTVPrediction>;
  LTVPrediction() = default;
  // With default settings this is false even when a record is loaded, because InitParams starts
  // with Enabled off.
  bool Enabled() const { return _params.Enabled && _data.has_value(); }
  bool InWindow(double seconds) const;
  void OnReceivedLtvPrediction(const LTVPredictionResponse& response);
  void OnLtvRangeError(int code);
  void OnReceivedD0ConversionValue(const LTVPredictionResponse& response);
  void SendConsume(const ConversionValueAcknowledgeItem& item);

  std::optional<ConversionValueData> _data;
  InitParams _params;
};

}  // namespace zorvat
