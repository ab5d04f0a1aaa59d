/*
 * Drives the menus, progress bar, fever slider and dialog through a UiTestHub built afresh for
 * each case, and checks what the player would see. Some steps tap or click wired buttons, while
 * others call the module's handlers directly to reach paths a tap would not. Time moves only when
 * a test steps the game, so delayed changes can be checked before and after they fall due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "template/ui/testing/UiTestHub.h"

using namespace engine;
using namespace PlayframeNamespace;
using ui_testing::UiTestHub;

namespace {

// Slots are compared by sprite name, which makes a failure readable. Each slot must exist and hold
// a sprite, as neither is checked.
std::vector<std::string> SlotSprites(UIModule* ui) {
  std::vector<std::string> names;
  for (const Ref<Image>& slot : ui->progressbarSlots) names.push_back(slot->GetSprite()->name);
  return names;
}

const std::string kActive = "ProgressbarActive", kInactive = "ProgressbarInactive", kBonus = "ProgressbarInactiveBonus";

}  // namespace

TEST(Menus, SetProgressSetsSlotsAndStageTexts) {
  struct Row {
    int checkpoint;
    bool immediately;
    std::vector<std::string> atOnce;
    // False means the stage texts must still read 1 and 2, the values they hold before the call.
    bool textsAtOnce;
  };
  const std::vector<std::string> reset = {kInactive, kInactive, kInactive, kInactive, kBonus};
  const Row rows[] = {
      {0, false, {kActive, kActive, kActive, kActive, kActive}, false},
      {0, true, reset, true},
      {2, false, {kActive, kActive, kInactive, kInactive, kBonus}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "checkpoint " << row.checkpoint << " immediately " << row.immediately);
    UiTestHub hub;
    hub.ui->Show(UIElementType::Progressbar, 0);
    hub.ui->SetProgress(4, row.checkpoint, row.immediately);
    EXPECT_EQ(SlotSprites(hub.ui), row.atOnce);
    EXPECT_EQ(hub.driver.Text("CurrentStageText"), row.textsAtOnce ? "4" : "1");
    EXPECT_EQ(hub.driver.Text("NextStageText"), row.textsAtOnce ? "5" : "2");
    // Just past the 1.3 second wait of StageTextRoutine, so a delayed reset has happened by now.
    hub.game.StepSeconds(1.35);
    EXPECT_EQ(hub.driver.Text("CurrentStageText"), "4");
    EXPECT_EQ(hub.driver.Text("NextStageText"), "5");
    // Both checkpoint 0 rows end in the reset bar, while checkpoint 2 keeps what it showed at
    // once.
    EXPECT_EQ(SlotSprites(hub.ui), row.checkpoint == 0 ? reset : row.atOnce);
  }
}

TEST(Menus, FeverProgressWritesOnlyChanges) {
  UiTestHub hub;
  hub.ui->SetFeverProgress(0.4f);
  EXPECT_FLOAT_EQ(hub.ui->feverSlider->FillAmount(), 0.4f);
  // The fill is changed behind the module's back. If the repeated 0.4 were written, it would
  // replace this 0.9.
  hub.ui->feverSlider->SetFillAmount(0.9f);
  hub.ui->SetFeverProgress(0.4f);
  EXPECT_FLOAT_EQ(hub.ui->feverSlider->FillAmount(), 0.9f) << "the value already shown writes nothing";
}

TEST(Menus, VibrationToggleFlipsTheSwitchAndTintsTheButton) {
  UiTestHub hub;
  hub.ui->Show(UIElementType::MainMenu, 0);
  // The switch is static and may start either way, so expectations follow its first value. The
  // second click puts it back for later tests.
  const bool before = Haptics::Enabled();
  hub.ui->settingsVibrationButton->Click();
  EXPECT_EQ(Haptics::Enabled(), !before);
  const Color tint = hub.ui->settingsVibrationImage->GetColor();
  EXPECT_FLOAT_EQ(tint.r, before ? 0.785f : 1.0f);
  hub.ui->settingsVibrationButton->Click();
  EXPECT_EQ(Haptics::Enabled(), before);
  EXPECT_FLOAT_EQ(hub.ui->settingsVibrationImage->GetColor().a, before ? 1.0f : 0.785f);
}

TEST(Menus, DialogRunsItsActionAfterTheHideAndHideAllMenusDropsThem) {
  UiTestHub hub;
  bool visibleInAction = true;
  int noCalls = 0;
  hub.ui->ShowDialog("Sure?", [&] { visibleInAction = hub.ui->IsVisible(UIElementType::Dialog); }, [&] { ++noCalls; });
  EXPECT_EQ(hub.driver.Text("DialogLabel"), "Sure?");
  hub.game.StepSeconds(0.3);
  EXPECT_TRUE(hub.driver.Tap("DialogYesButton"));
  EXPECT_FALSE(visibleInAction) << "the hide has started when the action runs";
  EXPECT_EQ(noCalls, 0);

  int yesCalls = 0;
  hub.ui->ShowDialog("Again?", [&] { ++yesCalls; }, [&] { ++noCalls; });
  hub.ui->HideAllMenus();
  EXPECT_FALSE(hub.ui->dialogYesButtonAction);
  EXPECT_FALSE(hub.ui->dialogNoButtonAction);
  // Called directly, this skips the visibility test of the wired buttons, so only the cleared
  // actions can keep the counts at 0.
  hub.ui->OnDialogButtonClicked(true);
  EXPECT_EQ(yesCalls + noCalls, 0);
}

TEST(Menus, StartButtonAskedOnlyFromAVisibleMainMenu) {
  UiTestHub hub;
  int starts = 0;
  // Counts the calls and answers true, which the handler needs before it locks the buttons.
  hub.ui->StartLevelButtonClicked = [&] { return ++starts > 0; };
  hub.ui->OnStartClicked();
  EXPECT_EQ(starts, 0);
  hub.ui->Show(UIElementType::MainMenu, 0);
  EXPECT_TRUE(hub.driver.Tap("StartButton"));
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(hub.ui->startLevelButton->Interactable());
  EXPECT_FALSE(hub.ui->shopButton->Interactable());
}
