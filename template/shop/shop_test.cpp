/*
 * Checks the shop's rules without its screen: the wallet, free and random unlocks, equipping,
 * ranks, the built-in catalogue and the save file. Unit tests use CountedShop, a lone ShopModule
 * whose file writes are caught in memory, so they can tell exactly which calls save. Its
 * configuration is set by each test that needs tabs, either from OneTab or from ShopCatalogue. The
 * last tests boot whole games on a temporary folder and check that a purchase survives a restart
 * and that a damaged file is kept aside.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/storage/FileSystem.h"
#include "engine/testing/TestGame.h"
#include "template/core/Playframe.h"
#include "template/save/SaveTestSupport.h"
#include "template/items/CustomizationMaterial.h"
#include "template/items/CustomizationModel.h"
#include "template/items/CustomizationTexture.h"
#include "template/shop/ShopCatalogue.h"
#include "template/shop/ShopModule.h"
#include "template/testing/HubTestContent.h"

using namespace PlayframeNamespace;
using engine::LogLevel;
using engine::testing::TestGame;
using save_testing::TempFolder;

namespace {

// A shop module on its own object whose saves are counted (and kept in memory).
struct CountedShop {
  ShopModule* shop = nullptr;
  int writes = 0;
  std::vector<uint8_t> lastWrite;

  CountedShop() {
    shop = engine::GameObject::Create("Shop")->AddComponent<ShopModule>();
    // The hook is set after AddComponent, so only writes made from here on are counted. It
    // captures this, so a CountedShop must not be copied or moved while its shop can still save.
    // Returning true tells the save code that the write succeeded.
    shop->saveFile.files.writeAtomic = [this](const std::string&, std::span<const uint8_t> bytes) {
      ++writes;
      lastWrite.assign(bytes.begin(), bytes.end());
      return true;
    };
  }
};

// Points the game at the test's own folder, so its saves do not mix with those of other tests. The
// TempFolder must outlive the game.
TestGame::Options InFolder(const TempFolder& folder) {
  TestGame::Options options;
  options.dataDir = folder.path;
  return options;
}

// One tab named "things", with the free default things_0 and the priced items from things_1 on. So
// Items[0] is things_1, since the default is held apart from Items.
std::shared_ptr<ShopConfiguration> OneTab(std::vector<int64_t> prices, int64_t randomPrice = 0, double multiplier = 1) {
  auto configuration = std::make_shared<ShopConfiguration>();
  ShopConfiguration::TabHolder tab;
  tab.Category = "things";
  tab.DefaultItem = std::make_shared<CustomizationItem>("things_0", 0);
  for (size_t i = 0; i < prices.size(); ++i) {
    tab.Items.push_back(std::make_shared<CustomizationItem>("things_" + std::to_string(i + 1), prices[i]));
  }
  tab.RandomUnlockPrice = randomPrice;
  tab.RandomUnlockPriceMultiplier = multiplier;
  configuration->m_tabs.push_back(std::move(tab));
  return configuration;
}

}  // namespace

TEST(ShopWallet, IncrementCoinsSavesOnlyRealChangesAndNeverGoesBelowZero) {
  TempFolder folder;
  TestGame game({}, InFolder(folder));
  CountedShop counted;
  ShopModule& shop = *counted.shop;
  // A change of 0 writes nothing even when saving is asked for.
  shop.IncrementCoins(0, true);
  EXPECT_EQ(counted.writes, 0);
  shop.IncrementCoins(5, false);
  EXPECT_EQ(shop.Coins(), 5);
  EXPECT_EQ(counted.writes, 0);
  // Saving is the default: 5 + 25 gives 30 and the first write, then 30 - 50 stops at 0 and gives
  // the second.
  shop.IncrementCoins(25);
  shop.IncrementCoins(-50);
  EXPECT_EQ(shop.Coins(), 0);
  EXPECT_EQ(counted.writes, 2);
  // The sum is held at both ends. Adding 10 to the largest value stays there instead of wrapping
  // round, and adding the smallest value to that gives -1, which reads as 0.
  shop.IncrementCoins(std::numeric_limits<int64_t>::max(), false);
  shop.IncrementCoins(10, false);
  EXPECT_EQ(shop.Coins(), std::numeric_limits<int64_t>::max());
  shop.IncrementCoins(std::numeric_limits<int64_t>::min(), false);
  EXPECT_EQ(shop.Coins(), 0);
}

TEST(ShopWallet, ALoadedNegativeBalanceReadsAsZero) {
  TempFolder folder;
  TestGame game({}, InFolder(folder));
  ShopModule::SaveData data;
  data.coins = -40;
  SaveFile file(ShopModule::SAVE_FILE_NAME, ShopModule::SaveData::Class());
  // The record must be on disk before the component is added, because the module loads its save as
  // it is created.
  ASSERT_TRUE(file.Save(data.ToValues()));
  auto* shop = engine::GameObject::Create("Shop")->AddComponent<ShopModule>();
  EXPECT_EQ(shop->Coins(), 0);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Warning, "negative"));
}

TEST(ShopConfiguration, FreeUnlockProgressWalksTheIntervals) {
  ShopConfiguration configuration;
  struct Case {
    int total, current, length;
  };
  // The intervals 4, 8 and 12 end at totals 4, 12 and 24, and after that the last one repeats.
  // Total 11 is 11 - 4 = 7 steps into the interval of 8; total 35 is 35 - 24 = 11 steps into a
  // repeated 12. A total on a boundary counts as step 0 of the next interval.
  for (const Case& c : {Case{0, 0, 4}, {3, 3, 4}, {4, 0, 8}, {11, 7, 8}, {12, 0, 12}, {23, 11, 12}, {24, 0, 12}, {35, 11, 12}}) {
    int current = -1, length = -1;
    configuration.GetFreeUnlockProgress(c.total, current, length);
    EXPECT_EQ(current, c.current) << c.total;
    EXPECT_EQ(length, c.length) << c.total;
  }
  int current = 0, length = 0;
  // An interval of 0 is treated as 1, which avoids a division by zero or an endless walk; with
  // length 1 the current step is 0 for even the largest total.
  configuration.freeUnlockIntervals = {0};
  configuration.GetFreeUnlockProgress(std::numeric_limits<int>::max(), current, length);
  EXPECT_EQ(length, 1);
  EXPECT_EQ(current, 0);
}

TEST(ShopConfiguration, SetConfigurationMendsIntervalsAndRefusesAnEmptyCatalogue) {
  TestGame game;
  CountedShop counted;
  auto empty = std::make_shared<ShopConfiguration>();
  // A catalogue without tabs is refused with an error, and the module stays without a
  // configuration instead of holding an empty one.
  counted.shop->SetConfiguration(empty);
  EXPECT_EQ(counted.shop->configuration, nullptr);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "without tabs"));

  auto configuration = OneTab({10});
  configuration->freeUnlockIntervals = {0};
  counted.shop->SetConfiguration(configuration);
  // The mending is done in the caller's own object, which the module shares: a 0 becomes 1, and an
  // empty list goes back to 4, 8, 12.
  EXPECT_EQ(configuration->freeUnlockIntervals, std::vector<int32_t>{1});
  configuration = OneTab({10});
  configuration->freeUnlockIntervals.clear();
  counted.shop->SetConfiguration(configuration);
  EXPECT_EQ(configuration->freeUnlockIntervals, (std::vector<int32_t>{4, 8, 12}));
}

TEST(ShopConfiguration, UpdatePricesChangesPlaceByPlace) {
  auto configuration = OneTab({1, 2, 3, 4, 5, 6});
  // Four prices for six items: the first four change and the last two keep 5 and 6. Prices go to
  // Items only, so the first one is for things_1 and not for the default.
  const std::vector<int64_t> prices = {10, 20, 30, 40};
  configuration->UpdatePrices(prices);
  std::vector<int64_t> now;
  for (const auto& item : configuration->Tabs()[0].Items) now.push_back(item->Price());
  EXPECT_EQ(now, (std::vector<int64_t>{10, 20, 30, 40, 5, 6}));
}

TEST(ShopConfiguration, AnUnknownShopSceneLogsOnceThenReadsEmpty) {
  engine::Content content;
  content.AddScene("First", [](engine::Scene&) {});
  TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot());
  ShopConfiguration configuration;
  configuration.m_shopScene = "ShopScene";
  // Read twice on purpose: both reads give an empty name, but the error is logged only on the
  // first.
  EXPECT_EQ(configuration.ShopScene(), "");
  EXPECT_EQ(configuration.ShopScene(), "");
  int errors = 0;
  for (const auto& entry : game.Log().Captured()) {
    if (entry.message.find("'Shop Scene' but it is not added") != std::string::npos) ++errors;
  }
  EXPECT_EQ(errors, 1);
  // A fresh object also drops whatever the old one remembered about the failed lookup, so the new
  // name is checked again.
  configuration = ShopConfiguration();
  configuration.m_shopScene = "First";
  EXPECT_EQ(configuration.ShopScene(), "First");
}

TEST(ShopStore, RandomUnlockPriceAndWeightedPick) {
  TestGame game;
  CountedShop counted;
  ShopModule& shop = *counted.shop;
  shop.SetConfiguration(OneTab({100, 300, 200}, 500, 2.0));
  shop.UnlockCustomizationItem(shop.configuration->Tabs()[0].Items[2]);
  // The price grows by the multiplier for each item already unlocked: 500 * 2 = 1000 with one, and
  // 500 * 2 * 2 * 2 = 4000 once all three are. The free default does not count.
  EXPECT_EQ(shop.CalculateRandomUnlockPrice(), 1000);
  EXPECT_TRUE(shop.IsSelectedTabUsingRandomUnlock());

  // The item at 200 is already unlocked and cannot be drawn, so what remains is 100 against 300.
  // An item's weight falls as its price rises, 1/100 to 1/300, so the cheap one should come up
  // about three times as often.
  int cheap = 0, dear = 0;
  for (int i = 0; i < 8000; ++i) {
    auto item = shop.GetRandomUnlockItem();
    ASSERT_NE(item, nullptr);
    (item->Price() == 100 ? cheap : dear)++;
  }
  EXPECT_NEAR(static_cast<double>(cheap) / dear, 3.0, 0.15);

  shop.UnlockAllCustomizationItems();
  EXPECT_EQ(shop.GetRandomUnlockItem(), nullptr);
  EXPECT_EQ(shop.CalculateRandomUnlockPrice(), 4000);

  // The result is far beyond the 64-bit range, and even beyond that of double, so the price must
  // stop at the largest integer.
  shop.configuration->Tabs()[0].RandomUnlockPriceMultiplier = 1e300;
  EXPECT_EQ(shop.CalculateRandomUnlockPrice(), std::numeric_limits<int64_t>::max());
}

TEST(ShopStore, FreeUnlocksComeOnTheFourthThenEveryEightAndTwelve) {
  TempFolder folder;
  TestGame game({}, InFolder(folder));
  CountedShop counted;
  ShopModule& shop = *counted.shop;
  shop.SetConfiguration(ShopCatalogue::Make());
  std::vector<int> unlockedAt;
  const size_t before = shop.saveData.unlockedItems.size();
  for (int call = 1; call <= 36; ++call) {
    int current = 0, length = 0;
    auto target = shop.GetNextFreeCustomizationItem(true, current, length);
    ASSERT_NE(target, nullptr);
    // The target is a locked item on ordinary calls and is unlocked by the call that completes an
    // interval, so this records just those calls: 4, then 4 + 8 = 12, then 24 and 36 with the last
    // interval repeated.
    if (shop.IsCustomizationUnlocked(target)) unlockedAt.push_back(call);
  }
  EXPECT_EQ(unlockedAt, (std::vector<int>{4, 12, 24, 36}));
  EXPECT_EQ(shop.saveData.unlockedItems.size(), before + 4);
  EXPECT_GT(counted.writes, 0);
}

TEST(ShopStore, ConfigurationPutsOnTheSavedItemsOrTheDefaults) {
  TempFolder folder;
  TestGame game({}, InFolder(folder));
  CountedShop counted;
  ShopModule& shop = *counted.shop;
  // One saved id exists in the catalogue and one does not; the unknown one must be skipped without
  // disturbing the rest. The unlocked ids are put in both the set used for lookups and the list
  // that is saved, because the test bypasses the loading that fills them.
  shop.saveData.equippedItems = {"hats_3", "gone_item"};
  shop.unlockedItemsSet = {"hats_3", "shirts_1"};
  shop.saveData.unlockedItems = {"hats_3", "shirts_1"};
  shop.ranks = ShopCatalogue::Ranks();
  shop.SetConfiguration(ShopCatalogue::Make());

  ASSERT_EQ(shop.GetActiveCustomizations().size(), 6u);
  EXPECT_EQ(shop.GetActiveCustomization("hats")->ID(), "hats_3");
  // shirts_1 is unlocked but was not saved as equipped, so the shirts fall back to their default.
  EXPECT_EQ(shop.GetActiveCustomization("shirts")->ID(), "shirts_0");
  // Six tabs of four priced items make 24. Defaults are left out of this total and of the lookup
  // by id, yet they count as unlocked and are part of GetAllCustomizations, which gives 4 + 1 = 5.
  EXPECT_EQ(shop.totalPurchasableItemCount, 24);
  EXPECT_EQ(shop.purchasedItemCount, 2);
  EXPECT_TRUE(shop.IsCustomizationUnlocked(std::string("balls_0")));
  EXPECT_EQ(shop.GetCustomizationByID("balls_0"), nullptr);
  EXPECT_EQ(shop.GetAllCustomizations("balls").size(), 5u);
  // Putting on the saved items is not a change by the player, so it must not write the file.
  EXPECT_EQ(counted.writes, 0);

  int rank = -1, progress = -1;
  shop.GetRankProgress(rank, progress);
  // Two purchases land exactly on a rank boundary, so the progress within the new rank starts at
  // 0.
  EXPECT_EQ(rank, 1);
  EXPECT_EQ(progress, 0);
  shop.purchasedItemCount = 24;
  shop.GetRankProgress(rank, progress);
  EXPECT_EQ(rank, 5);

  shop.EquipCustomizationItem(shop.GetCustomizationByID("hats_1"), true);
  EXPECT_EQ(shop.GetActiveCustomization("hats")->ID(), "hats_1");
  // The new hat replaces the old one, so there is still one active item for each of the six tabs.
  EXPECT_EQ(shop.GetActiveCustomizations().size(), 6u);
  EXPECT_EQ(shop.saveData.equippedItems.back(), "hats_1");
  EXPECT_EQ(counted.writes, 1);
}

TEST(ShopStore, SelectTabWrapsNegativeIndicesAndRaisesTheTabEvent) {
  TestGame game;
  CountedShop counted;
  ShopModule& shop = *counted.shop;
  shop.SetConfiguration(ShopCatalogue::Make());
  std::vector<std::string> raised;
  shop.OnActiveTabChanged.Add([&](const ShopConfiguration::TabHolder& tab) { raised.push_back(tab.Category); });
  shop.SelectTab(-1);
  EXPECT_EQ(shop.GetActiveTab()->Category, "balls");
  // With six tabs, 13 wraps to 13 % 6 = 1, the shorts. Selecting 1 straight after names the tab
  // already open, so no second event is raised.
  shop.SelectTab(13);
  shop.SelectTab(1);
  EXPECT_EQ(raised, (std::vector<std::string>{"balls", "shorts"}));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Warning, "SelectTab(-1)"));
}

TEST(ShopCatalogue, SixTabsOfTheirKindsWithShoesFromTheFactory) {
  TestGame game;
  auto plain = ShopCatalogue::Make();
  ASSERT_EQ(plain->Tabs().size(), 6u);
  for (const auto& tab : plain->Tabs()) {
    EXPECT_EQ(tab.DefaultItem->ID(), tab.Category + "_0");
    EXPECT_EQ(tab.DefaultItem->Price(), 0);
    ASSERT_EQ(tab.Items.size(), 4u);
    EXPECT_EQ(tab.Items[3]->Price(), 22200);
    EXPECT_NE(tab.Items[0]->Icon(), nullptr);
    EXPECT_EQ(tab.RandomUnlockPrice, tab.Category == "balls" ? 500 : 0);
  }
  EXPECT_NE(dynamic_cast<CustomizationTexture*>(plain->Tabs()[0].Items[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<CustomizationMaterial*>(plain->Tabs()[1].Items[0].get()), nullptr);
  // An exact type check, because a dynamic_cast to the base class would also accept the derived
  // kinds. Without a factory, shoes are plain items.
  EXPECT_EQ(typeid(*plain->Tabs()[2].Items[0]), typeid(CustomizationItem));
  EXPECT_NE(dynamic_cast<CustomizationModel*>(plain->Tabs()[3].Items[0].get()), nullptr);
  EXPECT_EQ(plain->m_shopScene, "ShopScene");

  struct Shoe : CustomizationItem {
    using CustomizationItem::CustomizationItem;
    int ShoeIndex = 0;
  };
  auto withShoes = ShopCatalogue::Make([](int index, std::string id, int64_t price) {
    auto shoe = std::make_shared<Shoe>(std::move(id), price);
    shoe->ShoeIndex = index;
    return shoe;
  });
  auto* shoe = dynamic_cast<Shoe*>(withShoes->Tabs()[2].Items[3].get());
  ASSERT_NE(shoe, nullptr);
  // The factory is given the number used in the id, counted from 1, so the item at place 3 gets
  // index 4.
  EXPECT_EQ(shoe->ShoeIndex, 4);
  EXPECT_EQ(shoe->ID(), "shoes_4");
  int sum = 0;
  for (const auto& rank : ShopCatalogue::Ranks()) sum += rank.progressToNext;
  // The steps of the ranks add up to the 24 items on sale, so the last step is completed only by
  // owning them all.
  EXPECT_EQ(sum, 24);
}

TEST(ShopStore, PurchasesSurviveARestartOnTheSameDataFolder) {
  TempFolder folder;
  auto content = [] {
    engine::Content c = template_testing::HubContent();
    ShopCatalogue::Register(c);
    return c;
  };
  {
    TestGame game(content(), InFolder(folder));
    ASSERT_TRUE(game.Boot());
    game.Step();
    ShopModule* shop = Playframe::Shop();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->configuration, nullptr);
    shop->IncrementCoins(2000, false);
    auto hat = shop->GetCustomizationByID("hats_2");
    // The price is taken straight from the save data, and the saving unlock that follows writes
    // the lowered balance along with the item.
    shop->saveData.coins -= hat->Price();
    shop->UnlockCustomizationItem(hat, true);
    shop->EquipCustomizationItem(hat, true);
  }
  TestGame game(content(), InFolder(folder));
  ASSERT_TRUE(game.Boot());
  game.Step();
  ShopModule* shop = Playframe::Shop();
  EXPECT_EQ(shop->Coins(), 2000 - 1020);
  EXPECT_TRUE(shop->IsCustomizationUnlocked(std::string("hats_2")));
  EXPECT_EQ(shop->GetActiveCustomization("hats")->ID(), "hats_2");
}

TEST(ShopStore, ACorruptFileAtStartGivesANewRecordAndAKeptCopy) {
  TempFolder folder;
  const std::vector<uint8_t> bad = {0, 9, 9, 9};
  // The bad file must be there before the game starts, since the shop reads it during start-up.
  ASSERT_TRUE(engine::FileSystem::WriteBytes(folder.File("configuration.dat"), bad));
  TestGame game(template_testing::HubContent(), InFolder(folder));
  ASSERT_TRUE(game.Boot());
  ShopModule* shop = Playframe::Shop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->Coins(), 0);
  EXPECT_EQ(engine::FileSystem::ReadBytes(folder.File("configuration.dat.corrupt-1")), bad);
  // Start-up leaves the damaged file in place besides copying it; only the first real save, made
  // by IncrementCoins(3), replaces it.
  EXPECT_EQ(engine::FileSystem::ReadBytes(folder.File("configuration.dat")), bad);
  shop->IncrementCoins(3);
  EXPECT_NE(engine::FileSystem::ReadBytes(folder.File("configuration.dat")), bad);
}
