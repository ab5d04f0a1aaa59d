#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "template/shop/ShopConfiguration.h"
#include "template/shop/ShopModule.h"

namespace engine {
struct Content;
}

namespace PlayframeNamespace {

// The template's catalogue: six tabs ("shirts", "shorts", "shoes", "hats", "armbands", "balls"),
// each with a free default item "<category>_0" and four items "<category>_1".."_4".
struct ShopCatalogue {
  static constexpr const char* kCategories[] = {"shirts", "shorts", "shoes", "hats", "armbands", "balls"};
  static constexpr int64_t kPrices[] = {120, 1020, 6200, 22200};  // the default "shop_prices"
  static constexpr int kItemsPerTab = 4;
  static constexpr int64_t kRandomUnlockPrice = 500;  // the "balls" tab
  static constexpr double kRandomUnlockPriceMultiplier = 1.5;
  static constexpr int32_t kRankProgress[] = {2, 4, 6, 6, 6};  // sums to the 24 purchasable items
  static constexpr const char* kShopScene = "ShopScene";

  // Makes the item of the shoe tab at ShoeIndex 0 (the default) .. 4; the game shell passes its
  // own shoe kind. Without one, or when it gives nothing, shoes are plain base items.
  using ShoeItemFactory = std::function<std::shared_ptr<CustomizationItem>(int shoeIndex, std::string id, int64_t price)>;

  static std::shared_ptr<ShopConfiguration> Make(const ShoeItemFactory& shoes = {});
  static std::vector<ShopModule::RankData> Ranks();
  // Adds the asset "ShopConfiguration" to the content.
  static void Register(engine::Content& content, ShoeItemFactory shoes = {});
};

}  // namespace PlayframeNamespace
