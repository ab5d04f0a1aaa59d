/*
 * Adds the shell's scenes and start-up hooks to the engine's content, and builds a plain shop
 * scene for games that bring none. RegisterShell works on whatever is registered so far, so it
 * puts the splash in front of existing scenes and can see whether a shop is already there. The
 * stub's builder runs later, when the engine loads that scene, and hands its button's click to the
 * shop module.
 */
#include "shell/ShellContent.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "shell/bootstrap/Bootstrap.h"
#include "shell/flow/GameMaster.h"
#include "shell/wiring/PlayframeSetup.h"
#include "template/core/Playframe.h"
#include "template/shop/ShopModule.h"

namespace {
bool HasScene(const engine::Content& content, const std::string& name) {
  return std::any_of(content.scenes.begin(), content.scenes.end(),
                     [&](const engine::Content::SceneEntry& entry) { return entry.name == name; });
}
}  // namespace

void RegisterShell(engine::Content& content, const shell::ShellOptions& options) {
  // The splash is build index 0, whatever was registered before.
  content.AddScene(PlayframeNamespace::Bootstrap::SCENE_NAME, &PlayframeNamespace::BuildSplashScene);
  // Moves the entry just added at the end to the front and keeps the order of the others: A, B,
  // Splash becomes Splash, A, B.
  std::rotate(content.scenes.begin(), content.scenes.end() - 1, content.scenes.end());
  // The name check looks only at scenes registered before this call, so a real shop scene has to
  // be added earlier to win.
  if (options.shopSceneStub && !HasScene(content, GameMaster::SHOP_SCENE_NAME)) {
    content.AddScene(GameMaster::SHOP_SCENE_NAME, &shell::BuildShopSceneStub);
  }
  content.BeforeFirstScene("GameMaster", &GameMaster::Init);
  content.AfterFirstScene("PlayframeSetup", &PlayframeSetup::Initialize);
}

namespace shell {

void BuildShopSceneStub(engine::Scene&) {
  using namespace engine;
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.3f, 0.2f, 0.4f));

  GameObject* canvas = GameObject::Create("ShopStubCanvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  GameObject* title = GameObject::Create("Title", canvas->GetTransform());
  RectTransform& titleRect = RectTransform::Of(*title);
  titleRect.SetAnchors({0.5f, 0.7f}, {0.5f, 0.7f});
  titleRect.SetSizeDelta({900, 120});
  auto* text = title->AddComponent<RichText>();
  text->SetFontSize(80);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetText("<b>SHOP</b>");

  GameObject* close = GameObject::Create("ShopCloseButton", canvas->GetTransform());
  RectTransform& closeRect = RectTransform::Of(*close);
  closeRect.SetAnchors({0.5f, 0.3f}, {0.5f, 0.3f});
  closeRect.SetSizeDelta({480, 140});
  close->AddComponent<Image>()->SetColor(Color(0.2f, 0.7f, 0.3f));
  // Captures nothing and looks the shop module up at each click, so the scene can be built before
  // a module or its handler exists. With either one absent, a click does nothing.
  close->AddComponent<Button>()->OnClick().Add([] {
    if (PlayframeNamespace::ShopModule* shop = Playframe::Shop(); shop && shop->OnCloseButtonClicked) {
      shop->OnCloseButtonClicked();
    }
  });
  GameObject* label = GameObject::Create("Label", close->GetTransform());
  RectTransform& labelRect = RectTransform::Of(*label);
  // Anchors on opposite corners with no extra size make the label cover the whole button.
  labelRect.SetAnchors({0, 0}, {1, 1});
  labelRect.SetSizeDelta({0, 0});
  auto* labelText = label->AddComponent<RichText>();
  labelText->SetFontSize(56);
  labelText->SetAlignment(TextAnchor::MiddleCenter);
  labelText->SetText("Close");
}

}  // namespace shell
