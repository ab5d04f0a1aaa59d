// The publisher services seam: the world's implementation, the null one and the recording fake.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/log/Logger.h"
#include "engine/testing/TestGame.h"
#include "shell/sdk/NullPublisherServices.h"
#include "shell/sdk/PublisherServices.h"
#include "shell/sdk/testing/RecordingPublisherServices.h"

namespace shell {
namespace {

using engine::testing::TestGame;
using shell::testing::RecordingPublisherServices;

// Walks one world through null, installed, reset and installed again, then opens a second world to
// show that the installation does not carry over.
TEST(PublisherSeam, NullByDefaultReplaceableAndFreshPerWorld) {
  // The numbers are stored outside the program, so reordering the enum must fail the build.
  static_assert(static_cast<int>(LevelStatus::Fail) == 0 && static_cast<int>(LevelStatus::Success) == 1 &&
                static_cast<int>(LevelStatus::Start) == 2);
  // Made outside the inner scope, so the test can still read its records after the first world has
  // gone.
  auto recording = std::make_shared<RecordingPublisherServices>();
  {
    TestGame game;
    EXPECT_NE(dynamic_cast<NullPublisherServices*>(&PublisherSeam::Current()), nullptr);
    PublisherSeam::Install(recording);
    EXPECT_EQ(&PublisherSeam::Current(), recording.get());
    PublisherSeam::Current().Init();
    PublisherSeam::Install(nullptr);
    EXPECT_NE(dynamic_cast<NullPublisherServices*>(&PublisherSeam::Current()), nullptr);
    // Left installed on purpose when the scope ends: the second world would show it if the seam
    // were shared between worlds.
    PublisherSeam::Install(recording);
  }
  TestGame game;
  EXPECT_NE(dynamic_cast<NullPublisherServices*>(&PublisherSeam::Current()), nullptr);
  // One Init reached the recorder. The second world's seam adds none, as its services are the null
  // ones.
  EXPECT_EQ(recording->CountOf("Init"), 1);
}

// Counts callbacks per kind, so a stray one shows up whether it runs inside a call or during the
// later steps.
TEST(NullPublisherServices, RewardedAnswersFalseAtOnceAndNothingElseCallsBack) {
  TestGame game;
  PublisherServices& services = PublisherSeam::Current();
  std::vector<bool> rewarded;
  int interstitials = 0, banners = 0, adsRequested = 0;
  services.Init();
  services.ShowRewardedVideo([&](bool watched) { rewarded.push_back(watched); }, "rewarded_skip_level");
  // Checked before the game steps, so an answer that was put off to a later frame would fail here.
  EXPECT_EQ(rewarded, std::vector<bool>{false}) << "answered inside the call";
  services.ShowRewardedVideo(nullptr, "level_fail_retry");  // an empty callback is harmless
  services.ShowInterstitial([&] { ++interstitials; });
  services.ShowBanner([&](float) { ++banners; });
  services.AddAdsRequestedHandler([&] { ++adsRequested; });
  services.HideBanner();
  services.DestroyBanner();
  services.ActivateSettingsPanel();
  services.LogLevelEvent(3, "Wheel", LevelStatus::Success, 12.5, {});
  // Gives three frames to anything that might have been queued.
  game.Step(3);
  EXPECT_EQ(interstitials + banners + adsRequested, 0);
  // The place name and the status text must reach the log, as the log is the one trace these calls
  // leave.
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Info, "rewarded_skip_level"));
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Info, "Success"));
  EXPECT_EQ(game.Log().Count(engine::LogLevel::Error), 0u);
}

// Makes each call of the interface with distinct arguments, then reads them back through the
// different records.
TEST(RecordingPublisherServices, RecordsEveryCallInOrder) {
  RecordingPublisherServices services;
  services.Init();
  services.ShowInterstitial([] {}, true);
  services.ShowRewardedVideo([](bool) {}, "rewarded_shop");
  services.ShowBanner([](float) {});
  services.HideBanner();
  services.DestroyBanner();
  services.AddAdsRequestedHandler([] {});
  services.ActivateSettingsPanel();
  services.LogLevelEvent(4, "Mod20", LevelStatus::Fail, 3.0, {{"extra", int32_t{1}}});
  // A second event without a time, to tell "no time given" apart from a time of zero.
  services.LogLevelEvent(5, "Mod20", LevelStatus::Start, std::nullopt, {});
  EXPECT_EQ(services.Calls(),
            (std::vector<std::string>{"Init", "ShowInterstitial", "ShowRewardedVideo", "ShowBanner", "HideBanner",
                                      "DestroyBanner", "AddAdsRequestedHandler", "ActivateSettingsPanel",
                                      "LogLevelEvent", "LogLevelEvent"}));
  EXPECT_EQ(services.InterstitialIgnoreConditions(), std::vector<bool>{true});
  EXPECT_EQ(services.RewardedPlaces(), std::vector<std::string>{"rewarded_shop"});
  // Two events in call order: Fail from progress 4, then Start from progress 5.
  EXPECT_EQ(services.LevelStatuses(), (std::vector<LevelStatus>{LevelStatus::Fail, LevelStatus::Start}));
  auto events = services.LevelEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].progress, 4);
  EXPECT_EQ(events[0].level, "Mod20");
  EXPECT_EQ(events[0].time, 3.0);
  ASSERT_EQ(events[0].extraParams.size(), 1u);
  EXPECT_EQ(events[1].time, std::nullopt);
  services.Clear();
  EXPECT_TRUE(services.Calls().empty());
  // Clear empties the request lists as well as the list of names.
  EXPECT_EQ(services.RewardedCount(), 0u);
}

// Runs through the ways an answer can arrive. The requests pile up in one recorder, so indexes
// keep counting: "a" is 0, "b" is 1, "c" is 2 and "d" is 3.
TEST(RecordingPublisherServices, AnswersNowLaterTwiceOrFromAnotherThread) {
  RecordingPublisherServices services;
  std::vector<bool> results;
  int closed = 0;
  auto onRewarded = [&](bool watched) { results.push_back(watched); };

  // Later, on the calling thread; the latest request by default, or one by index.
  EXPECT_FALSE(services.CompleteRewarded(true)) << "nothing requested yet";
  services.ShowRewardedVideo(onRewarded, "a");
  // This callback pushes two falses, so an answer that went to the latest request instead of index
  // 0 would spoil the expected {true, true}.
  services.ShowRewardedVideo([&](bool) { results.push_back(false); results.push_back(false); }, "b");
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(services.CompleteRewarded(true, 0));
  EXPECT_TRUE(services.CompleteRewarded(true, 0)) << "a request can be answered twice";
  // Two requests exist, so index 5 is refused and no callback runs.
  EXPECT_FALSE(services.CompleteRewarded(true, 5));
  EXPECT_EQ(results, (std::vector<bool>{true, true}));

  // At once, inside the call, as often as scripted.
  results.clear();
  // The script must be set before the request; it does not reach back to "a" or "b".
  services.AnswerRewardedAtOnce(false, 2);
  services.ShowRewardedVideo(onRewarded, "c");
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
  services.AnswerInterstitialAtOnce();
  services.ShowInterstitial([&] { ++closed; });
  EXPECT_EQ(closed, 1);
  // Returns to kept callbacks: the next interstitial leaves the count at 1 until
  // CompleteInterstitial picks it as the latest and brings it to 2.
  services.AnswerLater();
  services.ShowInterstitial([&] { ++closed; });
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(services.CompleteInterstitial());
  EXPECT_EQ(closed, 2);

  // From another thread.
  std::atomic<int> offMainThread{0};
  // Taken here so the callbacks can tell that they run on a different thread.
  std::thread::id mainThread = std::this_thread::get_id();
  services.ShowRewardedVideo([&](bool watched) {
    if (watched && std::this_thread::get_id() != mainThread) ++offMainThread;
  }, "d");
  // Both threads answer "d", the latest request, possibly at the same moment, which is why the
  // counter is atomic.
  std::thread first = services.CompleteRewardedOnThread(true);
  std::thread second = services.CompleteRewardedOnThread(true);
  // Joining comes before the check: it makes sure both callbacks have finished, and the captured
  // locals must outlive them.
  first.join();
  second.join();
  EXPECT_EQ(offMainThread.load(), 2);
  services.ShowInterstitial([&] {
    if (std::this_thread::get_id() != mainThread) ++offMainThread;
  });
  // Joins the temporary thread at once; this third answer takes the counter from 2 to 3.
  services.CompleteInterstitialOnThread().join();
  EXPECT_EQ(offMainThread.load(), 3);
}

// Covers the callbacks that are raised by hand, including a handler that makes a new request while
// it runs.
TEST(RecordingPublisherServices, RaisesAdsRequestedAndBannerDisplays) {
  RecordingPublisherServices services;
  int requested = 0;
  float height = 0;
  // With no handler added the raise is harmless and reports 0.
  EXPECT_EQ(services.RaiseAdsRequested(), 0);
  services.AddAdsRequestedHandler([&] {
    ++requested;
    services.ShowBanner([&](float h) { height = h; });  // a handler may call back into the seam
  });
  EXPECT_EQ(services.RaiseAdsRequested(), 1);
  EXPECT_EQ(services.RaiseAdsRequested(), 1);
  // The same handler stays registered, so two raises run it twice, and each run adds one banner
  // request. That gives the two banners counted next.
  EXPECT_EQ(requested, 2);
  EXPECT_EQ(services.BannerCount(), 2u);
  // Showing banners reaches both kept callbacks; they write the same variable, so the height reads
  // 50 either way.
  EXPECT_EQ(services.DisplayBanners(50), 2);
  EXPECT_EQ(height, 50);
}

}  // namespace
}  // namespace shell
