#include "template/content/PlayframeTemplate.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/world/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "template/audio/AudioModule.h"
#include "template/core/Playframe.h"
#include "template/scene/ParticlesHolder.h"
#include "template/services/AdsConfiguration.h"
#include "template/services/AdsModule.h"
#include "template/shop/ShopModule.h"
#include "template/ui/UIModule.h"

using namespace engine;
using namespace PlayframeNamespace;

namespace {

GameObject* Child(GameObject& parent, const char* name, bool active = true) {
  return GameObject::Create(name, parent.GetTransform(), active);
}

GameObject* OverlayCanvas(GameObject& ui, const char* name, int sortingOrder) {
  GameObject* go = Child(ui, name);
  go->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
  go->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
  return go;
}

// A full-screen element object that later screens fill with their widgets.
GameObject* Element(GameObject& canvas, const char* name) {
  GameObject* go = Child(canvas, name);
  RectTransform::Of(*go).StretchToParent();
  return go;
}

GameObject* FadedElement(GameObject& canvas, const char* name) {
  GameObject* go = Element(canvas, name);
  go->AddComponent<CanvasGroup>();
  return go;
}

// Grows in on show and shrinks out on hide.
ClipPtr ScaleClip(const std::string& name, float length, float from, float to) {
  auto clip = std::make_shared<AnimationClip>(name, length, false);
  for (auto axis : {AnimatedProperty::ScaleX(), AnimatedProperty::ScaleY()}) {
    clip->SetCurve("", axis, AnimationCurve::EaseInOut(0, from, length, to));
  }
  return clip;
}

GameObject* ClipElement(GameObject& canvas, const char* name, float show, float hide) {
  GameObject* go = Element(canvas, name);
  auto* player = go->AddComponent<ClipPlayer>();
  player->playAutomatically = false;
  player->AddClip(ScaleClip("Show", show, 0, 1), "Show");
  player->AddClip(ScaleClip("Hide", hide, 1, 0), "Hide");
  return go;
}

GameObject* StateMachineElement(GameObject& parent, const char* name, float show, float hide) {
  GameObject* go = Element(parent, name);
  auto controller = std::make_shared<AnimatorController>();
  AnimatorLayer& base = controller->AddLayer("Base Layer");
  base.AddState("Idle");
  base.AddState("Show", ScaleClip("Show", show, 0, 1));
  base.AddState("Hide", ScaleClip("Hide", hide, 1, 0));
  go->AddComponent<Animator>()->SetController(controller);
  return go;
}

GameObject* Label(GameObject& parent, const char* name, const char* text) {
  GameObject* go = Child(parent, name);
  go->AddComponent<RichText>()->SetText(text);
  return go;
}

// A square button in a corner of its canvas (anchor (0, 1) top-left, (1, 1) top-right).
GameObject* ButtonObject(GameObject& parent, const char* name, Vector2 corner) {
  GameObject* go = Child(parent, name);
  auto* image = go->AddComponent<Image>();
  go->AddComponent<Button>()->SetTargetGraphic(image);
  RectTransform& rect = RectTransform::Of(*go);
  rect.SetAnchors(corner, corner);
  rect.SetPivot(corner);
  rect.SetSizeDelta({140, 140});
  rect.SetAnchoredPosition({corner.x > 0.5f ? -40.0f : 40.0f, -40.0f});
  return go;
}

ParticleSystem* Particles(GameObject& parent, const char* name) {
  GameObject* go = Child(parent, name);
  auto* system = go->AddComponent<ParticleSystem>();
  system->main.looping = false;
  system->main.duration = 1.0f;
  system->main.startLifetime = 1.0f;
  system->main.playOnAwake = false;
  return system;
}

// A strip across the top of the canvas, `fromTop` units down, for a counter or a label.
void TopStrip(GameObject& go, float fromTop) {
  RectTransform& rect = RectTransform::Of(go);
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetSizeDelta({600, 90});
  rect.SetAnchoredPosition({0, -fromTop});
}

GameObject* StretchedLabel(GameObject& parent, const char* name, const char* text) {
  GameObject* go = Label(parent, name, text);
  RectTransform& rect = RectTransform::Of(*go);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  go->GetComponent<RichText>()->SetAlignment(TextAnchor::MiddleCenter);
  go->GetComponent<RichText>()->SetFontSize(56);
  return go;
}

void BuildTopCanvas(GameObject& canvas) {
  GameObject* coins = Element(canvas, "TotalCoinsText");
  coins->AddComponent<CanvasGroup>();
  TopStrip(*coins, 250);
  StretchedLabel(*coins, "TotalCoinsLabel", "0");
  GameObject* level = Child(canvas, "TopCurrentLevel");
  level->AddComponent<CanvasGroup>();
  TopStrip(*level, 340);
  StretchedLabel(*level, "TopCurrentLevelText", "LEVEL 1");
  ButtonObject(canvas, "TopRestartButton", {0, 1});
  ButtonObject(canvas, "TopSkipButton", {1, 1});
}

void BuildHudCanvas(GameObject& canvas) {
  FadedElement(canvas, "Progressbar");
  FadedElement(canvas, "FeverSlider");
  ClipElement(canvas, "FeverFeedback", 0.4f, 0.3f);
  ClipElement(canvas, "LevelPassedText", 0.4f, 0.3f);
  FadedElement(canvas, "BonusLevelText");
  Label(*FadedElement(canvas, "CalloutText"), "CalloutLabel", "");
  FadedElement(canvas, "SwipeTutorial");
  Label(*FadedElement(canvas, "TapToDoStuffTutorial"), "TapToDoStuffTutorialText", "");
}

void BuildMenuCanvas(GameObject& canvas) {
  FadedElement(canvas, "MainMenu");
  FadedElement(canvas, "ShopMenu");
  GameObject* failed = FadedElement(canvas, "LevelFailedMenu");
  {
    GameObject* simple = Element(*failed, "LevelFailedSimplePanel");
    auto* player = simple->AddComponent<ClipPlayer>();
    player->SetDefaultClip(ScaleClip("LevelFailedPanelAppear", 0.4f, 0, 1));
    player->playAutomatically = false;
    GameObject* advanced = Element(*failed, "LevelFailedAdvancedPanel");
    advanced->SetActive(false);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddLayer("Base Layer")
        .AddState("LevelFailedPanelAppearAdvancedVariant", ScaleClip("LevelFailedPanelAppearAdvancedVariant", 0.6f, 0, 1));
    advanced->AddComponent<Animator>()->SetController(controller);
  }
  StateMachineElement(canvas, "LevelCompletedMenu", 0.5f, 0.3f);
  StateMachineElement(canvas, "BonusLevelRewardMenu", 0.5f, 0.3f);
  FadedElement(canvas, "NextUnlockPanel");
  FadedElement(canvas, "Dialog");
}

void BuildUi(GameObject& ui) {
  // Draw order is the sort order.
  BuildTopCanvas(*OverlayCanvas(ui, "TopCanvas", 0));
  BuildHudCanvas(*OverlayCanvas(ui, "HUDCanvas", 1));
  GameObject* loading = OverlayCanvas(ui, "LoadingCanvas", 2);
  FadedElement(*loading, "LoadingBar1");
  FadedElement(*loading, "LoadingBar2");
  FadedElement(*loading, "LoadingBar3");
  BuildMenuCanvas(*OverlayCanvas(ui, "MenuCanvas", 3));
  OverlayCanvas(ui, "CoinCanvas", 4);
  GameObject* fade = OverlayCanvas(ui, "FadeCanvas", 5);
  GameObject* overlay = Element(*fade, "FadeOverlay");
  overlay->AddComponent<Image>()->SetColor(Color::Black());
  overlay->AddComponent<CanvasGroup>();
  overlay->SetActive(false);

  ParticleSystem* bonus = Particles(ui, "BonusLevelTextParticles");
  bonus->GetGameObject()->SetActive(false);
  GameObject* celebration = Child(ui, "CelebrationParticles");
  auto* holder = celebration->AddComponent<ParticlesHolder>();
  for (const char* name : {"Confetti", "Stars", "Sparks"}) holder->particles.emplace_back(Particles(*celebration, name));
  celebration->SetActive(false);
}

}  // namespace

void BuildPlayframeTemplate(GameObject& root) {
  // The modules first, so the hub's creation handler finds its fields filled.
  GameObject* ui = Child(root, "UI");
  auto* uiModule = ui->AddComponent<UIModule>();
  auto* shopModule = Child(root, "Shop")->AddComponent<ShopModule>();
  auto* audioModule = Child(root, "Audio")->AddComponent<AudioModule>();
  auto* adsModule = Child(root, "Ads")->AddComponent<AdsModule>();
  BuildUi(*ui);

  auto* hub = root.AddComponent<Playframe>();
  hub->uiModule = uiModule;
  hub->shopModule = shopModule;
  hub->audioModule = audioModule;
  hub->adsModule = adsModule;
}

void RegisterTemplate(Content& content) {
  content.AddService<InputSystem>();
  content.AddService<EventSystem>();
  content.AddPrefab(Playframe::TEMPLATE_NAME, &BuildPlayframeTemplate);
  content.AddAsset<AdsConfiguration>("AdsConfiguration", [] {
    auto config = std::make_shared<AdsConfiguration>();
    config->FailedAdRetryInterval = 10;
    config->InterstitialAdCooldown = 30;
    return config;
  });
  content.BeforeFirstScene("Playframe", &Playframe::Initialize);
}
