/*
 * Runs a whole game against a recording SDK and checks how PlayframeSetup joins the template's UI,
 * the level flow and the ads. A test builds a ShellGame, boots the first level, acts through the
 * UI module or the SDK, then steps frames or seconds so that pending work can land, and compares
 * counts. The TransitionLatch tests check that one scene load accepts a single transition; the
 * Wiring tests cover ad timing, thread hand-over, level close and the start-up state. Stepping
 * matters: results that SDK callbacks write take effect only when a later frame runs.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "services/Kits.h"
#include "shell/flow/testing/ShellGame.h"
#include "shell/remote/RemoteConfigs.h"
#include "shell/wiring/PlayframeSetup.h"
#include "template/audio/AudioModule.h"
#include "template/scene/ParticlesHolder.h"
#include "template/shop/ShopModule.h"

namespace {

using Brisko::GameType;
using PlayframeNamespace::UIModule;
using shell::testing::SceneOf;
using shell::testing::ShellGame;
using shell::testing::ShellGameOptions;
using shell::testing::Quiet;
using shell::testing::BootFirstLevel;


// Each double request in one scene load gives one advance (or restart) and one fade.
TEST(TransitionLatch, DoubleRequestsGiveOneTransition) {
  struct Case {
    const char* name;
    bool textVariant;
    std::function<void(ShellGame&)> act;
    // Tells an advance (1) from a restart (0); the remaining checks are the same for all cases.
    int completed;  // levels completed afterwards
  };
  const std::vector<Case> cases = {
      {"second completed panel", false,
       [](ShellGame& s) {
         s.UI().Show(UIElementType::LevelCompletedMenu, 0);
         s.UI().Show(UIElementType::LevelCompletedMenu, 0);
       },
       1},
      {"next plus the auto-continue", true,
       [](ShellGame& s) {
         s.UI().Show(UIElementType::LevelCompletedMenu, 0);
         s.game.Step(2);
         s.UI().OnLevelCompletedNextClicked();
       },
       1},
      {"restart plus the auto-continue", true,
       [](ShellGame& s) {
         s.UI().Show(UIElementType::LevelCompletedMenu, 0);
         // The click comes two frames after the panel appears. The expected 0 completed levels
         // means that Restart takes the transition and the auto-continue, coming later, is
         // refused.
         s.game.Step(2);
         s.UI().OnLevelCompletedRestartClicked();
       },
       0},
      {"restart then next (countdown expiry)", false,
       [](ShellGame& s) {
         // The first accepted request wins whatever its kind: after Restart, both Next and Skip
         // answer false until another scene load.
         EXPECT_TRUE(s.UI().RestartLevelButtonClicked());
         EXPECT_FALSE(s.UI().NextLevelButtonClicked());
         EXPECT_FALSE(s.UI().SkipLevelButtonClicked());
       },
       0},
      {"next twice", false,
       [](ShellGame& s) {
         EXPECT_TRUE(s.UI().NextLevelButtonClicked());
         EXPECT_FALSE(s.UI().NextLevelButtonClicked());
         EXPECT_FALSE(s.UI().RestartLevelButtonClicked());
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellGame shell(Quiet());
    BootFirstLevel(shell);
    if (c.textVariant) shell.UI().SetLevelCompleteAnimation(UIModule::LevelCompleteAnim::LevelCompleteText);
    // Taken after the boot, so that the boot's own fades and level events stay out of the
    // differences below.
    const uint64_t fades = shell.UI().LevelTransitionCount();
    const size_t events = shell.sdk->LevelEvents().size();
    c.act(shell);
    // Long enough for the auto-continue, the fade and the 0.25 s interstitial delay to run out, so
    // a second transition would show up in the counts.
    shell.game.StepSeconds(2.5);
    EXPECT_EQ(GameMaster::CompletedLevelCount(), c.completed);
    EXPECT_EQ(shell.UI().LevelTransitionCount(), fades + 1);
    // A refused request must not start an interstitial sequence either, or this would be 2.
    EXPECT_EQ(shell.sdk->InterstitialCount(), 1u);
    // One end event (Fail or Success) and one new Start.
    EXPECT_EQ(shell.sdk->LevelEvents().size(), events + 2);
  }
}

TEST(TransitionLatch, SecondShopCloseIsRefused) {
  ShellGame shell(Quiet());
  BootFirstLevel(shell);
  // With this flag up, LoadActiveLevel goes to the shop scene instead of a level; closing the shop
  // takes the flag down again.
  GameMaster::SetShouldOpenShop(true);
  ASSERT_TRUE(GameMaster::LoadActiveLevel());
  ASSERT_TRUE(shell.StepUntilSceneChanges(shell.ActiveScene()));
  ASSERT_EQ(shell.ActiveScene(), GameMaster::SHOP_SCENE_NAME);
  const uint64_t fades = shell.UI().LevelTransitionCount();
  Playframe::Shop()->OnCloseButtonClicked();
  // No frame runs between the two closes, so the second meets a transition that has been requested
  // but not carried out.
  Playframe::Shop()->OnCloseButtonClicked();
  ASSERT_TRUE(shell.StepUntilSceneChanges(GameMaster::SHOP_SCENE_NAME));
  EXPECT_EQ(shell.UI().LevelTransitionCount(), fades + 1);
  EXPECT_FALSE(GameMaster::ShouldOpenShop());
}

// A skip is tied to the level it was requested in. The request stores the transition count in
// skipLoadId; Next then raises that count, so the reward that arrives afterwards no longer matches
// and is dropped.
TEST(TransitionLatch, WatchedSkipAfterTheLevelAdvancedDoesNothing) {
  ShellGame shell(Quiet());
  BootFirstLevel(shell);
  EXPECT_TRUE(shell.UI().SkipLevelButtonClicked());
  // Accepted although a skip was just requested: Skip only opens the rewarded video and does not
  // hold the transition while it waits.
  EXPECT_TRUE(shell.UI().NextLevelButtonClicked());
  ASSERT_TRUE(shell.StepUntilSceneChanges(shell.ActiveScene()));
  ASSERT_TRUE(shell.sdk->CompleteRewarded(true));
  shell.game.Step(3);
  // The one completed level comes from Next; a skip that still counted would make it 2.
  EXPECT_EQ(GameMaster::CompletedLevelCount(), 1);
  EXPECT_TRUE(shell.game.Log().Contains(engine::LogLevel::Info, "watched skip of an earlier level dropped"));
}

// Real clock, time scale 0: (actions) -> interstitials offered.
TEST(Wiring, InterstitialPacingTable) {
  struct Case {
    const char* name;
    std::function<void(ShellGame&)> act;
    size_t interstitials;
  };
  auto next = [](ShellGame& s) {
    const std::string from = s.ActiveScene();
    EXPECT_TRUE(s.UI().NextLevelButtonClicked());
    // Waits for the new scene, because a second Next within the same load would be refused and the
    // case would test nothing.
    s.StepUntilSceneChanges(from);
  };
  const std::vector<Case> cases = {
      {"next", [&](ShellGame& s) { EXPECT_TRUE(s.UI().NextLevelButtonClicked()); }, 1},
      {"next, skipper within 0.25 s",
       [&](ShellGame& s) {
         EXPECT_TRUE(s.UI().NextLevelButtonClicked());
         // 0.1 s is inside the 0.25 s delay, so the skipper still catches the sequence that Next
         // has already started.
         s.game.StepSeconds(0.1);
         s.UI().InterstitialSkipper();
       },
       0},
      {"skipper, scene load, restart",
       [&](ShellGame& s) {
         s.UI().InterstitialSkipper();
         // The skip request lives on the persistent object, so it outlasts this scene load and is
         // used up by the restart.
         s.game.LoadScene(SceneOf(GameType::Mod20));
         s.game.Step(2);
         EXPECT_TRUE(s.UI().RestartLevelButtonClicked());
       },
       0},
      {"skipper, next, next",
       [&](ShellGame& s) {
         s.UI().InterstitialSkipper();
         next(s);
         // 0.5 s carries the first sequence past its 0.25 s delay, where it consumes the skip. The
         // second Next then offers normally, which gives 1.
         s.game.StepSeconds(0.5);
         next(s);
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellGame shell(Quiet());
    BootFirstLevel(shell);
    // With scaled time stopped, the delay can only elapse if it counts real time.
    engine::Time::SetTimeScale(0);
    c.act(shell);
    shell.game.StepSeconds(0.2);
    shell.game.StepSeconds(1.0);
    EXPECT_EQ(shell.sdk->InterstitialCount(), c.interstitials);
    // A skip is good for one sequence; left raised, it would swallow the interstitial of some
    // later level.
    EXPECT_FALSE(engine::Ref<PlayframeSetup>(PlayframeSetup::Instance())->skipNextInterstitial);
  }
  // The offer comes 0.25 s after Next, not before.
  ShellGame shell(Quiet());
  BootFirstLevel(shell);
  engine::Time::SetTimeScale(0);
  EXPECT_TRUE(shell.UI().NextLevelButtonClicked());
  shell.game.StepSeconds(0.2);
  EXPECT_EQ(shell.sdk->InterstitialCount(), 0u);
  // 0.2 s + 0.1 s = 0.3 s, just past the 0.25 s delay.
  shell.game.StepSeconds(0.1);
  EXPECT_EQ(shell.sdk->InterstitialCount(), 1u);
  EXPECT_EQ(shell.sdk->InterstitialIgnoreConditions(), std::vector<bool>{false});
}

TEST(Wiring, RewardedResultsFromAnotherThreadReachTheTemplateOnceWithTheLater) {
  ShellGame shell(Quiet());
  BootFirstLevel(shell);
  std::vector<bool> results;
  shell.UI().RewardedAdTrigger([&](bool watched) { results.push_back(watched); }, "level_fail_retry");
  EXPECT_EQ(shell.sdk->RewardedPlaces(), std::vector<std::string>{"level_fail_retry"});
  std::thread first = shell.sdk->CompleteRewardedOnThread(true);
  // Joining before the second thread starts fixes the order of the two writes, true then false.
  // The pending record has room for one result, so the later false replaces the true.
  first.join();
  std::thread second = shell.sdk->CompleteRewardedOnThread(false);
  second.join();
  EXPECT_TRUE(results.empty()) << "handed over on the main thread's next frame";
  shell.game.Step(1);
  EXPECT_EQ(results, std::vector<bool>{false});
  // A late duplicate finds no callback.
  std::thread late = shell.sdk->CompleteRewardedOnThread(true);
  late.join();
  shell.game.Step(2);
  EXPECT_EQ(results, std::vector<bool>{false});
}

TEST(Wiring, WatchedSkipCompletesOnceOnTheNextFrameUnwatchedDoesNothing) {
  for (bool watched : {true, false}) {
    SCOPED_TRACE(watched);
    ShellGame shell(Quiet());
    BootFirstLevel(shell);
    EXPECT_TRUE(shell.UI().SkipLevelButtonClicked());
    EXPECT_EQ(shell.sdk->RewardedPlaces(), std::vector<std::string>{"rewarded_skip_level"});
    std::thread a = shell.sdk->CompleteRewardedOnThread(watched);
    a.join();
    std::thread b = shell.sdk->CompleteRewardedOnThread(watched);
    b.join();
    // The callbacks have finished but no frame has run, so the level count must not have moved
    // yet.
    EXPECT_EQ(GameMaster::CompletedLevelCount(), 0);
    shell.game.Step(1);
    // Two watched results still complete one level, since they set the same pending flag and the
    // frame clears it.
    EXPECT_EQ(GameMaster::CompletedLevelCount(), watched ? 1 : 0);
    shell.game.StepSeconds(1.5);
    EXPECT_EQ(GameMaster::CompletedLevelCount(), watched ? 1 : 0);
    // Skip starts no interstitial sequence, and the 1.5 s above would have let one show.
    EXPECT_EQ(shell.sdk->InterstitialCount(), 0u);
  }
}

TEST(Wiring, LevelCloseHidesPanelsClearsCelebrationAndKillsTweensWithoutCompletion) {
  ShellGame shell(Quiet());
  BootFirstLevel(shell);
  UIModule& ui = shell.UI();
  ui.Show(UIElementType::LevelCompletedMenu, 0);
  ui.Show(UIElementType::TotalCoinsText, 0);
  ui.PlayCelebrationParticles();
  int completions = 0, kills = 0;
  float sceneValue = 0, persistentValue = 0;
  engine::Tween::To<float>([&] { return sceneValue; }, [&](const float& v) { sceneValue = v; }, 1.0f, 10.0f)
      .SetTarget(engine::GameObject::Find("StubLevel"))
      .OnComplete([&] { ++completions; })
      .OnKill([&] { ++kills; });
  // This tween targets the persistent object, which outlives the level, so the expected 2 kills
  // show that closing a level also ends tweens outside the scene.
  engine::Tween::To<float>([&] { return persistentValue; }, [&](const float& v) { persistentValue = v; }, 1.0f, 10.0f)
      .SetTarget(engine::GameObject::Find(PlayframeSetup::OBJECT_NAME))
      .OnComplete([&] { ++completions; })
      .OnKill([&] { ++kills; });
  // No frame is stepped after this call, so the checks below hold for what the close does at once.
  SingletonBehaviour<>::TriggerLevelClosed();
  for (auto type : {UIElementType::LevelCompletedMenu, UIElementType::TotalCoinsText}) {
    EXPECT_FALSE(ui.IsVisible(type));
  }
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(kills, 2);
  // A kill that jumped to the end value would leave 1 here.
  EXPECT_LT(persistentValue, 1.0f);
  ASSERT_NE(ui.celebrationParticlesRoot.Get(), nullptr);
  EXPECT_FALSE(ui.celebrationParticlesRoot->ActiveSelf());
}

TEST(Wiring, SoundOffBannerOnAdsRequestedAndDebugActions) {
  auto debug = std::make_shared<services::FakeDebugPanel>();
  ShellGame shell(Quiet());
  services::Kits::Current().SetDebug(debug);
  // The stored preference says on, so the false below shows that start-up mutes the sound
  // regardless of it.
  engine::Prefs::SetInt(PlayframeNamespace::AudioModule::AUDIO_ENABLED_KEY, 1);
  BootFirstLevel(shell);
  ASSERT_NE(Playframe::Audio(), nullptr);
  EXPECT_FALSE(Playframe::Audio()->AudioEnabled());
  EXPECT_EQ(shell.sdk->AdsRequestedHandlerCount(), 1u);
  EXPECT_EQ(shell.sdk->RaiseAdsRequested(), 1);
  EXPECT_EQ(shell.sdk->BannerCount(), 1u);
  // Each raise shows the banner again; the handler does not stop after the first.
  EXPECT_EQ(shell.sdk->RaiseAdsRequested(), 1);
  EXPECT_EQ(shell.sdk->BannerCount(), 2u);
  // Forgets the banner calls above, so that the exact lists below hold just what the debug actions
  // did.
  shell.sdk->Clear();
  for (const char* action : {"TryShowInter", "TryShowRewarded", "HideBanner", "DestroyBanner", "ShowBanner",
                             "ShowGDPRSettings"}) {
    EXPECT_TRUE(debug->Invoke(action)) << action;
  }
  EXPECT_EQ(shell.sdk->Calls(), (std::vector<std::string>{"ShowInterstitial", "ShowRewardedVideo", "HideBanner",
                                                          "DestroyBanner", "ShowBanner", "ActivateSettingsPanel"}));
  EXPECT_EQ(shell.sdk->RewardedPlaces(), std::vector<std::string>{"test_sr_options"});
  // Remote getters are the shell's readers.
  shell::RemoteConfigs::Current().Set("fail_v2_timer", std::string("7.5"));
  // The stored text is parsed as a float and beats the default of 5; the absent key below falls
  // back to its default of 3.
  EXPECT_FLOAT_EQ(shell.UI().RemoteFloatValueGetter("fail_v2_timer", 5), 7.5f);
  EXPECT_EQ(shell.UI().RemoteIntValueGetter("absent", 3), 3);
}

}  // namespace
