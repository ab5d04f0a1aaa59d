// UIModule: the main menu with its settings panel, the stage progress bar, the fever slider, the
// dialog, the frame-rate switch, and the wiring of every button of the module.
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/device/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "template/scene/PointerEventListener.h"
#include "template/shop/ShopModule.h"
#include "template/ui/ClickSound.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"
#include "template/widgets/FPSCounter.h"
#include "template/widgets/TMP_IntegerText.h"

using namespace engine;

namespace PlayframeNamespace {

namespace {

using State = AudioModule::ButtonState;

const Color kSwitchOnTint = Color::White();
const Color kSwitchOffTint{0.785f, 0.785f, 0.785f, 0.785f};

// The handler closure keeps the raw module pointer, so the module has to stay alive as long as its
// buttons can be clicked. A button reference that resolves to nothing is skipped, so the caller
// needs no check of its own.
void Wire(const Ref<Button>& button, UIModule* module, void (UIModule::*handler)()) {
  if (Button* b = button.Get()) b->OnClick().Add([module, handler] { (module->*handler)(); });
}

// An empty slot is skipped, which lets the progress bar code below loop over the slots without
// testing each one.
void SetSprite(const Ref<Image>& slot, const std::shared_ptr<Sprite>& sprite) {
  if (Image* image = slot.Get()) image->SetSprite(sprite);
}

}  // namespace

void UIModule::WireButtons() {
  // These callbacks are kept in members because the video handlers hand them to RewardedAdTrigger.
  // They are set before any button is wired, so the first click already finds them filled.
  retryCallback_ = [this](bool watched) { OnRetryResult(watched); };
  bonus1Callback_ = [this](bool watched) { OnBonus1Result(watched); };
  bonus2Callback_ = [this](bool watched) { OnBonus2Result(watched); };

  Wire(levelFailedRestartButton, this, &UIModule::OnLevelFailedRestartClicked);
  Wire(levelFailedRestartButtonRewarded, this, &UIModule::OnLevelFailedRestartRewardedClicked);
  Wire(levelFailedContinueButton, this, &UIModule::OnLevelFailedContinueClicked);
  Wire(topRestartLevelButton, this, &UIModule::OnTopRestartClicked);
  Wire(topSkipLevelButton, this, &UIModule::OnTopSkipClicked);
  Wire(levelCompletedRestartButton, this, &UIModule::OnLevelCompletedRestartClicked);
  Wire(nextLevelButton, this, &UIModule::OnLevelCompletedNextClicked);
  Wire(bonusLevelRewardV1ContinueButton, this, &UIModule::OnBonusV1ContinueClicked);
  Wire(bonusLevelRewardV2ContinueButton, this, &UIModule::OnBonusV2ContinueClicked);
  Wire(bonusLevelRewardV2AdButton, this, &UIModule::OnBonusV2VideoClicked);
  if (PointerEventListener* listener = bonusLevelRewardV1AdButton.Get()) {
    // The press listener does not look at a button's state by itself. This button, found on the
    // same object, carries the interactable flag that OnBonusV1VideoPressed tests and clears to
    // block a second press.
    bonusLevelRewardV1AdDummyButton = listener->GetGameObject()->GetComponent<Button>();
    // The first variant's video acts on the press, before the stick can move on.
    listener->PointerDown.Add([this](PointerEventData&) { OnBonusV1VideoPressed(); });
  }

  Wire(startLevelButton, this, &UIModule::OnStartClicked);
  Wire(galleryButton, this, &UIModule::OnGalleryClicked);
  Wire(shopButton, this, &UIModule::OnShopClicked);
  Wire(settingsButton, this, &UIModule::OnSettingsClicked);
  Wire(settingsVibrationButton, this, &UIModule::OnVibrationClicked);
  Wire(settingsSoundButton, this, &UIModule::OnSoundClicked);
  Wire(nextUnlockEquipButton, this, &UIModule::OnNextUnlockEquipClicked);
  // The visibility test sits in the click closure because OnDialogButtonClicked has none. Once an
  // answer has started the hide, a second tap on either button no longer counts as visible, so the
  // action does not run twice.
  if (Button* b = dialogNoButton.Get()) {
    b->OnClick().Add([this] {
      if (IsVisible(UIElementType::Dialog)) OnDialogButtonClicked(false);
    });
  }
  if (Button* b = dialogYesButton.Get()) {
    b->OnClick().Add([this] {
      if (IsVisible(UIElementType::Dialog)) OnDialogButtonClicked(true);
    });
  }
  // The images must be looked up before RefreshSettingsTints, which skips a missing image and
  // would leave the starting tints unset.
  if (Button* b = settingsVibrationButton.Get()) settingsVibrationImage = b->GetGameObject()->GetComponent<Image>();
  if (Button* b = settingsSoundButton.Get()) settingsSoundImage = b->GetGameObject()->GetComponent<Image>();
  RefreshSettingsTints();
}

// Both tints are read from the live switches rather than from a stored copy, so this can be called
// after any change. Without an audio module the sound button is shown as on.
void UIModule::RefreshSettingsTints() {
  if (Image* image = settingsVibrationImage.Get()) image->SetColor(Haptics::Enabled() ? kSwitchOnTint : kSwitchOffTint);
  if (Image* image = settingsSoundImage.Get()) {
    AudioModule* audio = Playframe::Audio();
    image->SetColor(!audio || audio->AudioEnabled() ? kSwitchOnTint : kSwitchOffTint);
  }
}

// ------------------------------------------------------------------------------------ main menu

void UIModule::OnStartClicked() {
  Button* button = startLevelButton.Get();
  if (!button || !IsVisible(UIElementType::MainMenu) || !button->Interactable()) return;
  // The hook decides whether the level may start. If it is unset or answers false, the buttons
  // stay usable and no click is heard.
  if (!(StartLevelButtonClicked && StartLevelButtonClicked())) return;
  // Once the start is accepted the gallery and shop are locked too, so the player cannot open
  // another menu while the level is starting.
  for (Button* b : {startLevelButton.Get(), galleryButton.Get(), shopButton.Get()}) {
    if (b) b->SetInteractable(false);
  }
  PlayClick(State::Positive);
}

void UIModule::OnGalleryClicked() {
  if (!IsVisible(UIElementType::MainMenu)) return;
  Hide(UIElementType::MainMenu, -0.25f);
  Show(UIElementType::GalleryMenu, -0.25f, 0.25f);
  PlayClick(State::Neutral);
}

void UIModule::OnShopClicked() {
  if (!IsVisible(UIElementType::MainMenu)) return;
  ShopModule* shop = Playframe::Shop();
  // An empty scene name, which also stands for a missing shop module, opens the shop as a menu
  // inside this scene. Any other name leads to a fade into that scene.
  const std::string scene = shop ? shop->ShopScene() : std::string();
  if (scene.empty()) {
    Hide(UIElementType::MainMenu, -0.25f);
    Show(UIElementType::ShopMenu, -0.25f, 0.25f);
  } else {
    // Read before the fade begins, while the active scene is still the one the shop is opened
    // from.
    ShopPrecedingSceneIndex = SceneManager::GetActiveScene().BuildIndex();
    Hide(UIElementType::MainMenu, 0.25f);
    FadeToScene(scene, 0.25f);
  }
  PlayClick(State::Neutral);
}

void UIModule::OnSettingsClicked() {
  // The flag is flipped first and then picks the clip, so the first click after a false flag plays
  // the show clip and the next one the hide clip.
  settingsPanelVisible = !settingsPanelVisible;
  if (ClipPlayer* panel = settingsPanel.Get()) panel->Play(settingsPanelVisible ? "SettingsPanelShow" : "SettingsPanelHide");
  PlayClick(State::Neutral);
}

void UIModule::OnVibrationClicked() {
  Haptics::SetEnabled(!Haptics::Enabled());
  RefreshSettingsTints();
  // Haptics is asked again after the switch, so turning vibration on gives the positive click and
  // turning it off the negative one.
  PlayClick(Haptics::Enabled() ? State::Positive : State::Negative);
}

void UIModule::OnSoundClicked() {
  if (AudioModule* audio = Playframe::Audio()) audio->SetAudioEnabled(!audio->AudioEnabled());
  RefreshSettingsTints();
  // Played after the switch: turning the sound off is already silent.
  PlayClick(State::Positive);
}

// ------------------------------------------------------------------------------------ HUD

void UIModule::SetFeverProgress(float progress) {
  // The comparison is with the last value passed in, not with the slider itself. A fill changed
  // from elsewhere therefore stays until a different progress arrives.
  if (progress == displayedFeverProgress_) return;
  displayedFeverProgress_ = progress;
  if (Image* fever = feverSlider.Get()) fever->SetFillAmount(progress);
}

void UIModule::ResetProgressSlots() {
  for (size_t i = 0; i < progressbarSlots.size(); ++i) {
    // The last slot stands for the bonus stage and has its own inactive sprite. With five slots,
    // indexes 0 to 3 get the plain sprite and index 4 the bonus one. Writing i + 1 avoids
    // subtracting from an unsigned size.
    SetSprite(progressbarSlots[i], i + 1 == progressbarSlots.size() ? progressbarInactiveBonus : progressbarInactive);
  }
}

void UIModule::WriteStageTexts(int currentStage) {
  if (RichText* t = currentStageText.Get()) TMP_IntegerText::SetText(t, currentStage);
  if (RichText* t = nextStageText.Get()) TMP_IntegerText::SetText(t, currentStage + 1);
}

// A positive checkpoint fills that many slots at once. Checkpoint 0 means a new stage: the bar is
// either reset at once or shown full for a moment and reset by StageTextRoutine.
void UIModule::SetProgress(int currentStage, int currentCheckpoint, bool immediately) {
  // A newer call decides the bar: a pending reset from an earlier one would undo it.
  if (stageTextRoutine_.IsValid()) StopRoutine(stageTextRoutine_);
  stageTextRoutine_ = {};
  if (currentCheckpoint > 0) {
    for (size_t i = 0; i < progressbarSlots.size(); ++i) {
      // With checkpoint 2 and five slots, 0 and 1 become active, 2 and 3 inactive, and 4 shows the
      // inactive bonus. A checkpoint at or above the slot count fills the whole bar, bonus
      // included.
      if (static_cast<int>(i) < currentCheckpoint) {
        SetSprite(progressbarSlots[i], progressbarActive);
      } else {
        SetSprite(progressbarSlots[i], i + 1 == progressbarSlots.size() ? progressbarInactiveBonus : progressbarInactive);
      }
    }
  } else if (immediately) {
    ResetProgressSlots();
  } else {
    // The full bar stands for the stage just finished, so the return below leaves the old stage
    // numbers in place until the routine writes the new ones.
    for (const Ref<Image>& slot : progressbarSlots) SetSprite(slot, progressbarActive);
    stageTextRoutine_ = StartRoutine(StageTextRoutine(currentStage));
    return;
  }
  WriteStageTexts(currentStage);
}

Routine UIModule::StageTextRoutine(int currentStage) {
  // The wait runs in real time, so a changed time scale does not stretch the moment the full bar
  // is shown.
  co_await BetterWaitForSeconds::WaitRealtime(1.3f);
  WriteStageTexts(currentStage);
  ResetProgressSlots();
  // Clearing the handle tells the next SetProgress that there is no pending reset left to stop.
  stageTextRoutine_ = {};
}

// ------------------------------------------------------------------------------------ dialog, FPS

void UIModule::ShowDialog(const std::string& label, std::function<void()> yesButtonAction,
                          std::function<void()> noButtonAction, float duration) {
  if (RichText* text = dialogLabel.Get()) text->SetText(label);
  // Both actions are replaced on each call, so an answer cannot run an action left over from an
  // earlier dialog. Either may be empty.
  dialogYesButtonAction = std::move(yesButtonAction);
  dialogNoButtonAction = std::move(noButtonAction);
  Show(UIElementType::Dialog, duration);
}

void UIModule::OnDialogButtonClicked(bool yesButtonClicked) {
  // The action is copied out because it may call ShowDialog itself, which overwrites both members
  // while the copy is still running.
  std::function<void()> action = yesButtonClicked ? dialogYesButtonAction : dialogNoButtonAction;
  // The hide comes before the action, so a dialog opened by the action is shown after this hide
  // and is not closed by it.
  Hide(UIElementType::Dialog, -0.25f);
  // Calling an empty std::function throws, so a dialog without an action for this button just
  // closes.
  if (action) action();
  PlayClick(State::Neutral);
}

void UIModule::ShowFPS(bool value) {
  if (FPSCounter* counter = _fpsCounter.Get()) counter->GetGameObject()->SetActive(value);
}

}  // namespace PlayframeNamespace
