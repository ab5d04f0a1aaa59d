/*
 * Tests the ads and analytics modules as they behave with no kit connected. The ads tests add the
 * module to an object of their own or take the one the hub creates, then check the log, the
 * callbacks and the banner event. The analytics test needs no game, since it uses static functions
 * and plain values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/testing/TestGame.h"
#include "template/core/Playframe.h"
#include "template/services/AdsModule.h"
#include "template/services/AnalyticsModule.h"
#include "template/testing/HubTestContent.h"

using namespace engine;
using namespace PlayframeNamespace;
using engine::testing::TestGame;

TEST(AdsModule, UnconfiguredCallsLogAndEveryAnswerIsFalse) {
  TestGame game;
  auto* ads = GameObject::Create("Ads")->AddComponent<AdsModule>();
  EXPECT_FALSE(ads->IsRewardedAdAvailable());
  EXPECT_FALSE(ads->IsInterstitialAdAvailable());
  ads->ShowBannerAd(true);
  ads->ShowInterstitialAd();
  // One error for each of the four calls. ShowInterstitialAd returns at its own check and does not
  // reach the availability test, which would log a fifth.
  EXPECT_EQ(game.Log().Count(LogLevel::Error), 4u);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "Call SetConfiguration before showing ads!"));

  ads->SetConfiguration(std::make_shared<AdsConfiguration>());
  // Drops the four errors from above so the count below covers the configured calls alone.
  game.Log().ClearCaptured();
  EXPECT_FALSE(ads->IsRewardedAdAvailable());
  EXPECT_FALSE(ads->IsInterstitialAdAvailable());
  // With a configuration it gets past the check, finds the show time of 0 already reached and asks
  // for availability, still without an error.
  ads->ShowInterstitialAd();
  EXPECT_EQ(game.Log().Count(LogLevel::Error), 0u);
  EXPECT_FALSE(AdsModule::AdsEnabled());
  EXPECT_FALSE(AdsModule::IronSourceSDKEnabled());
}

TEST(AdsModule, StoredRewardedCallbackIsNeverCalled) {
  TestGame game;
  auto* ads = GameObject::Create("Ads")->AddComponent<AdsModule>();
  ads->SetConfiguration(std::make_shared<AdsConfiguration>());
  int calls = 0;
  ads->ShowRewardedAd([&](const AdsModule::RewardedAdReward&) { ++calls; });
  // The callback is kept even though no ad is shown, so the zero below is not due to a lost
  // callback.
  EXPECT_TRUE(ads->rewardedAdCallback);
  // Update runs on these steps but finds no pending reward, so it returns before touching the
  // callback.
  game.Step(100);
  EXPECT_EQ(calls, 0);
}

TEST(AdsModule, PendingRewardReachesTheCallbackOnce) {
  TestGame game;
  auto* ads = GameObject::Create("Ads")->AddComponent<AdsModule>();
  ads->SetConfiguration(std::make_shared<AdsConfiguration>());
  std::vector<int> amounts;
  ads->ShowRewardedAd([&](const AdsModule::RewardedAdReward& r) { amounts.push_back(r.amount); });
  // Plays the part of a kit by filling the pending reward directly; Update picks it up on the next
  // step.
  ads->pendingRewardedAdReward = AdsModule::RewardedAdReward("coins", 50);
  // More than one step, so a reward delivered again would appear as a second 50.
  game.Step(3);
  EXPECT_EQ(amounts, std::vector<int>{50});
  EXPECT_FALSE(ads->pendingRewardedAdReward);
}

TEST(AdsModule, BannerHeightFollowsDpiAndEveryChangeRaisesTheEvent) {
  TestGame game;
  auto* ads = GameObject::Create("Ads")->AddComponent<AdsModule>();
  std::vector<bool> raised;
  ads->OnBannerAdVisibilityChanged.Add([&](bool visible) { raised.push_back(visible); });
  struct Row {
    float dpi;
    bool visible;
    float height;
  };
  // 480 * 50 / 160 = 150; a dpi of 0 uses the fixed 30; a hidden banner has height 0 whatever the
  // dpi.
  for (const Row& row : {Row{480, true, 150}, Row{0, true, 30}, Row{480, false, 0}}) {
    // Set before the change, because the height is worked out only when the visibility is
    // reported.
    Screen::SetDpi(row.dpi);
    ads->BannerAdVisibilityChanged(row.visible);
    EXPECT_FLOAT_EQ(ads->BannerAdHeightInPixels, row.height);
    EXPECT_EQ(ads->BannerAdVisible, row.visible);
  }
  // The second true repeats the state of the first and still raises the event, so handlers also
  // hear of a new height.
  EXPECT_EQ(raised, (std::vector<bool>{true, true, false}));
}

TEST(AdsModule, HubHandsOverTheConfigurationAsset) {
  TestGame game(template_testing::HubContent());
  ASSERT_TRUE(game.Boot());
  // The module and its configuration are checked after the hub has booted and run a step.
  game.Step();
  ASSERT_NE(Playframe::Ads(), nullptr);
  auto config = Playframe::Ads()->Configuration();
  ASSERT_NE(config, nullptr);
  // Equal to the defaults in the struct, so the asset leaves both intervals unchanged.
  EXPECT_EQ(config->FailedAdRetryInterval, 10.0f);
  EXPECT_EQ(config->InterstitialAdCooldown, 30.0f);
  EXPECT_EQ(config->IronSourceAppID, "");
  // Errors logged during boot must not count against the availability test below.
  game.Log().ClearCaptured();
  EXPECT_FALSE(Playframe::Ads()->IsRewardedAdAvailable());
  EXPECT_EQ(game.Log().Count(LogLevel::Error), 0u);
}

TEST(AnalyticsModule, ProgressionNamesAndValueTypes) {
  EXPECT_EQ(AnalyticsModule::Progression01(7), "level_07");
  // The padding only fills up to two digits, so longer numbers are not cut.
  EXPECT_EQ(AnalyticsModule::Progression01(123), "level_123");
  EXPECT_EQ(AnalyticsModule::Progression01(0), "level_00");
  EXPECT_EQ(AnalyticsModule::Progression02(3), "checkpoint_03");

  // Uses the implicit conversion from int, which sets the level and leaves both flags false.
  AnalyticsModule::Progression plain = 4;
  EXPECT_EQ(plain.level, 4);
  EXPECT_FALSE(plain.hasCheckpoint);
  EXPECT_EQ(plain.checkpoint.index, 0);
  EXPECT_EQ(plain.checkpoint.state, AnalyticsModule::Checkpoint::CheckpointState::First);
  // The score of -1 is only the default here; hasScore tells it from a score that was given.
  EXPECT_EQ(plain.score, -1);
  EXPECT_FALSE(plain.hasScore);

  AnalyticsModule::Progression scored(4, 90);
  EXPECT_TRUE(scored.hasScore);
  EXPECT_EQ(scored.score, 90);
  EXPECT_FALSE(scored.hasCheckpoint);

  // The form with all three arguments must set both flags, while the forms with two set just one.
  AnalyticsModule::Progression both(4, AnalyticsModule::Checkpoint::Last(2), 5);
  EXPECT_TRUE(both.hasCheckpoint && both.hasScore);
  EXPECT_EQ(both.checkpoint.state, AnalyticsModule::Checkpoint::CheckpointState::Last);
  AnalyticsModule::Progression checkpointOnly(4, AnalyticsModule::Checkpoint::Middle(1));
  EXPECT_EQ(checkpointOnly.score, -1);
  EXPECT_FALSE(checkpointOnly.hasScore);

  AnalyticsModule::Parameter d("d", 2.5);
  EXPECT_EQ(d.valueType, AnalyticsModule::Parameter::ValueType::Double);
  // The fields of the types not chosen keep their defaults.
  EXPECT_EQ(d.valueString, "");
  EXPECT_EQ(d.valueInt, 0);
  AnalyticsModule::Parameter i("i", 3);
  EXPECT_EQ(i.valueType, AnalyticsModule::Parameter::ValueType::Integer);
  EXPECT_EQ(i.valueDouble, 0.0);
  // A literal goes through the const char* constructor and ends up as a String like a std::string
  // would.
  AnalyticsModule::Parameter s("s", "x");
  EXPECT_EQ(s.valueType, AnalyticsModule::Parameter::ValueType::String);
  EXPECT_EQ(s.valueString, "x");
  EXPECT_FALSE(AnalyticsModule::ElephantSDKEnabled() || AnalyticsModule::FacebookSDKEnabled() ||
               AnalyticsModule::GameAnalyticsSDKEnabled());
}
