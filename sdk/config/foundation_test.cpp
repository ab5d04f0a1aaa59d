// Settings, singletons, the sequence runner and the root component.
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestGame.h"
#include "sdk/config/AutoSingleton.h"
#include "sdk/config/AutoSingletonMono.h"
#include "sdk/config/Constants.h"
#include "sdk/config/Log.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/config/SequenceRunner.h"
#include "sdk/config/Settings.h"
#include "sdk/config/Zorvat.h"
#include "sdk/config/ZorvatGameConfig.h"
#include "services/Kits.h"

namespace zorvat {
namespace {

using engine::testing::TestGame;

// The factory keeps its own copy of fill, because the content may call it after this function has
// returned. Anything that fill itself captures by reference has to live just as long.
engine::Content WithSettings(std::function<void(Settings&)> fill) {
  engine::Content content;
  content.AddAsset<Settings>(Settings::kAssetName, [fill] {
    auto settings = std::make_shared<Settings>();
    fill(*settings);
    return settings;
  });
  return content;
}

// NullableInstance is read before Instance, so the null shows the state before the blank object
// has been made. The last check pins that a missing asset is not reported as an error.
TEST(Settings, MissingAssetGivesOneBlankObjectPerWorld) {
  TestGame game;
  EXPECT_EQ(Settings::NullableInstance(), nullptr);
  Settings& blank = Settings::Instance();
  EXPECT_EQ(&blank, &Settings::Instance());
  EXPECT_FALSE(blank.DisableAutoInit);
  EXPECT_FALSE(blank.DebugMode);
  EXPECT_EQ(blank.VeskGameId, "");
  EXPECT_EQ(blank.LogLevel, LogLevel::Error);
  EXPECT_EQ(blank.AttributionEnvironment, AttributionEnvironment::Sandbox);
  EXPECT_FALSE(game.Log().Contains(engine::LogLevel::Error, "ZorvatSettings"));
}

TEST(Settings, RegisteredAssetIsTheInstance) {
  TestGame game(WithSettings([](Settings& s) { s.VeskGameId = "game-7"; }));
  ASSERT_NE(Settings::NullableInstance(), nullptr);
  EXPECT_EQ(&Settings::Instance(), Settings::NullableInstance());
  EXPECT_EQ(Settings::Instance().VeskGameId, "game-7");
}

// The constructor is private and the base is a friend, so outside code cannot make a second
// Counter directly and made counts what the base creates.
class Counter : public AutoSingleton<Counter> {
 public:
  // This is static and therefore carries over from one world to the next, so a test that counts
  // must zero it first. It is atomic because several constructors could run at once if the base
  // let them.
  static inline std::atomic<int> made{0};
  int value = 0;

 private:
  friend class AutoSingleton<Counter>;
  Counter() {
    ++made;
    // Widens the window in which racing first reads could make a second instance.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
};

TEST(AutoSingleton, RacingFirstReadsMakeOneInstance) {
  TestGame game;
  Counter::made = 0;
  // The vector has its full size before the threads start, so each thread writes its own element
  // and nothing reallocates. The joins below make those writes visible to the reading loop.
  std::vector<Counter*> seen(8);
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = &Counter::Instance(); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(Counter::made.load(), 1);
  for (Counter* c : seen) EXPECT_EQ(c, seen[0]);
}

// The inner block destroys the first world before the second is built. The 5 written there must
// not show up in the second world.
TEST(AutoSingleton, EachWorldStartsClean) {
  {
    TestGame game;
    Counter::Instance().value = 5;
  }
  TestGame game;
  EXPECT_EQ(Counter::Instance().value, 0);
}

class Probe : public AutoSingletonMono<Probe> {};

// The object's name is the prefix "_Zorvat_" followed by the type's name, so Probe gives
// "_Zorvat_Probe".
TEST(AutoSingletonMono, CreatesANamedObjectOnFirstRead) {
  TestGame game;
  Probe* probe = Probe::Instance();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->GetGameObject()->Name(), "_Zorvat_Probe");
  EXPECT_EQ(Probe::Instance(), probe);
}

TEST(AutoSingletonMono, FirstCreatedRegistersAndASecondStaysUnregistered) {
  TestGame game;
  auto* first = engine::GameObject::Create("a")->AddComponent<Probe>();
  auto* second = engine::GameObject::Create("b")->AddComponent<Probe>();
  EXPECT_EQ(Probe::Instance(), first);
  // Destruction waits for the end of a frame, so a frame has to pass before IsAlive can tell
  // whether the second component was removed.
  game.Step();
  EXPECT_TRUE(engine::IsAlive(second));  // not destroyed
}

TEST(AutoSingletonMono, DestroyedComponentCountsAsAbsent) {
  TestGame game;
  Probe* first = Probe::Instance();
  engine::Destroy(first->GetGameObject());
  Probe* replacement = Probe::Instance();  // same frame: the first only awaits the end-of-frame pass
  ASSERT_NE(replacement, nullptr);
  EXPECT_NE(replacement, first);
}

// Registered looks without creating, while Instance normally creates. After a quit both give null,
// so code that runs during shutdown has to check the result of Instance.
TEST(AutoSingletonMono, QuitClearsAndStopsCreating) {
  TestGame game;
  ASSERT_NE(Probe::Instance(), nullptr);
  game.Quit();
  EXPECT_EQ(Probe::Registered(), nullptr);
  EXPECT_EQ(Probe::Instance(), nullptr);
}

TEST(AutoSingletonMono, ResetForgetsTheInstance) {
  TestGame game;
  Probe* first = Probe::Instance();
  Probe::ResetInstance();
  // This check comes before the next Instance call, which would register a replacement and hide
  // whether the reset worked.
  EXPECT_EQ(Probe::Registered(), nullptr);
  EXPECT_NE(Probe::Instance(), first);
}

TEST(AutoSingletonMono, ReadsDuringASceneBuildMakeOne) {
  Probe* first = nullptr;
  Probe* second = nullptr;
  engine::Content content;
  content.AddScene("A", [&](engine::Scene&) {
    first = Probe::Instance();
    second = Probe::Instance();
  });
  TestGame game(std::move(content));
  game.Boot();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  // Equal pointers alone would not reveal a stray extra component, so the live ones are counted as
  // well.
  EXPECT_EQ(engine::FindObjectsOfType<Probe>().size(), 1u);
}

// The part before co_await records 1 and the part after it, a frame later, records 2. The trace is
// held by reference across the suspension, so the caller's vector must outlive the routine.
engine::Routine Steps(std::vector<int>& trace) {
  trace.push_back(1);
  co_await engine::NextFrame();
  trace.push_back(2);
}

TEST(SequenceRunner, BeginRunsTheFirstStepAtOnceAndSurvivesSceneLoads) {
  engine::Content content;
  content.AddScene("A", [](engine::Scene&) {});
  content.AddScene("B", [](engine::Scene&) {});
  TestGame game(std::move(content));
  game.Boot();
  std::vector<int> trace;
  SequenceRunner::Instance()->Begin(Steps(trace));
  // No frame has been stepped yet, so the 1 shows that Begin itself runs the routine up to its
  // first suspension.
  EXPECT_EQ(trace, std::vector<int>{1});
  game.LoadScene("B");
  game.Step();
  // The 2 arrives after scene B has replaced A, so the runner was not torn down with the scene.
  // The extra parentheses keep the macro from splitting its arguments at the comma in {1, 2}.
  EXPECT_EQ(trace, (std::vector<int>{1, 2}));
  EXPECT_NE(SequenceRunner::Registered(), nullptr);
}

TEST(SequenceRunner, EndStopsTheSequence) {
  TestGame game;
  std::vector<int> trace;
  auto handle = SequenceRunner::Instance()->Begin(Steps(trace));
  SequenceRunner::Instance()->End(handle);
  // One frame would be enough for the second step to run, so three frames without a 2 show that
  // End really cancelled it.
  game.Step(3);
  EXPECT_EQ(trace, std::vector<int>{1});
}

TEST(ZorvatRoot, CreationRenamesKeepsAndFillsTheConfiguration) {
  engine::Content content;
  content.AddScene("A", [](engine::Scene&) {});
  content.AddScene("B", [](engine::Scene&) {});
  TestGame game(std::move(content));
  game.Boot();
  Zorvat* root = Zorvat::Instance();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetGameObject()->Name(), "Zorvat");
  // Nothing in this test calls Init on the configuration, so this default can be read only because
  // creating the root filled it in.
  EXPECT_EQ(ZorvatGameConfig::Instance().GetValue("ad_interval_days_config"), "[30]");
  game.LoadScene("B");
  game.Step();
  EXPECT_EQ(Zorvat::Registered(), root);
  EXPECT_EQ(engine::GameObject::Find("Zorvat"), root->GetGameObject());
}

// A stored value wins over the settings asset: stored 3 with settings Warning gives Debug. Stored
// -1 is kept as it is, not clamped or treated as absent. Text that is no number counts as 0, which
// is Error, and does not fall back to the settings' Debug.
TEST(ZorvatRoot, LogLevelComesFromStorageThenSettings) {
  struct Case {
    std::optional<int> storedInt;
    std::optional<std::string> storedText;
    LogLevel settings;
    LogLevel expected;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, LogLevel::Info, LogLevel::Info},
      {3, std::nullopt, LogLevel::Warning, LogLevel::Debug},
      {-1, std::nullopt, LogLevel::Debug, static_cast<LogLevel>(-1)},
      {std::nullopt, "abc", LogLevel::Debug, LogLevel::Error},  // unreadable: 0
  };
  for (const Case& c : cases) {
    // Each row gets its own world, so the stored level and the root of the previous row do not
    // carry over.
    TestGame game(WithSettings([&](Settings& s) { s.LogLevel = c.settings; }));
    if (c.storedInt) engine::Prefs::SetInt(Constants::ConfigLogLevel, *c.storedInt);
    if (c.storedText) engine::Prefs::SetString(Constants::ConfigLogLevel, *c.storedText);
    // Creating the root is what applies the level, so the preferences have to be written before
    // this call.
    Zorvat::Instance();
    EXPECT_EQ(Log::GetLogLevel(), c.expected) << static_cast<int>(c.settings);
  }
}

// MediationKit picks the plain Android ids and DirectNetwork the AdMob ones. An unknown mode is
// treated like DirectNetwork, so mode 7 with Rewarded gives "net-r", whereas an unknown unit
// throws.
TEST(ZorvatRoot, GetAdUnitIdByModeAndUnit) {
  TestGame game(WithSettings([](Settings& s) {
    s.AndroidBannerAdUnitId = "kit-b";
    s.AndroidInterstitialAdUnitId = "kit-i";
    s.AndroidRewardedVideoAdUnitId = "kit-r";
    s.AndroidAdMobBannerAdUnitId = "net-b";
    s.AndroidAdMobInterstitialAdUnitId = "net-i";
    s.AndroidAdMobRewardedVideoAdUnitId = "net-r";
  }));
  Zorvat* root = Zorvat::Instance();
  struct Case {
    MediationMode mode;
    AdUnitType unit;
    const char* expected;
  };
  const Case cases[] = {
      {MediationMode::MediationKit, AdUnitType::Banner, "kit-b"},
      {MediationMode::MediationKit, AdUnitType::Interstitial, "kit-i"},
      {MediationMode::MediationKit, AdUnitType::Rewarded, "kit-r"},
      {MediationMode::DirectNetwork, AdUnitType::Banner, "net-b"},
      {MediationMode::DirectNetwork, AdUnitType::Interstitial, "net-i"},
      {static_cast<MediationMode>(7), AdUnitType::Rewarded, "net-r"},
  };
  for (const Case& c : cases) EXPECT_EQ(root->GetAdUnitId(c.mode, c.unit), c.expected);
  try {
    root->GetAdUnitId(MediationMode::MediationKit, static_cast<AdUnitType>(3));
    FAIL() << "no throw";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Invalid Ad Unit");
  }
}

// Of the four checks only the null "_image" and the false editor check fail, so the panel holds
// two entries in call order. Only the one from EditorAssert is marked as editor only.
TEST(ZorvatComponent, ChecksReportToTheDebugPanelWithTheComponent) {
  TestGame game;
  auto panel = std::make_shared<services::FakeDebugPanel>();
  services::Kits::Current().SetDebug(panel);
  Probe* probe = Probe::Instance();
  int value = 0;
  probe->AssertNotNull(&value, "value");
  probe->AssertNotNull(nullptr, "_image");
  probe->EditorAssert(false, "editor check");
  probe->Assert(true, "fine");
  // This has to be an ASSERT, because the lines below index both entries.
  ASSERT_EQ(panel->failures.size(), 2u);
  EXPECT_NE(panel->failures[0].message.find("_image"), std::string::npos);
  EXPECT_EQ(panel->failures[0].context, probe);
  EXPECT_FALSE(panel->failures[0].editorOnly);
  EXPECT_TRUE(panel->failures[1].editorOnly);
}

}  // namespace
}  // namespace zorvat
