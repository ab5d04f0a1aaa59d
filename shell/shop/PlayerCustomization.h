#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "template/items/CustomizationItem.h"

namespace Brisko {

// Puts the shop's active items (worn and previewed) on the character.
class PlayerCustomization : public engine::Component {
 public:
  struct CustomizationTarget {
    std::string Category;      // the shop category this target shows
    int32_t ItemSubIndex = 0;  // not read
    engine::Ref<engine::Transform> Target;  // attachment point; its renderer takes materials and textures
  };

  bool refreshCustomizationOnStart = true;
  std::vector<CustomizationTarget> customizationTargets;
  std::vector<engine::Ref<engine::GameObject>> leftShoes;
  std::vector<engine::Ref<engine::GameObject>> rightShoes;
  // One slot per target: the model shown there and the item it came from.
  std::vector<engine::Ref<engine::GameObject>> activeItems;
  std::vector<std::shared_ptr<PlayframeNamespace::CustomizationItem>> activeItemSources;

  void Awake() override;
  void Start() override;

  // Applies the shop's active items now; nothing without a shop.
  void RefreshCustomizations();
  // The same for a given list (the shop's list in play).
  void Apply(const std::vector<std::shared_ptr<PlayframeNamespace::CustomizationItem>>& items);

 private:
  void ShowModel(size_t slot, const std::shared_ptr<PlayframeNamespace::CustomizationItem>& item);
  void ShowShoes(int32_t shoeIndex);
};

}  // namespace Brisko
