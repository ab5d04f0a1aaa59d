#pragma once
#include <memory>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RichText;
}  // namespace engine

namespace PlayframeNamespace {

class CustomizationItem;

// One cell of the shop grid: the item's icon, its price or lock, and its button.
class ShopItem : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::RichText> priceText;
  engine::Ref<engine::GameObject> lockIcon;
  engine::Ref<engine::GameObject> coinIcon;
  engine::Ref<engine::Button> button;

  const std::shared_ptr<CustomizationItem>& GetCustomizationItem() const { return item_; }
  bool IsUnlocked() const { return isUnlocked_; }

  void Initialize(std::shared_ptr<CustomizationItem> customizationItem, bool isUnlocked, bool showPrice);

 private:
  std::shared_ptr<CustomizationItem> item_;
  bool isUnlocked_ = false;
};

}  // namespace PlayframeNamespace
