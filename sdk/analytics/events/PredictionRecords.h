#pragma once
#include <optional>
#include <string>

namespace zorvat {

// What the prediction events need of an LTV prediction answer; the LTV layer fills it from its own
// records.
struct LtvPredictionData {
  int LtvRange = 0;
  double LtvPrediction = 0;
  std::optional<std::string> Model;
  std::optional<std::string> ModelVersion;
  std::optional<std::string> ModelResponseTime;
  std::optional<std::string> PredictionTimestamp;
  int ConversionValue = 0;
  int ConversionType = 0;
  std::optional<std::string> ConversionValueBinaryFormat;
  std::string ProcessedTimestamp;
  int TriggerConfig = 0;
  std::string RangeFormat;
};

// A consumed conversion value with the prediction it came from.
struct ConversionValueConsumeData {
  LtvPredictionData Prediction;
  int PredictionType = 0;
  int ConsumeResult = 0;
  std::string ConsumeTimestamp;
};

}  // namespace zorvat
