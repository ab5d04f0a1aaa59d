/*
 * Builds the template's object tree in code and registers it with the engine as content.
 * RegisterTemplate adds BuildPlayframeTemplate as a prefab; when built, it creates the four
 * modules, and BuildUi fills six overlay canvases while storing the widgets in the UI module's
 * fields. Screens join the module through Register, which pairs an element type with the component
 * that handles it: a CanvasGroup, a ClipPlayer or an Animator. The small factories at the top make
 * single objects, and the Build functions below them compose whole screens. Canvas order matters,
 * because the coin content needs the counter label made with the top canvas.
 */
#include "template/content/PlayframeTemplate.h"

#include <memory>
#include <string>
#include <utility>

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
#include "template/audio/ClickTones.h"
#include "template/coins/CoinContent.h"
#include "template/coins/Coin3D.h"
#include "template/shop/ShopCatalogue.h"
#include "template/shop/ShopScreenContent.h"
#include "template/core/Playframe.h"
#include "template/scene/ParticlesHolder.h"
#include "template/services/AdsConfiguration.h"
#include "template/services/AdsModule.h"
#include "template/shop/ShopModule.h"
#include "template/ui/UIModule.h"
#include "template/scene/PointerEventListener.h"
#include "template/widgets/FPSCounter.h"
#include "template/widgets/FPSDisplay.h"
#include "template/widgets/LoadingBar.h"
#include "template/widgets/TMP_IntegerText.h"
#include "engine/ui/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;
using namespace PlayframeNamespace;

namespace {

GameObject* Child(GameObject& parent, const char* name, bool active = true) {
  return GameObject::Create(name, parent.GetTransform(), active);
}

GameObject* OverlayCanvas(GameObject& ui, const char* name, int sortingOrder) {
  GameObject* go = Child(ui, name);
  // Its rect now, not at the canvas's first wake (the first show in a level), which would
  // allocate then.
  RectTransform::Of(*go);
  go->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
  // Sizes and offsets in this file are laid out against this 1080 by 1920 portrait screen.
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
  // Callers fetch this group again and pass it to Register as the element's handler, so it must
  // sit on the element object itself.
  go->AddComponent<CanvasGroup>();
  return go;
}

// Grows in on show and shrinks out on hide.
ClipPtr ScaleClip(const std::string& name, float length, float from, float to) {
  auto clip = std::make_shared<AnimationClip>(name, length, false);
  for (auto axis : {AnimatedProperty::ScaleX(), AnimatedProperty::ScaleY()}) {
    // Only X and Y are animated; Z keeps its value. For a show clip of 0.4 s the scale eases from
    // 0 at the start to 1 at 0.4 s, and a hide clip swaps the two ends.
    clip->SetCurve("", axis, AnimationCurve::EaseInOut(0, from, length, to));
  }
  return clip;
}

GameObject* ClipElement(GameObject& canvas, const char* name, float show, float hide) {
  GameObject* go = Element(canvas, name);
  auto* player = go->AddComponent<ClipPlayer>();
  // Otherwise the element would animate by itself when it is enabled, and not when the module
  // asks.
  player->playAutomatically = false;
  // These names must match the ones given to Register for the same player, since that is how the
  // module refers to the clips.
  player->AddClip(ScaleClip("Show", show, 0, 1), "Show");
  player->AddClip(ScaleClip("Hide", hide, 1, 0), "Hide");
  return go;
}

GameObject* StateMachineElement(GameObject& parent, const char* name, float show, float hide) {
  GameObject* go = Element(parent, name);
  auto controller = std::make_shared<AnimatorController>();
  AnimatorLayer& base = controller->AddLayer("Base Layer");
  // Idle carries no clip. The two scaling states must keep the names that BuildMenuCanvas passes
  // to Register.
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
  // With the pivot on the same corner as the anchor, the offset below is the gap between the two
  // corners: (1, 1) gives (-40, -40), a margin of 40 units from the right and the top edge.
  rect.SetPivot(corner);
  rect.SetSizeDelta({140, 140});
  rect.SetAnchoredPosition({corner.x > 0.5f ? -40.0f : 40.0f, -40.0f});
  return go;
}

ParticleSystem* Particles(GameObject& parent, const char* name) {
  GameObject* go = Child(parent, name);
  auto* system = go->AddComponent<ParticleSystem>();
  // A one-shot effect: it emits for one second and each particle lives one more, so it is over
  // after about two seconds. It starts only when played.
  system->main.looping = false;
  system->main.duration = 1.0f;
  system->main.startLifetime = 1.0f;
  system->main.playOnAwake = false;
  // The template's effects run on the real clock, like its screens.
  system->main.useUnscaledTime = true;
  return system;
}

// A strip across the top of the canvas, `fromTop` units down, for a counter or a label.
void TopStrip(GameObject& go, float fromTop) {
  RectTransform& rect = RectTransform::Of(go);
  // Anchored to the middle of the top edge. Y grows upwards, so the distance is negated below: a
  // fromTop of 250 becomes y = -250.
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetSizeDelta({600, 90});
  rect.SetAnchoredPosition({0, -fromTop});
}

GameObject* StretchedLabel(GameObject& parent, const char* name, const char* text) {
  GameObject* go = Label(parent, name, text);
  RectTransform& rect = RectTransform::Of(*go);
  rect.SetAnchors({0, 0}, {1, 1});
  // Between anchors at opposite corners the size is relative to the parent, so zero means exactly
  // as large as the parent.
  rect.SetSizeDelta({0, 0});
  go->GetComponent<RichText>()->SetAlignment(TextAnchor::MiddleCenter);
  go->GetComponent<RichText>()->SetFontSize(56);
  return go;
}

// A one-line caption across the screen's width at its centre.
GameObject* Caption(GameObject& parent, const char* name) {
  GameObject* go = Label(parent, name, "");
  RectTransform& rect = RectTransform::Of(*go);
  rect.SetAnchors({0, 0.5f}, {1, 0.5f});
  // The anchors span the width, so x is an inset: -80 leaves 1000 of 1080 units. They meet at one
  // height, so 160 is the real height.
  rect.SetSizeDelta({-80, 160});
  auto* text = go->GetComponent<RichText>();
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetFontSize(64);
  // The caption lies across the middle of the screen and must let touches through to what is under
  // it.
  text->SetRaycastTarget(false);
  return go;
}

// A centred button with a label, `y` units above the centre of its parent.
Button* PanelButton(GameObject& parent, const char* name, const char* label, float y, Color color = Color(0.2f, 0.6f, 1.0f, 1.0f)) {
  GameObject* go = Child(parent, name);
  auto* image = go->AddComponent<Image>();
  image->SetColor(color);
  auto* button = go->AddComponent<Button>();
  button->SetTargetGraphic(image);
  RectTransform& rect = RectTransform::Of(*go);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({560, 150});
  rect.SetAnchoredPosition({0, y});
  // The label is named after its button, so StartButton gets a child StartButtonLabel, and lookups
  // by name can tell the labels apart.
  StretchedLabel(*go, std::string(name).append("Label").c_str(), label);
  return button;
}

RichText* CentredText(GameObject& parent, const char* name, const char* text, float y, float fontSize = 72) {
  GameObject* go = Label(parent, name, text);
  RectTransform& rect = RectTransform::Of(*go);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({900, 140});
  rect.SetAnchoredPosition({0, y});
  auto* label = go->GetComponent<RichText>();
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetFontSize(fontSize);
  return label;
}

// A dimmed full-screen backdrop behind a panel's widgets.
void Backdrop(GameObject& panel, float alpha = 0.7f) {
  // Callers make the backdrop before the panel's other widgets. Siblings draw in order, so as the
  // first child it stays behind them.
  GameObject* go = Child(panel, "Backdrop");
  RectTransform::Of(*go).StretchToParent();
  go->AddComponent<Image>()->SetColor({0, 0, 0, alpha});
}

// A radial timer image (the countdown ring and its outline).
Image* Ring(GameObject& parent, const char* name, float size, Color color) {
  GameObject* go = Child(parent, name);
  RectTransform& rect = RectTransform::Of(*go);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({size, size});
  // A fixed height, so that rings of different size made under one parent share the same centre.
  rect.SetAnchoredPosition({0, 330});
  auto* image = go->AddComponent<Image>();
  image->SetColor(color);
  // A filled image with a radial method can be drawn in part, like a clock face, by changing its
  // fill amount.
  image->SetType(ImageType::Filled);
  image->SetFillMethod(FillMethod::Radial360);
  image->SetRaycastTarget(false);
  return image;
}

// On scaled time a clip would stand still while the game's time scale is zero, and a panel opened
// then would stay at scale 0.
void UnscaledClips(ClipPlayer& player) { player.useUnscaledTime = true; }
void UnscaledStates(Animator& animator) { animator.SetUpdateMode(AnimatorUpdateMode::UnscaledTime); }

// Show and hide name the clips or states of a ClipPlayer or an Animator; elements handled by a
// CanvasGroup are registered without them.
void Register(UIModule& m, UIElementType type, Component* handler, const char* show = "", const char* hide = "") {
  m.uiElements.emplace_back(type, handler, show, hide);
}

void BuildTopCanvas(UIModule& m, GameObject& canvas) {
  m._topUICanvas = &canvas;
  GameObject* coins = Element(canvas, "TotalCoinsText");
  Register(m, UIElementType::TotalCoinsText, coins->AddComponent<CanvasGroup>());
  // Element has stretched this object over the canvas; the strip's anchors and size replace that,
  // so the call must come after it.
  TopStrip(*coins, 250);
  // BuildUi later reads this field to find the label for the coin content, so this canvas has to
  // be built before the coin canvas.
  m.totalCoinsText = StretchedLabel(*coins, "TotalCoinsLabel", "0")->GetComponent<RichText>();
  GameObject* level = Child(canvas, "TopCurrentLevel");
  m.topCurrentLevelCanvasGroup = level->AddComponent<CanvasGroup>();
  TopStrip(*level, 340);
  m.topCurrentLevelText = StretchedLabel(*level, "TopCurrentLevelText", "LEVEL 1")->GetComponent<RichText>();
  m.topRestartLevelButton = ButtonObject(canvas, "TopRestartButton", {0, 1})->GetComponent<Button>();
  m.topSkipLevelButton = ButtonObject(canvas, "TopSkipButton", {1, 1})->GetComponent<Button>();
  // Flat colours and a word each: the template ships no icon art.
  struct Corner {
    Button* button;
    const char* labelName;
    const char* word;
  };
  const Corner corners[] = {{m.topRestartLevelButton.Get(), "TopRestartLabel", "RETRY"},
                            {m.topSkipLevelButton.Get(), "TopSkipLabel", "SKIP"}};
  for (const Corner& corner : corners) {
    corner.button->GetGameObject()->GetComponent<Image>()->SetColor(Color(0.2f, 0.6f, 1.0f, 1.0f));
    auto* text = StretchedLabel(*corner.button->GetGameObject(), corner.labelName, corner.word)->GetComponent<RichText>();
    text->SetFontSize(34);
    // The word covers the button, so touches must pass through it to the button's own image.
    text->SetRaycastTarget(false);
  }
}

void BuildProgressbar(UIModule& m, GameObject& bar) {
  TopStrip(bar, 460);
  // Widens the strip from TopStrip's 600 units to 900 and keeps its place; called before TopStrip,
  // it would be overwritten.
  RectTransform::Of(bar).SetSizeDelta({900, 90});
  m.progressbarInactive = Sprite::Solid("ProgressbarInactive", Color::Gray());
  m.progressbarInactiveBonus = Sprite::Solid("ProgressbarInactiveBonus", Color(0.6f, 0.45f, 0.1f, 1.0f));
  m.progressbarActive = Sprite::Solid("ProgressbarActive", Color::Green());
  GameObject* current = Label(bar, "CurrentStageText", "1");
  RectTransform::Of(*current).SetAnchors({0, 0.5f}, {0, 0.5f});
  RectTransform::Of(*current).SetSizeDelta({120, 90});
  m.currentStageText = current->GetComponent<RichText>();
  GameObject* next = Label(bar, "NextStageText", "2");
  RectTransform::Of(*next).SetAnchors({1, 0.5f}, {1, 0.5f});
  RectTransform::Of(*next).SetSizeDelta({120, 90});
  m.nextStageText = next->GetComponent<RichText>();
  for (int i = 0; i < 5; ++i) {
    GameObject* slot = Child(bar, ("Slot" + std::to_string(i + 1)).c_str());
    RectTransform& rect = RectTransform::Of(*slot);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({100, 60});
    // Five slots, 130 units apart, at -260, -130, 0, 130 and 260, so the row is centred. Each is
    // 100 wide, which leaves gaps of 30.
    rect.SetAnchoredPosition({-260.0f + 130.0f * static_cast<float>(i), 0});
    auto* image = slot->AddComponent<Image>();
    // The fifth and last slot stands for the bonus stage and starts with its own inactive sprite.
    image->SetSprite(i == 4 ? m.progressbarInactiveBonus : m.progressbarInactive);
    m.progressbarSlots.emplace_back(image);
  }
}

void BuildHudCanvas(UIModule& m, GameObject& canvas) {
  GameObject* progress = FadedElement(canvas, "Progressbar");
  Register(m, UIElementType::Progressbar, progress->GetComponent<CanvasGroup>());
  BuildProgressbar(m, *progress);
  GameObject* fever = FadedElement(canvas, "FeverSlider");
  Register(m, UIElementType::FeverSlider, fever->GetComponent<CanvasGroup>());
  {
    GameObject* fill = Child(*fever, "FeverFill");
    TopStrip(*fill, 560);
    auto* image = fill->AddComponent<Image>();
    image->SetColor(Color(1.0f, 0.4f, 0.1f, 1.0f));
    // A filled image can show a fraction of the strip, growing along its width.
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    m.feverSlider = image;
  }
  // std::pair turns both names into const char*, so the two entries have one type and the list can
  // be deduced although the literals differ in length.
  for (auto [name, type] : {std::pair{"FeverFeedback", UIElementType::FeverFeedback},
                            std::pair{"LevelPassedText", UIElementType::LevelPassedText}}) {
    // These two elements scale in and out by clips, unlike the faded ones around them, so their
    // player is the handler.
    auto* player = ClipElement(canvas, name, 0.4f, 0.3f)->GetComponent<ClipPlayer>();
    UnscaledClips(*player);
    Register(m, type, player, "Show", "Hide");
  }
  GameObject* bonusText = FadedElement(canvas, "BonusLevelText");
  Register(m, UIElementType::BonusLevelText, bonusText->GetComponent<CanvasGroup>());
  GameObject* callout = FadedElement(canvas, "CalloutText");
  Register(m, UIElementType::CalloutText, callout->GetComponent<CanvasGroup>());
  m.calloutText = Caption(*callout, "CalloutLabel")->GetComponent<RichText>();
  GameObject* swipe = FadedElement(canvas, "SwipeTutorial");
  Register(m, UIElementType::SwipeTutorial, swipe->GetComponent<CanvasGroup>());
  GameObject* tap = FadedElement(canvas, "TapToDoStuffTutorial");
  Register(m, UIElementType::TapToDoStuffTutorial, tap->GetComponent<CanvasGroup>());
  m.tapToDoStuffTutorialText = Caption(*tap, "TapToDoStuffTutorialText")->GetComponent<RichText>();
}

void BuildLoadingCanvas(UIModule& m, GameObject& canvas) {
  const std::pair<const char*, UIElementType> bars[] = {{"LoadingBar1", UIElementType::LoadingBar1},
                                                        {"LoadingBar2", UIElementType::LoadingBar2},
                                                        {"LoadingBar3", UIElementType::LoadingBar3}};
  // The three bars share one layout and differ only in name and element type, so another bar is
  // one more row in the table.
  for (auto [name, type] : bars) {
    GameObject* element = FadedElement(canvas, name);
    Register(m, type, element->GetComponent<CanvasGroup>());
    GameObject* spinner = Child(*element, "Spinner");
    RectTransform& rect = RectTransform::Of(*spinner);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({160, 160});
    GameObject* overlay = Child(*spinner, "Overlay");
    RectTransform::Of(*overlay).StretchToParent();
    overlay->AddComponent<Image>()->SetColor(Color::White());
    spinner->AddComponent<LoadingBar>();
  }
}

void BuildMainMenu(UIModule& m, GameObject& menu) {
  Backdrop(menu, 0.5f);
  m.startLevelButton = PanelButton(menu, "StartButton", "PLAY", 0, Color::Green());
  m.shopButton = PanelButton(menu, "ShopButton", "SHOP", -200);
  m.settingsButton = PanelButton(menu, "SettingsButton", "SETTINGS", -400, Color::Gray());
  GameObject* panel = Child(menu, "SettingsPanel");
  RectTransform& rect = RectTransform::Of(*panel);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({700, 420});
  rect.SetAnchoredPosition({0, 420});
  auto* player = panel->AddComponent<ClipPlayer>();
  // The panel is no registered element. The module gets its player directly and has to use the two
  // clip names added below.
  player->playAutomatically = false;
  UnscaledClips(*player);
  player->AddClip(ScaleClip("SettingsPanelShow", 0.25f, 0, 1), "SettingsPanelShow");
  player->AddClip(ScaleClip("SettingsPanelHide", 0.2f, 1, 0), "SettingsPanelHide");
  // Starts the panel shrunk to nothing, as its hide clip leaves it. Z stays 1, because the clips
  // animate only X and Y.
  panel->GetTransform()->SetLocalScale({0, 0, 1});
  m.settingsPanel = player;
  // At 90 and -90 the two buttons, each 150 high, leave 30 units between them and fit into the
  // panel's 420.
  m.settingsVibrationButton = PanelButton(*panel, "VibrationButton", "VIBRATION", 90, Color::White());
  m.settingsSoundButton = PanelButton(*panel, "SoundButton", "SOUND", -90, Color::White());
}

void BuildLevelFailedMenu(UIModule& m, GameObject& failed) {
  Backdrop(failed);
  GameObject* simple = Element(failed, "LevelFailedSimplePanel");
  auto* player = simple->AddComponent<ClipPlayer>();
  player->SetDefaultClip(ScaleClip("LevelFailedPanelAppear", 0.4f, 0, 1));
  player->playAutomatically = false;
  UnscaledClips(*player);
  CentredText(*simple, "LevelFailedTitle", "LEVEL FAILED", 600, 96);
  m.levelFailedSimpleAnim = player;

  GameObject* advanced = Element(failed, "LevelFailedAdvancedPanel");
  // Only the simple panel starts active; with both on, the two variants would be drawn over each
  // other.
  advanced->SetActive(false);
  auto controller = std::make_shared<AnimatorController>();
  // One state only, whose name equals its clip's name. Code that plays the state by name depends
  // on it.
  controller->AddLayer("Base Layer")
      .AddState("LevelFailedPanelAppearAdvancedVariant", ScaleClip("LevelFailedPanelAppearAdvancedVariant", 0.6f, 0, 1));
  auto* animator = advanced->AddComponent<Animator>();
  animator->SetController(controller);
  UnscaledStates(*animator);
  m.levelFailedAdvancedAnim = animator;
  // Made before the countdown, so it is drawn beneath it. 300 against 270 units leaves a rim of 15
  // all round.
  m.levelFailedCountdownOutline = Ring(*advanced, "CountdownOutline", 300, Color::White());
  m.levelFailedCountdown = Ring(*advanced, "Countdown", 270, Color(1.0f, 0.3f, 0.2f, 1.0f));

  // The buttons hang on the menu and not on either panel, so both variants share them and the
  // panels' growing does not scale them. Steps of 200 leave 50 units between buttons of 150.
  m.levelFailedRestartButtonRewarded = PanelButton(failed, "LevelFailedRestartRewardedButton", "RETRY (VIDEO)", 0, Color::Green());
  m.levelFailedContinueButton = PanelButton(failed, "LevelFailedContinueButton", "CONTINUE", -200);
  m.levelFailedRestartButton = PanelButton(failed, "LevelFailedRestartButton", "RESTART", -400, Color::Gray());
}

void BuildLevelCompletedMenu(UIModule& m, GameObject& completed) {
  Backdrop(completed);
  m.levelCompletedText = CentredText(completed, "LevelCompletedText", "LEVEL COMPLETE", 600, 96)->GetGameObject();
  // Starts hidden, so the menu opens with its buttons alone until something turns the title on.
  m.levelCompletedText->SetActive(false);
  m.nextLevelButton = PanelButton(completed, "NextLevelButton", "NEXT", 0, Color::Green());
  m.levelCompletedRestartButton = PanelButton(completed, "LevelCompletedRestartButton", "RESTART", -200, Color::Gray());
}

ClipPtr SwingClip() {
  auto clip = std::make_shared<AnimationClip>("Swing", 2.0f, true);
  // The curve ends on the angle it began with, -60, so the looping clip has no jump. One sweep
  // takes a second and the way back another.
  clip->SetCurve("", AnimatedProperty::RotationZ(), AnimationCurve({{0, -60}, {1, 60}, {2, -60}}));
  return clip;
}

void BuildBonusLevelRewardMenu(UIModule& m, GameObject& bonus) {
  Backdrop(bonus);
  GameObject* v1 = Element(bonus, "BonusLevelRewardV1");
  m.bonusLevelRewardV1 = v1;
  {
    GameObject* bar = Child(*v1, "BonusBar");
    RectTransform& rect = RectTransform::Of(*bar);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({800, 60});
    rect.SetAnchoredPosition({0, 450});
    bar->AddComponent<Image>()->SetColor(Color(1.0f, 0.8f, 0.2f, 1.0f));
    GameObject* stick = Child(*bar, "BonusStick");
    RectTransform& stickRect = RectTransform::Of(*stick);
    stickRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    // With the pivot at its foot, the stick turns about the bottom edge of the bar and its tip
    // sweeps from side to side.
    stickRect.SetPivot({0.5f, 0});
    stickRect.SetSizeDelta({16, 260});
    stick->AddComponent<Image>()->SetColor(Color::White());
    auto controller = std::make_shared<AnimatorController>();
    controller->AddLayer("Base Layer").AddState("Swing", SwingClip());
    auto* animator = stick->AddComponent<Animator>();
    animator->SetController(controller);
    UnscaledStates(*animator);
    m.bonusLevelRewardBarStick = animator;
    // The swing reaches 60 degrees either way, so the stick passes all of these angles. Narrowing
    // SwingClip below 50 would put the last one out of reach.
    m.bonusLevelRewardBarStickAngles = {10, 30, 50};
  }
  m.bonusLevelRewardV1Amount = CentredText(*v1, "BonusLevelRewardV1Amount", "100", 250);
  Button* video = PanelButton(*v1, "BonusLevelRewardV1AdButton", "CLAIM (VIDEO)", 0, Color::Green());
  // V1 stores a listener for pointer events where V2 stores the Button itself, so code for one ad
  // button does not fit the other.
  m.bonusLevelRewardV1AdButton = video->GetGameObject()->AddComponent<PointerEventListener>();
  m.bonusLevelRewardV1ContinueButton = PanelButton(*v1, "BonusLevelRewardV1ContinueButton", "NO, THANKS", -200, Color::Gray());

  GameObject* v2 = Element(bonus, "BonusLevelRewardV2");
  // V1 and V2 fill the same space, so only V1 starts active.
  v2->SetActive(false);
  m.bonusLevelRewardV2 = v2;
  m.bonusLevelRewardV2Amount = CentredText(*v2, "BonusLevelRewardV2Amount", "100", 250);
  m.bonusLevelRewardV2AdButton = PanelButton(*v2, "BonusLevelRewardV2AdButton", "", 0, Color::Green());
  // V2 is inactive by now, so the search must be told to include inactive objects, or it could
  // miss the label.
  m.bonusLevelRewardV2ClaimText = m.bonusLevelRewardV2AdButton->GetGameObject()->GetComponentInChildren<RichText>(true);
  // The caption is built from the module's own multiplier, so a new default there shows up here
  // without a second edit.
  TMP_IntegerText::SetText(m.bonusLevelRewardV2ClaimText.Get(), m.m_bonusLevelRewardV2Multiplier, "x", " CLAIM");
  m.bonusLevelRewardV2ContinueButton = PanelButton(*v2, "BonusLevelRewardV2ContinueButton", "NO, THANKS", -200, Color::Gray());
}

void BuildDialog(UIModule& m, GameObject& dialog) {
  Backdrop(dialog);
  m.dialogLabel = CentredText(dialog, "DialogLabel", "", 250);
  m.dialogYesButton = PanelButton(dialog, "DialogYesButton", "YES", 0, Color::Green());
  m.dialogNoButton = PanelButton(dialog, "DialogNoButton", "NO", -200, Color::Gray());
}

void BuildMenuCanvas(UIModule& m, ShopModule& shopModule, GameObject& canvas) {
  GameObject* main = FadedElement(canvas, "MainMenu");
  Register(m, UIElementType::MainMenu, main->GetComponent<CanvasGroup>());
  BuildMainMenu(m, *main);
  GameObject* shop = FadedElement(canvas, "ShopMenu");
  Register(m, UIElementType::ShopMenu, shop->GetComponent<CanvasGroup>());
  // The shop's widgets belong to the shop module, though its screen is an element of the UI module
  // like the other menus.
  BuildShopScreen(shopModule, *shop);
  GameObject* failed = FadedElement(canvas, "LevelFailedMenu");
  Register(m, UIElementType::LevelFailedMenu, failed->GetComponent<CanvasGroup>());
  BuildLevelFailedMenu(m, *failed);
  GameObject* completed = StateMachineElement(canvas, "LevelCompletedMenu", 0.5f, 0.3f);
  UnscaledStates(*completed->GetComponent<Animator>());
  Register(m, UIElementType::LevelCompletedMenu, completed->GetComponent<Animator>(), "Show", "Hide");
  BuildLevelCompletedMenu(m, *completed);
  GameObject* bonus = StateMachineElement(canvas, "BonusLevelRewardMenu", 0.5f, 0.3f);
  UnscaledStates(*bonus->GetComponent<Animator>());
  Register(m, UIElementType::BonusLevelRewardMenu, bonus->GetComponent<Animator>(), "Show", "Hide");
  BuildBonusLevelRewardMenu(m, *bonus);
  GameObject* unlock = FadedElement(canvas, "NextUnlockPanel");
  Register(m, UIElementType::NextUnlockPanel, unlock->GetComponent<CanvasGroup>());
  BuildNextUnlockPanel(m, *unlock);
  // Comes last on the canvas, so the dialog is drawn over whichever menu is open beneath it.
  GameObject* dialog = FadedElement(canvas, "Dialog");
  Register(m, UIElementType::Dialog, dialog->GetComponent<CanvasGroup>());
  BuildDialog(m, *dialog);
}

void BuildFpsCounter(UIModule& m, GameObject& canvas) {
  // Created inactive, so no frame rate is shown until something turns the object on.
  GameObject* go = Child(canvas, "FPSCounter", false);
  RectTransform& rect = RectTransform::Of(*go);
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({160, 90});
  rect.SetAnchoredPosition({20, 20});
  auto* label = go->AddComponent<RichText>();
  label->SetText("00");
  label->SetFontSize(56);
  m._fpsCounter = go->AddComponent<FPSCounter>();
  auto* display = go->AddComponent<FPSDisplay>();
  display->_averageFPSLabel = label;
  // Read as lower bounds, 42 frames a second lies between 30 and 50 and is yellow. The row at 0
  // leaves no rate without a colour.
  display->_coloring = {{Color::Green(), 50}, {Color::Yellow(), 30}, {Color::Red(), 0}};
}

void BuildUi(UIModule& m, ShopModule& shop, GameObject& ui) {
  // Draw order is the sort order.
  BuildTopCanvas(m, *OverlayCanvas(ui, "TopCanvas", 0));
  BuildHudCanvas(m, *OverlayCanvas(ui, "HUDCanvas", 1));
  BuildLoadingCanvas(m, *OverlayCanvas(ui, "LoadingCanvas", 2));
  BuildMenuCanvas(m, shop, *OverlayCanvas(ui, "MenuCanvas", 3));
  // Sorted above the menus, so coins fly over an open screen. The label comes from BuildTopCanvas,
  // which must have run.
  BuildCoinContent(m, *OverlayCanvas(ui, "CoinCanvas", 4), *m.totalCoinsText->GetGameObject());
  GameObject* fade = OverlayCanvas(ui, "FadeCanvas", 5);
  GameObject* overlay = Element(*fade, "FadeOverlay");
  overlay->AddComponent<Image>()->SetColor(Color::Black());
  // The fade lives in its own field and not in uiElements, so the type given here adds no second
  // entry for the coin counter.
  m.fadeOverlay = UIElement(UIElementType::TotalCoinsText, overlay->AddComponent<CanvasGroup>());
  // An active overlay would cover every canvas below it with black from the start.
  overlay->SetActive(false);
  // Over everything, and outside any element's canvas, so hiding screens never hides it.
  BuildFpsCounter(m, *fade);

  ParticleSystem* bonus = Particles(ui, "BonusLevelTextParticles");
  // The effect sits under the UI root and not on a canvas, and stays off until it is wanted.
  bonus->GetGameObject()->SetActive(false);
  m.bonusLevelTextParticles = bonus;
  GameObject* celebration = Child(ui, "CelebrationParticles");
  auto* holder = celebration->AddComponent<ParticlesHolder>();
  // Each name becomes one system in the holder, so an effect is added to the celebration by adding
  // its name here.
  for (const char* name : {"Confetti", "Stars", "Sparks"}) holder->particles.emplace_back(Particles(*celebration, name));
  celebration->SetActive(false);
  m.celebrationParticles = holder;
  m.celebrationParticlesRoot = celebration;
}

}  // namespace

void BuildPlayframeTemplate(GameObject& root) {
  // The modules first, so the hub's creation handler finds its fields filled.
  GameObject* ui = Child(root, "UI");
  auto* uiModule = ui->AddComponent<UIModule>();
  auto* shopModule = Child(root, "Shop")->AddComponent<ShopModule>();
  auto* audioModule = Child(root, "Audio")->AddComponent<AudioModule>();
  auto* adsModule = Child(root, "Ads")->AddComponent<AdsModule>();
  // Needs both modules: the shop screen is built within the menu canvas, but its widgets go to the
  // shop module.
  BuildUi(*uiModule, *shopModule, *ui);
  shopModule->ranks = ShopCatalogue::Ranks();
  AssignGeneratedClickTones(*audioModule);

  auto* hub = root.AddComponent<Playframe>();
  hub->uiModule = uiModule;
  hub->shopModule = shopModule;
  hub->audioModule = audioModule;
  hub->adsModule = adsModule;
}

void RegisterTemplate(Content& content, ShopCatalogue::ShoeItemFactory shoes) {
  content.AddService<InputSystem>();
  content.AddService<EventSystem>();
  content.AddPrefab(Playframe::TEMPLATE_NAME, &BuildPlayframeTemplate);
  // The asset is made by a factory, so these values apply to each config it builds.
  content.AddAsset<AdsConfiguration>("AdsConfiguration", [] {
    auto config = std::make_shared<AdsConfiguration>();
    config->FailedAdRetryInterval = 10;
    config->InterstitialAdCooldown = 30;
    return config;
  });
  ShopCatalogue::Register(content, std::move(shoes));
  content.AddPrefab(Coin3D::TEMPLATE_NAME, &BuildCoin3DTemplate);
  // The hook runs before the first scene, by when the prefabs, assets and services registered
  // above can be found.
  content.BeforeFirstScene("Playframe", &Playframe::Initialize);
}
