#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "template/ui/testing/UiTestHub.h"

using namespace engine;
using namespace PlayframeNamespace;
using ui_testing::UiTestHub;

namespace {

// Hooks that accept every press and change the level through the fade, as the shell does.
struct ShellHooks {
  int next = 0, restart = 0, skip = 0, rewarded = 0, trigger = 0, skipper = 0;
  std::vector<std::string> order;
  UIModule::RewardedCallback pending;
  std::string placement;

  void Install(UIModule* ui) {
    ui->NextLevelButtonClicked = [this, ui] {
      ++next;
      order.push_back("next");
      ui->FadeToScene("Second");
      return true;
    };
    ui->RestartLevelButtonClicked = [this, ui] {
      ++restart;
      ui->FadeToScene("First");
      return true;
    };
    ui->SkipLevelButtonClicked = [this] {
      ++skip;
      return true;
    };
    ui->RewardedAdTrigger = [this](UIModule::RewardedCallback done, const std::string& where) {
      ++rewarded;
      pending = std::move(done);
      placement = where;
    };
    ui->InterstitialAdTrigger = [this] { ++trigger; };
    ui->InterstitialSkipper = [this] { ++skipper; };
  }
  void Deliver(bool watched) {
    auto done = pending;
    ASSERT_TRUE(done);
    done(watched);
  }
};

struct PanelHub : UiTestHub {
  ShellHooks hooks;
  PanelHub() { hooks.Install(ui); }
  void Click(const Ref<Button>& button) {
    ASSERT_TRUE(button);
    button->Click();
  }
};

}  // namespace

// ------------------------------------------------------------------------------------ latch

TEST(LevelTransitionLatch, CompletedPanelShownTwiceAdvancesOnce) {
  PanelHub hub;
  hub.ui->SetLevelCompleteAnimation(UIModule::LevelCompleteAnim::None);
  hub.ui->Show(UIElementType::LevelCompletedMenu);
  hub.ui->Show(UIElementType::LevelCompletedMenu);
  hub.game.StepSeconds(2);
  EXPECT_EQ(hub.hooks.next, 1);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Second");

  // After the scene change the hooks are reached again.
  hub.ui->Show(UIElementType::LevelCompletedMenu);
  EXPECT_EQ(hub.hooks.next, 2);
}

TEST(LevelTransitionLatch, TapDuringTheCompletedWaitGivesOneChange) {
  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "restart tapped" : "next tapped");
    PanelHub hub;
    hub.ui->SetLevelCompleteAnimation(UIModule::LevelCompleteAnim::LevelCompleteText);
    hub.ui->Show(UIElementType::LevelCompletedMenu);
    hub.game.StepSeconds(0.5);
    EXPECT_TRUE(hub.driver.Tap(restart ? "LevelCompletedRestartButton" : "NextLevelButton"));
    hub.game.StepSeconds(1.5);
    EXPECT_EQ(hub.hooks.next, restart ? 0 : 1);
    EXPECT_EQ(hub.hooks.restart, restart ? 1 : 0);
  }
}

TEST(LevelTransitionLatch, DelayedCompletedPanelFiringAtTheCloseDoesNotAdvance) {
  PanelHub hub;
  hub.ui->Show(UIElementType::BonusLevelRewardMenu);
  hub.game.Step();
  hub.ui->OnBonusV1VideoPressed();
  hub.hooks.Deliver(true);
  hub.game.StepSeconds(1.0);
  hub.Click(hub.ui->topRestartLevelButton);
  hub.game.StepSeconds(2.0);
  EXPECT_EQ(hub.hooks.restart, 1);
  EXPECT_EQ(hub.hooks.next, 0);
}

// The restart is dropped with the level it belonged to; a watched video still reaches the pacing.
TEST(LevelTransitionLatch, RetryResultAfterContinueDropsTheRestartButAWatchedVideoStillSkipsTheInterstitial) {
  for (bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "declined");
    PanelHub hub;
    hub.ui->Show(UIElementType::LevelFailedMenu);
    hub.game.StepSeconds(0.3);
    EXPECT_TRUE(hub.driver.Tap("LevelFailedRestartRewardedButton"));
    EXPECT_EQ(hub.hooks.placement, "level_fail_retry");
    EXPECT_TRUE(hub.driver.Tap("LevelFailedContinueButton"));
    EXPECT_EQ(hub.hooks.skipper, 0);
    hub.hooks.Deliver(watched);
    hub.game.StepSeconds(1.0);
    EXPECT_EQ(hub.hooks.next, 1);
    EXPECT_EQ(hub.hooks.restart, 0);
    EXPECT_EQ(hub.hooks.skipper, watched ? 1 : 0);
  }
}

TEST(LevelTransitionLatch, BonusResultAfterATopRestartPaysNothing) {
  PanelHub hub;
  hub.ui->Show(UIElementType::BonusLevelRewardMenu);
  hub.game.Step();
  hub.ui->OnBonusV1VideoPressed();
  hub.Click(hub.ui->topRestartLevelButton);
  hub.hooks.Deliver(true);
  hub.game.StepSeconds(3.0);
  EXPECT_EQ(hub.hooks.restart, 1);
  EXPECT_EQ(hub.ui->bonusLevelRewardV1Amount->Text(), "100");
  EXPECT_FALSE(hub.ui->IsVisible(UIElementType::LevelCompletedMenu));
  EXPECT_FALSE(hub.ui->bonusLevelRewardGiven);
}

TEST(LevelTransitionLatch, AcceptedSkipLeavesTheLatchAndReenablesTheTopBar) {
  PanelHub hub;
  hub.Click(hub.ui->topSkipLevelButton);
  EXPECT_EQ(hub.hooks.skip, 1);
  EXPECT_FALSE(hub.ui->IsLevelTransitionInProgress());
  EXPECT_FALSE(hub.ui->topSkipLevelButton->Interactable());
  EXPECT_FALSE(hub.ui->topRestartLevelButton->Interactable());
  hub.game.StepSeconds(1.9);
  EXPECT_FALSE(hub.ui->topRestartLevelButton->Interactable());
  hub.game.StepSeconds(0.2);
  EXPECT_TRUE(hub.ui->topSkipLevelButton->Interactable());
  EXPECT_TRUE(hub.ui->topRestartLevelButton->Interactable());
}

// ------------------------------------------------------------------------------------ panels

TEST(LevelFailedPanel, CountdownRunsOutOnceAndHoldsWhileAVideoIsPending) {
  const float timers[] = {5, 0, -1, std::numeric_limits<float>::quiet_NaN()};
  for (float timer : timers) {
    SCOPED_TRACE(::testing::Message() << "fail_v2_timer " << timer);
    PanelHub hub;
    hub.ui->RemoteFloatValueGetter = [timer](const std::string& key, float fallback) {
      return key == "fail_v2_timer" ? timer : fallback;
    };
    hub.ui->SetLevelFailedAnimation(UIModule::LevelFailedAnim::Advanced);
    hub.ui->Show(UIElementType::LevelFailedMenu);
    EXPECT_FALSE(hub.ui->topRestartLevelButton->GetGameObject()->ActiveSelf());
    hub.game.StepSeconds(0.6 + 2.5);
    EXPECT_NEAR(hub.ui->levelFailedCountdown->FillAmount(), 0.5f, 0.03f);
    EXPECT_EQ(hub.hooks.next, 0);
    hub.game.StepSeconds(2.6);
    EXPECT_EQ(hub.hooks.next, 1);
    if (timer != 5) {
      EXPECT_TRUE(hub.game.Log().Contains(LogLevel::Warning, "'fail_v2_timer'"));
    }
  }

  PanelHub hub;
  hub.ui->SetLevelFailedAnimation(UIModule::LevelFailedAnim::Advanced);
  hub.ui->Show(UIElementType::LevelFailedMenu);
  hub.game.StepSeconds(1.6);
  hub.ui->OnLevelFailedRestartRewardedClicked();
  const float held = hub.ui->levelFailedCountdown->FillAmount();
  hub.game.StepSeconds(10);
  EXPECT_FLOAT_EQ(hub.ui->levelFailedCountdown->FillAmount(), held);
  EXPECT_EQ(hub.hooks.next, 0);
}

TEST(LevelFailedPanel, TransparentContinueLabelIgnoresTheCountdown) {
  PanelHub hub;
  hub.ui->SetLevelFailedAnimation(UIModule::LevelFailedAnim::Advanced);
  hub.ui->levelFailedContinueButton->GetGameObject()->GetComponentInChildren<RichText>(true)->SetAlpha(0.05f);
  hub.ui->Show(UIElementType::LevelFailedMenu);
  hub.game.StepSeconds(7);
  EXPECT_EQ(hub.hooks.next, 0);
}

TEST(LevelEndPanels, InterstitialTriggerOnShowAndSkipperOnContinue) {
  for (int value : {0, 1, 2}) {
    for (auto variant : {UIModule::LevelFailedAnim::Simple, UIModule::LevelFailedAnim::Advanced}) {
      SCOPED_TRACE(::testing::Message() << "fail value " << value << " variant " << static_cast<int>(variant));
      PanelHub hub;
      hub.ui->RemoteIntValueGetter = [value](const std::string& key, int fallback) {
        return key == "fail_v2_skip_interstitial" ? value : fallback;
      };
      hub.ui->SetLevelFailedAnimation(variant);
      hub.ui->Show(UIElementType::LevelFailedMenu);
      EXPECT_EQ(hub.hooks.trigger, variant == UIModule::LevelFailedAnim::Advanced && value == 2 ? 1 : 0);
      hub.Click(hub.ui->levelFailedContinueButton);
      EXPECT_EQ(hub.hooks.next, 1);
      EXPECT_EQ(hub.hooks.skipper, value >= 1 ? 1 : 0);
    }
    SCOPED_TRACE(::testing::Message() << "bonus value " << value);
    PanelHub hub;
    hub.ui->RemoteIntValueGetter = [value](const std::string& key, int fallback) {
      return key == "bonus_continue_skip_interstitial" ? value : fallback;
    };
    hub.ui->Show(UIElementType::BonusLevelRewardMenu);
    EXPECT_EQ(hub.hooks.trigger, value == 2 ? 1 : 0);
    EXPECT_FALSE(hub.ui->bonusLevelRewardV1ContinueButton->Interactable()) << "locked for 1.5 s";
    hub.game.StepSeconds(1.6);
    hub.Click(hub.ui->bonusLevelRewardV1ContinueButton);
    EXPECT_EQ(hub.hooks.skipper, value >= 1 ? 1 : 0);
    EXPECT_TRUE(hub.ui->IsVisible(UIElementType::LevelCompletedMenu));
  }
}

TEST(BonusRewardPanel, StickAnglePicksTheMultiplier) {
  const std::pair<float, const char*> rows[] = {{5, "500"}, {20, "400"}, {70, "200"}, {-20, "400"}, {340, "400"}};
  for (auto [angle, expected] : rows) {
    SCOPED_TRACE(::testing::Message() << "angle " << angle);
    PanelHub hub;
    hub.ui->Show(UIElementType::BonusLevelRewardMenu);
    hub.game.StepSeconds(0.6);
    EXPECT_TRUE(hub.driver.Tap("BonusLevelRewardV1AdButton"));
    EXPECT_EQ(hub.hooks.placement, "rewarded_bonus1");
    EXPECT_FALSE(hub.ui->bonusLevelRewardBarStick->Enabled()) << "the stick stops where it is";
    hub.ui->bonusLevelRewardBarStick->GetTransform()->SetLocalEulerAngles({0, 0, angle});
    hub.hooks.Deliver(true);
    EXPECT_EQ(hub.driver.Text("BonusLevelRewardV1Amount"), expected);
    EXPECT_TRUE(hub.ui->bonusLevelRewardGiven);
    hub.game.StepSeconds(1.6);
    EXPECT_TRUE(hub.ui->IsVisible(UIElementType::LevelCompletedMenu));
  }

  PanelHub hub;
  hub.ui->SetBonusLevelRewardV2Enabled(true);
  hub.ui->Show(UIElementType::BonusLevelRewardMenu);
  EXPECT_EQ(hub.driver.Text("BonusLevelRewardV2AdButton"), "x3 CLAIM");
  hub.Click(hub.ui->bonusLevelRewardV2AdButton);
  EXPECT_EQ(hub.hooks.placement, "rewarded_bonus2");
  hub.hooks.Deliver(true);
  EXPECT_EQ(hub.driver.Text("BonusLevelRewardV2Amount"), "300");
}

TEST(BonusRewardPanel, ContinueThenVideoRequestsNoVideo) {
  PanelHub hub;
  hub.ui->Show(UIElementType::BonusLevelRewardMenu);
  hub.game.StepSeconds(1.6);
  hub.Click(hub.ui->bonusLevelRewardV1ContinueButton);
  hub.ui->OnBonusV1VideoPressed();
  hub.ui->OnBonusV2VideoClicked();
  EXPECT_EQ(hub.hooks.rewarded, 0);
}

TEST(LevelEndPanels, RefusedPressLeavesEveryButtonAsItWas) {
  PanelHub hub;
  hub.ui->RestartLevelButtonClicked = [] { return false; };
  hub.ui->NextLevelButtonClicked = [] { return false; };
  hub.ui->Show(UIElementType::LevelFailedMenu);
  hub.Click(hub.ui->levelFailedRestartButton);
  hub.Click(hub.ui->levelFailedContinueButton);
  hub.Click(hub.ui->topRestartLevelButton);
  for (const Ref<Button>* b : {&hub.ui->levelFailedRestartButton, &hub.ui->levelFailedContinueButton,
                               &hub.ui->levelFailedRestartButtonRewarded, &hub.ui->topRestartLevelButton,
                               &hub.ui->topSkipLevelButton}) {
    EXPECT_TRUE((*b)->Interactable()) << (*b)->GetGameObject()->Name();
  }
}

TEST(LevelEndPanels, WithNoCompleteAnimationNextRunsInsideShowBeforeTheEvent) {
  PanelHub hub;
  hub.ui->OnUIElementShown.Add([&](UIElementType) { hub.hooks.order.push_back("shown"); });
  hub.ui->SetLevelCompleteAnimation(UIModule::LevelCompleteAnim::None);
  hub.ui->Show(UIElementType::LevelCompletedMenu);
  EXPECT_EQ(hub.hooks.order, (std::vector<std::string>{"next", "shown"}));
}

TEST(LevelEndPanels, CelebrationDeactivatesItsRootWhenTheParticlesStop) {
  PanelHub hub;
  hub.ui->PlayCelebrationParticles();
  GameObject* root = hub.ui->celebrationParticlesRoot.Get();
  EXPECT_TRUE(root->ActiveSelf());
  hub.game.StepSeconds(3);
  EXPECT_FALSE(root->ActiveSelf());
  hub.ui->PlayCelebrationParticles();
  hub.ui->ClearCelebrationParticles();
  EXPECT_FALSE(root->ActiveSelf());
}
