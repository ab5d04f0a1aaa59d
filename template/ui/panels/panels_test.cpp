/*
 * Checks what the level-end panels and the top bar do when presses, timers and video results
 * overlap. PanelHub boots a game through UiTestHub and installs ShellHooks, so an accepted press
 * runs from a button through UIModule into a counter and, for next and restart, on into a real
 * scene fade. A rewarded video is a parked callback: the test decides with Deliver when it ends
 * and whether it was watched. The order of steps, presses and Deliver calls therefore is the
 * scenario, and the counts show whether it gave one level change, one payment and the right
 * interstitial calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "engine/testing/Fixtures.h"
#include "template/save/SaveFile.h"
#include "template/shop/ShopModule.h"
#include "template/ui/testing/UiTestHub.h"

using namespace engine;
using namespace PlayframeNamespace;
using ui_testing::UiTestHub;

namespace {

// Hooks that accept every press and change the level through the fade, as the shell does.
struct ShellHooks {
  // These count hook calls that got through the module, not presses made. A press that the module
  // drops leaves them unchanged.
  int next = 0, restart = 0, skip = 0, rewarded = 0, trigger = 0, skipper = 0;
  // Next, restart and skipper calls enter their names here. Skip, interstitial trigger and video
  // requests do not, so the exact list comparisons below are not disturbed by them.
  std::vector<std::string> order;
  // Callback of the latest video request. A new request replaces it and Deliver does not clear it,
  // so a result goes to the last request made.
  UIModule::RewardedCallback pending;
  std::string placement;

  // The lambdas hold raw pointers to these hooks and, for the fades, to the module, so the hooks
  // must stay at one address while the module can call them. Returning true accepts a press; a
  // test that needs a refusal overwrites the hook afterwards.
  void Install(UIModule* ui) {
    ui->NextLevelButtonClicked = [this, ui] {
      ++next;
      order.push_back("next");
      // Starting the fade puts the module into a level change. Until the scene changes, further
      // next and restart presses are dropped before they reach these hooks.
      ui->FadeToScene("Second");
      return true;
    };
    ui->RestartLevelButtonClicked = [this, ui] {
      ++restart;
      order.push_back("restart");
      ui->FadeToScene("First");
      return true;
    };
    // Accepts without starting a fade, so after a skip no level change is in progress.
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
    ui->InterstitialSkipper = [this] {
      ++skipper;
      order.push_back("skipper");
    };
  }
  void Deliver(bool watched) {
    // The copy keeps the running function alive even if a new request overwrites pending during
    // the call. With no request made, the assertion ends this helper but not the test that called
    // it.
    auto done = pending;
    ASSERT_TRUE(done);
    done(watched);
  }
};

struct PanelHub : UiTestHub {
  ShellHooks hooks;
  // The base constructor must finish first: it boots the game and sets ui, which Install writes
  // to.
  explicit PanelHub(const std::string& dataDir = {}) : UiTestHub(dataDir) { hooks.Install(ui); }
  // Presses the button object directly, where driver.Tap finds it by name. A null reference fails
  // the test and returns from here, but the test body goes on.
  void Click(const Ref<Button>& button) {
    ASSERT_TRUE(button);
    button->Click();
  }
};

}  // namespace

// ------------------------------------------------------------------------------------ latch

TEST(LevelTransitionLatch, CompletedPanelShownTwiceAdvancesOnce) {
  // With no animation the panel asks for the next level inside Show. The first Show therefore
  // starts the fade, and the second meets a level change already in progress and must not reach
  // the hook.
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
  // The panel is tapped 0.5 s in and stepped to 2.0 s, so any advance it makes on its own in that
  // time would show as an extra count. With restart tapped, next must stay 0; with next tapped, it
  // must stay 1.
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
  // The paid bonus brings up the completed panel 1.5 s after the result. Restarting at 1.0 s makes
  // that panel fall due while the restart is under way, and it must not add a next.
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
    // Continue is pressed while the video is still pending, so the level change belongs to next
    // before the result arrives.
    EXPECT_TRUE(hub.driver.Tap("LevelFailedContinueButton"));
    // Continue calls no skipper with the remote values left alone, so a later count of 1 can come
    // from the video result alone.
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
  // The restart comes before the result, so the reward belongs to a level that is being left. The
  // amount stays at its starting 100 and the completed panel stays away, even after 3 s, twice its
  // usual delay of 1.5 s.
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
  // The top bar is locked for about 2 s after an accepted skip: still off at 1.9 s, on again at
  // 2.1 s. It comes back by time, since no scene change follows here.
  hub.game.StepSeconds(1.9);
  EXPECT_FALSE(hub.ui->topRestartLevelButton->Interactable());
  hub.game.StepSeconds(0.2);
  EXPECT_TRUE(hub.ui->topSkipLevelButton->Interactable());
  EXPECT_TRUE(hub.ui->topRestartLevelButton->Interactable());
}

// ------------------------------------------------------------------------------------ panels

TEST(LevelFailedPanel, CountdownRunsOutOnceAndHoldsWhileAVideoIsPending) {
  // A timer of 0, a negative one and a NaN must all act like the 5 s one and log a warning naming
  // the key.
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
    // The countdown begins about 0.6 s after the show, so 2.5 s more is half of 5 s and the fill
    // reads near 0.5. The next 2.6 s reach 5.7 s in total, just past the end at about 5.6 s.
    hub.game.StepSeconds(0.6 + 2.5);
    EXPECT_NEAR(hub.ui->levelFailedCountdown->FillAmount(), 0.5f, 0.03f);
    EXPECT_EQ(hub.hooks.next, 0);
    hub.game.StepSeconds(2.6);
    EXPECT_EQ(hub.hooks.next, 1);
    // NaN compares unequal to 5, so the warning check covers that row too.
    if (timer != 5) {
      EXPECT_TRUE(hub.game.Log().Contains(LogLevel::Warning, "'fail_v2_timer'"));
    }
  }

  PanelHub hub;
  hub.ui->SetLevelFailedAnimation(UIModule::LevelFailedAnim::Advanced);
  hub.ui->Show(UIElementType::LevelFailedMenu);
  hub.game.StepSeconds(1.6);
  // The request comes about a second into the countdown. No result is delivered, so the fill must
  // stay frozen for 10 s, far longer than the time that was left, and next must not run.
  hub.ui->OnLevelFailedRestartRewardedClicked();
  const float held = hub.ui->levelFailedCountdown->FillAmount();
  hub.game.StepSeconds(10);
  EXPECT_FLOAT_EQ(hub.ui->levelFailedCountdown->FillAmount(), held);
  EXPECT_EQ(hub.hooks.next, 0);
}

TEST(LevelFailedPanel, TransparentContinueLabelIgnoresTheCountdownAndTaps) {
  // (label alpha, whether continue acts)
  for (auto [alpha, acts] : {std::pair{0.05f, false}, std::pair{0.1f, false}, std::pair{0.2f, true}}) {
    SCOPED_TRACE(::testing::Message() << "label alpha " << alpha);
    for (auto variant : {UIModule::LevelFailedAnim::Simple, UIModule::LevelFailedAnim::Advanced}) {
      SCOPED_TRACE(variant == UIModule::LevelFailedAnim::Simple ? "simple, tapped" : "advanced, countdown");
      PanelHub hub;
      hub.ui->SetLevelFailedAnimation(variant);
      // The alpha is set before Show, so the label is already transparent when the panel opens and
      // the countdown begins.
      hub.ui->levelFailedContinueButton->GetGameObject()->GetComponentInChildren<RichText>(true)->SetAlpha(alpha);
      hub.ui->Show(UIElementType::LevelFailedMenu);
      if (variant == UIModule::LevelFailedAnim::Simple) {
        hub.game.StepSeconds(0.3);
        // The tap itself succeeds even when the label is transparent. What differs is whether the
        // module acts on it, which the next count shows.
        EXPECT_TRUE(hub.driver.Tap("LevelFailedContinueButton"));
      } else {
        // 7 s is past the end of the countdown at about 5.6 s, so a next of 0 means its expiry was
        // ignored.
        hub.game.StepSeconds(7);
      }
      EXPECT_EQ(hub.hooks.next, acts ? 1 : 0);
      // An accepted continue locks its button, while an ignored one leaves it pressable.
      EXPECT_EQ(hub.ui->levelFailedContinueButton->Interactable(), !acts);
    }
  }
}

TEST(LevelEndPanels, InterstitialTriggerOnShowAndSkipperOnContinue) {
  // Value 0 calls neither hook, 1 calls the skipper on continue, and 2 also calls the trigger on
  // show. The failed panel heeds the trigger part in its advanced variant alone: value 2 with the
  // simple one gives trigger 0 and skipper 1.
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
    // Steps past the 1.5 s lock before pressing. Unlike the paid path, continue then brings up the
    // completed panel with no further delay.
    hub.game.StepSeconds(1.6);
    hub.Click(hub.ui->bonusLevelRewardV1ContinueButton);
    EXPECT_EQ(hub.hooks.skipper, value >= 1 ? 1 : 0);
    EXPECT_TRUE(hub.ui->IsVisible(UIElementType::LevelCompletedMenu));
  }
}

TEST(BonusRewardPanel, StickAnglePicksTheMultiplier) {
  // The reward is the default 100 times the zone under the stick: 5 degrees gives x5, 20 gives x4
  // and 70 gives x2. The side does not matter, and 340 reads as -20, so both give 400.
  const std::pair<float, const char*> rows[] = {{5, "500"}, {20, "400"}, {70, "200"}, {-20, "400"}, {340, "400"}};
  for (auto [angle, expected] : rows) {
    SCOPED_TRACE(::testing::Message() << "angle " << angle);
    PanelHub hub;
    hub.ui->Show(UIElementType::BonusLevelRewardMenu);
    hub.game.StepSeconds(0.6);
    EXPECT_TRUE(hub.driver.Tap("BonusLevelRewardV1AdButton"));
    EXPECT_EQ(hub.hooks.placement, "rewarded_bonus1");
    EXPECT_FALSE(hub.ui->bonusLevelRewardBarStick->Enabled()) << "the stick stops where it is";
    // The angle is set after the tap, when the stick no longer swings, and before the result,
    // because the multiplier is read as the result arrives.
    hub.ui->bonusLevelRewardBarStick->GetTransform()->SetLocalEulerAngles({0, 0, angle});
    hub.hooks.Deliver(true);
    EXPECT_EQ(hub.driver.Text("BonusLevelRewardV1Amount"), expected);
    EXPECT_TRUE(hub.ui->bonusLevelRewardGiven);
    hub.game.StepSeconds(1.6);
    EXPECT_TRUE(hub.ui->IsVisible(UIElementType::LevelCompletedMenu));
  }

  PanelHub hub;
  // The second variant has no stick: its multiplier is a fixed 3, so 100 becomes 300.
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
  // Both handlers are called directly, so a locked button cannot be what stops them. The panel
  // itself must remember that continue was taken.
  hub.ui->OnBonusV1VideoPressed();
  hub.ui->OnBonusV2VideoClicked();
  EXPECT_EQ(hub.hooks.rewarded, 0);
}

// A watched bonus video pays amount x multiplier into the wallet, saves it at once, flies 30 coins
// from the amount with spread 75 and shows the completed panel 1.5 s later.
TEST(BonusRewardPanel, AWatchedVideoPaysSavesAndFliesTheCoins) {
  struct Case {
    const char* name;
    bool secondVariant;
    float stickAngle;
    int amount;
    int64_t paid;
  };
  const Case cases[] = {
      {"stick at 20 degrees, x4", false, 20, 30, 120},
      {"stick at the centre, x5", false, 0, 100, 500},
      {"second variant, x3", true, 0, 30, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the hub, so the folder is removed after the game that writes into it is
    // gone.
    engine::testing::TempDir folder("panels-bonus");
    PanelHub hub(folder.Path());
    ShopModule* shop = Playframe::Shop();
    ASSERT_NE(shop, nullptr);
    shop->IncrementCoins(7, true);
    // Brings the displayed total level with the wallet. It has to start at 7 for the final check,
    // where 7 + 120 gives 127 in the first case.
    hub.ui->SetTotalCoins(7, false);
    hub.ui->SetBonusLevelRewardV2Enabled(c.secondVariant);
    hub.ui->SetBonusLevelRewardAmount(c.amount);
    hub.ui->Show(UIElementType::BonusLevelRewardMenu);
    hub.game.StepSeconds(0.6);
    if (c.secondVariant) {
      hub.Click(hub.ui->bonusLevelRewardV2AdButton);
    } else {
      EXPECT_TRUE(hub.driver.Tap("BonusLevelRewardV1AdButton"));
      hub.ui->bonusLevelRewardBarStick->GetTransform()->SetLocalEulerAngles({0, 0, c.stickAngle});
    }
    // Coins already in flight are left out by index: the new ones start at this position in the
    // list.
    const size_t flyingBefore = hub.ui->activeSpawnedCoins.size();
    hub.hooks.Deliver(true);

    EXPECT_EQ(shop->Coins(), 7 + c.paid);
    // Reads the save through a separate SaveFile before the game steps again, so a save put off to
    // a later frame would be missed and fail the test.
    SaveFile file(ShopModule::SAVE_FILE_NAME, ShopModule::SaveData::Class());
    auto saved = file.Load();
    ASSERT_TRUE(saved) << "saved at once";
    EXPECT_EQ(ShopModule::SaveData::FromValues(*saved).coins, 7 + c.paid);

    RichText* amountText = c.secondVariant ? hub.ui->bonusLevelRewardV2Amount.Get() : hub.ui->bonusLevelRewardV1Amount.Get();
    EXPECT_EQ(amountText->Text(), std::to_string(c.paid));
    ASSERT_EQ(hub.ui->activeSpawnedCoins.size() - flyingBefore, 30u);
    const Vector3 from = amountText->GetTransform()->Position();
    float farthest = 0;
    for (size_t i = flyingBefore; i < hub.ui->activeSpawnedCoins.size(); ++i) {
      const Vector3 p = hub.ui->activeSpawnedCoins[i]->GetTransform()->Position();
      farthest = std::max(farthest, std::hypot(p.x - from.x, p.y - from.y));
    }
    // The bounds tell the two spreads apart: no coin may lie beyond 75, and at least one of the 30
    // must lie beyond 30. The small extra allows for float rounding.
    EXPECT_LE(farthest, 75.0f + 1e-3f);
    EXPECT_GT(farthest, 30.0f) << "spread 75, not the default 30";
    EXPECT_EQ(hub.hooks.skipper, 1);
    EXPECT_TRUE(hub.ui->bonusLevelRewardGiven);

    // 1.4 s and then 1.7 s bracket the 1.5 s delay of the completed panel. By then the coins have
    // landed and the displayed total matches the wallet.
    hub.game.StepSeconds(1.4);
    EXPECT_FALSE(hub.ui->IsVisible(UIElementType::LevelCompletedMenu)) << "not before 1.5 s";
    hub.game.StepSeconds(0.3);
    EXPECT_TRUE(hub.ui->IsVisible(UIElementType::LevelCompletedMenu));
    EXPECT_EQ(hub.ui->DisplayedTotalCoins, 7 + c.paid) << "the flown coins carry the whole reward";
  }
}

// A declined video gives back the control that asked for it, pays nothing and moves on nowhere;
// the control then asks again.
TEST(LevelEndPanels, ADeclinedVideoGivesItsControlBack) {
  enum class Video { Retry, Bonus1, Bonus2 };
  for (Video video : {Video::Retry, Video::Bonus1, Video::Bonus2}) {
    SCOPED_TRACE(static_cast<int>(video));
    PanelHub hub;
    const int64_t coins = Playframe::Shop()->Coins();
    Ref<Button> control;
    std::function<void()> press;
    if (video == Video::Retry) {
      hub.ui->Show(UIElementType::LevelFailedMenu);
      control = hub.ui->levelFailedRestartButtonRewarded;
      press = [&] { hub.Click(control); };
    } else {
      hub.ui->SetBonusLevelRewardV2Enabled(video == Video::Bonus2);
      hub.ui->Show(UIElementType::BonusLevelRewardMenu);
      // For the first bonus the state is read from the dummy button, while the press goes to the
      // handler itself.
      control = video == Video::Bonus1 ? hub.ui->bonusLevelRewardV1AdDummyButton : hub.ui->bonusLevelRewardV2AdButton;
      press = [&] {
        if (video == Video::Bonus1) {
          hub.ui->OnBonusV1VideoPressed();
        } else {
          hub.Click(control);
        }
      };
    }
    hub.game.StepSeconds(0.3);
    press();
    ASSERT_EQ(hub.hooks.rewarded, 1);
    EXPECT_FALSE(control->Interactable());
    if (video == Video::Bonus1) {
      EXPECT_FALSE(hub.ui->bonusLevelRewardBarStick->Enabled());
    }
    hub.hooks.Deliver(false);
    EXPECT_TRUE(control->Interactable());
    if (video == Video::Bonus1) {
      EXPECT_TRUE(hub.ui->bonusLevelRewardBarStick->Enabled()) << "the stick swings again";
    }
    // 2 s is longer than the 1.5 s after which a paid bonus would show the completed panel, so a
    // wrongly accepted result has time to appear.
    hub.game.StepSeconds(2);
    EXPECT_EQ(Playframe::Shop()->Coins(), coins);
    EXPECT_EQ(hub.hooks.restart, 0);
    EXPECT_EQ(hub.hooks.skipper, 0);
    EXPECT_FALSE(hub.ui->IsVisible(UIElementType::LevelCompletedMenu));
    EXPECT_FALSE(hub.ui->bonusLevelRewardGiven);
    // Being interactable again is not enough: the second press must really send a new request,
    // taking the count from 1 to 2.
    press();
    EXPECT_EQ(hub.hooks.rewarded, 2);
  }
}

TEST(LevelFailedPanel, AWatchedRetryVideoRestartsThenSkipsTheInterstitial) {
  PanelHub hub;
  hub.ui->SetLevelFailedAnimation(UIModule::LevelFailedAnim::Advanced);
  hub.ui->Show(UIElementType::LevelFailedMenu);
  hub.game.StepSeconds(1.6);
  hub.Click(hub.ui->levelFailedRestartButtonRewarded);
  EXPECT_EQ(hub.hooks.placement, "level_fail_retry");
  hub.hooks.Deliver(true);
  // The restart must come first and the skipper second. Both happen inside Deliver, as no step
  // lies between.
  EXPECT_EQ(hub.hooks.order, (std::vector<std::string>{"restart", "skipper"}));
  EXPECT_FALSE(hub.ui->levelFailedContinueButton->Interactable());
  // Long enough for the rest of the countdown to run out, had the result not ended it.
  hub.game.StepSeconds(8);
  EXPECT_EQ(hub.hooks.next, 0) << "the countdown stopped";
  EXPECT_EQ(hub.hooks.restart, 1);
}

TEST(LevelEndPanels, RefusedPressLeavesEveryButtonAsItWas) {
  PanelHub hub;
  // Replaces the accepting hooks with refusing ones. A press may lock buttons for good only once
  // its hook returns true, or a refusal would leave the player with a dead panel.
  hub.ui->RestartLevelButtonClicked = [] { return false; };
  hub.ui->NextLevelButtonClicked = [] { return false; };
  hub.ui->Show(UIElementType::LevelFailedMenu);
  hub.Click(hub.ui->levelFailedRestartButton);
  hub.Click(hub.ui->levelFailedContinueButton);
  hub.Click(hub.ui->topRestartLevelButton);
  // Includes buttons that were not pressed, the rewarded retry and the top skip, because a press
  // could also lock its neighbours.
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
  // The module runs the panel's own effect before it raises the event, so a listener finds the
  // level change already requested.
  EXPECT_EQ(hub.hooks.order, (std::vector<std::string>{"next", "shown"}));
}

TEST(LevelEndPanels, CelebrationDeactivatesItsRootWhenTheParticlesStop) {
  PanelHub hub;
  hub.ui->PlayCelebrationParticles();
  GameObject* root = hub.ui->celebrationParticlesRoot.Get();
  EXPECT_TRUE(root->ActiveSelf());
  // Here the root goes off by itself once the particles end. After the second play no step is
  // taken, so Clear has to switch it off at once.
  hub.game.StepSeconds(3);
  EXPECT_FALSE(root->ActiveSelf());
  hub.ui->PlayCelebrationParticles();
  hub.ui->ClearCelebrationParticles();
  EXPECT_FALSE(root->ActiveSelf());
}
