/*
 * Holds the plain records exchanged with the LTV service, kept in the preferences and reported in
 * analytics events. Each serialised record lists its fields once in a static Visit, which hands
 * every key and member to a visitor. A service answer is stored inside ConversionValueData, and
 * FromResponse turns one into the item that reports its consumption.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace zorvat {

// One answer of the LTV service (prediction or first-day range). Timestamps are texts holding numbers.
struct LTVPredictionResponse {
  int Range = 0;
  double Prediction = 0;
  std::string Model;
  std::string ModelVersion;
  std::string ModelResponseTime;
  std::string PredictionTimestamp;
  int ErrorCode = 0;
  int ConversionValue = 0;
  int ConversionType = 0;
  std::string ConversionValueBinaryFormat;
  std::string RangeFormat;
  std::string ProcessedTimestamp;
  std::string UserId;

  // Self is deduced, so one list can serve a const record being written and a mutable one being
  // read. The keys are the external format: renaming a member is harmless, but changing a key
  // means that texts using the old one no longer match. A field left out here is not seen by any
  // visitor.
  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("ltv_range", self.Range);
    v("ltv_prediction", self.Prediction);
    v("model", self.Model);
    v("model_version", self.ModelVersion);
    v("model_response_time", self.ModelResponseTime);
    v("prediction_timestamp", self.PredictionTimestamp);
    v("error_code", self.ErrorCode);
    v("conversion_value", self.ConversionValue);
    v("conversion_type", self.ConversionType);
    v("conversion_value_binary_format", self.ConversionValueBinaryFormat);
    v("range_format", self.RangeFormat);
    v("processed_timestamp", self.ProcessedTimestamp);
    v("user_id", self.UserId);
  }
};

// Stored under "Zorvat.ConversionValueData": PascalCase envelope, the answers in the service's keys.
struct ConversionValueData {
  std::vector<LTVPredictionResponse> Predictions;
  std::vector<LTVPredictionResponse> D0Ranges;
  // Empty until a value has been consumed, which keeps "nothing yet" apart from an answer whose
  // fields are all zero.
  std::optional<LTVPredictionResponse> LatestConsumedConversionValue;
  bool UsedPredictionInFirstHour = false;
  double RevenueSum = 0;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("Predictions", self.Predictions);
    v("D0Ranges", self.D0Ranges);
    v("LatestConsumedConversionValue", self.LatestConsumedConversionValue);
    v("UsedPredictionInFirstHour", self.UsedPredictionInFirstHour);
    v("RevenueSum", self.RevenueSum);
  }
};

struct LTVPredictionRequest {
  std::string UserId;
  std::string BundleId;
  // Never filled: the service's expectation for it is unknown, so it goes out as 0.
  int ConversionType = 0;

  // The bundle and user go out under the same keys as in D0RangeRequest; only the third field
  // differs between the two requests.
  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("user_id", self.UserId);
    v("bundle_id", self.BundleId);
    v("conversion_type", self.ConversionType);
  }
};

struct D0RangeRequest {
  std::string UserId;
  std::string BundleId;
  double RevenueSum = 0;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("user_id", self.UserId);
    v("bundle_id", self.BundleId);
    v("revenue_sum", self.RevenueSum);
  }
};

// The item below keeps its result as a plain int, so these values need a cast; its default 0
// equals NotConsumed.
enum class ConsumeErrorCode : int { NotConsumed = 0, Success = 1 };

// The consumed value as the analytics event reports it.
struct ConversionValueAcknowledgeItem {
  int Range = 0;
  double Prediction = 0;
  std::string Model;
  std::string ModelVersion;
  std::string ModelResponseTime;
  std::string PredictionTimestamp;
  int ErrorCode = 0;
  int ConversionValue = 0;
  int ConversionType = 0;
  std::string ConversionValueBinaryFormat;
  int ConsumeResult = 0;
  std::string ConsumeTimestamp;
  std::string ProcessedTimestamp;
  std::string UserId;
  std::string BundleId;
  std::string RangeFormat;
  int PredictionType = 0;

  // The item repeats the thirteen fields of the response and adds ConsumeResult, ConsumeTimestamp,
  // BundleId and PredictionType, which have no source in the response. A field added to the
  // response reaches the event only if it is also added to this struct, its Visit and this
  // conversion.
  static ConversionValueAcknowledgeItem FromResponse(const LTVPredictionResponse& response);

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("ltv_range", self.Range);
    v("ltv_prediction", self.Prediction);
    v("model", self.Model);
    v("model_version", self.ModelVersion);
    v("model_response_time", self.ModelResponseTime);
    v("prediction_timestamp", self.PredictionTimestamp);
    v("error_code", self.ErrorCode);
    v("conversion_value", self.ConversionValue);
    v("conversion_type", self.ConversionType);
    v("conversion_value_binary_format", self.ConversionValueBinaryFormat);
    v("consume_result", self.ConsumeResult);
    v("consume_timestamp", self.ConsumeTimestamp);
    v("processed_timestamp", self.ProcessedTimestamp);
    v("user_id", self.UserId);
    v("bundle_id", self.BundleId);
    v("range_format", self.RangeFormat);
    v("prediction_type", self.PredictionType);
  }
};

}  // namespace zorvat
