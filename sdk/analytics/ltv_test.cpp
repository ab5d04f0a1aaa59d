// LTV prediction against the loopback peer's prediction role, on a fake wall clock.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/testing/Fixtures.h"
#include "sdk/analytics/LTVPrediction.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/analytics/testing/AnalyticsTestSupport.h"
#include "sdk/config/Json.h"
#include "sdk/config/Log.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/config/Zorvat.h"
#include "sdk/net/ServiceEndpoints.h"
#include "services/Kits.h"

namespace zorvat {
namespace {

using engine::testing::TestGame;
using testing::LoopbackPeer;
using testing::Reply;
using testing::StepUntilReal;

// Checks when LTV answers are requested, which of them are kept and which become conversion value
// events. LtvWorld joins a loopback peer, a game with a settable clock and an analytics server
// that records events, and fetches the configuration before LTVPrediction is initialised. A test
// sets a canned answer, fires a trigger and steps the game until the matching post or event
// appears. Times are offsets in milliseconds from the user's first touch, which is what decides
// whether a prediction or a range still counts.
constexpr int64_t kFirstTouch = 1'700'000'000'000;
// Offsets are built from this: 2 * 60 * kMinute is 7,200,000 ms, two hours.
constexpr int64_t kMinute = 60'000;

// The values are given by position, so they have to follow the field order of
// LTVPredictionResponse. The timestamp is text, which lets a test send one that is not a number,
// and a non-zero errorCode marks the answer as an error.
std::string Answer(int conversionValue, const std::string& timestamp, int errorCode = 0) {
  return json::ToJsonText(LTVPredictionResponse{3, 1.5, "m", "v1", "12", timestamp, errorCode, conversionValue, 1, "0101",
                                                "r", timestamp, "user-1"});
}

// The peer's prediction role: "/v1/p" and "/v1/d" under the prediction prefix, with canned answers.
struct PredictionRole {
  explicit PredictionRole(LoopbackPeer& p) : peer(p) {}
  void Prediction(const std::string& body) { peer.Route("/prediction/v1/p", Reply{200, body}); }
  void Range(const std::string& body) { peer.Route("/prediction/v1/d", Reply{200, body}); }
  // Takes the path without the "/prediction" prefix and adds it here; each match adds 1.
  int Posts(const std::string& path) const {
    int n = 0;
    for (auto& r : peer.Requests()) n += r.path == "/prediction" + path;
    return n;
  }
  // The last decrypted request to the path wins. With none the result is null, and value() on null
  // throws, so tests wait for the post before they read the body.
  Json LastBody(const std::string& path) const {
    Json body;
    for (auto& r : peer.Requests()) {
      if (r.path == "/prediction" + path && r.decrypted) body = Json::parse(*r.decrypted);
    }
    return body;
  }
  LoopbackPeer& peer;
};

struct LtvWorld {
  explicit LtvWorld(const std::string& config, int64_t sinceFirstTouch = 10 * kMinute, const std::string& dataDir = {})
      : game(testing::AnalyticsContent(), testing::AnalyticsApp(dataDir)) {
    Log::SetLogLevel(LogLevel::Debug);
    ServiceEndpoints::Set(peer.Endpoints());
    services::Kits::Current().SetAndroid(std::make_shared<services::FakeAndroidBridge>());
    ZorvatGameConfig::Instance().Init();
    analytics = ZorvatAnalytics::Instance();
    server = std::make_shared<testing::CapturingServer>();
    // Events are recorded here instead of being posted, so the peer's request count covers
    // configuration and prediction traffic.
    analytics->SetAnalyticsServer(server);
    Log::SetLogLevel(LogLevel::Debug);
    // The trigger and conversion settings have to be in place before ltv->Init() below.
    EXPECT_TRUE(testing::FetchConfig(peer, game, config));
    analytics->UserData = UserData{};
    analytics->UserData->UserId = "user-1";
    analytics->UserData->FirstTouchTimestamp = kFirstTouch;
    // Set before Init(), so the loaded state and the first trigger both see the intended time.
    // At(10 * kMinute) gives 1,700,000,600,000.
    At(sinceFirstTouch);
    ltv = &LTVPrediction::Instance();
    ltv->Init();
  }
  void At(int64_t sinceFirstTouch) { game.Clock().SetUnixMilliseconds(kFirstTouch + sinceFirstTouch); }
  int Events(const std::string& type) const {
    int n = 0;
    for (auto& t : server->Types()) n += t == type;
    return n;
  }
  std::string Consume(const std::string& key) const {
    const EventBase* e = server->Last("conversion_value_event");
    return e ? e->Data(key) : "<none>";
  }

  // role keeps a reference to peer, so peer is declared first and destroyed last.
  LoopbackPeer peer{testing::kAnalyticsKey};
  PredictionRole role{peer};
  TestGame game;
  ZorvatAnalytics* analytics = nullptr;
  std::shared_ptr<testing::CapturingServer> server;
  LTVPrediction* ltv = nullptr;
};

// In the tests below, trigger "0" goes with TriggerConversion(), which posts to /v1/p for type "1"
// and to /v1/d for type "4". Trigger "2" goes with TriggerOnPause(). The settings are text, not
// numbers.
const char* kPauseType1 = R"({"enable_ltv_prediction":"1","ltv_trigger":"2","ltv_conversion_type":"1"})";
const char* kLevelType1 = R"({"enable_ltv_prediction":"1","ltv_trigger":"0","ltv_conversion_type":"1"})";
const char* kLevelType4 = R"({"enable_ltv_prediction":"1","ltv_trigger":"0","ltv_conversion_type":"4"})";

TEST(LtvConsume, PauseTriggerConsumesEachAnswerAndTheValueOnlyGrows) {
  LtvWorld w(kPauseType1);
  // The three answers carry 10, 8 and 10 with rising timestamps. Each produces an event, but only
  // the first is consumed: 8 is lower than 10 and the last is merely equal.
  w.role.Prediction(Answer(10, "100"));
  w.ltv->TriggerOnPause();
  ASSERT_TRUE(StepUntilReal(w.game, [&] { return w.Events("conversion_value_event") == 1; }));
  EXPECT_EQ(w.Consume("consume_result"), "1");
  EXPECT_EQ(w.Consume("conversion_value"), "10");
  // The wall clock moves with the frames: the stamp is the consuming moment, not the trigger's.
  EXPECT_GE(std::stoll(w.Consume("consume_timestamp")), kFirstTouch + 10 * kMinute);
  // The default of -1 shows up if the key is missing, so 0 must really have been sent.
  EXPECT_EQ(w.role.LastBody("/v1/p").value("conversion_type", -1), 0);

  w.role.Prediction(Answer(8, "200"));
  w.ltv->TriggerOnPause();
  ASSERT_TRUE(StepUntilReal(w.game, [&] { return w.Events("conversion_value_event") == 2; }));
  EXPECT_EQ(w.Consume("consume_result"), "0");
  EXPECT_EQ(w.Consume("consume_timestamp"), "0");
  // A refused answer still reports the value that remains in force, here 10.
  EXPECT_EQ(w.Consume("previous_conversion_value"), "10");

  w.role.Prediction(Answer(10, "300"));  // equal: not consumed
  w.ltv->TriggerOnPause();
  ASSERT_TRUE(StepUntilReal(w.game, [&] { return w.Events("conversion_value_event") == 3; }));
  EXPECT_EQ(w.Consume("consume_result"), "0");
  EXPECT_EQ(w.ltv->Data()->LatestConsumedConversionValue->ConversionValue, 10);
}

TEST(LtvConsume, RangeAfterTheWindowAndTheRulesAroundIt) {
  struct Case {
    const char* name;
    bool usedPrediction;
    int64_t at;
    int rangeError;
    int expectedConsumes;
  };
  const Case cases[] = {{"after window, nothing consumed", false, 2 * 60 * kMinute, 0, 1},
                        {"after a used prediction", true, 2 * 60 * kMinute, 0, 0},
                        {"error-coded range", false, 2 * 60 * kMinute, 2, 0}};
  for (const Case& k : cases) {
    LtvWorld w(kPauseType1, k.at);
    if (k.usedPrediction) {
      // The flag is written to storage and read back by a second Init(), the way a later launch
      // would find it.
      ConversionValueData data;
      data.UsedPredictionInFirstHour = true;
      PreferencesStorage::Instance().SetString(LTVPrediction::kDataKey, json::ToJsonText(data));
      w.ltv->Init();
    }
    w.role.Range(Answer(5, "50", k.rangeError));
    w.ltv->GetActualD0Range();
    // This event also arrives for an error-coded range, so the wait works for all the cases; the
    // difference shows in the consume count and in D0Ranges.
    ASSERT_TRUE(StepUntilReal(w.game, [&] { return w.Events("d0_range_event") == 1; })) << k.name;
    w.ltv->UpdateConversionValue();
    EXPECT_EQ(w.Events("conversion_value_event"), k.expectedConsumes) << k.name;
    if (k.rangeError) {
      EXPECT_TRUE(w.game.Log().Contains(engine::LogLevel::Warning, "Received error: PredictionError"));
      EXPECT_TRUE(w.ltv->Data()->D0Ranges.empty());
    }
  }
  // After the first day a range is ignored.
  LtvWorld late(kLevelType1, 25 * 60 * kMinute);
  late.role.Range(Answer(5, "50"));
  late.ltv->GetActualD0Range();
  ASSERT_TRUE(StepUntilReal(late.game, [&] { return late.Events("d0_range_event") == 1; }));
  late.ltv->UpdateConversionValue();
  EXPECT_EQ(late.Events("conversion_value_event"), 0);
}

TEST(LtvConsume, LatestAnswerWinsAndTextTimestampsRankOldest) {
  LtvWorld w(kLevelType1);
  for (auto [value, stamp] : {std::pair{4, "300"}, std::pair{9, "later"}, std::pair{6, "200"}}) {
    w.role.Prediction(Answer(value, stamp));
    // Counted before the trigger, so the wait below ends on this round's answer and not on an
    // earlier one.
    int before = w.Events("prediction_event");
    w.ltv->TriggerConversion();
    ASSERT_TRUE(StepUntilReal(w.game, [&] { return w.Events("prediction_event") > before; }));
  }
  // 300 is the newest number. "later" is no number and ranks oldest, so its higher value of 9
  // loses, and so does 6, although it arrived last with stamp 200.
  EXPECT_EQ(w.ltv->GetLatestPrediction()->ConversionValue, 4);
  // The level trigger merely collects predictions; the pause consumes the best of them without a
  // further request, then clears the list. No stepping is needed in between.
  w.ltv->TriggerOnPause();
  EXPECT_EQ(w.Consume("conversion_value"), "4");
  EXPECT_TRUE(w.ltv->Data()->Predictions.empty());
}

TEST(LtvTriggers, LevelTriggerInAndOutOfThePredictionWindow) {
  LtvWorld w(R"({"enable_ltv_prediction":"1","ltv_trigger":"0","ltv_conversion_type":"1","ltv_trigger_delay":"2"})");
  w.role.Prediction(Answer(3, "1"));
  // The sequence is a routine, so its delay passes only as the game is stepped.
  Zorvat::Instance()->StartRoutine(w.ltv->TriggerConversionSequence());
  // 1.5 is short of the configured delay of 2, so no post may have left yet.
  w.game.StepSeconds(1.5);
  EXPECT_EQ(w.role.Posts("/v1/p"), 0);
  ASSERT_TRUE(StepUntilReal(w.game, [&] { return w.role.Posts("/v1/p") == 1; }));
  w.At(2 * 60 * kMinute);
  Zorvat::Instance()->StartRoutine(w.ltv->TriggerConversionSequence());
  // Longer than the delay, so the unchanged count comes from the closed window and not from a post
  // that is still waiting.
  w.game.StepSeconds(3);
  EXPECT_EQ(w.role.Posts("/v1/p"), 1);
}

TEST(LtvTriggers, ActualD0PostsTheRevenueSumInsideTheFirstDayOnly) {
  LtvWorld w(kLevelType4);
  w.role.Range(Answer(2, "5"));
  w.ltv->OnImpression(0.25);
  w.ltv->OnImpression(0.5);
  w.ltv->TriggerConversion();
  ASSERT_TRUE(StepUntilReal(w.game, [&] { return w.role.Posts("/v1/d") == 1; }));
  // 0.25 + 0.5 = 0.75: both impressions go out as one sum.
  EXPECT_DOUBLE_EQ(w.role.LastBody("/v1/d").value("revenue_sum", 0.0), 0.75);
  EXPECT_EQ(w.role.LastBody("/v1/d").value("user_id", ""), "user-1");
  w.At(25 * 60 * kMinute);
  // At 25 hours the impression must not be added. The sum stays at 0.75 instead of becoming 1.75,
  // and no second post is made.
  w.ltv->OnImpression(1);
  w.ltv->TriggerConversion();
  w.game.StepSeconds(1);
  EXPECT_EQ(w.role.Posts("/v1/d"), 1);
  EXPECT_DOUBLE_EQ(w.ltv->Data()->RevenueSum, 0.75);
}

TEST(LtvTriggers, ErrorCodedPredictionFallsBackToARangeRequest) {
  LtvWorld w(kLevelType1);
  // Both answers are set before the trigger, because the range request follows the failed
  // prediction without any further call from the test.
  w.role.Prediction(Answer(0, "1", 2));
  w.role.Range(Answer(2, "5"));
  w.ltv->TriggerConversion();
  ASSERT_TRUE(StepUntilReal(w.game, [&] { return w.role.Posts("/v1/d") == 1; }));
  EXPECT_TRUE(w.game.Log().Contains(engine::LogLevel::Warning, "Received error: PredictionError"));
  // An error-coded answer is not reported as a prediction, even though the request itself
  // succeeded.
  EXPECT_EQ(w.Events("prediction_event"), 0);
}

TEST(LtvStorage, StateSurvivesANewLaunchAndBadTextIsKeptAside) {
  // Declared outside the blocks so the folder outlives each launch. Every launch ends with its
  // block before the next one opens the same data.
  engine::testing::TempDir dir("ltv-launches");
  std::string firstState;
  {
    LtvWorld first(kPauseType1, 10 * kMinute, dir.Path());
    first.ltv->OnImpression(1.25);
    first.role.Prediction(Answer(7, "100"));
    first.ltv->TriggerOnPause();
    ASSERT_TRUE(StepUntilReal(first.game, [&] { return first.Events("conversion_value_event") == 1; }));
    // A range after the used prediction is kept, not consumed.
    first.role.Range(Answer(3, "90"));
    first.ltv->GetActualD0Range();
    ASSERT_TRUE(StepUntilReal(first.game, [&] { return first.Events("d0_range_event") == 1; }));
    EXPECT_EQ(first.Events("conversion_value_event"), 1);
    EXPECT_TRUE(first.ltv->Data()->UsedPredictionInFirstHour);
    ASSERT_TRUE(first.ltv->Data().has_value());
    // Kept as text so that the second launch can be compared with it field for field.
    firstState = json::ToJsonText(*first.ltv->Data());
    EXPECT_EQ(first.ltv->Data()->LatestConsumedConversionValue->ConversionValue, 7);
    EXPECT_EQ(first.ltv->Data()->D0Ranges.size(), 1u);
  }
  {
    // A second launch on the same data folder: a new world, a new instance, the same state.
    LtvWorld second(kPauseType1, 20 * kMinute, dir.Path());
    ASSERT_TRUE(second.ltv->Data().has_value());
    EXPECT_EQ(json::ToJsonText(*second.ltv->Data()), firstState);
    EXPECT_DOUBLE_EQ(second.ltv->Data()->RevenueSum, 1.25);
    // The stored value still rules: a lower answer in this launch is not consumed.
    second.role.Prediction(Answer(5, "200"));
    second.ltv->TriggerOnPause();
    ASSERT_TRUE(StepUntilReal(second.game, [&] { return second.Events("conversion_value_event") == 1; }));
    // 5 is below the 7 consumed by the first launch, so the stored value has to be loaded for this
    // to be refused.
    EXPECT_EQ(second.Consume("consume_result"), "0");
    EXPECT_EQ(second.Consume("previous_conversion_value"), "7");
    // Written as the last step of this launch, so the next one meets it in Init().
    PreferencesStorage::Instance().SetString(LTVPrediction::kDataKey, "{not json");
  }
  {
    LtvWorld third(kLevelType1, 30 * kMinute, dir.Path());
    ASSERT_TRUE(third.ltv->Data().has_value());
    // The state starts afresh: the 1.25 from the first launch is gone from it, while the broken
    // text is kept under the ".Unreadable" key.
    EXPECT_DOUBLE_EQ(third.ltv->Data()->RevenueSum, 0);
    EXPECT_EQ(PreferencesStorage::Instance().GetString(std::string(LTVPrediction::kDataKey) + ".Unreadable"), "{not json");
  }
  // With prediction switched off, no trigger or impression may create state, write the key or send
  // a request.
  LtvWorld off(R"({"enable_ltv_prediction":"0","ltv_conversion_type":"4"})");
  off.ltv->OnImpression(1);
  off.ltv->TriggerConversion();
  off.ltv->TriggerOnPause();
  off.game.StepSeconds(0.5);
  EXPECT_FALSE(off.ltv->Data().has_value());
  EXPECT_FALSE(PreferencesStorage::Instance().HasKey(LTVPrediction::kDataKey));
  EXPECT_EQ(off.peer.RequestCount(), 1u);  // the configuration fetch only
}

}  // namespace
}  // namespace zorvat
