#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/assets/Prefab.h"
#include "engine/core/event/Event.h"
#include "engine/core/math/Color.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/core/routine/RoutineHandle.h"
#include "engine/tween/AnimationCurve.h"
#include "template/items/CustomizationItem.h"
#include "template/save/SaveFile.h"
#include "template/shop/ShopConfiguration.h"

namespace engine {
class Button;
class CanvasGroup;
class ClipPlayer;
class GridLayoutGroup;
class Image;
class RectTransform;
class RichText;
class ScrollRect;
struct Sprite;
}  // namespace engine

namespace PlayframeNamespace {

class ShopItem;
class ShopTab;
class SlicedFilledImage;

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

  // Wires the screen's buttons and loads the record.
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

  // --- the shop screen's opening and closing (UIModule's Show and Hide of ShopMenu call them) ---
  // Remembers what the player wears as the shop opens; without a catalogue logs and leaves.
  void OnShopOpening();
  // Takes back previews of locked items (the worn item of that category returns), then saves.
  void OnShopClosing();
  // The close action: the game's OnCloseButtonClicked when set, else back to the main menu (or to
  // the scene the shop scene was opened from).
  void ReturnToMainMenu();
  // The close button's handler: only while the shop shows.
  void OnCloseClicked();
  // Preview of an item on the player (locked ones too); raises OnCustomizationChanged.
  void PreviewCustomizationItem(const std::shared_ptr<CustomizationItem>& item);
  int32_t videoAdReward = 500;
  bool videoAdButtonEnabled = false;

  // --- the shop screen (the "ShopMenu" panel) ---
  // Ignored while a random-unlock run goes; a null item clears the selection.
  void OnShopItemClicked(ShopItem* item);
  // A purchase of the selection (or a random unlock); false when refused (no coins, no selection).
  bool BuyItem(bool viaVideoAd);
  void UpdateRank(bool updateRankProgressbar);
  void RefreshBuyButtons();
  void SetBuyButtonPrice(int64_t price);
  void RefreshCoins();
  void OnBuyClicked();
  void OnWatchVideoClicked();
  engine::Color LockedItemColor() const { return lockedItemColor; }
  bool IsRandomUnlockInProgress() const { return randomUnlockInProgress_; }
  bool IsRankUpInProgress() const { return rankUpInProgress_; }
  // Hops of the random-unlock run of the last purchase (for the shell's effects and tests).
  int LastRandomUnlockHops() const { return lastRandomUnlockHops_; }

  engine::PrefabRef shopTabTemplate;
  engine::PrefabRef shopItemTemplate;
  engine::Ref<engine::RectTransform> background;
  engine::Ref<engine::ScrollRect> itemsScrollView;
  engine::Ref<engine::RectTransform> tabsHolder;
  engine::Ref<engine::GridLayoutGroup> itemsHolder;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::CanvasGroup> buyButtonCanvasGroup;
  engine::Ref<engine::Button> watchVideoAdButton;
  engine::Ref<engine::RichText> watchVideoAdButtonText;
  engine::Ref<engine::RichText> coinsText;
  engine::Ref<engine::RichText> buyButtonLabelText;
  engine::Ref<engine::RichText> buyButtonPriceText;
  engine::Ref<engine::RectTransform> selectedItemHighlight;
  std::shared_ptr<engine::Sprite> tabActiveSprite;
  std::shared_ptr<engine::Sprite> tabInactiveSprite;
  engine::Color lockedItemColor{0.25f, 0.25f, 0.25f, 1.0f};
  engine::AnimationCurve randomUnlockSwapCurve;
  engine::Ref<engine::Image> rankIcon;
  engine::Ref<engine::RichText> rankText;
  engine::Ref<SlicedFilledImage> nextRankProgress;
  engine::Ref<engine::ClipPlayer> rankUpAnim;
  engine::Color maxRankColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  engine::Ref<engine::CanvasGroup> shopCanvasGroup;
  bool initialized = false;
  std::vector<engine::Ref<ShopTab>> shopTabs;
  std::vector<engine::Ref<ShopItem>> shopItems;
  int shopItemCount = 0;
  engine::Ref<ShopItem> selectedItem;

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
  void WireScreen();
  void BuildTabButtons();
  void ShowTab();
  ShopItem* GridItem(int index);
  void StartGridFocus(ShopItem* item);
  engine::Routine GridFocusRoutine(int place);
  engine::Routine RandomUnlockRoutine(std::shared_ptr<CustomizationItem> item);
  engine::Routine RankUpRoutine(int progress, int length);
  void FinishRandomUnlock(const std::shared_ptr<CustomizationItem>& item, ShopItem* target);

  engine::RoutineHandle randomUnlockRun_;
  engine::RoutineHandle gridFocusRun_;
  bool randomUnlockInProgress_ = false;
  bool rankUpInProgress_ = false;
  int lastRandomUnlockHops_ = 0;
  static void RemoveCategory(CustomizationList& list, const std::string& category);
};

}  // namespace PlayframeNamespace
