#pragma once
#include <cstdint>

#include "template/items/CustomizationItem.h"

namespace Brisko {

// A shop item that switches on one pair of the character's shoe models.
class CustomizationShoes : public PlayframeNamespace::CustomizationItem {
 public:
  using CustomizationItem::CustomizationItem;
  int32_t ShoeIndex = 0;  // the entry of leftShoes and rightShoes it shows
};

}  // namespace Brisko
