#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/event/Event.h"
#include "engine/core/object/Component.h"
#include "template/items/CustomizationItem.h"
#include "template/save/SaveFile.h"
#include "template/shop/ShopConfiguration.h"

namespace engine {
struct Sprite;
}

namespace PlayframeNamespace {

// The template's coin wallet and the owner of the player's customization state (Playframe::Shop):
// unlocked and worn items, free-unlock progress and the purchase rank. Everything the player owns
// is one record, SaveData, kept whole in "configuration.dat".
//   shop->IncrementCoins(25, false);            // in play: saved at the next scene change
//   shop->UnlockCustomizationItem(item);         // saves
class ShopModule : public engine::Component {
 public:
  static constexpr const char* SAVE_FILE_NAME = "configuration.dat";

  // The persisted record; its class, members, order and types are fixed for every build.
  struct SaveData {
    int64_t coins = 0;  // never below 0 after any operation
    std::vector<std::string> unlockedItems;
    std::vector<std::string> equippedItems;
    SaveString nextFreeUnlock;  // null or empty: no target chosen yet
    int32_t nextFreeUnlockProgress = 0;

    static const SaveClass& Class();
    SaveValues ToValues() const;
    static SaveData FromValues(const SaveValues& values);
  };

  struct RankData {
    std::string name;
    std::shared_ptr<engine::Sprite> icon;
    int32_t progressToNext = 0;  // purchases needed to leave the rank
  };

  using CustomizationList = std::vector<std::shared_ptr<CustomizationItem>>;
  using ShopActiveTabChangedDelegate = engine::Event<const ShopConfiguration::TabHolder&>;
  using ShopCustomizationChangedDelegate = engine::Event<const CustomizationList&>;

  // The data folder joined with "configuration.dat"; empty when the world keeps nothing on disk.
  static std::string SavePath();

  // Loads the record.
  void Awake() override;

  // --- wallet ---
  int64_t Coins() const { return saveData.coins; }
  // 0 does nothing; otherwise adds (saturating), keeps the balance at 0 or above and saves when asked.
  void IncrementCoins(int64_t amount, bool saveChanges = true);
  // Writes the record now; false (logged) when it could not be written.
  bool SaveSettings();

  // --- customization state ---
  // Free items (price 0 or less) count as unlocked.
  bool IsCustomizationUnlocked(const CustomizationItem* customizationItem) const;
  bool IsCustomizationUnlocked(const std::shared_ptr<CustomizationItem>& customizationItem) const {
    return IsCustomizationUnlocked(customizationItem.get());
  }
  // Set membership only.
  bool IsCustomizationUnlocked(const std::string& customizationItemID) const;
  void UnlockCustomizationItem(const std::shared_ptr<CustomizationItem>& customizationItem, bool saveSettings = true);
  void UnlockAllCustomizationItems();
  bool AreAllCustomizationsUnlocked(int tabIndex) const;
  void EquipCustomizationItem(const std::shared_ptr<CustomizationItem>& customizationItem, bool saveChanges);
  const CustomizationList& GetActiveCustomizations() const { return activePlayerCustomizations; }
  std::shared_ptr<CustomizationItem> GetActiveCustomization(const std::string& category) const;
  CustomizationList GetAllCustomizations(const std::string& category) const;
  // Searches every tab's items (not the default items).
  std::shared_ptr<CustomizationItem> GetCustomizationByID(const std::string& id) const;
  void RefreshCustomization();

  // --- tabs ---
  // The selected tab, or null without a catalogue.
  ShopConfiguration::TabHolder* GetActiveTab();
  // Selects tab (index modulo the tab count); a negative index wraps from the end, with a warning.
  void SelectTab(int tabIndex);
  // Stores the selection and raises OnActiveTabChanged when it changed.
  void OnTabClicked(int index);
  bool IsSelectedTabUsingRandomUnlock() const;
  // The catalogue's values; empty and true without one.
  std::string ShopScene() const;
  bool AutoSaveFreeUnlockProgress() const;

  // --- random unlock, free unlock, rank ---
  std::shared_ptr<CustomizationItem> GetRandomUnlockItem() const;
  int64_t CalculateRandomUnlockPrice() const;
  std::shared_ptr<CustomizationItem> GetNextFreeCustomizationItem(bool shouldProgress, int& unlockProgressCurrent,
                                                                  int& unlockProgressTotal);
  void GetRankProgress(int& rankIndex, int& rankProgress) const;

  // Installs a catalogue (the hub's start passes "ShopConfiguration"). A catalogue without tabs is
  // refused; empty free-unlock intervals become {4, 8, 12} and entries below 1 become 1 (logged).
  void SetConfiguration(std::shared_ptr<ShopConfiguration> value);
  // Deletes the file and starts a new record.
  void ResetSettings();

  std::vector<RankData> ranks;  // lowest first

  std::shared_ptr<ShopConfiguration> configuration;
  std::unordered_set<std::string> unlockedItemsSet;
  int32_t purchasedItemCount = 0;
  int32_t totalPurchasableItemCount = 0;
  CustomizationList cachedPlayerCustomizations;
  CustomizationList activePlayerCustomizations;
  SaveData saveData;
  ShopActiveTabChangedDelegate OnActiveTabChanged;
  ShopCustomizationChangedDelegate OnCustomizationChanged;
  // Installed by the game shell; the close button calls it instead of returning to the main menu.
  std::function<void()> OnCloseButtonClicked;

  int selectedTab = 0;
  float itemAspectRatio = 1.0f;  // icon height over width, for the grid
  SaveFile saveFile{SAVE_FILE_NAME, SaveData::Class()};

 private:
  void LoadSettings();
  static void RemoveCategory(CustomizationList& list, const std::string& category);
};

}  // namespace PlayframeNamespace
