#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/event/Event.h"
#include "engine/core/assets/Prefab.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/core/routine/RoutineHandle.h"
#include "engine/tween/AnimationCurve.h"
#include "template/util/SimplePool.h"
#include "template/coins/SpawnedCoin.h"
#include "template/ui/UIElement.h"
#include "template/ui/UIElementType.h"

namespace engine {
class Animator;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class ClipPlayer;
class Image;
class ParticleSystem;
class RectTransform;
class RichText;
class Scene;
class Transform;
struct Sprite;
}  // namespace engine

class ParticlesHolder;
class PointerEventListener;

namespace PlayframeNamespace {

class FPSCounter;
class SlicedFilledImage;
class SpawnedCoin;
class CustomizationItem;

// The template's screen manager (Playframe::UI): the element registry with Show and Hide, the fade
// overlay and the fade-to-scene routine every level change passes through, the level-end panels
// with the game's hooks, the menus, the HUD and the dialog.
//
// Level changes are latched: the fade-to-scene routine sets IsLevelTransitionInProgress() at its
// first step and the next active-scene change clears it. While it is set no path of the template
// calls the Restart, Next or Skip hook, and a sequence or rewarded result that was started before
// the transition began does nothing, so one level close never advances twice.
class UIModule : public engine::Component {
 public:
  static constexpr float UI_ELEMENTS_DEFAULT_TOGGLE_DURATION = -0.25f;
  static constexpr float DEFAULT_FADE_DURATION = 0.25f;

  enum class LevelCompleteAnim : int32_t { LevelCompleteText = 0, None = 2 };
  enum class LevelFailedAnim : int32_t { Simple = 0, Advanced = 1 };

  // True when the game accepted the press.
  using ButtonClickDelegate = std::function<bool()>;
  using RewardedCallback = std::function<void(bool watched)>;

  UIModule();

  // ---------------------------------------------------------------- elements (registry, fades)
  UIElement fadeOverlay;
  std::vector<UIElement> uiElements;
  engine::Ref<engine::ParticleSystem> bonusLevelTextParticles;
  engine::Ref<engine::GameObject> _topUICanvas;
  engine::Ref<engine::RichText> topCurrentLevelText;
  engine::Ref<engine::CanvasGroup> topCurrentLevelCanvasGroup;
  engine::Ref<engine::RichText> tapToDoStuffTutorialText;
  engine::Ref<engine::RichText> calloutText;

  // Raised at the end of every Show that reaches a registered element.
  engine::Event<UIElementType> OnUIElementShown;

  void Show(UIElementType target, float duration = UI_ELEMENTS_DEFAULT_TOGGLE_DURATION, float delay = 0,
            float autoHideInSeconds = 0);
  void Hide(UIElementType target, float duration = UI_ELEMENTS_DEFAULT_TOGGLE_DURATION, float delay = 0);
  bool IsVisible(UIElementType target) const;
  // Null when the type is not registered.
  const UIElement* Find(UIElementType target) const;
  UIElement* Find(UIElementType target);

  void HideAllHUDElements(float duration = UI_ELEMENTS_DEFAULT_TOGGLE_DURATION);
  void HideAllTutorials(float duration = UI_ELEMENTS_DEFAULT_TOGGLE_DURATION);
  void HideAllLoadingBars(float duration = UI_ELEMENTS_DEFAULT_TOGGLE_DURATION);
  void HideAllMenus(float duration = UI_ELEMENTS_DEFAULT_TOGGLE_DURATION);
  void HideAllUIElements(float duration = UI_ELEMENTS_DEFAULT_TOGGLE_DURATION);

  // Covers the screen (shows the overlay) / uncovers it.
  void FadeOut(float duration = DEFAULT_FADE_DURATION);
  void FadeIn(float duration = DEFAULT_FADE_DURATION);
  // The fade always takes 0.25 s; the duration sets only how long the routine waits.
  engine::Routine FadeOutCoroutine(float duration = DEFAULT_FADE_DURATION);
  engine::Routine FadeInCoroutine(float duration = DEFAULT_FADE_DURATION);
  // Starts the fade-to-scene routine on the module; a second call while a level change is under
  // way only logs a warning.
  void FadeToScene(int sceneBuildIndex, float duration = DEFAULT_FADE_DURATION);
  void FadeToScene(const std::string& sceneName, float duration = DEFAULT_FADE_DURATION);
  // The routine itself, not started.
  engine::Routine FadeToSceneCoroutine(int sceneBuildIndex, float duration = DEFAULT_FADE_DURATION);
  engine::Routine FadeToSceneCoroutine(std::string sceneName, float duration = DEFAULT_FADE_DURATION);

  // The level-transition latch and the count of transitions begun (see the class comment).
  bool IsLevelTransitionInProgress() const { return levelTransitionInProgress_; }
  uint64_t LevelTransitionCount() const { return levelTransitionCount_; }

  // Asks for the scene load at the fade's covered moment; the scene manager when unset. False
  // means the request was rejected.
  std::function<bool(int buildIndex, const std::string& name)> sceneLoadRequest;

  void ShowTopUICanvas(bool value);

  std::string CurrentLevelLabel() const;
  void SetCurrentLevelLabel(const std::string& value);
  std::string CalloutLabel() const;
  void SetCalloutLabel(const std::string& value);
  std::string TapToDoStuffTutorialLabel() const;
  void SetTapToDoStuffTutorialLabel(const std::string& value);
  float CurrentLevelLabelAlpha() const;
  void SetCurrentLevelLabelAlpha(float value);

  engine::Camera* Camera() const { return camera_.Get(); }
  engine::Transform* CameraTransform() const { return cameraTransform_.Get(); }

  // Values the coin effects read.
  std::vector<engine::Color> m_spawnedCoinsPositiveColors;
  engine::Color m_spawnedCoinsNegativeColor = engine::Color::Red();
  std::shared_ptr<engine::Sprite> m_spawnedCoinsDefaultSprite;
  std::shared_ptr<engine::Sprite> m_defaultCurrencySprite;
  const std::vector<engine::Color>& SpawnedCoinsPositiveColors() const { return m_spawnedCoinsPositiveColors; }
  engine::Color SpawnedCoinsNegativeColor() const { return m_spawnedCoinsNegativeColor; }
  const std::shared_ptr<engine::Sprite>& SpawnedCoinsDefaultSprite() const { return m_spawnedCoinsDefaultSprite; }
  const std::shared_ptr<engine::Sprite>& DefaultCurrencySprite() const { return m_defaultCurrencySprite; }
  // What the coin counters show; -1 until the first SetTotalCoins.
  int64_t DisplayedTotalCoins = -1;
  std::vector<engine::Ref<SpawnedCoin>> activeSpawnedCoins;

  // ---------------------------------------------------------------- coins
  engine::Ref<engine::RichText> totalCoinsText;
  engine::Ref<engine::ClipPlayer> totalCoinsTextAnim;
  engine::AnimationCurve collectedCoinsScaleCurve;
  engine::Ref<engine::RichText> mainMenuCoinsText;
  engine::PrefabRef spawnedCoinTemplate;
  engine::Ref<engine::RectTransform> spawnedCoinParent;
  std::unique_ptr<SimplePool<SpawnedCoin>> spawnedCoinsPool;
  // Coins made with the hub beyond the pool's first 16, handed out when the pool runs dry, so the
  // first full fly-in (30 icons, as a bonus or a fan count shows) instantiates nothing.
  std::vector<engine::Ref<SpawnedCoin>> spareSpawnedCoins;

  // Shows a total from outside the coin code (the wallet). Coins still in flight keep flying but
  // add nothing when they land, so the counters end on this total.
  void SetTotalCoins(int64_t totalCoins, bool animate);
  // Flies spawnedCoins icons from a screen point to the HUD counter; together they add gainedCoins
  // to the shown total. The wallet is the caller's business.
  void SpawnCollectedCoins(const engine::Vector3& screenPos, int spawnedCoins, int gainedCoins,
                           float scaleMultiplier = 1, float spread = 30);
  // The coin code's own path: adds to the shown total (from 0 while nothing is shown), never
  // below 0 when `clamp`.
  void AddToDisplayedCoins(int64_t delta, bool animate, bool clamp = true);
  // A transform's position as a screen point (overlay canvases are laid out in screen pixels).
  static engine::Vector3 ScreenPointOf(const engine::Transform* transform);

  // The top-most canvas on the component's object or above it; null when there is none.
  static engine::Canvas* FindRootCanvasOf(const engine::Component* component);

  // ---------------------------------------------------------------- level-end panels and hooks
  ButtonClickDelegate StartLevelButtonClicked;
  ButtonClickDelegate RestartLevelButtonClicked;
  ButtonClickDelegate NextLevelButtonClicked;
  ButtonClickDelegate SkipLevelButtonClicked;
  std::function<void()> InterstitialAdTrigger;
  std::function<void(RewardedCallback, const std::string& placement)> RewardedAdTrigger;
  std::function<int(const std::string& key, int defaultValue)> RemoteIntValueGetter;
  std::function<float(const std::string& key, float defaultValue)> RemoteFloatValueGetter;
  std::function<void()> InterstitialSkipper;

  engine::Ref<engine::Button> topRestartLevelButton;
  engine::Ref<engine::Button> topSkipLevelButton;
  engine::Ref<engine::ClipPlayer> levelFailedSimpleAnim;
  engine::Ref<engine::Animator> levelFailedAdvancedAnim;
  engine::Ref<engine::Button> levelFailedRestartButton;
  engine::Ref<engine::Button> levelFailedRestartButtonRewarded;
  engine::Ref<engine::Button> levelFailedContinueButton;
  engine::Ref<engine::Image> levelFailedCountdown;
  engine::Ref<engine::Image> levelFailedCountdownOutline;
  engine::RoutineHandle levelFailedAdvancedCoroutine;
  engine::Ref<engine::Button> levelCompletedRestartButton;
  engine::Ref<engine::Button> nextLevelButton;
  engine::Ref<engine::GameObject> levelCompletedText;
  engine::Ref<engine::GameObject> bonusLevelRewardV1;
  engine::Ref<engine::GameObject> bonusLevelRewardV2;
  engine::Ref<engine::RichText> bonusLevelRewardV1Amount;
  engine::Ref<engine::RichText> bonusLevelRewardV2Amount;
  engine::Ref<engine::RichText> bonusLevelRewardV2ClaimText;
  engine::Ref<PointerEventListener> bonusLevelRewardV1AdButton;
  engine::Ref<engine::Button> bonusLevelRewardV1AdDummyButton;
  engine::Ref<engine::Button> bonusLevelRewardV2AdButton;
  engine::Ref<engine::Button> bonusLevelRewardV1ContinueButton;
  engine::Ref<engine::Button> bonusLevelRewardV2ContinueButton;
  engine::Ref<engine::Animator> bonusLevelRewardBarStick;
  std::vector<float> bonusLevelRewardBarStickAngles;
  bool bonusLevelRewardGiven = false;
  engine::Ref<ParticlesHolder> celebrationParticles;
  engine::Ref<engine::GameObject> celebrationParticlesRoot;
  int32_t m_bonusLevelRewardAmount = 100;
  int32_t m_bonusLevelRewardV2Multiplier = 3;
  LevelCompleteAnim m_levelCompleteAnimation = LevelCompleteAnim::None;
  LevelFailedAnim m_levelFailedAnimation = LevelFailedAnim::Simple;

  int32_t BonusLevelRewardAmount() const { return m_bonusLevelRewardAmount; }
  void SetBonusLevelRewardAmount(int32_t value);
  int32_t BonusLevelRewardV2Multiplier() const { return m_bonusLevelRewardV2Multiplier; }
  void SetBonusLevelRewardV2Multiplier(int32_t value);
  bool BonusLevelRewardV2Enabled() const;
  void SetBonusLevelRewardV2Enabled(bool value);
  LevelCompleteAnim LevelCompleteAnimation() const { return m_levelCompleteAnimation; }
  void SetLevelCompleteAnimation(LevelCompleteAnim value);
  LevelFailedAnim LevelFailedAnimation() const { return m_levelFailedAnimation; }
  void SetLevelFailedAnimation(LevelFailedAnim value);

  void PlayCelebrationParticles();
  void ClearCelebrationParticles();

  engine::Routine ContinueToNextLevelCoroutine();
  engine::Routine LevelFailedAdvancedAnimationCoroutine();
  engine::Routine EnableBonusLevelRewardContinueButtonsCoroutine();
  engine::Routine ReEnableTopButtonsCoroutine();

  // The button handlers (each checks its own conditions, as a tap does).
  void OnLevelFailedRestartClicked();
  void OnLevelFailedRestartRewardedClicked();
  void OnLevelFailedContinueClicked();
  void OnTopRestartClicked();
  void OnTopSkipClicked();
  void OnLevelCompletedRestartClicked();
  void OnLevelCompletedNextClicked();
  void OnBonusV1ContinueClicked();
  void OnBonusV2ContinueClicked();
  void OnBonusV1VideoPressed();
  void OnBonusV2VideoClicked();

  // ---------------------------------------------------------------- menus, HUD and dialog
  engine::Ref<engine::RichText> currentStageText;
  engine::Ref<engine::RichText> nextStageText;
  std::vector<engine::Ref<engine::Image>> progressbarSlots;
  std::shared_ptr<engine::Sprite> progressbarInactive;
  std::shared_ptr<engine::Sprite> progressbarInactiveBonus;
  std::shared_ptr<engine::Sprite> progressbarActive;
  engine::Ref<engine::ClipPlayer> settingsPanel;
  bool settingsPanelVisible = false;
  engine::Ref<engine::Button> startLevelButton;
  engine::Ref<engine::Button> galleryButton;
  engine::Ref<engine::Button> shopButton;
  engine::Ref<engine::Button> settingsButton;
  engine::Ref<engine::Button> settingsVibrationButton;
  engine::Ref<engine::Image> settingsVibrationImage;
  engine::Ref<engine::Button> settingsSoundButton;
  engine::Ref<engine::Image> settingsSoundImage;
  engine::Ref<engine::Image> feverSlider;
  engine::Ref<engine::Image> nextUnlockIcon;
  engine::Ref<SlicedFilledImage> nextUnlockProgress;
  engine::Ref<engine::RichText> nextUnlockProgressText;
  engine::Ref<engine::ClipPlayer> nextUnlockUnlockedAnim;
  engine::Ref<engine::GameObject> nextUnlockLockIcon;
  engine::Ref<engine::Button> nextUnlockEquipButton;
  std::shared_ptr<CustomizationItem> nextUnlock;
  engine::RoutineHandle nextUnlockCoroutine;
  engine::Ref<engine::RichText> dialogLabel;
  engine::Ref<engine::Button> dialogNoButton;
  std::function<void()> dialogNoButtonAction;
  engine::Ref<engine::Button> dialogYesButton;
  std::function<void()> dialogYesButtonAction;
  engine::Ref<FPSCounter> _fpsCounter;

  int32_t ShopPrecedingSceneIndex = -1;
  float DisplayedFeverProgress() const { return displayedFeverProgress_; }

  void SetFeverProgress(float progress);
  void SetProgress(int currentStage, int currentCheckpoint, bool immediately = false);
  // Advances the free-unlock progress one step and shows the next-unlock panel counting towards the
  // item; ignored while a panel sequence runs.
  void PlayNextUnlockAnimation(int unlockProgressCurrent = 0, int unlockProgressTotal = 0);
  void OnNextUnlockEquipClicked();
  void ShowDialog(const std::string& label, std::function<void()> yesButtonAction,
                  std::function<void()> noButtonAction = {}, float duration = UI_ELEMENTS_DEFAULT_TOGGLE_DURATION);
  void OnDialogButtonClicked(bool yesButtonClicked);
  void ShowFPS(bool value);

  void OnStartClicked();
  void OnGalleryClicked();
  void OnShopClicked();
  void OnSettingsClicked();
  void OnVibrationClicked();
  void OnSoundClicked();

  // ---------------------------------------------------------------- component
  void Awake() override;
  void OnDestroy() override;

 private:
  // Marks where a sequence or a rewarded request began, to drop it once a level change started.
  struct TransitionToken {
    bool valid = false;
    uint64_t count = 0;
  };
  TransitionToken CurrentToken() const { return {!levelTransitionInProgress_, levelTransitionCount_}; }
  bool IsCurrent(const TransitionToken& token) const;
  // Asks a level hook unless a level change is under way; false when not accepted.
  bool AskLevelHook(const ButtonClickDelegate& hook, const char* name);

  void SetUpElements();
  void SetUpCoins();
  void ShowTotalCoins(int64_t totalCoins, bool animate);
  void WireButtons();
  void OnActiveSceneChanged();
  void ShowSideEffect(UIElementType target);
  void HideSideEffect(UIElementType target);
  engine::Routine FadeToSceneRoutine(int buildIndex, std::string name, float duration);
  bool RequestSceneLoad(int buildIndex, const std::string& name);

  void BonusLevelTextEffect();
  void PrepareLevelFailedPanel();
  void StopLevelFailedCountdown();
  void PrepareLevelCompletedPanel();
  void PrepareBonusLevelRewardPanel();
  void OnRetryResult(bool watched);
  void OnBonus1Result(bool watched);
  void OnBonus2Result(bool watched);
  void PayBonus(int32_t reward, engine::RichText* amountText);
  int RemoteInt(const std::string& key, int fallback) const;
  float FailTimerSeconds() const;
  float BonusStickSpeed() const;
  void RefreshSettingsTints();
  void ResetProgressSlots();
  engine::Routine StageTextRoutine(int currentStage);
  engine::Routine NextUnlockRoutine(int current, int total);
  void ShowNextUnlockProgress(float progress, int total);
  void WriteStageTexts(int currentStage);

  std::unordered_map<UIElementType, UIElement*, UIElement::Comparer, UIElement::Comparer> uiElementsDictionary;
  std::vector<std::unique_ptr<UIElementCanvas>> canvases_;
  engine::Ref<engine::Camera> camera_;
  engine::Ref<engine::Transform> cameraTransform_;
  engine::ListenerId sceneChanged_;
  bool levelTransitionInProgress_ = false;
  uint64_t levelTransitionCount_ = 0;
  RewardedCallback retryCallback_;
  RewardedCallback bonus1Callback_;
  RewardedCallback bonus2Callback_;
  TransitionToken retryRequest_;
  TransitionToken bonus1Request_;
  TransitionToken bonus2Request_;
  engine::RoutineHandle stageTextRoutine_;
  float displayedFeverProgress_ = 0;
  bool setUp_ = false;
};

}  // namespace PlayframeNamespace
