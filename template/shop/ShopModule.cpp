/*
 * Keeps the player's coins, unlocked and worn items, free-unlock target and rank count, and
 * answers the shop's questions about them. Awake loads the saved record, then SetConfiguration
 * matches it against a catalogue; that order matters, because worn items and purchase counts are
 * derived from the loaded ids. Unlocked ids live twice, as a list in saveData for the file and as
 * unlockedItemsSet for lookups, and whatever changes one must change the other. Mutating methods
 * update memory first and write the whole record only when asked or when their rules call for it.
 */
#include "template/shop/ShopModule.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/app/Application.h"
#include "engine/core/log/Logger.h"
#include "engine/core/random/Random.h"
#include "engine/core/storage/FileSystem.h"
#include "engine/ui/Sprite.h"

namespace PlayframeNamespace {

// Member order here is the contract for ToValues and FromValues, which work by position. A member
// added or moved in one must be changed the same way in all three.
const SaveClass& ShopModule::SaveData::Class() {
  static const SaveClass saveClass{"PlayframeNamespace.ShopModule+SaveData",
                                   {{"coins", SaveMemberType::Int64},
                                    {"unlockedItems", SaveMemberType::StringList},
                                    {"equippedItems", SaveMemberType::StringList},
                                    {"nextFreeUnlock", SaveMemberType::String},
                                    {"nextFreeUnlockProgress", SaveMemberType::Int32}}};
  return saveClass;
}

SaveValues ShopModule::SaveData::ToValues() const {
  return {coins, unlockedItems, equippedItems, nextFreeUnlock, nextFreeUnlockProgress};
}

// at and std::get throw when a value is absent or has another type, so values must follow the
// layout given by Class.
ShopModule::SaveData ShopModule::SaveData::FromValues(const SaveValues& values) {
  SaveData data;
  data.coins = std::get<int64_t>(values.at(0));
  data.unlockedItems = std::get<std::vector<std::string>>(values.at(1));
  data.equippedItems = std::get<std::vector<std::string>>(values.at(2));
  data.nextFreeUnlock = std::get<SaveString>(values.at(3));
  data.nextFreeUnlockProgress = std::get<int32_t>(values.at(4));
  return data;
}

std::string ShopModule::SavePath() {
  const std::string& folder = engine::Application::PersistentDataPath();
  return folder.empty() ? std::string() : engine::FileSystem::PathJoin(folder, SAVE_FILE_NAME);
}

void ShopModule::Awake() {
  WireScreen();
  LoadSettings();
}

void ShopModule::LoadSettings() {
  std::optional<SaveValues> values = saveFile.Load();
  // When nothing could be loaded, the player starts with an empty record.
  saveData = values ? SaveData::FromValues(*values) : SaveData();
  if (saveData.coins < 0) {
    engine::Log::Warning("ShopModule: the saved balance " + std::to_string(saveData.coins) + " is negative; it reads as 0");
    saveData.coins = 0;
  }
  unlockedItemsSet.insert(saveData.unlockedItems.begin(), saveData.unlockedItems.end());
}

// A withdrawal larger than the balance is not refused: 100 coins with an amount of -250 ends at 0.
// Callers that sell something have to compare the price with Coins first.
void ShopModule::IncrementCoins(int64_t amount, bool saveChanges) {
  if (amount == 0) return;
  int64_t coins;
  // The built-in reports overflow instead of running into undefined signed arithmetic; a sum too
  // large stays at the maximum.
  if (__builtin_add_overflow(saveData.coins, amount, &coins)) coins = amount > 0 ? std::numeric_limits<int64_t>::max() : 0;
  saveData.coins = std::max<int64_t>(0, coins);
  if (saveChanges) SaveSettings();
}

bool ShopModule::SaveSettings() { return saveFile.Save(saveData.ToValues()); }

bool ShopModule::IsCustomizationUnlocked(const CustomizationItem* item) const {
  if (!item) return false;
  // Only this overload looks at the price; the id overload cannot, so a free item may be unlocked
  // here and not there.
  return item->Price() <= 0 || unlockedItemsSet.contains(item->ID());
}

bool ShopModule::IsCustomizationUnlocked(const std::string& id) const { return unlockedItemsSet.contains(id); }

void ShopModule::UnlockCustomizationItem(const std::shared_ptr<CustomizationItem>& item, bool saveSettings) {
  // Returning early for unlocked items keeps duplicate ids out of the saved list, and also means
  // free items are never added to it here.
  if (!item || IsCustomizationUnlocked(item.get())) return;
  saveData.unlockedItems.push_back(item->ID());
  unlockedItemsSet.insert(item->ID());
  if (saveSettings) SaveSettings();
}

void ShopModule::UnlockAllCustomizationItems() {
  saveData.unlockedItems.clear();
  if (configuration) {
    for (const auto& tab : configuration->Tabs()) {
      for (const auto& item : tab.Items) saveData.unlockedItems.push_back(item->ID());
    }
  }
  // The set is rebuilt from the list so that both hold the same ids.
  unlockedItemsSet.clear();
  unlockedItemsSet.insert(saveData.unlockedItems.begin(), saveData.unlockedItems.end());
  SaveSettings();
}

bool ShopModule::AreAllCustomizationsUnlocked(int tabIndex) const {
  if (!configuration || tabIndex < 0 || tabIndex >= static_cast<int>(configuration->Tabs().size())) {
    engine::Log::Error("ShopModule: there is no tab " + std::to_string(tabIndex));
    return false;
  }
  const auto& items = configuration->Tabs()[tabIndex].Items;
  // A tab without items counts as fully unlocked, since all_of is true for an empty range.
  return std::all_of(items.begin(), items.end(), [this](const auto& item) { return IsCustomizationUnlocked(item.get()); });
}

void ShopModule::RemoveCategory(CustomizationList& list, const std::string& category) {
  // Null entries are dropped as well, which also guards the Category call.
  std::erase_if(list, [&](const auto& entry) { return !entry || entry->Category() == category; });
}

// Removing the category before appending keeps one worn item per category in both lists. Without
// saveChanges, the saved equipped ids stay as they were. Listeners are not told; that takes
// RefreshCustomization.
void ShopModule::EquipCustomizationItem(const std::shared_ptr<CustomizationItem>& item, bool saveChanges) {
  if (!item) return;
  RemoveCategory(cachedPlayerCustomizations, item->Category());
  cachedPlayerCustomizations.push_back(item);
  RemoveCategory(activePlayerCustomizations, item->Category());
  activePlayerCustomizations.push_back(item);
  if (saveChanges) {
    saveData.equippedItems.clear();
    for (const auto& active : activePlayerCustomizations) saveData.equippedItems.push_back(active->ID());
    SaveSettings();
  }
}

std::shared_ptr<CustomizationItem> ShopModule::GetActiveCustomization(const std::string& category) const {
  for (const auto& item : activePlayerCustomizations) {
    if (item->Category() == category) return item;
  }
  return nullptr;
}

ShopModule::CustomizationList ShopModule::GetAllCustomizations(const std::string& category) const {
  CustomizationList all;
  if (!configuration) return all;
  for (const auto& tab : configuration->Tabs()) {
    if (tab.Category != category) continue;
    if (tab.DefaultItem) all.push_back(tab.DefaultItem);
    all.insert(all.end(), tab.Items.begin(), tab.Items.end());
  }
  return all;
}

std::shared_ptr<CustomizationItem> ShopModule::GetCustomizationByID(const std::string& id) const {
  if (!configuration) return nullptr;
  for (const auto& tab : configuration->Tabs()) {
    for (const auto& item : tab.Items) {
      if (item->ID() == id) return item;
    }
  }
  return nullptr;
}

void ShopModule::RefreshCustomization() { OnCustomizationChanged.Invoke(activePlayerCustomizations); }

ShopConfiguration::TabHolder* ShopModule::GetActiveTab() {
  if (!configuration || configuration->Tabs().empty()) return nullptr;
  auto& tabs = configuration->Tabs();
  // The clamp yields a valid tab even if selectedTab is out of range.
  return &tabs[static_cast<size_t>(std::clamp(selectedTab, 0, static_cast<int>(tabs.size()) - 1))];
}

void ShopModule::SelectTab(int tabIndex) {
  if (!configuration || configuration->Tabs().empty()) return;
  const int count = static_cast<int>(configuration->Tabs().size());
  if (tabIndex < 0) {
    engine::Log::Warning("ShopModule: SelectTab(" + std::to_string(tabIndex) + ") wraps from the last tab");
  }
  // The remainder of a negative number is negative in C++, hence the second step: with six tabs,
  // -1 gives 5, and 8 gives 2.
  OnTabClicked(((tabIndex % count) + count) % count);
}

void ShopModule::OnTabClicked(int index) {
  if (randomUnlockInProgress_) return;
  if (!configuration || index < 0 || index >= static_cast<int>(configuration->Tabs().size())) return;
  const bool changed = index != selectedTab;
  // Stored before the event, so listeners that call GetActiveTab already see the new tab. ShowTab
  // runs even when the same tab is clicked again.
  selectedTab = index;
  if (changed) OnActiveTabChanged.Invoke(configuration->Tabs()[static_cast<size_t>(index)]);
  ShowTab();
}

bool ShopModule::IsSelectedTabUsingRandomUnlock() const {
  const auto* tab = const_cast<ShopModule*>(this)->GetActiveTab();
  return tab && tab->RandomUnlockPrice > 0;
}

std::string ShopModule::ShopScene() const { return configuration ? configuration->ShopScene() : std::string(); }

bool ShopModule::AutoSaveFreeUnlockProgress() const {
  return configuration ? configuration->AutoSaveFreeUnlockProgress() : true;
}

// The base price is multiplied once per unlocked paid item: 500 with factor 1.5 and two unlocked
// items gives 1125, and with three 1687.5, cut to 1687.
int64_t ShopModule::CalculateRandomUnlockPrice() const {
  const auto* tab = const_cast<ShopModule*>(this)->GetActiveTab();
  if (!tab) return 0;
  double price = static_cast<double>(tab->RandomUnlockPrice);
  for (const auto& item : tab->Items) {
    if (item->Price() > 0 && IsCustomizationUnlocked(item.get())) price *= tab->RandomUnlockPriceMultiplier;
  }
  // 2^63 is the first double out of range; NaN (a NaN multiplier) must not make anything free.
  constexpr double kLimit = 9223372036854775808.0;
  // Converting an out-of-range double to an integer is undefined, so the limits are tested before
  // the cast.
  if (std::isnan(price) || price >= kLimit) return std::numeric_limits<int64_t>::max();
  if (price <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(price);
}

// Draws a locked item with a chance proportional to 1 / price, so cheap items come up more often.
// With only prices 120 and 1020 locked, the cheaper one has about 89 percent. Locked items cost
// more than 0, so the division is sound. The result is null when nothing is locked.
std::shared_ptr<CustomizationItem> ShopModule::GetRandomUnlockItem() const {
  const auto* tab = const_cast<ShopModule*>(this)->GetActiveTab();
  if (!tab) return nullptr;
  float sum = 0;
  for (const auto& item : tab->Items) {
    if (!IsCustomizationUnlocked(item.get())) sum += 1.0f / static_cast<float>(item->Price());
  }
  std::shared_ptr<CustomizationItem> last;
  float r = engine::Random::Range(0.0f, sum);
  for (const auto& item : tab->Items) {
    if (IsCustomizationUnlocked(item.get())) continue;
    last = item;
    const float weight = 1.0f / static_cast<float>(item->Price());
    if (r <= weight) return item;
    r -= weight;
  }
  // Rounding in the float subtractions can leave r just above the final weight; the last locked
  // item is then taken.
  return last;
}

// Returns the item the player is working towards and, with shouldProgress, advances one step and
// unlocks it when the interval is complete. A caller passing a positive length supplies its own
// current and length; otherwise both are computed here. They describe the position before this
// step.
std::shared_ptr<CustomizationItem> ShopModule::GetNextFreeCustomizationItem(bool shouldProgress, int& current,
                                                                            int& length) {
  if (!configuration || configuration->Tabs().empty()) return nullptr;
  if (length <= 0) configuration->GetFreeUnlockProgress(saveData.nextFreeUnlockProgress, current, length);
  bool changed = false;
  std::shared_ptr<CustomizationItem> target;
  if (saveData.nextFreeUnlock && !saveData.nextFreeUnlock->empty() && !IsCustomizationUnlocked(*saveData.nextFreeUnlock)) {
    target = GetCustomizationByID(*saveData.nextFreeUnlock);
  }
  // No target was stored, it has been unlocked meanwhile, or its id is not in this catalogue. The
  // cheapest locked item across all tabs is chosen, with a random starting tab and a coin toss
  // between equal prices.
  if (!target) {
    const auto& tabs = configuration->Tabs();
    const int count = static_cast<int>(tabs.size());
    const int start = engine::Random::Range(0, count);
    for (int visited = 0; visited < count && !target; ++visited) {
      for (const auto& item : tabs[static_cast<size_t>((start + visited) % count)].Items) {
        if (IsCustomizationUnlocked(item.get())) continue;
        if (!target || item->Price() < target->Price() ||
            (item->Price() == target->Price() && engine::Random::Value() < 0.5f)) {
          target = item;
        }
      }
    }
    if (!target) return nullptr;
    saveData.nextFreeUnlock = target->ID();
    changed = true;
  }
  if (shouldProgress) {
    if (saveData.nextFreeUnlockProgress < std::numeric_limits<int32_t>::max()) ++saveData.nextFreeUnlockProgress;
    // With 3 of 4 steps done, this step completes the interval. The unlock call then saves the
    // advanced counter too, so no separate save is needed.
    if (current + 1 >= length) {
      UnlockCustomizationItem(target, AutoSaveFreeUnlockProgress());
      return target;
    }
    changed = true;
  }
  if (changed && AutoSaveFreeUnlockProgress()) SaveSettings();
  return target;
}

// Subtracts each rank's requirement in turn: with {2, 4, 6, 6, 6}, 7 purchases give rank index 2
// and progress 1. At 24 the index equals the number of ranks, so check it before indexing.
void ShopModule::GetRankProgress(int& rankIndex, int& rankProgress) const {
  rankIndex = 0;
  rankProgress = purchasedItemCount;
  while (rankIndex < static_cast<int>(ranks.size()) && rankProgress >= ranks[static_cast<size_t>(rankIndex)].progressToNext) {
    rankProgress -= ranks[static_cast<size_t>(rankIndex)].progressToNext;
    ++rankIndex;
  }
}

void ShopModule::SetConfiguration(std::shared_ptr<ShopConfiguration> value) {
  if (!value || value == configuration) return;
  // Refused before any state changes, so the current catalogue stays in use.
  if (value->Tabs().empty()) {
    engine::Log::Error("ShopModule: a shop catalogue without tabs is refused");
    return;
  }
  if (value->freeUnlockIntervals.empty()) {
    engine::Log::Warning("ShopModule: the catalogue has no free-unlock intervals; {4, 8, 12} are used");
    value->freeUnlockIntervals = ShopConfiguration::DefaultFreeUnlockIntervals();
  }
  for (int32_t& interval : value->freeUnlockIntervals) {
    if (interval < 1) {
      engine::Log::Warning("ShopModule: a free-unlock interval of " + std::to_string(interval) + " becomes 1");
      interval = 1;
    }
  }

  activePlayerCustomizations.clear();
  purchasedItemCount = 0;
  totalPurchasableItemCount = 0;
  configuration = std::move(value);
  BuildTabButtons();

  for (auto& tab : configuration->Tabs()) {
    // Everything else may assume items are present.
    if (std::erase_if(tab.Items, [](const auto& item) { return !item; }) > 0) {
      engine::Log::Error("ShopModule: tab '" + tab.Category + "' lists missing items; they are left out");
    }
    if (tab.DefaultItem) tab.DefaultItem->SetCategory(tab.Category);
    // Worn items are matched by their own category, so it is taken from the tab that holds them.
    for (auto& item : tab.Items) item->SetCategory(tab.Category);

    std::shared_ptr<CustomizationItem> worn;
    for (const auto& item : tab.Items) {
      const auto& equipped = saveData.equippedItems;
      if (std::find(equipped.begin(), equipped.end(), item->ID()) != equipped.end()) {
        worn = item;
        break;
      }
    }
    // A saved id that this tab does not list falls back to the default item.
    if (!worn) worn = tab.DefaultItem;
    if (worn) activePlayerCustomizations.push_back(worn);

    totalPurchasableItemCount += static_cast<int32_t>(tab.Items.size());
    for (const auto& item : tab.Items) {
      if (unlockedItemsSet.contains(item->ID())) ++purchasedItemCount;
    }
    // Recorded in memory only; the id reaches the file with the next save.
    if (tab.DefaultItem && !unlockedItemsSet.contains(tab.DefaultItem->ID())) {
      saveData.unlockedItems.push_back(tab.DefaultItem->ID());
      unlockedItemsSet.insert(tab.DefaultItem->ID());
    }
    if (!tab.Items.empty() && tab.Items.front()->Icon()) {
      const engine::Sprite& icon = *tab.Items.front()->Icon();
      // The width test avoids dividing by zero. The last tab with a usable first icon decides the
      // ratio.
      if (icon.rect.width > 0) itemAspectRatio = icon.rect.height / icon.rect.width;
    }
  }
  const int count = static_cast<int>(configuration->Tabs().size());
  // A smaller catalogue may have fewer tabs than the one selected before.
  if (selectedTab >= count) selectedTab = 0;
}

void ShopModule::ResetSettings() {
  if (!saveFile.Delete()) engine::Log::Error("ShopModule: the save file could not be deleted; a new record is used anyway");
  saveData = SaveData();
  unlockedItemsSet.clear();
  unlockedItemsSet.insert(saveData.unlockedItems.begin(), saveData.unlockedItems.end());
}

}  // namespace PlayframeNamespace
