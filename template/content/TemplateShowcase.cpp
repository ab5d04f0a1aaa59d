#include "template/content/TemplateShowcase.h"

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "template/core/Playframe.h"
#include "template/shop/ShopModule.h"
#include "template/ui/UIModule.h"

using namespace engine;
using namespace PlayframeNamespace;

namespace {

constexpr const char* kScene = "TemplateShowcase";

// The reload hook keeps a pointer to the module, not a copy, so the module must outlive the hooks
// stored in it. Returning true accepts the press.
void InstallHooks(UIModule& ui) {
  UIModule* module = &ui;
  auto reload = [module] {
    module->FadeToScene(kScene);
    return true;
  };
  ui.NextLevelButtonClicked = reload;
  ui.RestartLevelButtonClicked = reload;
  // Skip is accepted but starts no fade, unlike the three hooks that share reload.
  ui.SkipLevelButtonClicked = [] { return true; };
  ui.StartLevelButtonClicked = reload;
  // No advertisements here: every rewarded video counts as watched at once.
  ui.RewardedAdTrigger = [](UIModule::RewardedCallback done, const std::string&) { done(true); };
  ui.InterstitialAdTrigger = [] {};
  ui.InterstitialSkipper = [] {};
  // Remote values resolve to the caller's own fallback, so the panels run on their built-in
  // defaults.
  ui.RemoteIntValueGetter = [](const std::string&, int fallback) { return fallback; };
  ui.RemoteFloatValueGetter = [](const std::string&, float fallback) { return fallback; };
}

void ShowcaseButton(GameObject& canvas, const char* name, int row, std::function<void(UIModule&)> action) {
  GameObject* go = GameObject::Create(name, canvas.GetTransform());
  auto* image = go->AddComponent<Image>();
  image->SetColor({0.15f, 0.15f, 0.2f, 0.9f});
  auto* button = go->AddComponent<Button>();
  button->SetTargetGraphic(image);
  RectTransform& rect = RectTransform::Of(*go);
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rect.SetSizeDelta({700, 110});
  // Rows step by 130 with buttons 110 high, leaving a gap of 20. Row 0 sits at 120 and row 7 at
  // 120 + 130 * 7 = 1030.
  rect.SetAnchoredPosition({0, 120.0f + 130.0f * static_cast<float>(row)});
  GameObject* label = GameObject::Create("Label", go->GetTransform());
  RectTransform::Of(*label).StretchToParent();
  auto* text = label->AddComponent<RichText>();
  text->SetText(name);
  text->SetFontSize(48);
  text->SetAlignment(TextAnchor::MiddleCenter);
  // The action is captured by value because the click comes long after this function has returned.
  // The module is looked up at each click, and without one the press does nothing.
  button->OnClick().Add([action] {
    if (UIModule* ui = Playframe::UI()) {
      ui->HideAllMenus(0);
      action(*ui);
    }
  });
}

void BuildShowcase(Scene&) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor({0.25f, 0.35f, 0.5f, 1});

  if (UIModule* ui = Playframe::UI()) {
    InstallHooks(*ui);
    // Nothing of the last visit stays on screen: the shell does this at every level close.
    ui->HideAllMenus(0);
    ui->ShowTopUICanvas(true);
    ui->SetCurrentLevelLabel("SHOWCASE");
  }
  GameObject* canvas = GameObject::Create("ShowcaseCanvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  using A = UIModule::LevelFailedAnim;
  using C = UIModule::LevelCompleteAnim;
  ShowcaseButton(*canvas, "HUD", 0, [](UIModule& ui) {
    ui.Show(UIElementType::Progressbar);
    ui.Show(UIElementType::FeverSlider);
    ui.SetProgress(3, 2, true);
    ui.SetFeverProgress(0.6f);
  });
  ShowcaseButton(*canvas, "Failed", 1, [](UIModule& ui) {
    // Both failed buttons set their variant before Show, so the result does not depend on which
    // was pressed earlier.
    ui.SetLevelFailedAnimation(A::Simple);
    ui.Show(UIElementType::LevelFailedMenu);
  });
  ShowcaseButton(*canvas, "Failed, countdown", 2, [](UIModule& ui) {
    ui.SetLevelFailedAnimation(A::Advanced);
    ui.Show(UIElementType::LevelFailedMenu);
  });
  ShowcaseButton(*canvas, "Completed", 3, [](UIModule& ui) {
    ui.SetLevelCompleteAnimation(C::LevelCompleteText);
    ui.Show(UIElementType::LevelCompletedMenu);
  });
  ShowcaseButton(*canvas, "Bonus, stick", 4, [](UIModule& ui) {
    ui.SetBonusLevelRewardV2Enabled(false);
    ui.Show(UIElementType::BonusLevelRewardMenu);
  });
  ShowcaseButton(*canvas, "Bonus, x3", 5, [](UIModule& ui) {
    ui.SetBonusLevelRewardV2Enabled(true);
    ui.Show(UIElementType::BonusLevelRewardMenu);
  });
  // The captured reference stays usable after this handler returns, because it names the hub's
  // module and not a local variable.
  ShowcaseButton(*canvas, "Dialog", 6, [](UIModule& ui) { ui.ShowDialog("Restart the showcase?", [&ui] { ui.FadeToScene(kScene); }); });
  // Tops the balance up to 2000 and no further: 1500 coins gain 500, while 2000 or more stay
  // untouched, so repeated presses do not pile up coins.
  ShowcaseButton(*canvas, "Open shop", 7, [](UIModule& ui) {
    // Coins to spend in the demonstration; the showcase never saves them by itself.
    if (ShopModule* shop = Playframe::Shop(); shop && shop->Coins() < 2000) shop->IncrementCoins(2000 - shop->Coins(), false);
    ui.Show(UIElementType::ShopMenu);
  });
}

}  // namespace

void AddTemplateShowcaseScene(Content& content) { content.AddScene(kScene, &BuildShowcase); }
