#pragma once
#include "engine/core/object/Component.h"

namespace Brisko {

// Puts the shop's ball skin ("balls" texture) on this object's renderer.
class BallCustomization : public engine::Component {
 public:
  static constexpr const char* kCategory = "balls";
  bool refreshCustomizationOnStart = true;

  void Start() override;
  void RefreshCustomizations();
};

}  // namespace Brisko
