#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "template/items/CustomizationItem.h"

namespace engine {
struct Sprite;
}

namespace PlayframeNamespace {

// The shop catalogue asset the hub hands to the shop module at start ("ShopConfiguration").
class ShopConfiguration {
 public:
  static constexpr const char* ASSET_NAME = "ShopConfiguration";
  // What empty intervals become: a progress interval of 0 or less would never finish.
  static std::vector<int32_t> DefaultFreeUnlockIntervals() { return {4, 8, 12}; }

  // One tab of the shop; its items all belong to its category.
  struct TabHolder {
    std::string Category;
    // Above 0: the tab sells random unlocks at this base price instead of single items.
    int64_t RandomUnlockPrice = 0;
    // The factor the random-unlock price grows by per paid item already unlocked in the tab.
    double RandomUnlockPriceMultiplier = 1.0;
    std::shared_ptr<engine::Sprite> Icon;
    // Worn when nothing else of the category is; always unlocked.
    std::shared_ptr<CustomizationItem> DefaultItem;
    std::vector<std::shared_ptr<CustomizationItem>> Items;
  };

  std::vector<TabHolder>& Tabs() { return m_tabs; }
  const std::vector<TabHolder>& Tabs() const { return m_tabs; }
  bool AutoSaveFreeUnlockProgress() const { return m_autoSaveFreeUnlockProgress; }
  // The scene hosting the shop, or empty. On the first read a name that is not in the build is
  // logged once and cleared.
  const std::string& ShopScene();

  // Item j of every tab gets prices[j], for every j below both counts; later items keep theirs.
  void UpdatePrices(std::span<const int64_t> prices);
  // Where `total` progress steps stand in the interval they fall in: current steps into it and its
  // length. The last interval repeats; intervals below 1 count as 1.
  void GetFreeUnlockProgress(int totalFreeUnlockProgress, int& unlockProgressCurrent, int& unlockProgressTotal) const;

  std::vector<TabHolder> m_tabs;
  std::vector<int32_t> freeUnlockIntervals = DefaultFreeUnlockIntervals();
  bool m_autoSaveFreeUnlockProgress = true;
  std::string m_shopScene;
  bool shopSceneValidated = false;  // run time
};

}  // namespace PlayframeNamespace
