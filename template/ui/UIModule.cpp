/*
 * Keeps a registry of screen elements by type and drives their showing and hiding, the scene fades
 * and the HUD labels. Awake groups the elements by root canvas and hides the grouped ones; from
 * then on Show and Hide look an element up, run its transition and then the side effect tied to
 * its type. Delayed calls are handed to a job instead. A scene change covers the screen, announces
 * the level's end, requests the load and uncovers again, with a latch and a counter that keep
 * level hooks and older sequences from acting in between.
 */
#include "template/ui/UIModule.h"

#include <cmath>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/world/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "template/anim/AnimationSystem.h"
#include "template/anim/CanvasGroupSetAlphaJob.h"
#include "template/anim/DeactivateOnParticlesStopJob.h"
#include "template/anim/FollowTransformJob.h"
#include "template/anim/GameObjectSetActiveDelayedJob.h"
#include "template/anim/UIElementSetVisibilityJob.h"
#include "template/core/Playframe.h"
#include "template/core/SingletonBehaviour.h"
#include "template/scene/ParticlesHolder.h"
#include "template/shop/ShopModule.h"
#include "template/util/BetterWaitForSeconds.h"

using namespace engine;

namespace PlayframeNamespace {

UIModule::UIModule() {
  activeSpawnedCoins.reserve(16);
  uiElementsDictionary.reserve(16);
}

// ------------------------------------------------------------------------------------ set-up

void UIModule::Awake() {
  // A second run would group the elements again and add a second scene listener, of which
  // OnDestroy could remove only the one it has the id for.
  if (setUp_) return;
  setUp_ = true;
  SetUpElements();
  SetUpCoins();
  // The panels' fades and delayed hides, the delayed shows and the celebration start on the first
  // level's events; their job systems are made here so those frames allocate nothing.
  AnimationSystem<GameObjectSetActiveDelayedJob>::Prepare(16);
  AnimationSystem<CanvasGroupSetAlphaJob>::Prepare(16);
  AnimationSystem<UIElementSetVisibilityJob>::Prepare(8);
  AnimationSystem<DeactivateOnParticlesStopJob>::Prepare(4);
  AnimationSystem<FollowTransformJob>::Prepare(4);
  if (ParticlesHolder* celebration = celebrationParticles.Get()) celebration->ReserveParticles();
  if (ParticleSystem* bonus = bonusLevelTextParticles.Get()) bonus->ReserveParticles();
  WireButtons();
  if (Image* fever = feverSlider.Get()) fever->SetFillAmount(0);
  DisplayedTotalCoins = -1;
  sceneChanged_ = SceneManager::ActiveSceneChanged().Add([this](const Scene&, const Scene&) { OnActiveSceneChanged(); });
}

void UIModule::OnDestroy() {
  // The listener captures this module, so it must not outlive it. The id is still empty if Awake
  // never ran, and clearing it afterwards makes a repeated call harmless.
  if (sceneChanged_) SceneManager::ActiveSceneChanged().Remove(sceneChanged_);
  sceneChanged_ = {};
}

void UIModule::SetUpElements() {
  // Elements without a handler are dropped (the last one moves into the slot, which is looked at
  // again).
  for (size_t i = 0; i < uiElements.size();) {
    if (!uiElements[i].NavigationHandler()) {
      Log::Warning("UIModule: a UI element of type " + std::to_string(static_cast<int>(uiElements[i].Type())) +
                   " has no handler and is dropped");
      uiElements[i] = uiElements.back();
      uiElements.pop_back();
    } else {
      ++i;
    }
  }
  // The registry points into uiElements, which never changes size from here on.
  std::vector<engine::Canvas*> roots;
  std::vector<std::vector<UIElement*>> members;
  for (UIElement& element : uiElements) {
    // An element with no canvas above it is still registered for lookup, but joins no group and is
    // not passed to Initialize, so it is not hidden here.
    if (engine::Canvas* root = FindRootCanvasOf(element.NavigationHandler())) {
      size_t k = 0;
      while (k < roots.size() && roots[k] != root) ++k;
      if (k == roots.size()) {
        roots.push_back(root);
        members.emplace_back().reserve(2);
      }
      members[k].push_back(&element);
    }
    // When two elements share a type, the later one wins the lookup; the earlier stays in its
    // canvas group and still counts there, but can no longer be reached by type.
    uiElementsDictionary[element.Type()] = &element;
  }
  for (size_t k = 0; k < roots.size(); ++k) {
    // Each holder lives on the heap because its elements keep its address in canvasHolder, which
    // must survive the growth of canvases_. This second pass starts only when the member lists are
    // complete, as the holder takes a copy of its list.
    canvases_.push_back(std::make_unique<UIElementCanvas>(roots[k], members[k]));
    for (UIElement* element : canvases_.back()->UIElements) element->Initialize(canvases_.back().get());
  }
}

Canvas* UIModule::FindRootCanvasOf(const Component* component) {
  if (!component) return nullptr;
  engine::Canvas* found = nullptr;
  // The walk goes on to the top of the hierarchy and each canvas found replaces the one before, so
  // for a button in canvas B nested in canvas A the result is A. The component's own object is
  // looked at first.
  for (Transform* t = component->GetTransform(); t; t = t->Parent()) {
    if (auto* canvas = t->GetGameObject()->GetComponent<engine::Canvas>()) found = canvas;
  }
  return found;
}

void UIModule::OnActiveSceneChanged() {
  // This is where the latch of a successful scene load is released; until then level hooks are not
  // asked and further fades are refused.
  levelTransitionInProgress_ = false;
  // The main camera can differ from scene to scene, so both references are taken afresh; without
  // one they become null and the bonus text effect is skipped.
  camera_ = engine::Camera::Main();
  cameraTransform_ = camera_ ? camera_->GetTransform() : nullptr;
  for (Button* button : {topRestartLevelButton.Get(), topSkipLevelButton.Get()}) {
    if (!button) continue;
    button->SetInteractable(true);
    button->GetGameObject()->SetActive(true);
  }
  SetCurrentLevelLabelAlpha(1);
}

// ------------------------------------------------------------------------------------ show / hide

void UIModule::Show(UIElementType target, float duration, float delay, float autoHideInSeconds) {
  // Only the request is queued: the lookup, the side effect and the event are all left for later,
  // and an unregistered type goes unnoticed for now.
  if (delay > 0) {
    AnimationSystem<UIElementSetVisibilityJob>::NewAnimation().Initialize(target, true, delay, duration,
                                                                          autoHideInSeconds);
    return;
  }
  auto it = uiElementsDictionary.find(target);
  if (it == uiElementsDictionary.end()) return;
  it->second->Show(duration);
  // Runs even if the element was already visible, since the result of its Show is not looked at:
  // showing the main menu twice closes the settings panel twice.
  ShowSideEffect(target);
  // The auto-hide time counts from the start of the show, not from its end: with a 0.25 s
  // transition and 2 s here, the element stands fully shown for about 1.75 s.
  if (autoHideInSeconds > 0) Hide(target, duration, autoHideInSeconds);
  if (!OnUIElementShown.Empty()) OnUIElementShown(target);
}

void UIModule::Hide(UIElementType target, float duration, float delay) {
  if (delay > 0) {
    AnimationSystem<UIElementSetVisibilityJob>::NewAnimation().Initialize(target, false, delay, duration, 0);
    return;
  }
  auto it = uiElementsDictionary.find(target);
  if (it == uiElementsDictionary.end()) return;
  it->second->Hide(duration);
  // Also runs for an element that was already hidden. HideAllMenus therefore stops the
  // level-failed countdown, calls the shop's closing hook and drops the dialog's actions whichever
  // menu was open.
  HideSideEffect(target);
}

bool UIModule::IsVisible(UIElementType target) const {
  const UIElement* element = Find(target);
  return element && element->IsVisible;
}

const UIElement* UIModule::Find(UIElementType target) const {
  auto it = uiElementsDictionary.find(target);
  return it == uiElementsDictionary.end() ? nullptr : it->second;
}

UIElement* UIModule::Find(UIElementType target) {
  auto it = uiElementsDictionary.find(target);
  return it == uiElementsDictionary.end() ? nullptr : it->second;
}

void UIModule::HideAllHUDElements(float duration) {
  for (UIElementType t : UIElement::UI_HUD_ELEMENTS) Hide(t, duration, 0);
}
void UIModule::HideAllTutorials(float duration) {
  for (UIElementType t : UIElement::UI_TUTORIALS) Hide(t, duration, 0);
}
void UIModule::HideAllLoadingBars(float duration) {
  for (UIElementType t : UIElement::UI_LOADING_BARS) Hide(t, duration, 0);
}
void UIModule::HideAllMenus(float duration) {
  for (UIElementType t : UIElement::UI_MENUS) Hide(t, duration, 0);
}
void UIModule::HideAllUIElements(float duration) {
  HideAllHUDElements(duration);
  HideAllTutorials(duration);
  HideAllLoadingBars(duration);
  HideAllMenus(duration);
}

void UIModule::ShowSideEffect(UIElementType target) {
  switch (target) {
    case UIElementType::BonusLevelText: BonusLevelTextEffect(); break;
    case UIElementType::MainMenu: {
      for (Button* b : {startLevelButton.Get(), galleryButton.Get(), shopButton.Get()}) {
        if (b) b->SetInteractable(true);
      }
      if (settingsButton && settingsPanel) {
        // The panel is put in its closed pose without visible motion: the hide clip is started,
        // moved to its end and sampled at once. The flag is reset with it so that flag and pose
        // agree.
        settingsPanelVisible = false;
        if (ClipPlayer* panel = settingsPanel.Get(); panel->Play("SettingsPanelHide")) {
          if (ClipState* state = panel->GetState("SettingsPanelHide")) state->SetNormalizedTime(1);
          panel->Sample();
        }
      }
      break;
    }
    // The gallery's opening hook is not connected; the analytics menu event does nothing in this game.
    case UIElementType::ShopMenu:
      if (ShopModule* shop = Playframe::Shop()) shop->OnShopOpening();
      break;
    case UIElementType::GalleryMenu: break;
    case UIElementType::LevelFailedMenu: PrepareLevelFailedPanel(); break;
    case UIElementType::LevelCompletedMenu: PrepareLevelCompletedPanel(); break;
    case UIElementType::BonusLevelRewardMenu: PrepareBonusLevelRewardPanel(); break;
    default: break;
  }
}

void UIModule::HideSideEffect(UIElementType target) {
  switch (target) {
    case UIElementType::BonusLevelText:
      if (ParticleSystem* particles = bonusLevelTextParticles.Get()) particles->GetGameObject()->SetActive(false);
      break;
    case UIElementType::LevelFailedMenu: StopLevelFailedCountdown(); break;
    case UIElementType::ShopMenu:
      if (ShopModule* shop = Playframe::Shop()) shop->OnShopClosing();
      break;
    case UIElementType::Dialog:
      // Both actions are released with whatever they captured. Code that hides the dialog and
      // still wants to run one has to take it out beforehand.
      dialogYesButtonAction = nullptr;
      dialogNoButtonAction = nullptr;
      break;
    default: break;
  }
}

void UIModule::BonusLevelTextEffect() {
  ParticleSystem* particles = bonusLevelTextParticles.Get();
  const UIElement* element = Find(UIElementType::BonusLevelText);
  engine::Camera* camera = camera_.Get();
  Transform* cameraTransform = cameraTransform_.Get();
  // Without a main camera there is nowhere to place the effect: the text shows alone.
  if (!particles || !element || !camera || !cameraTransform) return;
  // An overlay canvas is laid out in screen pixels, so the handler's world point is its screen point.
  const Vector3 screen = element->NavigationHandler()->GetTransform()->Position();
  // The text's screen point is projected 1.5 units in front of the camera, then turned into the
  // camera's local space, so the offset stays right while the camera moves.
  const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 1.5f});
  const Vector3 offset = cameraTransform->InverseTransformPoint(world);
  // The scale follows the size of the view, so the effect keeps its proportion to the screen. A
  // field of view of 60 gives 0.195, an orthographic size of 5 gives 1.125; gravity is scaled by
  // the same factor.
  const float f = camera->Orthographic() ? camera->OrthographicSize() * 0.225f : camera->FieldOfView() * 0.00325f;
  particles->GetTransform()->SetLocalScale({f, f, f});
  particles->main.gravityModifierMultiplier = f * 2.3f;
  AnimationSystem<FollowTransformJob>::NewAnimation().Initialize(particles->GetTransform(), cameraTransform, offset, 5.0f);
  particles->GetGameObject()->SetActive(true);
  particles->Play(false);
}

// ------------------------------------------------------------------------------------ fades

void UIModule::FadeOut(float duration) { fadeOverlay.Show(duration); }
void UIModule::FadeIn(float duration) { fadeOverlay.Hide(duration); }

Routine UIModule::FadeOutCoroutine(float duration) {
  FadeOut(DEFAULT_FADE_DURATION);
  // Waits slightly longer than asked, 0.27 s for 0.25, so that the overlay's fade has ended before
  // the caller goes on.
  co_await BetterWaitForSeconds::WaitRealtime(duration + 0.02f);
}

Routine UIModule::FadeInCoroutine(float duration) {
  FadeIn(DEFAULT_FADE_DURATION);
  co_await BetterWaitForSeconds::WaitRealtime(duration);
}

void UIModule::FadeToScene(int sceneBuildIndex, float duration) {
  if (levelTransitionInProgress_) {
    Log::Warning("UIModule.FadeToScene(" + std::to_string(sceneBuildIndex) + "): a level change is already under way");
    return;
  }
  StartRoutine(FadeToSceneRoutine(sceneBuildIndex, {}, duration));
}

void UIModule::FadeToScene(const std::string& sceneName, float duration) {
  if (levelTransitionInProgress_) {
    Log::Warning("UIModule.FadeToScene(\"" + sceneName + "\"): a level change is already under way");
    return;
  }
  // An index of -1 tells the routine to load by name.
  StartRoutine(FadeToSceneRoutine(-1, sceneName, duration));
}

Routine UIModule::FadeToSceneCoroutine(int sceneBuildIndex, float duration) {
  return FadeToSceneRoutine(sceneBuildIndex, {}, duration);
}

Routine UIModule::FadeToSceneCoroutine(std::string sceneName, float duration) {
  return FadeToSceneRoutine(-1, std::move(sceneName), duration);
}

// The name is taken by value because the routine reads it again after its wait, when the string
// the caller passed may be gone.
Routine UIModule::FadeToSceneRoutine(int buildIndex, std::string name, float duration) {
  const std::string what = buildIndex >= 0 ? std::to_string(buildIndex) : "\"" + name + "\"";
  // Checked here as well as in FadeToScene, because a routine from FadeToSceneCoroutine may be
  // started well after it was made.
  if (levelTransitionInProgress_) {
    Log::Warning("UIModule: fade to scene " + what + " ignored: a level change is already under way");
    co_return;
  }
  // Set before the first wait, so a second routine that starts during the fade finds the latch
  // taken.
  levelTransitionInProgress_ = true;
  // Makes tokens taken earlier stale for good: one holding count 3 no longer matches 4, even after
  // the latch has been released.
  ++levelTransitionCount_;
  // A negative duration is allowed for elements, but the waits below need a positive one; -0.25
  // fades and waits as 0.25.
  const float d = std::fabs(duration);
  FadeOut(d);
  co_await BetterWaitForSeconds::WaitRealtime(d + 0.02f);
  SingletonBehaviour<>::TriggerLevelClosed();
  if (!RequestSceneLoad(buildIndex, name)) {
    // A rejected load brings no scene change to clear the latch, so it is released here; otherwise
    // every later level change would be refused. The fade-in below runs in both cases, so the
    // screen does not stay covered.
    levelTransitionInProgress_ = false;
    Log::Error("UIModule: the scene manager rejected the load of scene " + what + "; the level stays");
  }
  FadeIn(d);
  co_await BetterWaitForSeconds::WaitRealtime(d);
}

bool UIModule::RequestSceneLoad(int buildIndex, const std::string& name) {
  // A custom loader replaces the scene manager entirely and receives both values; a negative index
  // means the name counts.
  if (sceneLoadRequest) return sceneLoadRequest(buildIndex, name);
  return buildIndex >= 0 ? SceneManager::LoadScene(buildIndex) : SceneManager::LoadScene(name);
}

bool UIModule::IsCurrent(const TransitionToken& token) const {
  // A token taken during a transition is invalid from the start and never becomes current.
  return token.valid && !levelTransitionInProgress_ && token.count == levelTransitionCount_;
}

bool UIModule::AskLevelHook(const ButtonClickDelegate& hook, const char* name) {
  if (levelTransitionInProgress_) {
    Log::Info(std::string("UIModule: ") + name + " ignored while a level change is under way");
    return false;
  }
  // An unset hook counts as a refused press.
  return hook && hook();
}

// ------------------------------------------------------------------------------------ HUD

void UIModule::ShowTopUICanvas(bool value) {
  if (GameObject* top = _topUICanvas.Get()) top->SetActive(value);
  if (value) {
    // The zero duration skips the transition, so the counter changes together with the top canvas.
    Show(UIElementType::TotalCoinsText, 0);
  } else {
    Hide(UIElementType::TotalCoinsText, 0);
  }
}

namespace {
// The label accessors tolerate a missing text: reading gives an empty string and writing does
// nothing.
std::string TextOf(const Ref<RichText>& text) { return text ? text->Text() : std::string(); }
void SetTextOf(const Ref<RichText>& text, const std::string& value) {
  if (RichText* t = text.Get()) t->SetText(value);
}
}  // namespace

std::string UIModule::CurrentLevelLabel() const { return TextOf(topCurrentLevelText); }
void UIModule::SetCurrentLevelLabel(const std::string& value) { SetTextOf(topCurrentLevelText, value); }
std::string UIModule::CalloutLabel() const { return TextOf(calloutText); }
void UIModule::SetCalloutLabel(const std::string& value) { SetTextOf(calloutText, value); }
std::string UIModule::TapToDoStuffTutorialLabel() const { return TextOf(tapToDoStuffTutorialText); }
void UIModule::SetTapToDoStuffTutorialLabel(const std::string& value) { SetTextOf(tapToDoStuffTutorialText, value); }
float UIModule::CurrentLevelLabelAlpha() const {
  // A missing group reads as fully transparent, and the setter below ignores it.
  return topCurrentLevelCanvasGroup ? topCurrentLevelCanvasGroup->Alpha() : 0.0f;
}
void UIModule::SetCurrentLevelLabelAlpha(float value) {
  if (CanvasGroup* group = topCurrentLevelCanvasGroup.Get()) group->SetAlpha(value);
}

}  // namespace PlayframeNamespace
