/*
 * Asks the server for a conversion value and decides when one counts as consumed. A trigger or a
 * pause leads to TriggerConversion, which requests a prediction or a range based on the first
 * day's revenue; a failed prediction falls back to the range. Answers are reported as events and
 * collected in _data, which is saved on each change. UpdateConversionValue then takes the newest
 * answer, compares it with the last consumed value and reports the result. Init must run first: it
 * reads the parameters and creates _data only when the feature is on.
 */
#include "sdk/analytics/LTVPrediction.h"

#include <limits>

#include "engine/core/app/Application.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/time/Time.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/config/Json.h"
#include "sdk/config/Log.h"
#include "sdk/config/Parse.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/config/ZorvatGameConfig.h"
#include "sdk/net/RequestRunner.h"

namespace zorvat {

namespace {
using Keys = ZorvatGameConfig::GlobalConfigKeys;

// Turns empty text into "no value", so the event data can tell a missing field from a filled one.
std::optional<std::string> OrNone(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// ErrorCode and UserId are not carried over, so callers test ErrorCode on the response itself.
LtvPredictionData ToEventData(const LTVPredictionResponse& r, int trigger) {
  LtvPredictionData d;
  d.LtvRange = r.Range;
  d.LtvPrediction = r.Prediction;
  d.Model = OrNone(r.Model);
  d.ModelVersion = OrNone(r.ModelVersion);
  d.ModelResponseTime = OrNone(r.ModelResponseTime);
  d.PredictionTimestamp = OrNone(r.PredictionTimestamp);
  d.ConversionValue = r.ConversionValue;
  d.ConversionType = r.ConversionType;
  d.ConversionValueBinaryFormat = OrNone(r.ConversionValueBinaryFormat);
  d.ProcessedTimestamp = r.ProcessedTimestamp;
  d.TriggerConfig = trigger;
  d.RangeFormat = r.RangeFormat;
  return d;
}

// A timestamp that is not a number ranks as the oldest.
double Rank(const std::string& timestamp) {
  // Ranked as numbers, not text: "900" is older than "1000", although it sorts after it as a
  // string.
  std::optional<double> value = ParseDouble(timestamp);
  return value ? *value : -std::numeric_limits<double>::infinity();
}

// Finds the newest entry by the timestamp field that key points to. For "5", "9", "9" it gives the
// second entry; if no timestamp is a number, the first entry wins.
std::optional<LTVPredictionResponse> Latest(const std::vector<LTVPredictionResponse>& list,
                                            std::string LTVPredictionResponse::*key) {
  if (list.empty()) return std::nullopt;
  const LTVPredictionResponse* best = &list.front();
  for (const LTVPredictionResponse& r : list) {
    if (Rank(r.*key) > Rank(best->*key)) best = &r;  // strictly greater: the earlier one wins ties
  }
  // Returned by value, because UpdateConversionValue empties the list while still using the
  // result.
  return *best;
}

// Hands the event straight to the current transport; without a core or a transport it is
// discarded.
void Send(const EventBase& event) {
  ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
  if (analytics && analytics->AnalyticsServer) analytics->AnalyticsServer->Send(event);
}

// Gives empty text when the user is not known yet; the requests are still posted with it.
std::string UserId() {
  ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
  if (!analytics || !analytics->UserData || !analytics->UserData->UserId) return {};
  return *analytics->UserData->UserId;
}
}  // namespace

// Copies the answer and adds this application's identifier. ConsumeResult and ConsumeTimestamp
// depend on the decision, so the caller sets them before SendConsume.
ConversionValueAcknowledgeItem ConversionValueAcknowledgeItem::FromResponse(const LTVPredictionResponse& r) {
  ConversionValueAcknowledgeItem item;
  item.Range = r.Range;
  item.Prediction = r.Prediction;
  item.Model = r.Model;
  item.ModelVersion = r.ModelVersion;
  item.ModelResponseTime = r.ModelResponseTime;
  item.PredictionTimestamp = r.PredictionTimestamp;
  item.ErrorCode = r.ErrorCode;
  item.ConversionValue = r.ConversionValue;
  item.ConversionType = r.ConversionType;
  item.ConversionValueBinaryFormat = r.ConversionValueBinaryFormat;
  item.ProcessedTimestamp = r.ProcessedTimestamp;
  item.UserId = r.UserId;
  item.RangeFormat = r.RangeFormat;
  item.BundleId = engine::Application::Identifier();
  return item;
}

// -1 is set locally when the prediction request itself fails; the other codes are compared with
// the ErrorCode of an answer.
const char* LTVPrediction::ErrorCodeName(int code) {
  switch (code) {
    case -1: return "HttpError";
    case 0: return "Success";
    case 1: return "UserDataMissing";
    case 2: return "PredictionError";
    case 3: return "InvalidTargetModel";
    default: return "Unknown";
  }
}

void LTVPrediction::Init() {
  ZorvatGameConfig& config = ZorvatGameConfig::Instance();
  InitParams params;
  params.Trigger = static_cast<TriggerConfig>(config.GetIntValue(Keys::LTVTrigger));
  params.ConversionType = static_cast<ConversionTypeConfig>(config.GetIntValue(Keys::LTVConversionType));
  params.TriggerDelay = config.GetIntValue(Keys::LTVTriggerDelay);
  params.FirstNSeconds = config.GetIntValue(Keys::LTVPredictionFirstNSeconds);
  // Only the value 1 switches the feature on; 0, 2 or any other number leaves it off.
  params.Enabled = config.GetIntValue(Keys::EnableLTVPrediction) == 1;
  _params = params;
  // Dropped before the Enabled check, so a repeated Init that finds the feature off leaves no old
  // data behind.
  _data.reset();
  // Installed even when the feature is off; the sequence then ends at its own Enabled check.
  InstallTrigger();
  if (!_params.Enabled) return;
  PreferencesStorage& storage = PreferencesStorage::Instance();
  // Created before the key is looked up, so a first launch with nothing stored still has a record
  // to fill.
  _data = ConversionValueData{};
  if (!storage.HasKey(kDataKey)) return;
  std::string text = storage.GetString(kDataKey, "{}");
  try {
    _data = json::FromJsonText<ConversionValueData>(text);
  } catch (const std::exception& e) {
    // Kept aside once, so the next save does not lose the only copy.
    storage.KeepUnreadable(kDataKey, text, e.what());
    _data = ConversionValueData{};
  }
}

// Both callbacks read _params when they are called, so parameters from a later Init apply through
// a trigger installed earlier.
void LTVPrediction::InstallTrigger() {
  if (ZorvatAnalytics* analytics = ZorvatAnalytics::Instance()) {
    analytics->SetLtvTrigger(AnalyticsLtvTrigger{[this] { return GetTriggerConfig(); },
                                                 [this] { return TriggerConversionSequence(); }});
  }
}

int LTVPrediction::GetTriggerConfig() const { return static_cast<int>(_params.Trigger); }

// Measures from the user's first touch, in milliseconds. A first touch at 1,000,000 and a clock at
// 4,600,000 give 3600 s, which is outside a 3600 s window because the end is excluded. Missing
// user data counts as outside.
bool LTVPrediction::InWindow(double seconds) const {
  if (!Enabled()) return false;
  ZorvatAnalytics* analytics = ZorvatAnalytics::Registered();
  if (!analytics || !analytics->UserData) return false;
  double elapsed = static_cast<double>(engine::Time::UnixMilliseconds() - analytics->UserData->FirstTouchTimestamp) / 1000.0;
  return elapsed < seconds;
}

bool LTVPrediction::InFirstNHours() const { return InWindow(_params.FirstNSeconds); }
bool LTVPrediction::InFirstDay() const { return InWindow(kFirstDaySeconds); }

// Adds up revenue during the first day only. The sum is saved with every impression, so it carries
// on after a restart, and GetActualD0Range sends it to the server.
void LTVPrediction::OnImpression(double revenue) {
  if (!Enabled() || !InFirstDay()) return;
  _data->RevenueSum += revenue;
  Log::Debug("Current Revenue Sum: " + ToText(_data->RevenueSum), "OnImpression");
  SaveConversionData();
}

void LTVPrediction::SaveConversionData() {
  if (!_data) return;
  // The store saves after every write.
  PreferencesStorage::Instance().SetString(kDataKey, json::ToJsonText(*_data));
}

engine::Routine LTVPrediction::TriggerConversionSequence() {
  if (!Enabled()) co_return;
  co_await engine::WaitSeconds(static_cast<float>(_params.TriggerDelay));
  // Checks Enabled again after the delay, since Init may have changed the parameters meanwhile.
  TriggerConversion();
}

void LTVPrediction::TriggerConversion() {
  if (!Enabled()) return;
  // Types 1 to 3 ask for a prediction within the first N seconds, type 4 for the range within the
  // first day; other numbers do nothing. With N at 3600 and a first touch two hours ago, type 2
  // requests nothing while type 4 still does.
  int type = static_cast<int>(_params.ConversionType);
  if (type >= 1 && type <= 3 && InFirstNHours()) GetPrediction();
  else if (type == 4 && InFirstDay()) GetActualD0Range();
}

void LTVPrediction::GetPrediction() {
  LTVPredictionRequest request{UserId(), engine::Application::Identifier(), 0};
  // A failed request is reported as -1 and takes the same path as an error code from the server.
  RequestRunner::Post<LTVPredictionRequest, LTVPredictionResponse>(
      RequestType::LtvRange, request, false, [this](const LTVPredictionResponse& r) { OnReceivedLtvPrediction(r); },
      [this](const RequestError&) { OnLtvRangeError(-1); });
}

void LTVPrediction::OnReceivedLtvPrediction(const LTVPredictionResponse& response) {
  Log::Debug("Received Prediction " + json::ToJsonText(response), "OnReceivedLtvPrediction");
  if (response.ErrorCode != 0) {
    OnLtvRangeError(response.ErrorCode);
    return;
  }
  // Reported before the _data check, so the event goes out even if there is no record to keep the
  // answer in.
  Send(PredictionEvent(ToEventData(response, GetTriggerConfig())));
  if (!_data) return;
  _data->Predictions.push_back(response);
  // Kept at once: an answer not consumed in this launch would otherwise be lost with it.
  SaveConversionData();
  // Under the Pause trigger the request starts at the pause, so its answer is used on arrival.
  // With other triggers it waits in Predictions until TriggerOnPause.
  if (_params.Trigger == TriggerConfig::Pause) UpdateConversionValue();
}

// Falls back to the range request, whatever the conversion type. That request's own failure is
// only logged, so the two cannot loop.
void LTVPrediction::OnLtvRangeError(int code) {
  Log::Warn(std::string("Received error: ") + ErrorCodeName(code), "OnLtvRangeError");
  GetActualD0Range();
}

void LTVPrediction::GetActualD0Range() {
  D0RangeRequest request{UserId(), engine::Application::Identifier(), _data ? _data->RevenueSum : 0};
  RequestRunner::Post<D0RangeRequest, LTVPredictionResponse>(
      RequestType::D0Range, request, false, [this](const LTVPredictionResponse& r) { OnReceivedD0ConversionValue(r); },
      [](const RequestError&) { Log::Debug("Received D0 Conversion value request error.", "GetActualD0Range"); });
}

void LTVPrediction::OnReceivedD0ConversionValue(const LTVPredictionResponse& response) {
  // Sent before the error check: unlike a prediction, an error-coded range is still reported as an
  // event.
  Send(D0RangeEvent(ToEventData(response, GetTriggerConfig())));
  // An error-coded range carries no usable value: it would otherwise be consumed as a success.
  if (response.ErrorCode != 0) {
    Log::Warn(std::string("Received error: ") + ErrorCodeName(response.ErrorCode), "OnReceivedD0ConversionValue");
    return;
  }
  if (!_data) return;
  _data->D0Ranges.push_back(response);
  SaveConversionData();
  if (_params.Trigger == TriggerConfig::Pause) UpdateConversionValue();
}

// Under the Pause trigger a pause starts a new request. Otherwise the request was left to the
// installed trigger, and the pause consumes what has arrived so far.
void LTVPrediction::TriggerOnPause() {
  if (!Enabled()) return;
  if (_params.Trigger == TriggerConfig::Pause) TriggerConversion();
  else UpdateConversionValue();
}

// Predictions are ordered by PredictionTimestamp, the ranges below by ProcessedTimestamp.
std::optional<LTVPredictionResponse> LTVPrediction::GetLatestPrediction() const {
  return _data ? Latest(_data->Predictions, &LTVPredictionResponse::PredictionTimestamp) : std::nullopt;
}

std::optional<LTVPredictionResponse> LTVPrediction::GetLatestD0Range() const {
  return _data ? Latest(_data->D0Ranges, &LTVPredictionResponse::ProcessedTimestamp) : std::nullopt;
}

// Copies the item back into a response so that ToEventData can build both halves of the event.
// Needs _data to be set, which UpdateConversionValue ensures by checking Enabled first.
void LTVPrediction::SendConsume(const ConversionValueAcknowledgeItem& item) {
  ConversionValueConsumeData data;
  LTVPredictionResponse asResponse;
  asResponse.Range = item.Range;
  asResponse.Prediction = item.Prediction;
  asResponse.Model = item.Model;
  asResponse.ModelVersion = item.ModelVersion;
  asResponse.ModelResponseTime = item.ModelResponseTime;
  asResponse.PredictionTimestamp = item.PredictionTimestamp;
  asResponse.ConversionValue = item.ConversionValue;
  asResponse.ConversionType = item.ConversionType;
  asResponse.ConversionValueBinaryFormat = item.ConversionValueBinaryFormat;
  asResponse.ProcessedTimestamp = item.ProcessedTimestamp;
  asResponse.RangeFormat = item.RangeFormat;
  data.Prediction = ToEventData(asResponse, GetTriggerConfig());
  data.PredictionType = item.PredictionType;
  data.ConsumeResult = item.ConsumeResult;
  data.ConsumeTimestamp = item.ConsumeTimestamp;
  std::optional<LtvPredictionData> previous;
  if (_data->LatestConsumedConversionValue) previous = ToEventData(*_data->LatestConsumedConversionValue, GetTriggerConfig());
  Send(ConversionValueConsumeEvent(data, previous));
}

// Works in two stages: within the first N seconds it tries the newest prediction, and if no
// prediction has been handled it tries the newest range during the first day. A value is consumed
// only when it is higher than the last consumed one.
void LTVPrediction::UpdateConversionValue() {
  if (!Enabled()) return;
  const char* tag = "UpdateConversionValue";
  Log::Debug("InFirstNSeconds: " + ToText(InFirstNHours()), tag);
  Log::Debug("InFirstDay: " + ToText(InFirstDay()), tag);
  if (InFirstNHours()) {
    std::optional<LTVPredictionResponse> latest = GetLatestPrediction();
    if (!latest) {
      Log::Warn("Latest prediction was null. Predictions: " + ToText(_data->Predictions.size()), tag);
    } else {
      const std::optional<LTVPredictionResponse>& consumed = _data->LatestConsumedConversionValue;
      ConversionValueAcknowledgeItem item = ConversionValueAcknowledgeItem::FromResponse(*latest);
      // An equal value does not count as higher: after a consumed 12, another 12 is reported as
      // NotConsumed and 13 is consumed.
      if (consumed && consumed->ConversionValue >= latest->ConversionValue) {
        Log::Debug("This conversion value does not apply because latest consumed Prediction was higher", tag);
        item.ConsumeResult = static_cast<int>(ConsumeErrorCode::NotConsumed);
        // "0" stands in for a time, as nothing was consumed.
        item.ConsumeTimestamp = "0";
        SendConsume(item);
      } else {
        Log::Debug("Will be applying this prediction because it is greater than the latest prediction or there were no "
                   "predictions before",
                   tag);
        item.ConsumeResult = static_cast<int>(ConsumeErrorCode::Success);
        item.ConsumeTimestamp = ToText(engine::Time::UnixMilliseconds());
        std::erase_if(_data->Predictions,
                      [&](const LTVPredictionResponse& r) { return r.PredictionTimestamp == latest->PredictionTimestamp; });
        SendConsume(item);
        // Stored only after SendConsume, which reads this field as the previous value; set
        // earlier, the event would name the new value as its own predecessor.
        _data->LatestConsumedConversionValue = *latest;
      }
      // Reached for a consumed and for a declined prediction alike. The flag ends this call at the
      // check before the range stage, and later calls too while it stays set.
      _data->Predictions.clear();
      _data->UsedPredictionInFirstHour = true;
      SaveConversionData();
    }
  }
  if (_data->UsedPredictionInFirstHour || !InFirstDay()) return;
  Log::Debug("Prediction was not consumed. Using D0 revenue", tag);
  std::optional<LTVPredictionResponse> d0 = GetLatestD0Range();
  if (!d0) {
    Log::Debug("No D0 conversion value found. Nothing else to do.", tag);
    return;
  }
  const std::optional<LTVPredictionResponse>& consumed = _data->LatestConsumedConversionValue;
  // The same strict comparison as for predictions; with nothing consumed before, any range is
  // accepted.
  if (!consumed || consumed->ConversionValue < d0->ConversionValue) {
    ConversionValueAcknowledgeItem item = ConversionValueAcknowledgeItem::FromResponse(*d0);
    item.ConsumeResult = static_cast<int>(ConsumeErrorCode::Success);
    item.ConsumeTimestamp = ToText(engine::Time::UnixMilliseconds());
    // Sent before LatestConsumedConversionValue changes, for the same reason as in the prediction
    // stage.
    SendConsume(item);
    _data->Predictions.clear();
    _data->D0Ranges.clear();
    _data->LatestConsumedConversionValue = *d0;
    SaveConversionData();
  } else {
    Log::Debug("This conversion value does not apply because latest consumed D0 Conversion Value was higher", tag);
  }
}

}  // namespace zorvat
