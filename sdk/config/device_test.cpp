// Device facts, connectivity, small text helpers, number reading and the id generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

#include "engine/core/world/World.h"
#include "engine/testing/TestGame.h"
#include "sdk/config/DeviceDataUtil.h"
#include "sdk/config/DeviceUtils.h"
#include "sdk/config/Parse.h"
#include "sdk/config/Snowflake.h"
#include "sdk/config/StringUtils.h"
#include "services/Kits.h"

namespace zorvat {
namespace {

using engine::testing::TestGame;

TEST(DeviceUtils, IsTabletTable) {
  struct Case {
    ScreenFacts screen;
    bool mobile;
    bool tablet;
  };
  const Case cases[] = {
      {{1080, 1920, 480}, true, false},   // 4.59 inches
      {{1600, 2560, 320}, true, true},    // 9.43 inches
      {{1536, 2048, 264}, true, true},    // 9.7 inches
      {{1600, 2560, 0}, true, false},     // unknown density
      {{1600, 2560, 320}, false, false},  // neither Android nor iPhone
      {{700, 799, 50}, true, false},      // longer side below 800
  };
  // Each failure prints its screen, because EXPECT_EQ lets the loop go on to the other rows.
  for (const Case& c : cases) {
    EXPECT_EQ(DeviceUtils::IsTablet(c.screen, c.mobile), c.tablet)
        << c.screen.width << "x" << c.screen.height << "@" << c.screen.dpi;
  }
}

TEST(DeviceUtils, IsTabletReadsTheScreenSeamAndThePlatform) {
  TestGame::Options options;
  options.app.platformKind = engine::AppInfo::PlatformKind::Android;
  TestGame game({}, options);
  EXPECT_FALSE(DeviceUtils::IsTablet());  // unset: 0 x 0
  // The same screen is a tablet in the table above; the later switch to Desktop changes nothing
  // but the platform, so the last check shows that the platform alone decides there.
  DeviceUtils::SetScreenSource([] { return ScreenFacts{1600, 2560, 320}; });
  EXPECT_TRUE(DeviceUtils::IsTablet());
  game.GetWorld().App().platformKind = engine::AppInfo::PlatformKind::Desktop;
  EXPECT_FALSE(DeviceUtils::IsTablet());
}

// The last word of the description is kept and put after "Android", whatever the system's name
// was. Blanks at the end are skipped first, so "trailing blank " gives "blank". Text without any
// word comes back unchanged and gets no prefix.
TEST(DeviceDataUtil, OsVersionTable) {
  const std::pair<const char*, const char*> cases[] = {
      {"Android OS 13 / API-33 (TP1A.220624.014)", "Android (TP1A.220624.014)"},
      {"Linux 6.1.0", "Android 6.1.0"},
      {"single", "Android single"},
      {"trailing blank ", "Android blank"},
      {"", ""},
      {"   ", "   "},
  };
  for (auto [description, expected] : cases) EXPECT_EQ(DeviceDataUtil::OsVersionOf(description), expected) << description;
}

TEST(DeviceDataUtil, FactsComeFromTheApplication) {
  TestGame::Options options;
  options.app.bundleId = "com.test.game";
  options.app.appVersion = "2.3.4";
  options.app.deviceUniqueId = "device-1";
  options.app.osDescription = "Android OS 14";
  TestGame game({}, options);
  EXPECT_EQ(DeviceDataUtil::BundleId(), "com.test.game");
  EXPECT_EQ(DeviceDataUtil::AppVersion(), "2.3.4");
  EXPECT_EQ(DeviceDataUtil::DeviceId(), "device-1");
  EXPECT_EQ(DeviceDataUtil::Platform(), "android");
  EXPECT_EQ(DeviceDataUtil::OsVersion(), "Android 14");
  // A literal, so raising the SDK version means changing this line too.
  EXPECT_EQ(DeviceDataUtil::SDKVersion(), "3.0.6");
}

TEST(DeviceDataUtil, BridgeAnswersAndFailures) {
  TestGame game;
  auto bridge = std::make_shared<services::FakeAndroidBridge>();
  services::Kits::Current().SetAndroid(bridge);
  // Larger than a 32-bit integer can hold, so a narrowing anywhere on the way to the text would
  // show.
  bridge->versionCode = 12345678901;
  bridge->country = "AT";
  bridge->carrier = "Net";
  bridge->installedApps = {"com.other"};
  EXPECT_EQ(DeviceDataUtil::BuildNumber(), "12345678901");
  EXPECT_EQ(DeviceUtils::GetLocale(), "AT");
  EXPECT_EQ(DeviceUtils::GetCarrier(), "Net");
  EXPECT_TRUE(DeviceUtils::IsVeskAppInstalled("com.other"));
  DeviceUtils::StartZorvatService("https://x/v3", "body");
  ASSERT_EQ(bridge->serviceStarts.size(), 1u);

  // The fake fails by method name, one for each reader above. The readers must then answer with
  // their fallbacks, "0", "unknown" or false, instead of letting the failure out.
  bridge->failing = {"GetPackageLongVersionCode", "GetDefaultLocaleCountry", "GetSimOperatorName", "IsAppInstalled",
                     "StartServiceHelper"};
  EXPECT_EQ(DeviceDataUtil::BuildNumber(), "0");
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Error, "[ERROR]Zorvat/BuildNumber:"));
  EXPECT_EQ(DeviceUtils::GetLocale(), "unknown");
  EXPECT_EQ(DeviceUtils::GetCarrier(), "unknown");
  EXPECT_FALSE(DeviceUtils::IsVeskAppInstalled("com.other"));
  DeviceUtils::StartZorvatService("https://x/v3", "body");  // swallowed
}

// The desktop bridge still answers the country, taken from the locale name: "de_AT.UTF-8" gives
// "AT". The other readers give the same fallbacks as with a failing bridge.
TEST(DeviceDataUtil, DesktopBridgeFailsAndroidOnlyCalls) {
  TestGame game;
  services::Kits::Current().SetAndroid(std::make_shared<services::DesktopAndroidBridge>("de_AT.UTF-8"));
  EXPECT_EQ(DeviceDataUtil::BuildNumber(), "0");
  EXPECT_EQ(DeviceUtils::GetLocale(), "AT");
  EXPECT_EQ(DeviceUtils::GetCarrier(), "unknown");
  EXPECT_FALSE(DeviceUtils::IsVeskAppInstalled("x"));
}

TEST(Connectivity, FollowsReachability) {
  TestGame game;
  struct Case {
    engine::Reachability reachability;
    bool connected, wifi, carrier;
  };
  const Case cases[] = {{engine::Reachability::NotReachable, false, false, false},
                        {engine::Reachability::ViaCarrier, true, false, true},
                        {engine::Reachability::ViaLocalArea, true, true, false}};
  // One game runs through the three states, so an answer remembered from the state before would
  // fail the next row.
  for (const Case& c : cases) {
    game.GetWorld().SetInternetReachability(c.reachability);
    EXPECT_EQ(InternetConnectionUtils::IsConnected(), c.connected);
    EXPECT_EQ(NetworkUtils::IsConnectedViaWifi(), c.wifi);
    EXPECT_EQ(NetworkUtils::IsConnectedViaCarrier(), c.carrier);
  }
}

TEST(StringUtils, GetAdTypeTable) {
  EXPECT_EQ(StringUtils::GetAdType(AdUnitType::Banner), "banner");
  EXPECT_EQ(StringUtils::GetAdType(AdUnitType::Interstitial), "interstitial");
  EXPECT_EQ(StringUtils::GetAdType(AdUnitType::Rewarded), "rewarded");
  // A value outside the three formats gives empty text, while Zorvat::GetAdUnitId throws for such
  // a unit.
  EXPECT_EQ(StringUtils::GetAdType(static_cast<AdUnitType>(9)), "");
}

// In these literals "\\n" is a backslash and the letter n, which becomes a real line break. Two
// backslashes and an n give one backslash and a line break: the first backslash does not protect
// the second. The original is used only when the value is empty.
TEST(StringUtils, GetValueOrOriginalTable) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"", "orig", "orig"},
      {"plain", "orig", "plain"},
      {"one\\ntwo", "orig", "one\ntwo"},
      {"a\\r\\nb", "orig", "a\r\nb"},
      {"\\\\n", "orig", "\\\n"},
      {"real\nline", "orig", "real\nline"},
  };
  for (auto [value, original, expected] : cases) EXPECT_EQ(StringUtils::GetValueOrOriginal(value, original), expected) << value;
}

// The allowed range is 10000000 to 99999999, so there is no leading zero to lose in text. A
// thousand draws sample the range; they do not prove its bounds.
TEST(RandomUtils, EightDigits) {
  TestGame game;
  for (int i = 0; i < 1000; ++i) {
    int n = RandomUtils::GetRandomNumber();
    ASSERT_GE(n, 10000000);
    ASSERT_LT(n, 100000000);
  }
}

// Blanks around the number and a single plus sign are accepted; trailing words and doubled signs
// are not. "1e3" is a double only, and 2147483648, one above the 32-bit maximum, has no integer
// but is still a double. Hexadecimal, "inf" and "nan" are refused, though strtod would take them,
// so a plain call to it would not pass.
TEST(Parse, IntegerAndDoubleTable) {
  struct Case {
    const char* text;
    std::optional<int> integer;
    std::optional<double> number;
  };
  const Case cases[] = {
      {"", {}, {}},          {"abc", {}, {}},          {"1", 1, 1.0},           {"0", 0, 0.0},
      {"-1", -1, -1.0},      {"true", {}, {}},         {"3.5", {}, 3.5},        {" 5", 5, 5.0},
      {"+1", 1, 1.0},        {"1e3", {}, 1000.0},      {"2147483648", {}, 2147483648.0},
      {"-2147483648", INT32_MIN, -2147483648.0},       {"2147483647", INT32_MAX, 2147483647.0},
      {"+-1", {}, {}},       {"1 2", {}, {}},          {"0x10", {}, {}},        {"inf", {}, {}},
      {"nan", {}, {}},       {" 7 ", 7, 7.0},          {"-", {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseInt(c.text), c.integer) << '"' << c.text << '"';
    EXPECT_EQ(ParseDouble(c.text), c.number) << '"' << c.text << '"';
  }
  // The 64-bit reader keeps the same rule at its own limit: the largest value parses and one more
  // gives nothing, with no wrapping or clamping.
  EXPECT_EQ(ParseInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
}

// The threads share one generator, but each writes only to its own list, so the test itself needs
// no lock. The wall clock is read before the start and after the join, and each id's timestamp
// must lie between the two.
TEST(Snowflake, ManyThreadsGetUniqueIncreasingIds) {
  TestGame game;
  Snowflake& snowflake = Snowflake::Instance();
  constexpr int kThreads = 8, kIds = 10000;
  std::vector<std::vector<int64_t>> ids(kThreads);
  int64_t before = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch()).count();
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      ids[t].reserve(kIds);
      for (int i = 0; i < kIds; ++i) ids[t].push_back(snowflake.Generate());
    });
  }
  // The lists may be read only after the join.
  for (auto& thread : threads) thread.join();
  int64_t after = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch()).count();

  std::set<int64_t> all;
  for (auto& list : ids) {
    // Sorted still allows equal neighbours; together with the next check it means strictly
    // increasing within a thread.
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    EXPECT_EQ(std::adjacent_find(list.begin(), list.end()), list.end());
    for (int64_t id : list) {
      ASSERT_GT(id, 0);
      ASSERT_EQ(IdGenerator::GeneratorOf(id), 0);
      int64_t at = IdGenerator::TimestampOf(id);
      ASSERT_GE(at, before);
      // A full millisecond moves on at once only while the clock is behind, which it is not here.
      ASSERT_LE(at, after);
      all.insert(id);
    }
  }
  // The set drops duplicates, so a size of 8 x 10000 = 80000 shows that no two threads got the
  // same id.
  EXPECT_EQ(all.size(), static_cast<size_t>(kThreads * kIds));
}

TEST(Snowflake, ClockGoingBackNeverRepeatsOrLowers) {
  int64_t now = IdGenerator::kEpochMilliseconds + 1000;
  // The clock reads the local variable by reference, so changing it moves the generator's time
  // without waiting.
  IdGenerator generator(3, [&] { return now; });
  int64_t first = generator.Next();
  EXPECT_EQ(IdGenerator::TimestampOf(first), now);
  EXPECT_EQ(IdGenerator::GeneratorOf(first), 3);
  now -= 500;  // the clock steps back
  int64_t previous = first;
  for (int i = 0; i < 5000; ++i) {  // more than one millisecond's worth of sequence
    int64_t id = generator.Next();
    // With the clock 500 ms behind, ids can only rise if the generator keeps its last timestamp
    // and counts the sequence on.
    ASSERT_GT(id, previous);
    previous = id;
  }
  // The 5001 ids so far fill millisecond 1000 and run over into 1001, although the clock still
  // says 500. A change to the sequence size can move this number.
  EXPECT_EQ(IdGenerator::TimestampOf(previous), IdGenerator::kEpochMilliseconds + 1001);
  // 500 + 2000 = 2500, which is past the kept 1001, so the generator follows the clock again and
  // the sequence restarts at 0.
  now += 2000;  // the clock passes the kept timestamp again
  int64_t later = generator.Next();
  EXPECT_EQ(IdGenerator::TimestampOf(later), now);
  EXPECT_EQ(IdGenerator::SequenceOf(later), 0);
}

}  // namespace
}  // namespace zorvat
