// The shell's level walk with the real shop scene: the visit after five levels, an item equipped
// from the shop menu, and the close button back to the level that is due.
#include <gtest/gtest.h>

#include "engine/testing/Fixtures.h"
#include "engine/testing/UiDriver.h"
#include "shell/flow/testing/ShellGame.h"
#include "shell/registry/Minigames.h"
#include "shell/shop/CustomizationShoes.h"
#include "shell/shop/PlayerCustomization.h"
#include "shell/shop/ShopScene.h"
#include "shell/shop/ShopSceneContent.h"
#include "template/shop/ShopItem.h"
#include "template/shop/ShopModule.h"

namespace {

using shell::testing::SceneOf;
using shell::testing::ShellGame;
using shell::testing::ShellGameOptions;

TEST(ShopEndToEnd, TheFifthLevelLeadsToTheShopWhoseItemsGoOnTheCharacterAndCloseGoesOn) {
  engine::testing::TempDir temp("shop-e2e");
  ShellGameOptions options;
  options.dataDir = temp.Path();
  options.editContent = [](engine::Content& content) { AddShopScene(content); };
  ShellGame shell(options);
  ASSERT_TRUE(shell.Boot());
  engine::testing::UiDriver driver(shell.game);

  std::string current = shell.ActiveScene();
  for (int visits = 0; current != GameMaster::SHOP_SCENE_NAME && visits < 8; ++visits) {
    ASSERT_TRUE(shell.StepUntilSceneChanges(current)) << "stuck in " << current;
    current = shell.ActiveScene();
  }
  ASSERT_EQ(current, GameMaster::SHOP_SCENE_NAME);
  EXPECT_EQ(GameMaster::CompletedLevelCount(), 5);
  PlayframeNamespace::ShopModule* shop = Playframe::Shop();
  EXPECT_EQ(shop->selectedTab, 2);
  auto* scene = engine::FindObjectOfType<Brisko::ShopScene>();
  ASSERT_NE(scene, nullptr) << "the real shop scene, not the stand-in";
  shell.game.StepSeconds(0.5);
  ASSERT_TRUE(shell.UI().IsVisible(UIElementType::ShopMenu));

  // The shoes tab: a click on the third cell previews shoes_2 on the character; buying wears it.
  Brisko::PlayerCustomization* character = scene->character.Get();
  ASSERT_GE(shop->shopItems.size(), 3u);
  PlayframeNamespace::ShopItem* cell = shop->shopItems[2].Get();
  ASSERT_EQ(cell->GetCustomizationItem()->ID(), "shoes_2");
  shell.game.Tap(driver.ScreenCenter(*cell->GetGameObject()));
  for (size_t k = 0; k < character->leftShoes.size(); ++k) {
    EXPECT_EQ(character->leftShoes[k]->ActiveSelf(), k == 2) << k;
    EXPECT_EQ(character->rightShoes[k]->ActiveSelf(), k == 2) << k;
  }
  shop->IncrementCoins(100000, false);
  shop->OnBuyClicked();
  EXPECT_EQ(shop->GetActiveCustomization("shoes")->ID(), "shoes_2");
  EXPECT_NE(dynamic_cast<Brisko::CustomizationShoes*>(shop->GetActiveCustomization("shoes").get()), nullptr);

  const Brisko::GameType due = Brisko::Minigames::DefaultMinigameOrder()[5];
  shell.game.StepSeconds(2.0);  // the purchase's rank bar run
  ASSERT_TRUE(driver.Tap("ShopCloseButton"));
  ASSERT_TRUE(shell.StepUntilSceneChanges(GameMaster::SHOP_SCENE_NAME));
  EXPECT_EQ(shell.ActiveScene(), SceneOf(due));
  EXPECT_EQ(GameMaster::CompletedLevelCount(), 5);
  EXPECT_EQ(shop->GetActiveCustomization("shoes")->ID(), "shoes_2") << "worn after the shop";
}

}  // namespace
