// What the SDK's readers make of text someone edited, planted or sent: nesting deep enough to
// overflow any recursive walk, integers out of range, and files that are not files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/storage/FileSystem.h"
#include "engine/testing/Fixtures.h"
#include "engine/testing/TestGame.h"
#include "sdk/analytics/UserData.h"
#include "sdk/analytics/events/EventBuffer.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/analytics/grpc/EventMapping.h"
#include "sdk/analytics/testing/AnalyticsTestSupport.h"
#include "sdk/config/Constants.h"
#include "sdk/config/Json.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/config/ZorvatGameConfig.h"
#include "sdk/consent/GDPRTexts.h"
#include "sdk/net/ServiceEndpoints.h"
#include "services/Kits.h"
#include "services/android/AndroidBridge.h"

namespace zorvat {
namespace {

using engine::LogLevel;
using engine::testing::TestGame;

// About 200 KB of "[[[[…]]]]": far past what a recursive walk of the stack survives.
std::string Deep(size_t levels = 100'000) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST(HostileJson, TheEntryPointRefusesDeepAndOversizedTextsBeforeAnyWalk) {
  std::string reason;
  EXPECT_FALSE(json::ParseJson(Deep(), &reason));
  EXPECT_NE(reason.find("nested deeper than 64"), std::string::npos) << reason;
  // Exactly at the limit is still a record.
  EXPECT_TRUE(json::ParseJson(Deep(64)));
  EXPECT_FALSE(json::ParseJson(Deep(65)));
  EXPECT_FALSE(json::ParseJson("{\"a\":1}", &reason, 4));
  EXPECT_NE(reason.find("larger than 4 bytes"), std::string::npos) << reason;
  EXPECT_FALSE(json::ParseJson("{nope", &reason));
  EXPECT_EQ(reason, "not JSON");
  EXPECT_THROW(json::FromJsonText<UserData>("{\"user_id\":" + Deep() + "}"), std::exception);
}

class HostileReaders : public ::testing::Test {
 protected:
  HostileReaders() : game(testing::AnalyticsContent(), testing::AnalyticsApp(folder.Path())) {}
  void SetUp() override {
    services::Kits::Current().SetAndroid(std::make_shared<services::FakeAndroidBridge>());
    ZorvatGameConfig::Instance().Init();
  }
  engine::testing::TempDir folder{"sdk-hostile"};
  TestGame game;
};

// Every reader of stored or received JSON, each given a deep text where it expects a record: none
// overflows the stack, each takes its usual "unreadable" path.
TEST_F(HostileReaders, DeepTextsTakeEachReadersUnreadablePath) {
  struct Case {
    const char* name;
    std::function<bool()> refused;
  };
  const std::string deepMember = "{\"consent\":" + Deep() + "}";
  const std::vector<Case> cases = {
      {"service endpoints", [&] { return !ServiceEndpoints::Parse(deepMember).has_value(); }},
      {"event buffer",
       [&] {
         std::vector<EventBase> kept(1, GenericEvent("kept"));
         const bool read = EventBuffer::Read(Constants::EventData, "[" + Deep() + "]", kept);
         return !read && kept.size() == 1 &&
                PreferencesStorage::Instance().HasKey(std::string(Constants::EventData) + ".Unreadable");
       }},
      {"gRPC buffer",
       [&] {
         std::string rejected;
         return !ReadProtoBuffer("[" + Deep() + "]", &rejected).has_value();
       }},
      {"native report", [&] { return !AdExpiredEvent::Parse("{\"ad_type\":" + Deep() + "}").has_value(); }},
      {"server record", [&] {
         try {
           json::FromJsonText<UserData>("{\"user_id\":" + Deep() + "}");
           return false;
         } catch (const std::exception&) {
           return true;
         }
       }},
      {"stored consent texts", [&] {
         PreferencesStorage::Instance().SetString(Constants::GDPRPrefKey, "{\"privacy_desc\":" + Deep() + "}");
         return !GDPRTexts::Load("test").has_value();
       }},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.refused()) << c.name;
}

TEST(HostileJson, IntegerFieldsOutOfRangeKeepTheirDefault) {
  struct Case {
    const char* text;
    bool inRange;
    int64_t value;
  };
  const Case cases[] = {
      {"9223372036854775808.0", false, 0},  // 2^63 as a double: one past the largest
      {"1e19", false, 0},
      {"-1e19", false, 0},
      {"-9223372036854775808.0", true, std::numeric_limits<int64_t>::min()},
      {"9223372036854775807", true, std::numeric_limits<int64_t>::max()},
      {"9223372036854775808", false, 0},  // as an unsigned integer
      {"4611686018427387904.0", true, int64_t{1} << 62},
  };
  for (const Case& c : cases) {
    int64_t out = 7;
    json::Read(Json::parse(c.text), out);
    EXPECT_EQ(out, c.inRange ? c.value : 7) << c.text;
  }
  int small = 7;
  json::Read(Json::parse("2147483648.0"), small);
  EXPECT_EQ(small, 7);
  json::Read(Json::parse("-2147483648.0"), small);
  EXPECT_EQ(small, std::numeric_limits<int>::min());
}

// The endpoints file replaced by something that is not a small regular file: the start goes on
// without the services, logging the file and the reason.
TEST(HostileFiles, EndpointsThatAreNotASmallFileLeaveTheServicesOff) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> plant;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "not a regular file"},
      {"link to /dev/zero", [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); },
       "not a regular file"},
      {"oversized",
       [](const std::string& path) {
         std::string text = "{\"consent\":\"http://x\"";
         for (int i = 0; text.size() <= ServiceEndpoints::kMaxFileBytes; ++i) text += ",\"k" + std::to_string(i) + "\":1";
         ASSERT_TRUE(engine::FileSystem::WriteTextAtomic(path, text + "}"));
       },
       "larger than"},
      {"deep", [](const std::string& path) { ASSERT_TRUE(engine::FileSystem::WriteTextAtomic(path, "{\"consent\":" + Deep(20'000) + "}")); },
       "nested deeper"},
  };
  for (const Case& c : cases) {
    engine::testing::TempDir folder{"sdk-endpoints"};
    c.plant(folder.Join(ServiceEndpoints::kFileName));
    TestGame game(testing::AnalyticsContent(), testing::AnalyticsApp(folder.Path()));
    EXPECT_TRUE(ServiceEndpoints::Current().consent.empty()) << c.name;
    EXPECT_TRUE(game.Log().Contains(LogLevel::Error, ServiceEndpoints::kFileName)) << c.name;
    EXPECT_TRUE(game.Log().Contains(LogLevel::Error, c.reason)) << c.name;
  }
}

}  // namespace
}  // namespace zorvat
