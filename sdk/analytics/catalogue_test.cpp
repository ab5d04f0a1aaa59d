// The event catalogue: the JSON form, number texts, the event classes and the native reports.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>

#include "engine/core/Engine.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/analytics/events/EventBuffer.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/analytics/testing/AnalyticsTestSupport.h"
#include "sdk/config/Constants.h"
#include "sdk/config/Log.h"
#include "sdk/config/PreferencesStorage.h"
#include "services/Kits.h"
#include "services/android/AndroidBridge.h"

namespace zorvat {
namespace {

using engine::testing::TestGame;
using testing::AnalyticsApp;
using testing::AnalyticsContent;

// Fixture for the tests that build whole events. GoogleTest makes a new fixture object for each
// test, so the game with its clock and log starts afresh, and SetUp runs before the test body.
// EventBase asks only for ZorvatAnalytics::Registered(), so a test that needs a user record in its
// events calls Instance() first.
class CatalogueTest : public ::testing::Test {
 protected:
  CatalogueTest() : game(AnalyticsContent(), AnalyticsApp()) {}
  void SetUp() override {
    Log::SetLogLevel(LogLevel::Debug);
    auto bridge = std::make_shared<services::FakeAndroidBridge>();
    services::Kits::Current().SetAndroid(bridge);
    // EventBase's constructor reads ad_interval_config_id from this config when there is a user
    // record, so it is initialised before a test builds an event.
    ZorvatGameConfig::Instance().Init();
  }
  TestGame game;
};

// Replaces the members that differ per run, so the rest compares as text.
Json Stable(Json json) {
  // Assigning to a key that exists keeps its place, so the dumped text still tests the order of
  // the keys.
  json["event_id"] = "<id>";
  // A null user_id stays null, which keeps an absent user distinct from a replaced one. The
  // session id is likewise replaced only when present, so an empty user_properties object stays
  // {}.
  if (json["user_id"].is_string()) json["user_id"] = "<user>";
  if (json["user_properties"].contains("session_id")) json["user_properties"]["session_id"] = "<session>";
  return json;
}

TEST_F(CatalogueTest, LevelEventWithoutUserRecordHasTheDocumentedShape) {
  // Instance() is not called in this test, so the constructor passes over its user block: user_id
  // stays null, first_event_timestamp 0 and user_properties empty.
  LevelEvent event("Mod8", LevelStatus::Fail, 12.5f, {});
  // Comparing text rather than objects also checks key order and the kind of each value:
  // event_timestamp is a bare number, while the duration "12.5" and the status "0" are quoted
  // texts.
  EXPECT_EQ(Stable(event.ToJson()).dump(),
            R"({"event_data":{"level":"Mod8","progress":"0","duration":"12.5","status":"0","play_count":"0"},)"
            R"("user_properties":{},"event_id":"<id>","event_timestamp":1767225600000,"event_type":"level_event",)"
            R"("user_id":null,"first_event_timestamp":0,)"
            R"("device":{"model":"Pixel Test","operating_system":"Android OS 14 / API-34",)"
            R"("operating_system_version":"Android API-34","language":"English","device_id":"device-9",)"
            R"("wifi_state":"1","carrier":"Carrier","locale":"US","is_tablet":"0"},)"
            R"("location":{"continent":null,"country":null,"region":null,"city":null},)"
            R"("app_info":{"id":"com.test.game","app_version":"2.3.4","engine_version":"6.1.2","sdk_version":"3.0.6",)"
            R"("game_id":"game-1"},"platform":"android",)"
            R"("attribution":{"ad_id":null,"network":null,"ad_group":null,"campaign":null,"creative":null,)"
            R"("click_label":null,"tracker_name":null,"tracker_token":null}})");
  EXPECT_EQ(event.Id.size(), 36u);
  // Index 14 is the first character of the third group (8 digits, a hyphen, 4 digits, a hyphen).
  // NewGuid sets the version digit 4 there whatever the random bytes were.
  EXPECT_EQ(event.Id[14], '4');
}

TEST_F(CatalogueTest, LevelEventWithUserRecordCarriesUserFieldsAndProperties) {
  // Set before the event is built, because the constructor reads the offset at once. 180 minutes
  // times 60 gives the timezone_offset of 10800 seconds expected below.
  game.Clock().SetTimeZoneOffsetMinutes(180);
  ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
  ASSERT_TRUE(analytics && analytics->UserData);
  // The expected event_data has both progress and play_count at 3, where the test without a user
  // record has 0 for both.
  analytics->UserData->PlayCount = 3;
  // The constructor compares the identifier with kZeroGuid to choose is_lat, so this value gives
  // "1" there and still appears in full as advertising_id.
  analytics->SetAdvertisingIdentifier(kZeroGuid);
  // Each field gets a different text, so two fields swapped in the JSON form would fail the
  // comparison.
  analytics->UserAttributionRecord = UserAttribution{"ad", "net", "grp", "camp", "cre", "click", "trk", "tok"};

  LevelEvent event("Mod8", LevelStatus::Fail, 20.25f, {});
  Json json = event.ToJson();
  EXPECT_EQ(json["user_id"], *analytics->UserData->UserId);
  EXPECT_EQ(json["first_event_timestamp"], analytics->UserData->FirstTouchTimestamp);
  // The last value is read from the config instead of being written out, so the expectation
  // follows the configured number.
  EXPECT_EQ(Stable(json)["user_properties"].dump(),
            R"({"session_id":"<session>","session_number":"1","advertising_id":"00000000-0000-0000-0000-000000000000",)"
            R"("is_lat":"1","timezone_offset":"10800","free_diskspace":"-1","total_diskspace":"-1",)"
            R"("push_notifications_status":"0","ad_interval_config_id":")" +
                std::to_string(ZorvatGameConfig::Instance().GetIntValue("ad_interval_config_id")) + R"("})");
  // The real session id can still be checked here because Stable takes its argument by value and
  // changed only its own copy.
  EXPECT_EQ(json["user_properties"]["session_id"], std::to_string(analytics->GetSessionId()));
  EXPECT_EQ(json["event_data"].dump(),
            R"({"level":"Mod8","progress":"3","duration":"20.25","status":"0","play_count":"3"})");
  EXPECT_EQ(json["attribution"].dump(),
            R"({"ad_id":"ad","network":"net","ad_group":"grp","campaign":"camp","creative":"cre",)"
            R"("click_label":"click","tracker_name":"trk","tracker_token":"tok"})");
}

// A number format with a decimal comma and dots between groups of three digits: a stream that used
// it would print 10800 as 10.800 and 0.5 as 0,5.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(EventNumbers, TextsIgnoreTheProcessLocale) {
  // A decimal-comma locale would turn "0.5" into "0,5" (printf through the C locale, streams through
  // the global C++ locale); the texts must not change with either.
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied at once, since a later setlocale call may overwrite the string that the pointer refers
  // to.
  std::string saved = previous ? previous : "C";
  // The French locale is tried only if the German one is not installed. If neither is, setlocale
  // returns null and leaves the C locale as it was, and the C++ facet below still tests the stream
  // side.
  std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
  // The locale object takes ownership of the facet through its reference count, so the new needs
  // no delete. A locale built this way has no name, so making it global leaves the C locale chosen
  // above in force.
  std::locale savedGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  struct Case {
    double value;
    const char* asDouble;
    const char* asSingle;
  };
  // The cases pin 15 significant digits for a double and 7 for a float. 0.1 + 0.2 is stored as
  // 0.30000000000000004 and rounds to 0.3. 123456789.125 fits in 15 digits, but as a float it
  // becomes 123456792 and then 1.234568E+08. 1e20 and 1e-5 show the exponent form, with a sign and
  // at least two digits.
  const Case cases[] = {
      {0.1 + 0.2, "0.3", "0.3"},      {1e20, "1E+20", "1E+20"},  {1e-5, "1E-05", "1E-05"},
      {10800, "10800", "10800"},      {0.5, "0.5", "0.5"},       {-1, "-1", "-1"},
      {123456789.125, "123456789.125", "1.234568E+08"},           {1.0 / 3.0, "0.333333333333333", "0.3333333"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asDouble);
    EXPECT_EQ(EventParameter("k", c.value).Value, c.asDouble);
    // The cast selects the float form of the parameter; without it the double form would be tested
    // twice.
    EXPECT_EQ(EventParameter("k", static_cast<float>(c.value)).Value, c.asSingle);
  }
  // Typed extras write a bool as True or False, unlike the events' own flags such as is_lat and
  // consent, which the catalogue below expects as 1 or 0.
  EXPECT_EQ(ExtraText(ExtraValue(true)), "True");
  EXPECT_EQ(ExtraText(ExtraValue(false)), "False");
  EXPECT_EQ(ExtraText(ExtraValue(5)), "5");
  // -9000000000 lies below the 32-bit minimum of -2147483648, so a narrowing to int would change
  // the text.
  EXPECT_EQ(ExtraText(ExtraValue(int64_t{-9000000000})), "-9000000000");
  EXPECT_EQ(ExtraText(ExtraValue(std::string("x"))), "x");
  // The C++ locale goes back first: installing a named locale also sets the C locale, so the saved
  // C locale has to be restored after it.
  std::locale::global(savedGlobal);
  std::setlocale(LC_ALL, saved.c_str());
}

TEST_F(CatalogueTest, EveryEventClassHasItsTypeAndOrderedData) {
  // The fill indexes differ within each report (4 and 3 here, 2 and 1 below), as do the two
  // floors, so current and previous values cannot change places unnoticed.
  StepbackAdLoad load{"INTERSTITIAL", 2, 4, 3, true, "netA", "line1", "0.5", "0.25", 1500};
  StepbackFillEvent fill{"REWARDED_VIDEO", 1, 2, 1, false, "netB", "line2", "1", "2", 700};
  // Both kinds of missing text are covered: model_version is absent and model_response_time is
  // empty, and each is expected as an empty value under a key that is still present.
  LtvPredictionData prediction{3, 0.25, "m", std::nullopt, "", "ts", 12, 1, std::nullopt, "pt", 0, "rf"};
  // The values after the prediction surface as prediction_type 2, consume_result 1 and
  // consume_timestamp "ct".
  ConversionValueConsumeData consume{prediction, 2, 1, "ct"};
  using KV = std::vector<std::pair<std::string, std::string>>;
  // Storing the event as an EventBase cuts the derived part off. Nothing checked below is lost by
  // that, since the type text, the kind and the data are members of the base.
  struct Case {
    EventBase event;
    const char* type;
    const char* kind;
    KV data;
  };
  // Shared by D0RangeEvent and PredictionEvent, which carry the same data and differ in type and
  // kind.
  const KV predictionKeys = {{"ltv_range", "3"},
                             {"ltv_prediction", "0.25"},
                             {"model", "m"},
                             {"model_version", ""},
                             {"model_response_time", ""},
                             {"prediction_timestamp", "ts"},
                             {"conversion_value", "12"},
                             {"conversion_type", "1"},
                             {"conversion_value_binary_format", ""},
                             {"processed_timestamp", "pt"},
                             {"trigger_config", "0"},
                             {"range_format", "rf"}};
  // Some rows show a rule. With no previous prediction, the consume event writes -1 under its
  // three previous_ keys. ImpressionEvent with the Rewarded unit has the type
  // "rewarded_impression", and its absent network becomes an empty text. RateUsChoiceEvent takes
  // the configured session 3 before the configured level 4 but writes the level first. LevelEvent
  // puts its extra x after its own five keys. GenericEvent uses the caller's name as its type, so
  // only its kind identifies the class.
  std::vector<Case> cases = {
      {AdExpiredEvent(AdExpired{"l", "n", 2, true, "REWARDED_VIDEO"}), "ad_expired", "AdExpiredEvent",
       {{"type", "rewarded"}, {"line_item_name", "l"}, {"network", "n"}, {"stepback", "2"}, {"is_lat", "1"}}},
      {AdLoadEvent(AdUnitType::Interstitial, load), "ad_load", "AdLoadEvent",
       {{"type", "interstitial"}, {"load_time", "1500"}, {"stepback", "2"}, {"previous_fill_index", "3"},
        {"fill_index", "4"}, {"is_lat", "1"}, {"network", "netA"}, {"line_item_name", "line1"},
        {"current_floor", "0.5"}, {"previous_floor", "0.25"}, {"sampled", "0"}, {"impression_count", "0"},
        {"missed_count", "0"}}},
      {AdRequestEvent(AdUnitType::Banner), "ad_request", "AdRequestEvent", {{"type", "banner"}}},
      {AppUpdateEvent("1.0", "1.1"), "app_update", "AppUpdateEvent", {{"from", "1.0"}, {"to", "1.1"}}},
      {ConversionValueConsumeEvent(consume, std::nullopt), "conversion_value_event", "ConversionValueConsumeEvent",
       {{"ltv_range", "3"}, {"ltv_prediction", "0.25"}, {"previous_ltv_range", "-1"},
        {"previous_ltv_prediction", "-1"}, {"model", "m"}, {"model_version", ""}, {"model_response_time", ""},
        {"prediction_timestamp", "ts"}, {"conversion_value", "12"}, {"previous_conversion_value", "-1"},
        {"conversion_type", "1"}, {"conversion_value_binary_format", ""}, {"prediction_type", "2"},
        {"processed_timestamp", "pt"}, {"consume_result", "1"}, {"consume_timestamp", "ct"},
        {"trigger_config", "0"}, {"range_format", "rf"}}},
      {CrossPromoClickEvent("g", "Game", "c"), "cross_promo_click", "CrossPromoClickEvent",
       {{"game_id", "g"}, {"game_name", "Game"}, {"creative", "c"}}},
      {CrossPromoImpressionEvent("g", "Game", "c"), "cross_promo_impression", "CrossPromoImpressionEvent",
       {{"game_id", "g"}, {"game_name", "Game"}, {"creative", "c"}}},
      {D0RangeEvent(prediction), "d0_range_event", "D0RangeEvent", predictionKeys},
      {FirstOpenEvent(1767225600123), "first_open", "FirstOpenEvent", {{"first_open_time", "1767225600123"}}},
      {GDPRGaveConsentEvent(true), "gdpr_gave_consent", "GDPRGaveConsentEvent", {{"consent", "1"}}},
      {GenericEvent("custom_name"), "custom_name", "GenericEvent", {}},
      {GenericEventWithParams("with_params", {{"a", 5}, {"b", true}, {"c", 0.5}, {"d", std::string("t")}}),
       "with_params", "GenericEventWithParams", {{"a", "5"}, {"b", "True"}, {"c", "0.5"}, {"d", "t"}}},
      {ImpressionEvent(AdUnitType::Rewarded, std::nullopt, "p", 0.01, false), "rewarded_impression", "ImpressionEvent",
       {{"network", ""}, {"placement_id", "p"}, {"revenue", "0.01"}, {"mediation_mode", "mediationkit"}}},
      {InAppPurchaseEvent("gems", "EUR", 1.99, 1), "iap", "InAppPurchaseEvent",
       {{"product", "gems"}, {"currency", "EUR"}, {"price", "1.99"}, {"valid", "1"}}},
      {LevelEvent(7, LevelStatus::Start, 0.0f, {{"x", 1}}), "level_event", "LevelEvent",
       {{"level", "7"}, {"progress", "0"}, {"duration", "0"}, {"status", "2"}, {"play_count", "0"}, {"x", "1"}}},
      {MarketEvent("coins", 4, 2.5), "market_purchase", "MarketEvent", {{"type", "coins"}, {"id", "4"}, {"cost", "2.5"}}},
      {MarketEvent("coins", std::string("sku"), 2.5), "market_purchase", "MarketEvent",
       {{"type", "coins"}, {"id", "sku"}, {"cost", "2.5"}}},
      {MissedOpportunityEvent(AdUnitType::Interstitial), "missed_opportunity", "MissedOpportunityEvent",
       {{"type", "interstitial"}}},
      {PredictionEvent(prediction), "prediction_event", "PredictionEvent", predictionKeys},
      {RateUsChoiceEvent(2, 5, false, 3, 4, 1), "rate_us_choice", "RateUsChoiceEvent",
       {{"showed_session", "2"}, {"showed_level", "5"}, {"choice", "0"}, {"config_show_level", "4"},
        {"config_show_session", "3"}, {"config_show_type", "1"}}},
      {RateUsImpressionEvent(), "rate_us_impression", "RateUsImpressionEvent",
       {{"config_show_level", "-1"}, {"config_show_session", "-1"}, {"config_show_type", "1"}}},
      {SessionStartEvent(987654321012, 4), "session_start", "SessionStartEvent",
       {{"session_id", "987654321012"}, {"session_number", "4"}}},
      {StepbackFill(AdUnitTypeOfReport(fill.ad_type), fill, true), "line_item_request", "StepbackFill",
       {{"ad_type", "rewarded"}, {"is_lat", "0"}, {"network", "netB"}, {"line_item_name", "line2"},
        {"duration", "700"}, {"status", "1"}, {"fill_index", "2"}, {"previous_fill_index", "1"},
        {"current_floor", "1"}, {"previous_floor", "2"}}},
      {UserEngagement(1234, "bg"), "engagement", "UserEngagement", {{"engagement_time_msec", "1234"}, {"origin", "bg"}}},
  };
  ASSERT_EQ(cases.size(), 24u);  // 23 classes, MarketEvent in both forms
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(c.event.EventType(), c.type);
    EXPECT_EQ(c.event.Kind(), c.kind);
    // EventBuffer::Read sets an element aside when this check refuses its kind, so a class whose
    // kind is not known here could be stored but not restored.
    EXPECT_TRUE(IsKnownEventKind(c.kind));
    // This compares vectors of pairs, so a missing key, an additional key or a different order
    // fails as well as a wrong value.
    EXPECT_EQ(c.event.EventData, c.data);
  }
}

TEST_F(CatalogueTest, NativeReportsMapTheirAdTypeAndRejectMalformedText) {
  struct Case {
    const char* adType;
    AdUnitType type;
  };
  // The last two rows pin the fallback: "NATIVE" and an empty text both count as Banner.
  const Case cases[] = {{"BANNER", AdUnitType::Banner},
                        {"INTERSTITIAL", AdUnitType::Interstitial},
                        {"REWARDED_VIDEO", AdUnitType::Rewarded},
                        {"NATIVE", AdUnitType::Banner},
                        {"", AdUnitType::Banner}};
  for (const Case& c : cases) EXPECT_EQ(AdUnitTypeOfReport(c.adType), c.type) << c.adType;

  // The report's own names differ from the event's keys: "line" ends up as line_item_name and
  // "ad_type" as type, where NATIVE becomes "banner" through the fallback tested above.
  auto parsed = AdExpiredEvent::Parse(R"({"line":"L","network":"N","stepback":3,"is_lat":false,"ad_type":"NATIVE"})");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->Data("type"), "banner");
  EXPECT_EQ(parsed->Data("stepback"), "3");
  // Two of these texts are valid JSON: the array and null parse, and are refused because they are
  // not objects. The other two, a cut-off object and an empty text, do not parse.
  for (const char* bad : {"{\"line\":", "[1,2]", "", "null"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(AdExpiredEvent::Parse(bad));
  }
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning, "not a JSON object"));
}

TEST_F(CatalogueTest, DuplicateExtraIsSkippedWithAWarningAndTheEventStillBuilds) {
  // One extra clashes with a key that LevelEvent writes itself, the other with an earlier extra.
  // In both clashes the first value stays: status keeps 2 for Start instead of 9, and extra keeps
  // 1 instead of 2.
  LevelEvent event("L1", LevelStatus::Start, 0, {{"status", 9}, {"extra", 1}, {"extra", 2}});
  EXPECT_EQ(event.Data("status"), "2");
  EXPECT_EQ(event.Data("extra"), "1");
  // Six entries are LevelEvent's own five and the first "extra"; the two skipped extras add none.
  EXPECT_EQ(event.EventData.size(), 6u);
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning, "Skipping duplicate data key status"));
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning, "Skipping duplicate data key extra"));
}

TEST_F(CatalogueTest, BufferRoundTripKeepsKindIdTimeAndDataAndSetsUnknownKindsAside) {
  // Called for its effect: with the analytics core present, the events built next also carry a
  // user id and user properties, so the round trip covers those members too.
  ZorvatAnalytics::Instance();
  std::vector<EventBase> events = {LevelEvent("L", LevelStatus::Success, 3.5f, {{"k", std::string("v")}}),
                                   GenericEvent("fcm_token_received")};
  std::string text = EventBuffer::Write(events);
  Json stored = Json::parse(text);
  ASSERT_EQ(stored.size(), 2u);
  // The kind tag leads each stored element, ahead of the event's own members.
  EXPECT_EQ(stored[0].begin().key(), "$type");
  EXPECT_EQ(stored[0]["$type"], "LevelEvent");

  std::vector<EventBase> back;
  ASSERT_TRUE(EventBuffer::Read(Constants::EventData, text, back));
  ASSERT_EQ(back.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    // The kind needs its own check because ToJson does not write it. Equal JSON then covers the
    // rest, including the id and time that a newly constructed event would have replaced.
    EXPECT_EQ(back[i].Kind(), events[i].Kind());
    EXPECT_EQ(back[i].ToJson(), events[i].ToJson());
  }

  // Only the tag changes, so the element is still a well-formed event and is refused for its kind
  // alone.
  stored[1]["$type"] = "System.Diagnostics.Process, System";
  // Read still succeeds when it sets an element aside. The vector held two events before the call
  // and holds one after it, which shows that the result replaces the old content instead of being
  // appended.
  ASSERT_TRUE(EventBuffer::Read(Constants::EventData, stored.dump(), back));
  ASSERT_EQ(back.size(), 1u);
  std::string aside = PreferencesStorage::Instance().GetString(std::string(Constants::EventData) + ".Unreadable");
  EXPECT_NE(aside.find("System.Diagnostics.Process"), std::string::npos);

  // When the text as a whole cannot be read, Read returns false and must leave the caller's events
  // alone, so the vector starts with two events and has to keep them.
  std::vector<EventBase> untouched = events;
  EXPECT_FALSE(EventBuffer::Read(Constants::EventData, "{not json", untouched));
  EXPECT_EQ(untouched.size(), 2u);
}

}  // namespace
}  // namespace zorvat
