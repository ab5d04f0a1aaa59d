// The hub's connections between the screens and the shop, coin and audio modules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "template/audio/AudioModule.h"
#include "template/coins/SpawnedCoin.h"
#include "template/shop/ShopModule.h"
#include "template/ui/testing/UiTestHub.h"

using namespace engine;
using namespace PlayframeNamespace;
using ui_testing::UiTestHub;

namespace {

// Click counts per tone. The defaulted comparison lets one EXPECT_EQ check all three, so an
// unexpected extra tone fails as well as a missing one.
struct Sounds {
  int neutral = 0, positive = 0, negative = 0;
  bool operator==(const Sounds&) const = default;
};

// Reads the play counts kept by the current world's audio system. Tests call ClearRecord first
// when earlier sounds must not count.
Sounds Heard() {
  const AudioSystem& audio = World::Current().Get<AudioSystem>();
  return {audio.PlayCount("ClickNeutral"), audio.PlayCount("ClickPositive"), audio.PlayCount("ClickNegative")};
}

// A failed ASSERT_TRUE returns from this helper only, so a missing button records a failure
// without a null access, and the calling test carries on.
void Click(const Ref<Button>& button) {
  ASSERT_TRUE(button);
  button->Click();
}

}  // namespace

TEST(HubConnections, TheHubMakesAudioAndConfiguresTheShop) {
  UiTestHub hub;
  ASSERT_NE(Playframe::Audio(), nullptr);
  EXPECT_NE(Playframe::Audio()->neutralButtonClick, nullptr);
  ShopModule* shop = Playframe::Shop();
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(shop->configuration, nullptr);
  EXPECT_EQ(shop->configuration->Tabs().size(), 6u);
  ASSERT_EQ(shop->ranks.size(), 5u);
  EXPECT_EQ(shop->totalPurchasableItemCount, 24);
}

// Takes the audio module reference away from the hub and checks that booting still yields a usable
// module on an object named "Audio".
TEST(HubConnections, AHubWithoutAnAudioModuleMakesOne) {
  // The content is edited before it is moved into the game, because the prefab has to be replaced
  // before Boot builds the hub from it.
  Content content = template_testing::HubContent();
  // The template's own hub builder, without its audio module.
  for (auto& prefab : content.prefabs) {
    if (prefab->name == Playframe::TEMPLATE_NAME) {
      // The loop variable is a reference, so this replaces the entry inside the content itself.
      // The new builder runs the normal one first and then clears the field, leaving the rest of
      // the hub unchanged.
      prefab = MakePrefab(Playframe::TEMPLATE_NAME, [](GameObject& root) {
        BuildPlayframeTemplate(root);
        root.GetComponent<Playframe>()->audioModule = nullptr;
      });
    }
  }
  engine::testing::TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot());
  AudioModule* audio = Playframe::Audio();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->GetGameObject()->Name(), "Audio");
  EXPECT_EQ(audio->neutralButtonClick, nullptr) << "a made module has no click tones of the template";
}

// Follows one rewarded video from press to payout: the shop balance rises at once, the coins then
// fly, and the displayed total catches up when they have landed.
TEST(HubConnections, BonusVideoAt20DegreesPaysAndFlies30Coins) {
  UiTestHub hub;
  UIModule& ui = *hub.ui;
  UIModule::RewardedCallback pending;
  // Holds the video's callback instead of answering it, so the test decides when the video ends.
  ui.RewardedAdTrigger = [&pending](UIModule::RewardedCallback done, const std::string&) { pending = std::move(done); };
  ShopModule* shop = Playframe::Shop();
  const int64_t before = shop->Coins();
  // Starts the displayed total level with the shop, so the last check measures this reward alone.
  ui.SetTotalCoins(before, false);
  ui.Show(UIElementType::BonusLevelRewardMenu);
  hub.game.StepSeconds(0.6);
  ui.OnBonusV1VideoPressed();
  ASSERT_TRUE(pending);
  // The angle is set after the press and no frame runs before the callback, so the stick's own
  // movement cannot change the angle that picks the reward.
  ui.bonusLevelRewardBarStick->GetTransform()->SetLocalEulerAngles({0, 0, 20});
  pending(true);
  EXPECT_EQ(shop->Coins(), before + 400);
  // Counted before the next step, while the coins are still in flight.
  ASSERT_EQ(ui.activeSpawnedCoins.size(), 30u);
  const Vector3 from = ui.bonusLevelRewardV1Amount->GetTransform()->Position();
  int total = 0;
  for (const auto& coin : ui.activeSpawnedCoins) {
    const Vector3 p = coin->GetTransform()->Position();
    // Each coin starts within 75 units of the amount label, measured in x and y only. The small
    // margin absorbs float rounding.
    EXPECT_LE(std::hypot(p.x - from.x, p.y - from.y), 75.0f + 1e-3f);
    total += coin->rewardAmount;
  }
  // 400 does not divide evenly by 30: 13 each gives 390 and leaves 10 over. The sum proves that
  // the remainder is handed out too.
  EXPECT_EQ(total, 400);
  hub.game.StepSeconds(1.4);
  EXPECT_EQ(ui.DisplayedTotalCoins, before + 400);
}

// Runs a table of presses, each on a hub of its own, and compares the tones heard with the
// expected counts. Refused and hidden presses must stay silent.
TEST(HubConnections, EveryTemplateButtonSoundsOrStaysSilent) {
  // accept is the answer given by the four level hooks. prepare brings up the screen before the
  // sound record is cleared, and press is the part whose sounds are counted.
  struct Row {
    const char* name;
    bool accept;
    std::function<void(UiTestHub&)> prepare;
    std::function<void(UIModule&)> press;
    Sounds expected;
  };
  // Returns a prepare function for the given screen. The type is captured by value because the
  // outer call has ended by the time the row runs.
  auto show = [](UIElementType type) { return [type](UiTestHub& h) { h.ui->Show(type, 0); h.game.StepSeconds(0.3); }; };
  auto completed = [](UiTestHub& h) {
    h.ui->SetLevelCompleteAnimation(UIModule::LevelCompleteAnim::LevelCompleteText);
    h.ui->Show(UIElementType::LevelCompletedMenu, 0);
    h.game.Step();
  };
  auto nothing = [](UiTestHub&) {};
  // The counts are in the order neutral, positive, negative, so {0, 2, 0} in a row means two
  // positive tones.
  const Sounds neutral{1, 0, 0}, positive{0, 1, 0}, negative{0, 0, 1}, silence{};
  const Row rows[] = {
      {"failed restart", true, show(UIElementType::LevelFailedMenu), [](UIModule& u) { Click(u.levelFailedRestartButton); }, neutral},
      {"failed restart refused", false, show(UIElementType::LevelFailedMenu), [](UIModule& u) { Click(u.levelFailedRestartButton); }, silence},
      {"failed rewarded restart", true, show(UIElementType::LevelFailedMenu), [](UIModule& u) { Click(u.levelFailedRestartButtonRewarded); }, neutral},
      {"failed continue", true, show(UIElementType::LevelFailedMenu), [](UIModule& u) { Click(u.levelFailedContinueButton); }, neutral},
      {"failed continue refused", false, show(UIElementType::LevelFailedMenu), [](UIModule& u) { Click(u.levelFailedContinueButton); }, silence},
      {"top restart", true, nothing, [](UIModule& u) { Click(u.topRestartLevelButton); }, neutral},
      {"top restart refused", false, nothing, [](UIModule& u) { Click(u.topRestartLevelButton); }, silence},
      {"top skip", true, nothing, [](UIModule& u) { Click(u.topSkipLevelButton); }, neutral},
      {"top skip refused", false, nothing, [](UIModule& u) { Click(u.topSkipLevelButton); }, silence},
      {"completed restart", true, completed, [](UIModule& u) { Click(u.levelCompletedRestartButton); }, neutral},
      {"completed restart refused", false, completed, [](UIModule& u) { Click(u.levelCompletedRestartButton); }, silence},
      {"completed next", true, completed, [](UIModule& u) { Click(u.nextLevelButton); }, neutral},
      {"completed next refused", false, completed, [](UIModule& u) { Click(u.nextLevelButton); }, silence},
      {"bonus continue v1 twice", true, show(UIElementType::BonusLevelRewardMenu),
       [](UIModule& u) { u.OnBonusV1ContinueClicked(); u.OnBonusV1ContinueClicked(); }, Sounds{0, 2, 0}},
      {"bonus continue v2", true, show(UIElementType::BonusLevelRewardMenu), [](UIModule& u) { u.OnBonusV2ContinueClicked(); }, positive},
      {"bonus video v1", true, show(UIElementType::BonusLevelRewardMenu), [](UIModule& u) { u.OnBonusV1VideoPressed(); }, positive},
      {"bonus video v2", true, show(UIElementType::BonusLevelRewardMenu), [](UIModule& u) { u.OnBonusV2VideoClicked(); }, positive},
      {"start", true, show(UIElementType::MainMenu), [](UIModule& u) { Click(u.startLevelButton); }, positive},
      {"start refused", false, show(UIElementType::MainMenu), [](UIModule& u) { Click(u.startLevelButton); }, silence},
      {"shop", true, show(UIElementType::MainMenu), [](UIModule& u) { Click(u.shopButton); }, neutral},
      {"shop while hidden", true, nothing, [](UIModule& u) { Click(u.shopButton); }, silence},
      {"settings", true, nothing, [](UIModule& u) { Click(u.settingsButton); }, neutral},
      {"vibration off", true, nothing, [](UIModule& u) { Click(u.settingsVibrationButton); }, negative},
      {"vibration off and on", true, nothing,
       [](UIModule& u) { Click(u.settingsVibrationButton); Click(u.settingsVibrationButton); }, Sounds{0, 1, 1}},
      {"sound off is silent", true, nothing, [](UIModule& u) { Click(u.settingsSoundButton); }, silence},
      {"sound off and on", true, nothing,
       [](UIModule& u) { Click(u.settingsSoundButton); Click(u.settingsSoundButton); }, positive},
      {"dialog yes", true, [](UiTestHub& h) { h.ui->ShowDialog("?", [] {}); }, [](UIModule& u) { Click(u.dialogYesButton); }, neutral},
      {"dialog no", true, [](UiTestHub& h) { h.ui->ShowDialog("?", [] {}); }, [](UIModule& u) { Click(u.dialogNoButton); }, neutral},
      {"dialog hidden", true, nothing, [](UIModule& u) { Click(u.dialogYesButton); }, silence},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    UiTestHub hub;
    const bool accept = row.accept;
    UIModule& ui = *hub.ui;
    // The list holds pointers so that the assignment reaches the module's own hooks and not copies
    // of them.
    for (UIModule::ButtonClickDelegate* hook : {&ui.StartLevelButtonClicked, &ui.RestartLevelButtonClicked,
                                                &ui.NextLevelButtonClicked, &ui.SkipLevelButtonClicked}) {
      *hook = [accept] { return accept; };
    }
    // Never calls back, so no reward follows and only the sound of the press itself is heard.
    ui.RewardedAdTrigger = [](UIModule::RewardedCallback, const std::string&) {};
    row.prepare(hub);
    // Cleared after prepare, so sounds made while opening the screen do not count towards the row.
    World::Current().Get<AudioSystem>().ClearRecord();
    row.press(ui);
    EXPECT_EQ(Heard(), row.expected) << "heard " << Heard().neutral << "/" << Heard().positive << "/" << Heard().negative;
  }
}

// Presses the sound button twice and checks after each press that the module's state and the
// icon's tint agree. The stored setting is read after the first.
TEST(HubConnections, TheSoundButtonSwitchesAndTintsLikeVibration) {
  UiTestHub hub;
  AudioModule* audio = Playframe::Audio();
  ASSERT_TRUE(audio->AudioEnabled());
  EXPECT_FLOAT_EQ(hub.ui->settingsSoundImage->GetColor().r, 1.0f);
  Click(hub.ui->settingsSoundButton);
  EXPECT_FALSE(audio->AudioEnabled());
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs::GetInt(AudioModule::AUDIO_ENABLED_KEY, -1), 0);
  EXPECT_NEAR(hub.ui->settingsSoundImage->GetColor().r, 0.785f, 1e-4f);
  Click(hub.ui->settingsSoundButton);
  EXPECT_TRUE(audio->AudioEnabled());
  EXPECT_FLOAT_EQ(hub.ui->settingsSoundImage->GetColor().a, 1.0f);
}

// Opens the shop from the main menu, previews one locked and one unlocked item, and checks what
// remains worn and saved after closing.
TEST(HubConnections, ShopOpensInPlaceAndClosingTakesBackLockedPreviews) {
  UiTestHub hub;
  ShopModule* shop = Playframe::Shop();
  hub.ui->Show(UIElementType::MainMenu, 0);
  hub.game.Step();
  Click(hub.ui->shopButton);
  hub.game.StepSeconds(0.8);
  EXPECT_TRUE(hub.ui->IsVisible(UIElementType::ShopMenu)) << "no shop scene in the build: the shop opens here";
  EXPECT_FALSE(hub.ui->IsVisible(UIElementType::MainMenu));

  // Remembers the hat worn before the previews, since closing has to bring back exactly this one.
  const auto worn = shop->GetActiveCustomization("hats");
  auto locked = shop->GetCustomizationByID("hats_3");
  auto owned = shop->GetCustomizationByID("shirts_1");
  ASSERT_TRUE(worn && locked && owned);
  // Unlocked before it is previewed, so at closing the shirt counts as owned while the hat is
  // still locked. They belong to different categories, so neither preview replaces the other.
  shop->UnlockCustomizationItem(owned);
  shop->PreviewCustomizationItem(locked);
  shop->PreviewCustomizationItem(owned);
  int changes = 0;
  // Added after both previews, so the counter sees only changes caused by closing. Taking back the
  // hat and keeping the shirt must arrive as one notification.
  shop->OnCustomizationChanged.Add([&changes](const ShopModule::CustomizationList&) { ++changes; });

  // The checks follow without stepping the game, so the previews must be settled within the Hide
  // call itself.
  hub.ui->Hide(UIElementType::ShopMenu, 0);
  EXPECT_EQ(shop->GetActiveCustomization("hats"), worn);
  EXPECT_EQ(shop->GetActiveCustomization("shirts"), owned) << "an unlocked preview stays on";
  EXPECT_EQ(changes, 1);
  // The save data is checked apart from the active items: the kept shirt must be in it and the
  // locked hat must not.
  const auto& equipped = shop->saveData.equippedItems;
  EXPECT_NE(std::find(equipped.begin(), equipped.end(), "shirts_1"), equipped.end());
  EXPECT_EQ(std::find(equipped.begin(), equipped.end(), "hats_3"), equipped.end());
}

// Checks the three outcomes of a close press: ignored while the shop is hidden, passed to the
// handler when one is set, and otherwise closing the shop and returning to the main menu.
TEST(HubConnections, TheCloseButtonHandlerOfTheShellTakesOver) {
  UiTestHub hub;
  ShopModule* shop = Playframe::Shop();
  int closed = 0;
  shop->OnCloseButtonClicked = [&closed] { ++closed; };
  shop->OnCloseClicked();
  EXPECT_EQ(closed, 0) << "only while the shop shows";
  hub.ui->Show(UIElementType::ShopMenu, 0);
  hub.game.Step();
  // Drops whatever opening the shop played, so the single neutral tone below belongs to the close
  // press.
  World::Current().Get<AudioSystem>().ClearRecord();
  shop->OnCloseClicked();
  EXPECT_EQ(closed, 1);
  // The extra parentheses are needed because the macro would otherwise split the braces at their
  // commas into separate arguments.
  EXPECT_EQ(Heard(), (Sounds{1, 0, 0}));
  EXPECT_TRUE(hub.ui->IsVisible(UIElementType::ShopMenu)) << "the shell decides where to go";

  // With the handler removed, the same call takes the built-in path. The shop is still open from
  // the step above, and the 0.8 seconds let the change of screens finish.
  shop->OnCloseButtonClicked = nullptr;
  shop->OnCloseClicked();
  hub.game.StepSeconds(0.8);
  EXPECT_FALSE(hub.ui->IsVisible(UIElementType::ShopMenu));
  EXPECT_TRUE(hub.ui->IsVisible(UIElementType::MainMenu));
}
