#pragma once
// Test support: the template hub with the shop stage in a few stagings, on a screen of a chosen
// width. Header only.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestGame.h"
#include "shell/shop/BallCustomization.h"
#include "shell/shop/PlayerCustomization.h"
#include "shell/shop/PlayerShopDribble.h"
#include "shell/shop/ShopScene.h"
#include "shell/shop/ShopSceneContent.h"
#include "template/content/PlayframeTemplate.h"
#include "template/core/Playframe.h"
#include "template/shop/ShopModule.h"
#include "template/ui/UIModule.h"

namespace shop_testing {

inline engine::Content StageContent() {
  engine::Content content;
  RegisterTemplate(content);
  content.AddScene("Empty", [](engine::Scene&) {});
  AddShopScene(content);
  content.AddScene("DribbleShop", [](engine::Scene&) { Brisko::BuildShopStage({.dribbleAnimation = true}); });
  content.AddScene("DribbleShopWithoutDribbler", [](engine::Scene&) {
    Brisko::BuildShopStage({.dribbleAnimation = true, .dribbler = false});
  });
  content.AddScene("RestingEyesShop", [](engine::Scene&) {
    Brisko::BuildShopStage({});
    engine::FindObjectOfType<engine::SkinnedMeshRenderer>(true)->SetBlendShapeWeight(1, 20.0f);
  });
  return content;
}

struct ShopStage {
  engine::testing::TestGame game{StageContent()};

  // Boots on an empty scene, sizes the screen, then loads the stage and runs its first frame.
  bool Open(std::string_view scene = "ShopScene", int width = 512, int height = 1024) {
    if (!game.Boot("Empty")) return false;
    engine::Screen::SetResolution(width, height);
    engine::Screen::ResetSafeArea();
    if (before) before();
    if (!game.LoadScene(scene)) return false;
    game.Step();
    return Scene() != nullptr;
  }
  std::function<void()> before;  // runs after the boot, before the stage loads

  Brisko::ShopScene* Scene() const { return engine::FindObjectOfType<Brisko::ShopScene>(); }
  Brisko::PlayerCustomization* Character() const { return Scene()->character.Get(); }
  engine::Animator* Animator() const { return Scene()->characterAnim.Get(); }
  engine::Transform* Ball() const { return Scene()->ball->GetTransform(); }
  PlayframeNamespace::ShopModule* Shop() const { return Playframe::Shop(); }
  PlayframeNamespace::UIModule* UI() const { return Playframe::UI(); }
  std::shared_ptr<PlayframeNamespace::CustomizationItem> Item(const std::string& id) const {
    return Shop()->GetCustomizationByID(id);
  }
  engine::GameObject* Object(std::string_view name) const { return engine::GameObject::Find(name); }
};

}  // namespace shop_testing
