// UIModule: the level-failed, level-completed and bonus reward panels, the top bar buttons, the
// game's hooks and the celebration particles.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "template/anim/AnimationSystem.h"
#include "template/anim/DeactivateOnParticlesStopJob.h"
#include "template/scene/ParticlesHolder.h"
#include "template/scene/PointerEventListener.h"
#include "template/shop/ShopModule.h"
#include "template/ui/ClickSound.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"
#include "template/widgets/TMP_IntegerText.h"

using namespace engine;

namespace PlayframeNamespace {

namespace {

using State = AudioModule::ButtonState;

// This must match the state name in the animator, as the countdown routine plays it by name and
// waits for its length.
constexpr const char* kAdvancedAppearState = "LevelFailedPanelAppearAdvancedVariant";
// For both skip keys, 1 or more calls InterstitialSkipper when the player continues, and exactly 2
// also calls InterstitialAdTrigger when the panel is prepared. The fallback of 0 does neither.
constexpr const char* kFailSkipInterstitial = "fail_v2_skip_interstitial";
constexpr const char* kBonusSkipInterstitial = "bonus_continue_skip_interstitial";
constexpr const char* kFailTimer = "fail_v2_timer";
constexpr const char* kBonusStickSpeed = "bonus_stick_speed";

void SetInteractable(const Ref<Button>& button, bool value) {
  if (Button* b = button.Get()) b->SetInteractable(value);
}
// A missing button counts as not interactable here, so a handler guarded by this does nothing
// without its button.
bool Interactable(const Ref<Button>& button) { return button && button->Interactable(); }
// Absent counts as interactable: a missing button never holds the countdown.
bool AbsentOrInteractable(const Ref<Button>& button) { return !button || button->Interactable(); }
void SetObjectActive(const Ref<Button>& button, bool value) {
  if (Button* b = button.Get()) b->GetGameObject()->SetActive(value);
}

// Reads how visible the button is, so that a click on one still fading in can be refused. The
// target graphic is preferred, then an image on the same object, and with neither the button
// counts as opaque.
float ImageAlpha(const Button& button) {
  const Graphic* graphic = button.TargetGraphic();
  if (!graphic) graphic = button.GetGameObject()->GetComponent<Image>();
  return graphic ? graphic->GetColor().a : 1.0f;
}

// The same test for buttons whose text fades rather than their image. A button without a label
// counts as opaque.
float LabelAlpha(const Button& button) {
  const RichText* label = button.GetGameObject()->GetComponentInChildren<RichText>(true);
  return label ? label->GetColor().a : 1.0f;
}

// A stream also prints NaN and infinity, which are among the values the warnings below have to
// report.
std::string Describe(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

// ------------------------------------------------------------------------------------ properties

void UIModule::SetBonusLevelRewardAmount(int32_t value) {
  // The amount is stored as well as shown because the payout is computed from it and
  // PrepareBonusLevelRewardPanel writes it to the labels again.
  m_bonusLevelRewardAmount = value;
  if (RichText* t = bonusLevelRewardV1Amount.Get()) TMP_IntegerText::SetText(t, value);
  if (RichText* t = bonusLevelRewardV2Amount.Get()) TMP_IntegerText::SetText(t, value);
}

void UIModule::SetBonusLevelRewardV2Multiplier(int32_t value) {
  m_bonusLevelRewardV2Multiplier = value;
  // A multiplier of 3 reads "x3 CLAIM".
  if (RichText* t = bonusLevelRewardV2ClaimText.Get()) TMP_IntegerText::SetText(t, value, "x", " CLAIM");
}

// The active state of the object is itself the setting, so there is no separate flag to keep in
// step. A missing second variant reads as disabled.
bool UIModule::BonusLevelRewardV2Enabled() const { return bonusLevelRewardV2 && bonusLevelRewardV2->ActiveSelf(); }

// The two variants are switched in opposite directions, so they are not shown together.
void UIModule::SetBonusLevelRewardV2Enabled(bool value) {
  if (GameObject* v2 = bonusLevelRewardV2.Get()) v2->SetActive(value);
  if (GameObject* v1 = bonusLevelRewardV1.Get()) v1->SetActive(!value);
}

// The stored value is used again in ContinueToNextLevelCoroutine, which waits a second only when
// the text is shown.
void UIModule::SetLevelCompleteAnimation(LevelCompleteAnim value) {
  m_levelCompleteAnimation = value;
  if (GameObject* text = levelCompletedText.Get()) text->SetActive(value == LevelCompleteAnim::LevelCompleteText);
}

// The objects are switched here, but the animation itself starts in PrepareLevelFailedPanel, which
// reads the stored value.
void UIModule::SetLevelFailedAnimation(LevelFailedAnim value) {
  m_levelFailedAnimation = value;
  if (ClipPlayer* simple = levelFailedSimpleAnim.Get()) simple->GetGameObject()->SetActive(value == LevelFailedAnim::Simple);
  if (Animator* advanced = levelFailedAdvancedAnim.Get()) {
    advanced->GetGameObject()->SetActive(value == LevelFailedAnim::Advanced);
  }
}

// ------------------------------------------------------------------------------------ remote values

int UIModule::RemoteInt(const std::string& key, int fallback) const {
  return RemoteIntValueGetter ? RemoteIntValueGetter(key, fallback) : fallback;
}

float UIModule::FailTimerSeconds() const {
  const float value = RemoteFloatValueGetter ? RemoteFloatValueGetter(kFailTimer, 5.0f) : 5.0f;
  // 0 would end the countdown at once and a negative length would never end it.
  if (!std::isfinite(value) || value <= 0) {
    Log::Warning(std::string("UIModule: remote value '") + kFailTimer + "' = " + Describe(value) +
                 " is not a usable countdown; 5 is used");
    return 5.0f;
  }
  return value;
}

float UIModule::BonusStickSpeed() const {
  const float value = RemoteFloatValueGetter ? RemoteFloatValueGetter(kBonusStickSpeed, 1.0f) : 1.0f;
  // Only NaN and infinity are replaced. Zero and negative speeds are passed on to the animator as
  // they are.
  if (!std::isfinite(value)) {
    Log::Warning(std::string("UIModule: remote value '") + kBonusStickSpeed + "' = " + Describe(value) +
                 " is not a number; 1 is used");
    return 1.0f;
  }
  return value;
}

// ------------------------------------------------------------------------------------ level failed

void UIModule::PrepareLevelFailedPanel() {
  // The click handlers switch these buttons off, so each new showing has to switch them on again.
  SetInteractable(levelFailedRestartButton, true);
  SetInteractable(levelFailedRestartButtonRewarded, true);
  SetInteractable(levelFailedContinueButton, true);
  if (m_levelFailedAnimation == LevelFailedAnim::Advanced) {
    SetObjectActive(topRestartLevelButton, false);
    SetObjectActive(topSkipLevelButton, false);
    // A second show restarts the countdown rather than running two.
    StopLevelFailedCountdown();
    levelFailedAdvancedCoroutine = StartRoutine(LevelFailedAdvancedAnimationCoroutine());
    // Only the advanced variant asks for an interstitial at this point. The simple one just plays
    // its clip.
    if (RemoteInt(kFailSkipInterstitial, 0) == 2 && InterstitialAdTrigger) InterstitialAdTrigger();
  } else if (ClipPlayer* simple = levelFailedSimpleAnim.Get()) {
    simple->Play();
  }
}

void UIModule::StopLevelFailedCountdown() {
  if (levelFailedAdvancedCoroutine.IsValid()) StopRoutine(levelFailedAdvancedCoroutine);
  // The handle is cleared even when it was not valid, so calling this twice does no harm.
  levelFailedAdvancedCoroutine = {};
}

// Fills the ring, waits for the appear animation, then drains the ring frame by frame. An empty
// ring continues to the next level as if the player had clicked.
Routine UIModule::LevelFailedAdvancedAnimationCoroutine() {
  if (Image* ring = levelFailedCountdown.Get()) ring->SetFillAmount(1);
  if (Image* outline = levelFailedCountdownOutline.Get()) outline->SetFillAmount(1);
  if (Animator* animator = levelFailedAdvancedAnim.Get()) {
    animator->Play(kAdvancedAppearState, 0, 0);
    // Evaluating the animator by zero seconds applies the Play call now, so the length read next
    // belongs to the appear state and not to the one before it.
    animator->Update(0);
    co_await BetterWaitForSeconds::WaitRealtime(animator->GetCurrentAnimatorStateInfo(0).length);
  }
  float fill = 1;
  // The remote value is read once per countdown. The usual 5 seconds give a speed of 0.2, so the
  // ring loses a fifth each second.
  const float speed = 1.0f / FailTimerSeconds();
  for (;;) {
    if (fill <= 0) {
      // The handle must be cleared before the call below, because OnLevelFailedContinueClicked
      // stops the countdown and would otherwise stop the very routine it is running in.
      levelFailedAdvancedCoroutine = {};
      OnLevelFailedContinueClicked();
      co_return;
    }
    // The ring holds while a rewarded video is pending or a button was used.
    if (AbsentOrInteractable(levelFailedRestartButtonRewarded) && AbsentOrInteractable(levelFailedContinueButton)) {
      // Unscaled time keeps the countdown going at its normal pace when the game is slowed or
      // paused. The lower bound keeps the fill from going negative.
      fill = std::max(0.0f, fill - speed * Time::UnscaledDeltaTime());
      if (Image* ring = levelFailedCountdown.Get()) ring->SetFillAmount(fill);
      // The outline runs slightly ahead of the ring so that its edge stays visible: at a fill of
      // 0.5 it stands at 0.515, and at the top it is held to 1.
      if (Image* outline = levelFailedCountdownOutline.Get()) outline->SetFillAmount(std::min(1.0f, fill + 0.015f));
    }
    co_await NextFrame();
  }
}

void UIModule::OnLevelFailedRestartClicked() {
  Button* button = levelFailedRestartButton.Get();
  if (!button || !IsVisible(UIElementType::LevelFailedMenu) || !button->Interactable()) return;
  // The hook is asked before anything is locked, so a refusal leaves the player with working
  // buttons.
  if (!AskLevelHook(RestartLevelButtonClicked, "restart")) return;
  button->SetInteractable(false);
  // The top bar can ask for a restart or skip too, so it is locked together with this button.
  SetInteractable(topRestartLevelButton, false);
  SetInteractable(topSkipLevelButton, false);
  PlayClick(State::Neutral);
}

void UIModule::OnLevelFailedRestartRewardedClicked() {
  Button* button = levelFailedRestartButtonRewarded.Get();
  if (!button || !IsVisible(UIElementType::LevelFailedMenu) || !button->Interactable()) return;
  // While the button is still almost transparent, a tap on its place does not start a video.
  if (!(ImageAlpha(*button) > 0.1f)) return;
  // Besides blocking a second tap, this holds the countdown ring, which drains only while the
  // button is interactable.
  button->SetInteractable(false);
  PlayClick(State::Neutral);
  // The token is taken before the video is requested, so a result that comes back at once already
  // finds it. OnRetryResult uses it to tell whether the level has changed since.
  retryRequest_ = CurrentToken();
  if (RewardedAdTrigger) RewardedAdTrigger(retryCallback_, "level_fail_retry");
}

// Reached from the button and from the end of the countdown, so both pass the same visibility and
// state checks.
void UIModule::OnLevelFailedContinueClicked() {
  Button* button = levelFailedContinueButton.Get();
  if (!button || !IsVisible(UIElementType::LevelFailedMenu) || !button->Interactable()) return;
  if (!(LabelAlpha(*button) > 0.1f)) return;
  if (!AskLevelHook(NextLevelButtonClicked, "next")) return;
  button->SetInteractable(false);
  SetInteractable(levelFailedRestartButtonRewarded, false);
  // A click can come while the ring is still draining. Left running, the countdown would go on
  // behind a choice already made.
  StopLevelFailedCountdown();
  if (RemoteInt(kFailSkipInterstitial, 0) >= 1 && InterstitialSkipper) InterstitialSkipper();
  PlayClick(State::Neutral);
}

void UIModule::OnRetryResult(bool watched) {
  if (!IsCurrent(retryRequest_)) {
    // The level it would restart is gone, but the player did watch a whole video: the pacing must
    // still hear of it, or an interstitial could follow straight after.
    Log::Info("UIModule: a retry video result from before the level change is dropped");
    if (watched && InterstitialSkipper) InterstitialSkipper();
    return;
  }
  retryRequest_ = {};
  if (!watched) {
    // Switching the button back on also releases the ring, which goes on from where it was held.
    SetInteractable(levelFailedRestartButtonRewarded, true);
    return;
  }
  // The video has earned a restart, so continuing is blocked and the countdown stopped before the
  // hook is asked.
  SetInteractable(levelFailedContinueButton, false);
  StopLevelFailedCountdown();
  (void)AskLevelHook(RestartLevelButtonClicked, "restart");
  if (InterstitialSkipper) InterstitialSkipper();
}

// ------------------------------------------------------------------------------------ top bar

void UIModule::OnTopRestartClicked() {
  // There is no panel check here, as the top bar does not belong to one menu. Its own interactable
  // flag is the only guard.
  if (!Interactable(topRestartLevelButton)) return;
  if (!AskLevelHook(RestartLevelButtonClicked, "restart")) return;
  SetInteractable(topRestartLevelButton, false);
  SetInteractable(topSkipLevelButton, false);
  // The restart button of the failed panel asks the same hook, so it is locked as well.
  SetInteractable(levelFailedRestartButton, false);
  PlayClick(State::Neutral);
}

void UIModule::OnTopSkipClicked() {
  if (!Interactable(topSkipLevelButton)) return;
  if (!AskLevelHook(SkipLevelButtonClicked, "skip")) return;
  SetInteractable(topSkipLevelButton, false);
  SetInteractable(topRestartLevelButton, false);
  SetInteractable(levelFailedRestartButton, false);
  PlayClick(State::Neutral);
  // A skip gives the top buttons back after two seconds, while a restart leaves them locked here.
  StartRoutine(ReEnableTopButtonsCoroutine());
}

// Only the two top buttons come back. The restart button of the failed panel is switched on again
// by PrepareLevelFailedPanel.
Routine UIModule::ReEnableTopButtonsCoroutine() {
  co_await BetterWaitForSeconds::WaitRealtime(2.0f);
  SetInteractable(topRestartLevelButton, true);
  SetInteractable(topSkipLevelButton, true);
}

// ------------------------------------------------------------------------------------ level completed

void UIModule::PrepareLevelCompletedPanel() {
  SetInteractable(levelCompletedRestartButton, true);
  SetInteractable(nextLevelButton, true);
  // The top bar is hidden so that the finished level cannot be restarted or skipped from there.
  SetObjectActive(topRestartLevelButton, false);
  SetObjectActive(topSkipLevelButton, false);
  StartRoutine(ContinueToNextLevelCoroutine());
}

Routine UIModule::ContinueToNextLevelCoroutine() {
  // The token is taken before the wait, so a level change during that second is noticed and does
  // not advance the game a second time. Without the text there is no wait and the hook is asked
  // directly.
  const TransitionToken token = CurrentToken();
  if (m_levelCompleteAnimation == LevelCompleteAnim::LevelCompleteText) {
    co_await BetterWaitForSeconds::WaitRealtime(1.0f);
  }
  if (!IsCurrent(token)) {
    Log::Info("UIModule: continue to the next level dropped: a level change began meanwhile");
    co_return;
  }
  (void)AskLevelHook(NextLevelButtonClicked, "next");
}

void UIModule::OnLevelCompletedRestartClicked() {
  Button* button = levelCompletedRestartButton.Get();
  if (!button || !IsVisible(UIElementType::LevelCompletedMenu) || !button->Interactable()) return;
  if (!AskLevelHook(RestartLevelButtonClicked, "restart")) return;
  button->SetInteractable(false);
  // The two buttons of this panel exclude each other: once one is accepted, the other is locked as
  // well.
  SetInteractable(nextLevelButton, false);
  PlayClick(State::Neutral);
}

void UIModule::OnLevelCompletedNextClicked() {
  Button* button = nextLevelButton.Get();
  if (!button || !IsVisible(UIElementType::LevelCompletedMenu) || !button->Interactable()) return;
  if (!AskLevelHook(NextLevelButtonClicked, "next")) return;
  button->SetInteractable(false);
  SetInteractable(levelCompletedRestartButton, false);
  PlayClick(State::Neutral);
}

// ------------------------------------------------------------------------------------ bonus reward

void UIModule::PrepareBonusLevelRewardPanel() {
  // The first variant reacts to a press listener, so it is this button's flag that makes its video
  // available again.
  SetInteractable(bonusLevelRewardV1AdDummyButton, true);
  SetInteractable(bonusLevelRewardV2AdButton, true);
  // PayBonus leaves the paid total in one of these labels, so both are set back to the plain
  // amount for the new panel.
  if (RichText* t = bonusLevelRewardV1Amount.Get()) TMP_IntegerText::SetText(t, m_bonusLevelRewardAmount);
  if (RichText* t = bonusLevelRewardV2Amount.Get()) TMP_IntegerText::SetText(t, m_bonusLevelRewardAmount);
  if (Animator* stick = bonusLevelRewardBarStick.Get()) {
    // The first variant's handlers stop the stick by disabling the animator, so it must be enabled
    // again here.
    stick->SetEnabled(true);
    stick->SetSpeed(BonusStickSpeed());
  }
  // This has to be cleared before the player can act, because the bonus handlers and the delayed
  // continue buttons treat a true flag as a finished panel.
  bonusLevelRewardGiven = false;
  StartRoutine(EnableBonusLevelRewardContinueButtonsCoroutine());
  if (RemoteInt(kBonusSkipInterstitial, 0) == 2 && InterstitialAdTrigger) InterstitialAdTrigger();
}

// Holds the continue buttons back for 1.5 seconds, so that the video offer is seen first.
Routine UIModule::EnableBonusLevelRewardContinueButtonsCoroutine() {
  SetInteractable(bonusLevelRewardV1ContinueButton, false);
  SetInteractable(bonusLevelRewardV2ContinueButton, false);
  co_await BetterWaitForSeconds::WaitRealtime(1.5f);
  // If the reward was settled during the wait, the continue buttons stay off and cannot be used
  // behind the next panel.
  if (bonusLevelRewardGiven) co_return;
  SetInteractable(bonusLevelRewardV1ContinueButton, true);
  SetInteractable(bonusLevelRewardV2ContinueButton, true);
}

void UIModule::OnBonusV1ContinueClicked() {
  PlayClick(State::Positive);
  // The click is heard even on a finished panel, but nothing else happens after the flag is set.
  if (bonusLevelRewardGiven) return;
  SetInteractable(bonusLevelRewardV1ContinueButton, false);
  SetInteractable(bonusLevelRewardV1AdDummyButton, false);
  if (Animator* stick = bonusLevelRewardBarStick.Get()) stick->SetEnabled(false);
  Show(UIElementType::LevelCompletedMenu, -0.25f);
  // The flag settles the panel: later clicks do nothing more and a video result arriving after
  // this pays nothing.
  bonusLevelRewardGiven = true;
  if (RemoteInt(kBonusSkipInterstitial, 0) >= 1 && InterstitialSkipper) InterstitialSkipper();
}

// Works like the first variant but has no stick to stop, as its multiplier is fixed in advance.
void UIModule::OnBonusV2ContinueClicked() {
  PlayClick(State::Positive);
  if (bonusLevelRewardGiven) return;
  SetInteractable(bonusLevelRewardV2ContinueButton, false);
  SetInteractable(bonusLevelRewardV2AdButton, false);
  Show(UIElementType::LevelCompletedMenu, -0.25f);
  bonusLevelRewardGiven = true;
  if (RemoteInt(kBonusSkipInterstitial, 0) >= 1 && InterstitialSkipper) InterstitialSkipper();
}

void UIModule::OnBonusV1VideoPressed() {
  // The listener fires on a raw press whatever the button looks like, so the flag has to be tested
  // here, even before the click sound.
  if (!Interactable(bonusLevelRewardV1AdDummyButton)) return;
  PlayClick(State::Positive);
  if (bonusLevelRewardGiven) return;
  SetInteractable(bonusLevelRewardV1AdDummyButton, false);
  // The stick is frozen at the press, because OnBonus1Result reads its angle only after the video
  // to work out the multiplier.
  if (Animator* stick = bonusLevelRewardBarStick.Get()) stick->SetEnabled(false);
  bonus1Request_ = CurrentToken();
  if (RewardedAdTrigger) RewardedAdTrigger(bonus1Callback_, "rewarded_bonus1");
}

void UIModule::OnBonusV2VideoClicked() {
  PlayClick(State::Positive);
  if (bonusLevelRewardGiven) return;
  SetInteractable(bonusLevelRewardV2AdButton, false);
  bonus2Request_ = CurrentToken();
  if (RewardedAdTrigger) RewardedAdTrigger(bonus2Callback_, "rewarded_bonus2");
}

void UIModule::OnBonus1Result(bool watched) {
  // Tested before the token, so a result for a settled panel is dropped without a log line.
  if (bonusLevelRewardGiven) return;
  if (!IsCurrent(bonus1Request_)) {
    Log::Info("UIModule: a bonus video result from before the level change is dropped");
    return;
  }
  bonus1Request_ = {};
  if (!watched) {
    SetInteractable(bonusLevelRewardV1AdDummyButton, true);
    // An unfinished video costs nothing: the stick swings on and the player may press again.
    if (Animator* stick = bonusLevelRewardBarStick.Get()) stick->SetEnabled(true);
    return;
  }
  SetInteractable(bonusLevelRewardV1ContinueButton, false);
  float angle = 0;
  // Euler angles can be given as 0 to 360, so the loops below bring them into the range -180 to
  // 180: 350 becomes -10. A missing stick leaves 0, the centre.
  if (Animator* stick = bonusLevelRewardBarStick.Get()) angle = stick->GetTransform()->LocalEulerAngles().z;
  while (angle > 180) angle -= 360;
  while (angle < -180) angle += 360;
  // Both sides of the bar pay alike, so only the distance from the centre counts.
  const float magnitude = std::fabs(angle);
  const int length = static_cast<int>(bonusLevelRewardBarStickAngles.size());
  // Counts the limits that lie below the stick's distance and stops at the first that does not.
  // The list must therefore be sorted in ascending order.
  int below = 0;
  while (below < length && bonusLevelRewardBarStickAngles[static_cast<size_t>(below)] < magnitude) ++below;
  // The closer to the centre, the higher the multiplier. With limits 10, 30 and 60, a distance of
  // 10 passes none and pays 3 + 2 - 0 = 5 times the amount, 40 passes two and pays 3 times, and
  // anything beyond 60 pays 2 times.
  PayBonus((length + 2 - below) * m_bonusLevelRewardAmount, bonusLevelRewardV1Amount.Get());
}

void UIModule::OnBonus2Result(bool watched) {
  if (bonusLevelRewardGiven) return;
  if (!IsCurrent(bonus2Request_)) {
    Log::Info("UIModule: a bonus video result from before the level change is dropped");
    return;
  }
  bonus2Request_ = {};
  if (!watched) {
    SetInteractable(bonusLevelRewardV2AdButton, true);
    return;
  }
  SetInteractable(bonusLevelRewardV2ContinueButton, false);
  // An amount of 100 with a multiplier of 3 pays 300.
  PayBonus(m_bonusLevelRewardAmount * m_bonusLevelRewardV2Multiplier, bonusLevelRewardV2Amount.Get());
}

// Shared end of both video paths. The reward arrives already multiplied, and the label is changed
// to that total before the coins fly out from its place.
void UIModule::PayBonus(int32_t reward, RichText* amountText) {
  if (amountText) TMP_IntegerText::SetText(amountText, reward);
  // The coins are credited here, apart from the flying coins below, so the player is paid even
  // when the label is missing.
  if (ShopModule* shop = Playframe::Shop()) shop->IncrementCoins(reward, true);
  if (amountText) SpawnCollectedCoins(ScreenPointOf(amountText->GetTransform()), 30, reward, 1, 75);
  Show(UIElementType::LevelCompletedMenu, -0.25f, 1.5f);
  // Called whatever the remote skip value says, since the player has just watched a whole video.
  if (InterstitialSkipper) InterstitialSkipper();
  PlayCelebrationParticles();
  // Besides blocking a second payout, this keeps the delayed routine from switching the continue
  // buttons back on.
  bonusLevelRewardGiven = true;
}

// ------------------------------------------------------------------------------------ celebration

void UIModule::PlayCelebrationParticles() {
  GameObject* root = celebrationParticlesRoot.Get();
  ParticlesHolder* holder = celebrationParticles.Get();
  // Both objects are needed, so with either one missing the celebration is left out as a whole.
  if (!root || !holder) return;
  AnimationSystem<DeactivateOnParticlesStopJob>::NewAnimation().Initialize(root, holder);
  // ClearCelebrationParticles leaves the root inactive, so it has to be switched on before the
  // particles are played.
  root->SetActive(true);
  holder->Play();
}

void UIModule::ClearCelebrationParticles() {
  // The particles are stopped while their root is still active, and only then is the root switched
  // off.
  if (ParticlesHolder* holder = celebrationParticles.Get()) holder->Stop(true);
  if (GameObject* root = celebrationParticlesRoot.Get()) root->SetActive(false);
}

}  // namespace PlayframeNamespace
