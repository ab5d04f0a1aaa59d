/*
 * Drives the shop screen and the next-unlock panel inside a running test game and checks what a
 * player would notice: grid items, button states, texts, sounds and what survives a restart.
 * ShopHub gives the shop module a small made-up catalogue before the menu is shown, because
 * opening the shop without one only logs an error. Tests that look at the save file start their
 * own game on a temporary folder instead. From there the tests call the module's click handlers,
 * or click its buttons, and read its screen fields. Animated parts are stepped until their
 * in-progress flag or coroutine ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/storage/FileSystem.h"
#include "engine/device/Haptics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "template/save/SaveTestSupport.h"
#include "template/shop/ShopItem.h"
#include "template/shop/ShopModule.h"
#include "template/ui/testing/UiTestHub.h"
#include "template/widgets/SlicedFilledImage.h"

using namespace engine;
using namespace PlayframeNamespace;
using ui_testing::UiTestHub;

namespace {

// Tabs "t0", "t1", ... with the given item prices; a random-unlock base price per tab (0: none).
std::shared_ptr<ShopConfiguration> Tabs(const std::vector<std::vector<int64_t>>& prices,
                                        const std::vector<int64_t>& randomPrices = {}) {
  // The default item takes the suffix "_0" and the priced items count from 1, so prices {120, 500}
  // for the first tab give t0_0 (free), t0_1 (120) and t0_2 (500). Tests build the expected ids
  // from this numbering.
  auto configuration = std::make_shared<ShopConfiguration>();
  for (size_t t = 0; t < prices.size(); ++t) {
    ShopConfiguration::TabHolder tab;
    tab.Category = "t" + std::to_string(t);
    tab.DefaultItem = std::make_shared<CustomizationItem>(tab.Category + "_0", 0);
    for (size_t i = 0; i < prices[t].size(); ++i) {
      tab.Items.push_back(std::make_shared<CustomizationItem>(tab.Category + "_" + std::to_string(i + 1), prices[t][i]));
    }
    // randomPrices may be shorter than prices; tabs past its end get 0 and sell their items one by
    // one. The multiplier of 1 keeps the random price the same however many items are already
    // unlocked.
    tab.RandomUnlockPrice = t < randomPrices.size() ? randomPrices[t] : 0;
    tab.RandomUnlockPriceMultiplier = 1;
    configuration->m_tabs.push_back(std::move(tab));
  }
  return configuration;
}

// A UI test game with the shop at hand. The shop pointer is initialised after the UiTestHub base,
// so the base is fully built when Playframe::Shop() is asked. With no configuration passed, the
// module keeps whatever it already had.
struct ShopHub : UiTestHub {
  ShopModule* shop = Playframe::Shop();

  explicit ShopHub(std::shared_ptr<ShopConfiguration> configuration = nullptr) {
    if (configuration) shop->SetConfiguration(std::move(configuration));
  }
  void Open() {
    ui->Show(UIElementType::ShopMenu, 0);
    // One step after showing lets the opened screen update before a test reads it.
    game.Step();
  }
  int ActiveGridItems() const {
    int n = 0;
    // The grid hides items it does not need and keeps them in shopItems, so the size of the list
    // says nothing about what is shown; only active objects count.
    for (const auto& item : shop->shopItems) n += item->GetGameObject()->ActiveSelf() ? 1 : 0;
    return n;
  }
  // Place 0 is the tab's default item, so Grid(k) holds the item whose id ends in "_k". There is
  // no range check; k must lie within shopItems.
  ShopItem* Grid(int k) const { return shop->shopItems[static_cast<size_t>(k)].Get(); }
};

bool Has(const std::vector<HapticKind>& pulses, HapticKind kind) {
  return std::find(pulses.begin(), pulses.end(), kind) != pulses.end();
}

}  // namespace

// The first tab shows 6 priced items plus the default, 7 in all; the second shows 3 plus 1.
// Switching to the smaller tab must leave 7 grid objects with only 4 active, which proves they are
// reused and not rebuilt.
TEST(ShopScreen, GridShowsTheDefaultFirstAndReusesItsItems) {
  ShopHub hub(Tabs({{10, 20, 30, 40, 50, 60}, {10, 20, 30}}));
  hub.Open();
  EXPECT_EQ(hub.shop->shopTabs.size(), 2u);
  EXPECT_EQ(hub.ActiveGridItems(), 7);
  EXPECT_EQ(hub.Grid(0)->GetCustomizationItem()->ID(), "t0_0");
  EXPECT_EQ(hub.Grid(6)->GetCustomizationItem()->ID(), "t0_6");
  EXPECT_EQ(hub.shop->selectedItem.Get(), hub.Grid(0)) << "the worn default is the selection";
  hub.shop->OnTabClicked(1);
  EXPECT_EQ(hub.shop->shopItems.size(), 7u) << "nothing destroyed";
  EXPECT_EQ(hub.ActiveGridItems(), 4);
  hub.shop->SelectTab(-1);
  EXPECT_EQ(hub.shop->selectedTab, 1) << "-1 is the last tab";
}

TEST(ShopScreen, BuyButtonFollowsTheBalance) {
  struct Row {
    int64_t coins;
    bool interactable;
    float alpha;
  };
  // The item costs 120, so the two rows sit on either side of the limit: a balance equal to the
  // price is enough, and one coin less disables the button and fades it to 0.75.
  for (const Row& row : {Row{120, true, 1.0f}, Row{119, false, 0.75f}}) {
    SCOPED_TRACE(row.coins);
    ShopHub hub(Tabs({{120}}));
    hub.shop->IncrementCoins(row.coins, false);
    hub.Open();
    hub.shop->OnShopItemClicked(hub.Grid(1));
    EXPECT_TRUE(hub.shop->buyButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(hub.shop->buyButton->Interactable(), row.interactable);
    EXPECT_FLOAT_EQ(hub.shop->buyButtonCanvasGroup->Alpha(), row.alpha);
  }
}

TEST(ShopScreen, RefusedAndGoodPurchases) {
  save_testing::TempFolder folder;
  engine::testing::TestGame::Options options;
  options.dataDir = folder.path;
  engine::testing::TestGame game(template_testing::HubContent(), options);
  ASSERT_TRUE(game.Boot());
  game.Step();
  UIModule* ui = Playframe::UI();
  ShopModule* shop = Playframe::Shop();
  shop->SetConfiguration(Tabs({{120, 500}}));
  // Passing false adds the coins without writing the file, so the bytes taken as "before" do not
  // depend on this call.
  shop->IncrementCoins(200, false);
  ui->Show(UIElementType::ShopMenu, 0);
  game.Step();
  const std::string file = folder.File(ShopModule::SAVE_FILE_NAME);
  auto saved = [&] { return FileSystem::ReadBytes(file); };
  const auto before = saved();
  auto sounds = [](const char* clip) { return World::Current().Get<AudioSystem>().PlayCount(clip); };

  // With 200 coins, the item at place 2 costs 500 and must be refused. The item at place 1 costs
  // 120 and leaves 80. The refusal comes first so that the unchanged file and balance can be
  // checked before a purchase writes anything.
  shop->OnShopItemClicked(shop->shopItems[2].Get());
  // This is a reference to the live list, so the later check for Success also sees pulses recorded
  // after this line.
  std::vector<HapticKind>& haptics = Haptics::Record().pulses;
  shop->OnBuyClicked();
  EXPECT_EQ(sounds("ClickNegative"), 1);
  EXPECT_TRUE(Has(haptics, HapticKind::Warning));
  EXPECT_EQ(shop->Coins(), 200);
  EXPECT_FALSE(shop->IsCustomizationUnlocked(std::string("t0_2")));
  EXPECT_EQ(saved(), before) << "a refused buy writes nothing";

  shop->OnShopItemClicked(shop->shopItems[1].Get());
  shop->OnBuyClicked();
  EXPECT_EQ(shop->Coins(), 80);
  EXPECT_TRUE(shop->IsCustomizationUnlocked(std::string("t0_1")));
  EXPECT_NE(saved(), before);
  // A good purchase also puts the item on, without a separate equip call.
  EXPECT_EQ(shop->GetActiveCustomization("t0")->ID(), "t0_1");
  EXPECT_EQ(sounds("ClickPositive"), 1);
  EXPECT_TRUE(Has(haptics, HapticKind::Success));
  EXPECT_EQ(shop->coinsText->Text(), "80");
  EXPECT_TRUE(shop->shopItems[1]->IsUnlocked());
}

TEST(ShopScreen, RandomUnlockHopsIgnoreClicksAndEndOnTheTarget) {
  struct Row {
    int items;
    int targetPlace;  // 1-based among the locked items
    int hops;
  };
  // The hop count is whole laps over the locked items plus the target's place: 4 laps of 4 plus 3
  // is 19, and 1 lap of 20 plus 1 is 21. The run therefore stops exactly on the target, with more
  // laps when the grid is small.
  for (const Row& row : {Row{4, 3, 19}, Row{20, 1, 21}}) {
    SCOPED_TRACE(row.items);
    // The target is the only cheap item, so the weighted draw almost always takes it; the others
    // cost so much that a draw of them is under one in a million.
    std::vector<int64_t> prices(static_cast<size_t>(row.items), 1'000'000'000);
    prices[static_cast<size_t>(row.targetPlace - 1)] = 1;
    ShopHub hub(Tabs({prices}, {100}));
    hub.shop->IncrementCoins(100, false);
    hub.Open();
    // The random price of 100 is taken when the run starts, which is why the balance already reads
    // 0 while the highlight is still hopping.
    ASSERT_TRUE(hub.shop->BuyItem(false));
    EXPECT_TRUE(hub.shop->IsRandomUnlockInProgress());
    const int tabBefore = hub.shop->selectedTab;
    hub.shop->OnShopItemClicked(hub.Grid(2));
    // The second call returns true although no coins are left: during a run it neither charges nor
    // reports a refusal.
    EXPECT_TRUE(hub.shop->BuyItem(false)) << "a buy during the run is ignored";
    EXPECT_EQ(hub.shop->Coins(), 0);
    EXPECT_EQ(hub.shop->selectedTab, tabBefore);
    Time::SetTimeScale(1);
    ASSERT_TRUE(hub.game.StepUntil([&] { return !hub.shop->IsRandomUnlockInProgress(); }, 60 * 30));
    EXPECT_EQ(hub.shop->LastRandomUnlockHops(), row.hops);
    const std::string won = "t0_" + std::to_string(row.targetPlace);
    EXPECT_EQ(hub.shop->GetActiveCustomization("t0")->ID(), won);
    EXPECT_EQ(hub.shop->selectedItem->GetCustomizationItem()->ID(), won);
  }
}

TEST(ShopScreen, ClosingMidRunKeepsTheItemUnlockedSavedAndUnequipped) {
  // Only the first item is cheap, so the draw lands on t0_1 practically every time and the test
  // can name it.
  ShopHub hub(Tabs({{1, 1'000'000'000, 1'000'000'000}}, {100}));
  hub.shop->IncrementCoins(100, false);
  hub.Open();
  ASSERT_TRUE(hub.shop->BuyItem(false));
  Time::SetTimeScale(1);
  hub.game.StepSeconds(0.5);
  // Half a second is too short for the run to finish, so hiding the menu cuts it off. The paid
  // item must still be unlocked and in the save data, but since the run never reached its end the
  // default stays on.
  hub.ui->Hide(UIElementType::ShopMenu, 0);
  EXPECT_FALSE(hub.shop->IsRandomUnlockInProgress());
  EXPECT_TRUE(hub.shop->IsCustomizationUnlocked(std::string("t0_1")));
  const auto& saved = hub.shop->saveData.unlockedItems;
  EXPECT_NE(std::find(saved.begin(), saved.end(), "t0_1"), saved.end());
  EXPECT_EQ(hub.shop->GetActiveCustomization("t0")->ID(), "t0_0");
  const int hops = hub.shop->LastRandomUnlockHops();
  hub.game.StepSeconds(10);
  EXPECT_EQ(hub.shop->LastRandomUnlockHops(), hops) << "the run is over";
}

TEST(ShopScreen, TheVideoPaysOncePerOpening) {
  // A remote reward of 250 is paid as it is, while a negative one is replaced by the built-in 500.
  // The getter answers only for "shop_reward" and returns the fallback for other keys.
  for (int remote : {250, -5}) {
    SCOPED_TRACE(remote);
    ShopHub hub(Tabs({{120}}));
    UIModule::RewardedCallback pending;
    std::string placement;
    // The trigger stores the callback instead of calling it, so the test decides when the ad
    // finishes and can report the same success twice. The second report must add nothing to the
    // balance.
    hub.ui->RewardedAdTrigger = [&](UIModule::RewardedCallback done, const std::string& where) {
      pending = std::move(done);
      placement = where;
    };
    hub.ui->RemoteIntValueGetter = [remote](const std::string& key, int fallback) { return key == "shop_reward" ? remote : fallback; };
    hub.Open();
    const int64_t reward = remote < 0 ? 500 : remote;
    hub.shop->OnShopItemClicked(hub.Grid(1));
    hub.shop->OnWatchVideoClicked();
    ASSERT_TRUE(pending);
    EXPECT_EQ(placement, "rewarded_shop");
    pending(true);
    pending(true);
    EXPECT_EQ(hub.shop->Coins(), reward);
    EXPECT_FALSE(hub.shop->watchVideoAdButton->GetGameObject()->ActiveSelf());
    hub.ui->Hide(UIElementType::ShopMenu, 0);
    hub.Open();
    hub.shop->OnShopItemClicked(hub.Grid(1));
    EXPECT_TRUE(hub.shop->watchVideoAdButton->GetGameObject()->ActiveSelf()) << "a new opening, a new reward";
  }
}

TEST(ShopScreen, BuyingTheLastItemFillsAndTintsTheRankBar) {
  ShopHub hub(Tabs({{10, 10}}));
  // Each rank needs one purchase, so the two items on sale reach the end of the list. The last
  // rank's name stays in the text and the full bar takes the maximum colour.
  hub.shop->ranks = {{"Rookie", nullptr, 1}, {"Pro", nullptr, 1}};
  hub.shop->IncrementCoins(100, false);
  hub.Open();
  Time::SetTimeScale(1);
  for (int k : {1, 2}) {
    // The pause before each purchase gives a rank-up started by the previous one time to play.
    hub.game.StepSeconds(2);
    hub.shop->OnShopItemClicked(hub.Grid(k));
    ASSERT_TRUE(hub.shop->BuyItem(false));
  }
  ASSERT_TRUE(hub.game.StepUntil([&] { return !hub.shop->IsRankUpInProgress(); }, 600));
  SlicedFilledImage* bar = hub.shop->nextRankProgress.Get();
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
  EXPECT_EQ(bar->GetColor(), hub.shop->maxRankColor);
  EXPECT_EQ(hub.shop->rankText->Text(), "Pro");
  EXPECT_TRUE(hub.shop->shopCanvasGroup->Interactable()) << "the panel takes touches again";

  // No ranks at all: a full bar, nothing out of range.
  hub.shop->ranks.clear();
  hub.shop->UpdateRank(true);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
}

TEST(ShopScreen, OpeningWithoutACatalogueLogsAndLeaves) {
  UiTestHub hub;
  ShopModule* shop = Playframe::Shop();
  // Cleared by hand, since the hub may have set up a catalogue of its own.
  shop->configuration = nullptr;
  hub.ui->Show(UIElementType::ShopMenu, 0);
  EXPECT_TRUE(hub.game.Log().Contains(LogLevel::Error, "Call SetConfiguration before displaying the Shop!"));
}

TEST(NextUnlockPanel, CountsAStepThenUnlocksAndEquips) {
  ShopHub hub(Tabs({{10, 20}}));
  hub.ui->Show(UIElementType::NextUnlockPanel, 0);
  Time::SetTimeScale(1);
  // A normal step: animates with the next button locked, then unlocks it.
  hub.ui->PlayNextUnlockAnimation();
  EXPECT_TRUE(hub.ui->nextUnlockCoroutine.IsValid());
  EXPECT_FALSE(hub.ui->nextLevelButton->Interactable());
  EXPECT_EQ(hub.ui->nextUnlockProgressText->Text(), "0%");
  ASSERT_TRUE(hub.game.StepUntil([&] { return !hub.ui->nextUnlockCoroutine.IsValid(); }, 600));
  EXPECT_TRUE(hub.ui->nextLevelButton->Interactable());
  EXPECT_EQ(hub.ui->nextUnlockProgressText->Text(), "25%");
  EXPECT_FALSE(hub.ui->nextUnlockEquipButton->GetGameObject()->ActiveSelf());

  // current = total: unlocked at once with 100%.
  ShopHub full(Tabs({{10, 20}}));
  full.ui->PlayNextUnlockAnimation(4, 4);
  EXPECT_EQ(full.ui->nextUnlockProgressText->Text(), "100%");
  EXPECT_TRUE(full.ui->nextUnlockEquipButton->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(full.ui->nextUnlockLockIcon->ActiveSelf());
  auto item = full.ui->nextUnlock;
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(full.shop->IsCustomizationUnlocked(item));
  full.ui->nextUnlockEquipButton->Click();
  EXPECT_EQ(full.shop->GetActiveCustomization("t0"), item);
  EXPECT_FALSE(full.ui->nextUnlockEquipButton->Interactable());
}

TEST(ShopDemonstration, EarnBuyCloseAndRestartRestoresEverything) {
  save_testing::TempFolder folder;
  engine::testing::TestGame::Options options;
  options.dataDir = folder.path;
  {
    engine::testing::TestGame game(template_testing::HubContent(), options);
    ASSERT_TRUE(game.Boot());
    game.Step();
    UIModule* ui = Playframe::UI();
    ShopModule* shop = Playframe::Shop();
    shop->IncrementCoins(1500, false);
    ui->Show(UIElementType::MainMenu, 0);
    game.Step();
    ui->shopButton->Click();
    // Time for the menu change to play out; the visibility check that follows relies on it.
    game.StepSeconds(0.8);
    ASSERT_TRUE(ui->IsVisible(UIElementType::ShopMenu));
    shop->SelectTab(3);  // hats
    shop->OnShopItemClicked(shop->shopItems[2].Get());
    shop->OnBuyClicked();
    ASSERT_TRUE(shop->IsCustomizationUnlocked(std::string("hats_2")));
    shop->closeButton->Click();
    game.StepSeconds(0.8);
    EXPECT_TRUE(ui->IsVisible(UIElementType::MainMenu));
  }
  engine::testing::TestGame game(template_testing::HubContent(), options);
  ASSERT_TRUE(game.Boot());
  game.Step();
  ShopModule* shop = Playframe::Shop();
  // The 1500 coins were added without saving, so the purchase of hats_2 for 1020 is what must have
  // written the remaining 480.
  EXPECT_EQ(shop->Coins(), 1500 - 1020);
  EXPECT_TRUE(shop->IsCustomizationUnlocked(std::string("hats_2")));
  EXPECT_EQ(shop->GetActiveCustomization("hats")->ID(), "hats_2");
}
