// Debug panel actions: pages of named actions, invoked by name.
#include <gtest/gtest.h>

#include "engine/testing/TestGame.h"
#include "services/Kits.h"

namespace services {
namespace {

// Names are unique per page only, and replacing an action keeps its place in the registration
// order.
TEST(DebugPanelPages, SameNameOnTwoPagesKeepsBoth) {
  engine::testing::TestGame game;
  DebugPanel& panel = Kits::Current().Debug();
  std::vector<std::string> ran;
  panel.AddAction("Zorvat", "HideBanner", [&] { ran.push_back("sdk"); });
  panel.AddAction("Game", "HideBanner", [&] { ran.push_back("game"); });
  panel.AddAction("Game", "HideBanner", [&] { ran.push_back("game again"); });  // same page: replaces
  EXPECT_EQ(panel.ActionNames(), (std::vector<std::string>{"HideBanner", "HideBanner"}));
  EXPECT_EQ(panel.ActionNames("Game"), std::vector<std::string>{"HideBanner"});
  EXPECT_TRUE(panel.Invoke("Game", "HideBanner"));
  EXPECT_TRUE(panel.Invoke("Zorvat", "HideBanner"));
  EXPECT_TRUE(panel.Invoke("HideBanner"));  // the first registered
  EXPECT_FALSE(panel.Invoke("Game", "ShowBanner"));
  EXPECT_FALSE(panel.Invoke("Other", "HideBanner"));
  // The page-less call reaches "Zorvat" because that page registered first, hence the second
  // "sdk". The plain "game" action was replaced before any call, so it leaves no entry.
  EXPECT_EQ(ran, (std::vector<std::string>{"game again", "sdk", "sdk"}));
}

TEST(DebugPanelPages, AnActionMayRegisterMoreActions) {
  engine::testing::TestGame game;
  DebugPanel& panel = Kits::Current().Debug();
  int added = 0;
  // Adding 64 actions while this one runs makes the panel's vector reallocate, so the running
  // function must not live inside it; Invoke runs a copy.
  panel.AddAction("Game", "Grow", [&] {
    for (int i = 0; i < 64; ++i) panel.AddAction("Game", "Extra" + std::to_string(i), [&] { ++added; });
  });
  EXPECT_TRUE(panel.Invoke("Grow"));
  EXPECT_TRUE(panel.Invoke("Game", "Extra63"));
  // Registering runs nothing: only the invoked Extra63 counts.
  EXPECT_EQ(added, 1);
  // Grow itself plus the 64 actions it added.
  EXPECT_EQ(panel.ActionNames("Game").size(), 65u);
}

}  // namespace
}  // namespace services
