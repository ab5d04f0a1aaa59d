// Remote game configuration: defaults, the fetch against a loopback peer, typed reads, overrides
// and the stepback request.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/TestGame.h"
#include "sdk/config/Constants.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/config/Settings.h"
#include "sdk/config/ZorvatGameConfig.h"
#include "sdk/net/ServiceEndpoints.h"
#include "sdk/net/testing/LoopbackPeer.h"
#include "services/Kits.h"

namespace zorvat {
namespace {

using engine::testing::TestGame;
using testing::CapturedRequest;
using testing::LoopbackPeer;
using testing::Reply;
using testing::StepUntilReal;

// The loopback peer is built with this key and exposes the request bodies in decrypted form, which
// lets the tests compare them as plain text.
constexpr const char* kKey = "0123456789abcdefghijABCDEFGHIJ+/";
constexpr const char* kConfigPath = "/configuration/v1";

// These values come back in the exact request bodies that the tests compare, so a change here
// needs the same change in those strings.
TestGame::Options App(const std::string& dataDir = {}) {
  TestGame::Options options;
  options.app.bundleId = "com.test.game";
  options.app.appVersion = "2.3.4";
  options.app.deviceUniqueId = "device-9";
  options.dataDir = dataDir;
  return options;
}

// The settings side of cross promotion is on here, which leaves the server's value as the switch
// that the cross promotion test varies.
engine::Content GameSettings() {
  engine::Content content;
  content.AddAsset<Settings>(Settings::kAssetName, [] {
    auto settings = std::make_shared<Settings>();
    settings->VeskGameId = "game-1";
    settings->UseCrossPromotion = true;
    return settings;
  });
  return content;
}

// Each test gets a new world with fake kits, and its configuration talks to a peer on the local
// machine. SetUp points the endpoints at that peer before anything is fetched and counts the
// fetched events for FetchAndWait.
class GameConfigTest : public ::testing::Test {
 protected:
  GameConfigTest() : GameConfigTest(std::string()) {}
  explicit GameConfigTest(const std::string& dataDir) : game(GameSettings(), App(dataDir)) {}

  void SetUp() override {
    ServiceEndpoints::Set(peer.Endpoints());
    // Several tests search the captured log for warnings, so the level is opened up before they
    // run.
    Log::SetLogLevel(LogLevel::Debug);
    bridge = std::make_shared<services::FakeAndroidBridge>();
    // This number reappears as text in the request, as "build_number":"31".
    bridge->versionCode = 31;
    services::Kits::Current().SetAndroid(bridge);
    remote = std::make_shared<services::FakeRemoteConfig>();
    services::Kits::Current().SetRemoteConfig(remote);
    config().Init();
    // Tests call Init again later and still count events through this listener, so Init must leave
    // the listeners in place.
    config().GameConfigFetched.Add([this] { ++fetched; });
  }

  // The instance belongs to the current world, so it is looked up on each call and not kept in a
  // member.
  ZorvatGameConfig& config() { return ZorvatGameConfig::Instance(); }

  // Fetches and steps until the fetched event; true when it came.
  bool FetchAndWait(const std::string& advertisingId = "ad-1") {
    // The count is compared with its value before the call, so a test can fetch several times in a
    // row. The answer comes over a real socket, which is why the wait runs on real time and
    // returns false if the event never arrives.
    int before = fetched;
    config().Fetch(advertisingId);
    return StepUntilReal(game, [&] { return fetched > before; });
  }

  LoopbackPeer peer{kKey};  // outlives the game, whose transfers end first
  // Members are destroyed in reverse order of declaration, so moving this above peer would take
  // the peer away while transfers may still be running.
  TestGame game;
  std::shared_ptr<services::FakeAndroidBridge> bridge;
  std::shared_ptr<services::FakeRemoteConfig> remote;
  int fetched = 0;
};

// Nothing is fetched here, so these values come from Init in SetUp. The first and last keys are
// checked because the defaults keep a fixed order.
TEST_F(GameConfigTest, DefaultsBeforeAnyAnswer) {
  EXPECT_EQ(config().Defaults().size(), 28u);
  EXPECT_EQ(config().Defaults().front().first, "enable_debug_panel");
  EXPECT_EQ(config().Defaults().back().first, "rate_us_show_session");
  EXPECT_EQ(config().GetIntValue("rate_us_show_level"), -1);
  EXPECT_EQ(config().GetStringValue("ad_interval_days_config"), "[30]");
  EXPECT_EQ(config().GetValue("rate_us_title_text"), "Like the game?");
  EXPECT_EQ(config().GetIntValue("ltv_prediction_first_n_seconds"), 3600);
}

TEST_F(GameConfigTest, RequestCarriesTheNineMembersInOrder) {
  peer.Route(kConfigPath, Reply{200, R"({"data":{}})"});
  ASSERT_TRUE(FetchAndWait("ad-77"));
  ASSERT_EQ(peer.RequestCount(), 1u);
  // The whole text is compared, so the order of the members counts as well as their values. If the
  // body could not be decrypted, value_or turns that into a plain mismatch. Without a provider the
  // user id is sent as an empty string, not left out.
  EXPECT_EQ(peer.Requests()[0].decrypted.value_or(""),
            R"({"advertising_id":"ad-77","app_bundle_id":"com.test.game","os":"android","build_number":"31",)"
            R"("app_bundle_version":"2.3.4","sdk_version":"3.0.6","device_id":"device-9","game_id":"game-1","user_id":""})");

  config().SetUserIdProvider([] { return std::string("user-5"); });
  ASSERT_TRUE(FetchAndWait());
  EXPECT_NE(peer.Requests()[1].decrypted.value_or("").find(R"("user_id":"user-5")"), std::string::npos);
}

// Values that are not strings are kept as compact text: 12 reads back as the integer 12, true as
// "true", and [1, 2] loses its space and becomes "[1,2]". Keys the server does not send keep their
// defaults.
TEST_F(GameConfigTest, ServerValuesReplaceOnlyTheirOwnKeys) {
  peer.Route(kConfigPath, Reply{200, R"({"data":{"rate_us_show_level":"5","custom":"x","n":12,"flag":true,
      "list":[1, 2],"obj":{"a":1},"ad_interval_days_config":null}})"});
  ASSERT_TRUE(FetchAndWait());
  EXPECT_EQ(fetched, 1);
  EXPECT_EQ(config().GetIntValue("rate_us_show_level"), 5);
  EXPECT_EQ(config().GetValue("custom"), "x");
  EXPECT_EQ(config().GetIntValue("n"), 12);
  EXPECT_EQ(config().GetValue("flag"), "true");
  EXPECT_EQ(config().GetValue("list"), "[1,2]");
  EXPECT_EQ(config().GetValue("obj"), R"({"a":1})");
  EXPECT_EQ(config().GetValue("ad_interval_days_config"), "[30]");  // null keeps the default
  EXPECT_EQ(config().GetValue("rate_us_text"), "Please rate us");
}

// The level is applied and stored only when force_log_level is "1". Then "3" gives 3, a missing
// log_level gives 0 and the unreadable "x" gives -1. With "0" the current level stays as it was,
// but a level stored earlier is removed.
TEST_F(GameConfigTest, ForcedLogLevelResponses) {
  struct Case {
    const char* data;
    int level;
    bool stored;
  };
  const Case cases[] = {
      {R"({"log_level":"3","force_log_level":"1"})", 3, true},
      {R"({"force_log_level":"1"})", 0, true},
      {R"({"log_level":"2","force_log_level":"0"})", -100, false},
      {R"({"log_level":"x","force_log_level":"1"})", -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    Log::SetLogLevel(static_cast<LogLevel>(-100));  // a marker: unchanged unless forced
    // Planting 99 makes both outcomes visible: a forced level overwrites it, and an unforced
    // answer deletes the key.
    engine::Prefs::SetInt(Constants::ConfigLogLevel, 99);
    peer.Route(kConfigPath, Reply{200, std::string(R"({"data":)") + c.data + "}"});
    ASSERT_TRUE(FetchAndWait());
    EXPECT_EQ(static_cast<int>(Log::GetLogLevel()), c.level);
    EXPECT_EQ(engine::Prefs::HasKey(Constants::ConfigLogLevel), c.stored);
    if (c.stored) {
      EXPECT_EQ(engine::Prefs::GetInt(Constants::ConfigLogLevel), c.level);
    }
    EXPECT_EQ(config().GetValue("rate_us_type"), "1");
  }
}

// Each row breaks the fetch at a different point, from the transport to the content of the answer
// to a listener. In every row the event must still come exactly once, since code waiting for the
// configuration would otherwise hang or start twice.
TEST_F(GameConfigTest, FailuresKeepDefaultsAndRaiseOnce) {
  testing::DroppingPeer dropping;
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"500", [&] { peer.Route(kConfigPath, Reply{500, "boom", false}); }},
      {"stall", [&] {
         peer.Route(kConfigPath, Reply{200, "{}", true, Reply::Mangle::None, 0, true});
         auto e = peer.Endpoints();
         // This row ends only when the request times out, so the limit is cut to 300 ms to keep
         // the test short.
         e.requestTimeoutMilliseconds = 300;
         ServiceEndpoints::Set(e);
       }},
      {"refused", [&] {
         auto e = peer.Endpoints();
         e.configuration = "http://127.0.0.1:" + std::to_string(testing::UnusedPort());
         ServiceEndpoints::Set(e);
       }},
      {"no server", [&] {
         auto e = peer.Endpoints();
         e.configuration.clear();
         ServiceEndpoints::Set(e);
       }},
      {"no data", [&] { peer.Route(kConfigPath, Reply{200, R"({"other":1})"}); }},
      {"throwing listener", [&] { peer.Route(kConfigPath, Reply{200, R"({"data":{}})"}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Some rows replace the endpoints, so the working ones are restored before the next row
    // arranges its own failure.
    ServiceEndpoints::Set(peer.Endpoints());
    config().Init();
    c.arrange();
    engine::ListenerId thrower;
    if (std::string(c.name) == "throwing listener") {
      // The answer itself is good in this row. The exception must neither escape into the stepping
      // loop nor cause the event to be raised again.
      thrower = config().GameConfigFetched.Add([] { throw std::runtime_error("listener failed"); });
    }
    int before = fetched;
    ASSERT_TRUE(FetchAndWait());
    // The extra frames give a late second event time to show up before the exact count is checked.
    game.Step(5);
    EXPECT_EQ(fetched, before + 1);
    // In the other rows thrower still has its default value, and removing that must not touch the
    // counting listener, which the following rows depend on.
    config().GameConfigFetched.Remove(thrower);
    EXPECT_EQ(config().GetIntValue("interstitial_interval_seconds"), 30);
    EXPECT_EQ(config().GetValue("ad_interval_ads_config"), "[30]");
  }
}

// An answer without data is remembered as null remote data and gets its own warning text. After
// Init that state is gone, so the same missing key gives the other warning. A key found nowhere
// reads as "", -1 or false, depending on the type asked for.
TEST_F(GameConfigTest, ResponseWithoutDataWarnsInTheSecondForm) {
  peer.Route(kConfigPath, Reply{200, "{}"});
  ASSERT_TRUE(FetchAndWait());
  EXPECT_FALSE(config().RemoteData().has_value());
  EXPECT_EQ(config().GetValue("missing_key"), "");
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning,
                                  "[WARN]Zorvat/GetValue: Remote Data was null and requested key missing_key was not found in defaults"));
  config().Init();
  EXPECT_EQ(config().GetIntValue("missing_key"), -1);
  EXPECT_FALSE(config().GetBoolValue("missing_key"));
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning,
                                  "[WARN]Zorvat/GetValue: Requested key missing_key was neither in Remote or defaults"));
}

// An integer read needs the whole text to be an integer, though a leading space or plus sign is
// accepted. "3.5" and "1e3" therefore give -1 and a logged exception, while the double read gives
// 3.5 and 1000. Empty text gives -1 without logging. A flag is true only when the integer is 1, so
// "+1" is true but "2" and "true" are not. 2147483648 is one more than a 32-bit int can hold.
TEST_F(GameConfigTest, TypedReadTable) {
  struct Case {
    const char* text;
    int integer;
    bool flag;
    double number;
    bool logged;  // the integer read logs an exception
  };
  const Case cases[] = {
      {"", -1, false, -1, false},        {"abc", -1, false, -1, true},     {"1", 1, true, 1, false},
      {"0", 0, false, 0, false},         {"2", 2, false, 2, false},        {"-1", -1, false, -1, false},
      {"true", -1, false, -1, true},     {"3.5", -1, false, 3.5, true},    {" 5", 5, false, 5, false},
      {"+1", 1, true, 1, false},         {"1e3", -1, false, 1000, true},   {"2147483648", -1, false, 2147483648.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    peer.Route(kConfigPath, Reply{200, std::string(R"({"data":{"k":")") + c.text + R"("}})"});
    config().Init();
    ASSERT_TRUE(FetchAndWait());
    // The fetch may log too, so the log is emptied here. The exceptions are then counted right
    // after the integer read, before the other typed reads can add their own.
    game.Log().ClearCaptured();
    EXPECT_EQ(config().GetIntValue("k"), c.integer);
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Exception), c.logged ? 1u : 0u);
    EXPECT_EQ(config().GetBoolValue("k"), c.flag);
    EXPECT_DOUBLE_EQ(config().GetDoubleValue("k"), c.number);
    EXPECT_FLOAT_EQ(config().GetFloatValue("k"), static_cast<float>(c.number));
  }
}

// Visit names each member once for the JSON code. Because Self is a template parameter, the same
// function accepts a const object to write from and a mutable one to read into.
struct Pair {
  std::string A;
  int B = 0;
  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("a", self.A);
    v("b", self.B);
  }
};

// The text "4" is converted for the integer member B. The value of "bad" is a string that is not
// valid JSON, so the read logs one exception and returns a default Pair instead of throwing.
TEST_F(GameConfigTest, JsonObjectRead) {
  peer.Route(kConfigPath, Reply{200, R"({"data":{"p":{"a":"x","b":"4"},"bad":"{"}})"});
  ASSERT_TRUE(FetchAndWait());
  Pair p = config().GetJsonObject<Pair>("p");
  EXPECT_EQ(p.A, "x");
  EXPECT_EQ(p.B, 4);
  game.Log().ClearCaptured();
  EXPECT_EQ(config().GetJsonObject<Pair>("bad").B, 0);
  EXPECT_EQ(game.Log().Count(engine::LogLevel::Exception), 1u);
}

// The fetched value is 45. An absent or empty override counts as none, and "7" replaces the
// fetched value. With "x" an override exists, so the string read returns it, but the integer read
// cannot use it, warns and falls back to 45.
TEST_F(GameConfigTest, OverrideTable) {
  peer.Route(kConfigPath, Reply{200, R"({"data":{"interstitial_interval_seconds":"45"}})"});
  ASSERT_TRUE(FetchAndWait());
  struct Case {
    std::optional<std::string> overrideValue;
    bool has;
    int integer;
    std::string text;
    bool warned;
  };
  const Case cases[] = {
      {std::nullopt, false, 45, "45", false},
      {"", false, 45, "45", false},
      {"7", true, 7, "7", false},
      {"x", true, 45, "x", true},
  };
  const std::string key = "interstitial_interval_seconds";
  const std::string overrideKey = "zorvat_interstitial_interval_seconds";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.overrideValue.value_or("(absent)"));
    // The override and the captured log are cleared for each row, otherwise an earlier row's
    // warning would satisfy the check below.
    remote->active.clear();
    if (c.overrideValue) remote->active[overrideKey] = *c.overrideValue;
    game.Log().ClearCaptured();
    EXPECT_EQ(config().HasOverride(overrideKey), c.has);
    EXPECT_EQ(config().GetIntValueWithOverride(key, overrideKey), c.integer);
    EXPECT_EQ(config().GetStringValueWithOverride(key, overrideKey), c.text);
    bool warned = game.Log().Contains(engine::LogLevel::Warning, overrideKey) &&
                  game.Log().Contains(engine::LogLevel::Warning, key + ".");
    EXPECT_EQ(warned, c.warned);
  }
  remote->active[overrideKey] = "7";
  // The override is still set to "7", so getting 45 shows that an exception from the remote kit is
  // treated as having no override.
  remote->throwOnRead = true;
  EXPECT_FALSE(config().HasOverride(overrideKey));
  EXPECT_EQ(config().GetIntValueWithOverride(key, overrideKey), 45);
}

// The advertising id given to Fetch is passed on to the starter. Comparing the whole list also
// shows that "ad-a", fetched while the server's switch was off, is not started later.
TEST_F(GameConfigTest, CrossPromotionStartsOnlyWhenBothSwitchesAreOn) {
  std::vector<std::string> started;
  config().SetCrossPromotionStarter([&](const std::string& id) { started.push_back(id); });
  peer.Route(kConfigPath, Reply{200, R"({"data":{"use_cross_promotion":"0"}})"});
  ASSERT_TRUE(FetchAndWait("ad-a"));
  EXPECT_TRUE(started.empty());
  peer.Route(kConfigPath, Reply{200, R"({"data":{"use_cross_promotion":"1"}})"});
  ASSERT_TRUE(FetchAndWait("ad-b"));
  EXPECT_EQ(started, std::vector<std::string>{"ad-b"});
}

// The answer deliberately mixes types: "2" becomes the integer 2, 1 becomes true and 12.0 becomes
// 12. Members it leaves out keep their defaults, such as the 100 for AdmobMaxPlacementsCount.
TEST_F(GameConfigTest, StepbackRequestAndCache) {
  peer.Route("/configuration/s/v3", Reply{200, R"({"error_code":0,"banner_stepback":"2","exclude_networks":["a","b"],
      "send_kit_events":1,"ad_timeout":12.0})"});
  bool succeeded = false;
  config().GetStepbackConfig("idfa-1", 4, [&](const StepbackConfig& sb) {
    // A failed ASSERT leaves only this lambda, so succeeded stays false and the wait below fails
    // too.
    ASSERT_TRUE(config().CachedStepbackConfig);  // cached before the callback
    EXPECT_EQ(sb.ErrorCode, 0);
    succeeded = true;
  }, [](const RequestError&) { FAIL(); });
  ASSERT_TRUE(StepUntilReal(game, [&] { return succeeded; }));
  EXPECT_EQ(peer.Requests().back().decrypted.value_or(""),
            R"({"idfa":"idfa-1","bundle_id":"com.test.game","os":"android","app_version":"2.3.4",)"
            R"("sdk_version":"3.0.6","device_id":"device-9","version":"v3","config_id":4})");
  const StepbackConfig& cached = *config().CachedStepbackConfig;
  EXPECT_EQ(cached.BannerStepback, 2);
  EXPECT_EQ(cached.ExcludeNetworks, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(cached.SendKitEvents);
  EXPECT_EQ(cached.AdTimeout, 12);
  EXPECT_EQ(cached.AdmobMaxPlacementsCount, 100);

  peer.Route("/configuration/s/v3", Reply{500, "down", false});
  bool failed = false;
  // Error is tested before it is read, because a RequestError need not carry one.
  config().GetStepbackConfig("idfa-1", 5, [](const StepbackConfig&) { FAIL(); },
                             [&](const RequestError& e) { failed = e.Error && e.Error->StatusCode == 500; });
  ASSERT_TRUE(StepUntilReal(game, [&] { return failed; }));
  // A failed request leaves the cached answer from the earlier success in place.
  EXPECT_EQ(config().CachedStepbackConfig->BannerStepback, 2);
}

// Defaults are chosen so that an empty answer can be told from a real one: ErrorCode starts at -1,
// whereas the stepback test's good answer carries 0.
TEST(StepbackConfig, EmptyAnswerKeepsDefaultsAndWritesAllKeysInOrder) {
  TestGame game;
  auto config = json::FromJsonText<StepbackConfig>("{}");
  EXPECT_EQ(config.ErrorCode, -1);
  EXPECT_EQ(config.AdTimeout, 30);
  EXPECT_EQ(config.BannerFirstScanNetwork, "0");
  EXPECT_TRUE(config.RewardedLatRestrictedNetworks.empty());
  Json written = json::ToJson(config);
  // The size is asserted because keys[8] and keys[29] are indexed below. Those positions also pin
  // the order in which the members are written.
  ASSERT_EQ(written.size(), 35u);
  std::vector<std::string> keys;
  for (auto& [key, value] : written.items()) keys.push_back(key);
  EXPECT_EQ(keys.front(), "error_code");
  EXPECT_EQ(keys[8], "send_kit_events");
  EXPECT_EQ(keys[29], "is_user_lat");
  EXPECT_EQ(keys.back(), "ad_timeout");
  EXPECT_EQ(written["exclude_networks"], Json::array());

  // The JSON name of SendKitEvents is looked up in the settings at each conversion. That is why
  // config, which was read before this change, is written under the new name.
  Settings::Instance().StepbackKitEventsKey = "send_acme_events";
  EXPECT_TRUE(json::FromJsonText<StepbackConfig>(R"({"send_acme_events":true})").SendKitEvents);
  EXPECT_TRUE(json::ToJson(config).contains("send_acme_events"));
  // Odd values never throw: they keep the defaults.
  auto odd = json::FromJsonText<StepbackConfig>(R"({"error_code":"x","exclude_networks":"no","ad_timeout":1.5,"is_user_lat":"yes"})");
  // Here 1.5 is not a whole number, so AdTimeout stays 30, although 12.0 is accepted in the
  // stepback test. Likewise "yes" is not taken as a flag and "no" is not taken as a list.
  EXPECT_EQ(odd.ErrorCode, -1);
  EXPECT_TRUE(odd.ExcludeNetworks.empty());
  EXPECT_EQ(odd.AdTimeout, 30);
  EXPECT_FALSE(odd.IsUserLat);
}

// This variant gives the game a real data directory, so its preferences reach the disk and a
// second world can open them.
class StoredLogLevelTest : public GameConfigTest {
 protected:
  StoredLogLevelTest() : GameConfigTest(Dir()) {}
  // Dir is static because it is called while the base class is still being constructed. The
  // directory is made on the first call and lasts until the process ends, so it outlives the game
  // that writes to it.
  static const std::string& Dir() {
    static testing::TempDir dir;
    return dir.path;
  }
};

// The game is still open when the second world reads the same directory, so the forced level must
// already have been written by then and not only at shutdown. The fallback of -5 would reveal a
// missing key.
TEST_F(StoredLogLevelTest, ForcedLevelIsVisibleAfterReopening) {
  peer.Route(kConfigPath, Reply{200, R"({"data":{"log_level":"2","force_log_level":"1"}})"});
  ASSERT_TRUE(FetchAndWait());
  engine::WorldConfig reopened;
  reopened.dataDir = Dir();
  engine::World world({}, reopened);
  EXPECT_EQ(engine::Prefs::GetInt(Constants::ConfigLogLevel, -5), 2);
}

}  // namespace
}  // namespace zorvat
