/*
 * Fills one shop cell from an item and its unlocked state. Each widget reference is checked before
 * use, so a cell may lack some of them. The lock follows the unlocked state alone, while coin and
 * price also need an item and showPrice.
 */
#include "template/shop/ShopItem.h"

#include "engine/core/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "template/core/Playframe.h"
#include "template/items/CustomizationItem.h"
#include "template/shop/ShopModule.h"
#include "template/widgets/TMP_IntegerText.h"

namespace PlayframeNamespace {

void ShopItem::Initialize(std::shared_ptr<CustomizationItem> customizationItem, bool isUnlocked, bool showPrice) {
  item_ = std::move(customizationItem);
  isUnlocked_ = isUnlocked;
  engine::Image* image = icon.Get();
  if (image) image->SetSprite(item_ ? item_->Icon() : nullptr);
  engine::RichText* price = priceText.Get();
  const bool priced = !isUnlocked && showPrice && item_;
  if (image) {
    ShopModule* shop = Playframe::Shop();
    // Without a shop module there is no locked tint to ask for, so the icon stays white.
    image->SetColor(isUnlocked || !shop ? engine::Color::White() : shop->LockedItemColor());
  }
  if (engine::GameObject* lock = lockIcon.Get()) lock->SetActive(!isUnlocked);
  if (engine::GameObject* coin = coinIcon.Get()) coin->SetActive(priced);
  if (price) {
    if (priced) {
      TMP_IntegerText::SetText(price, item_->Price());
    } else {
      // Clears a price left by an earlier Initialize.
      price->SetText("");
    }
  }
}

}  // namespace PlayframeNamespace
