/*
 * Checks the hub that the registered template content builds: when it appears relative to the
 * first scene, which modules it publishes, and how the UI tree is laid out. The first test follows
 * the hub through boot and two scene loads. The second walks the UI module's transform and
 * compares names in child order, so reordering the template's children breaks it even when every
 * element is still there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/world/World.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "template/anim/AnimationModule.h"
#include "template/core/Playframe.h"
#include "template/scene/ParticlesHolder.h"
#include "template/services/AdsModule.h"
#include "template/testing/HubTestContent.h"
#include "template/ui/UIModule.h"

using namespace engine;
using namespace PlayframeNamespace;
using engine::testing::TestGame;

TEST(PlayframeTemplate, BootsBeforeTheFirstSceneAndOutlivesSceneLoads) {
  Content content;
  RegisterTemplate(content);
  bool hubBeforeFirstScene = false;
  // The scene builder runs when the scene loads, so the flag holds whether the start-up hook had
  // finished by then. Loading "First" again would write it anew, which is why it is checked right
  // after Boot.
  content.AddScene("First", [&](Scene&) { hubBeforeFirstScene = static_cast<bool>(Playframe::Instance()); });
  content.AddScene("Second", [](Scene&) {});
  TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot());
  EXPECT_TRUE(hubBeforeFirstScene);
  // No version is stored yet, so the previous one reads as "0.0". The text stops at the arrow
  // because the rest is the app's own version.
  EXPECT_TRUE(game.Log().Contains(LogLevel::Info, "Playframe session: 0.0 -> "));
  game.Step();
  ASSERT_TRUE(game.LoadScene("Second"));
  ASSERT_TRUE(game.LoadScene("First"));
  for (const char* root : {"Playframe", "UI", "Shop", "Audio", "Ads", "Analytics", "Animation"}) {
    GameObject* go = GameObject::Find(root);
    ASSERT_NE(go, nullptr) << root;
    // A null parent proves that the module was detached from the hub, and finding it after two
    // loads proves that it persists by itself.
    EXPECT_EQ(go->GetTransform()->Parent(), nullptr) << root;
  }
  EXPECT_TRUE(Playframe::UI() && Playframe::Shop() && Playframe::Audio() && Playframe::Ads() && Playframe::Analytics() &&
              Playframe::Animation());
  EXPECT_EQ(Playframe::Gallery(), nullptr);
  // The hub is made before any scene object, so it registers first and hears each level broadcast
  // before the other singletons.
  EXPECT_EQ(SingletonBehaviour<>::Registered().front().Get(), Playframe::Instance().Get());
}

TEST(PlayframeTemplate, UiTreeHoldsTheCanvasesAndElementsInDrawOrder) {
  TestGame game(template_testing::HubContent());
  ASSERT_TRUE(game.Boot());
  Transform* ui = Playframe::UI()->GetTransform();
  std::vector<std::string> canvases;
  // Starting below zero lets the first canvas have order 0. The strict comparison then rejects two
  // canvases that share an order.
  int lastOrder = -1;
  for (Transform* child : ui->Children()) {
    // Children without a Canvas, such as CelebrationParticles, are passed over and do not appear
    // in the list.
    if (auto* canvas = child->GetGameObject()->GetComponent<Canvas>()) {
      canvases.push_back(child->GetGameObject()->Name());
      EXPECT_GT(canvas->SortingOrder(), lastOrder);
      lastOrder = canvas->SortingOrder();
    }
  }
  EXPECT_EQ(canvases, (std::vector<std::string>{"TopCanvas", "HUDCanvas", "LoadingCanvas", "MenuCanvas", "CoinCanvas", "FadeCanvas"}));

  auto names = [&](const char* canvas) {
    std::vector<std::string> out;
    for (Transform* t : ui->Find(canvas)->Children()) out.push_back(t->GetGameObject()->Name());
    return out;
  };
  EXPECT_EQ(names("HUDCanvas"), (std::vector<std::string>{"Progressbar", "FeverSlider", "FeverFeedback", "LevelPassedText",
                                                          "BonusLevelText", "CalloutText", "SwipeTutorial", "TapToDoStuffTutorial"}));
  EXPECT_EQ(names("LoadingCanvas"), (std::vector<std::string>{"LoadingBar1", "LoadingBar2", "LoadingBar3"}));
  EXPECT_EQ(names("MenuCanvas"), (std::vector<std::string>{"MainMenu", "ShopMenu", "LevelFailedMenu", "LevelCompletedMenu",
                                                           "BonusLevelRewardMenu", "NextUnlockPanel", "Dialog"}));
  EXPECT_EQ(names("CoinCanvas"), (std::vector<std::string>{"SpawnedCoinParent"}));
  EXPECT_EQ(ui->Find("MenuCanvas/GalleryMenu"), nullptr);

  EXPECT_NE(ui->Find("HUDCanvas/LevelPassedText")->GetGameObject()->GetComponent<ClipPlayer>(), nullptr);
  EXPECT_NE(ui->Find("MenuCanvas/LevelCompletedMenu")->GetGameObject()->GetComponent<Animator>(), nullptr);
  EXPECT_NE(ui->Find("MenuCanvas/ShopMenu")->GetGameObject()->GetComponent<CanvasGroup>(), nullptr);
  // Find by path also reaches inactive objects, otherwise this line would dereference null.
  EXPECT_FALSE(ui->Find("FadeCanvas/FadeOverlay")->GetGameObject()->ActiveSelf());
  GameObject* celebration = ui->Find("CelebrationParticles")->GetGameObject();
  EXPECT_FALSE(celebration->ActiveSelf());
  EXPECT_EQ(celebration->GetComponent<ParticlesHolder>()->Length(), 3);
  EXPECT_FALSE(ui->Find("BonusLevelTextParticles")->GetGameObject()->ActiveSelf());
}
