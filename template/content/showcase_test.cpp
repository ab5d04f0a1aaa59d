/*
 * Boots the showcase scene in a test game, taps its buttons by label and checks what the hub's UI
 * module reports once simulated time has passed. Each test registers the template and the showcase
 * before the content is moved into the game, and boots before the first tap.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/time/Time.h"
#include "engine/testing/TestGame.h"
#include "engine/testing/UiDriver.h"
#include "template/content/PlayframeTemplate.h"
#include "template/content/TemplateShowcase.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

using namespace engine;
using namespace PlayframeNamespace;

TEST(TemplateShowcase, AdvancedFailedPanelCountdownLoadsTheNextSceneOnce) {
  Content content;
  RegisterTemplate(content);
  AddTemplateShowcaseScene(content);
  engine::testing::TestGame game(std::move(content));
  engine::testing::UiDriver ui(game);
  ASSERT_TRUE(game.Boot("TemplateShowcase"));
  int loads = 0;
  // Attached after Boot, so the change into the showcase itself is not counted.
  SceneManager::ActiveSceneChanged().Add([&](const Scene&, const Scene&) { ++loads; });
  game.Step();
  EXPECT_TRUE(ui.Tap("Failed, countdown"));
  EXPECT_TRUE(Playframe::UI()->IsVisible(UIElementType::LevelFailedMenu));
  // One step of 6.6 seconds has to cover both the countdown and the scene change, because the
  // transition must be over by the checks below.
  game.StepSeconds(0.6 + 5.0 + 1.0);
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(Playframe::UI()->IsLevelTransitionInProgress());
  // A count still at 1 after three more seconds shows that the countdown does not fire again.
  game.StepSeconds(3);
  EXPECT_EQ(loads, 1);
}

TEST(TemplateShowcase, TheShopOpensOverTheShowcaseAndClosesToTheMainMenu) {
  Content content;
  RegisterTemplate(content);
  AddTemplateShowcaseScene(content);
  engine::testing::TestGame game(std::move(content));
  engine::testing::UiDriver ui(game);
  ASSERT_TRUE(game.Boot("TemplateShowcase"));
  game.Step();
  EXPECT_TRUE(ui.Tap("Open shop"));
  game.StepSeconds(0.5);
  EXPECT_TRUE(Playframe::UI()->IsVisible(UIElementType::ShopMenu));
  EXPECT_TRUE(ui.IsVisible("ShopCoinsText"));
  EXPECT_EQ(ui.Text("ShopCoinsText"), "2000");
  EXPECT_TRUE(ui.Tap("ShopCloseButton"));
  game.StepSeconds(0.8);
  EXPECT_FALSE(Playframe::UI()->IsVisible(UIElementType::ShopMenu));
  EXPECT_TRUE(Playframe::UI()->IsVisible(UIElementType::MainMenu));
}
