#pragma once
#include <memory>

#include "engine/core/object/Component.h"

namespace PlayframeNamespace {

// The shop catalogue asset the hub hands to the shop module at start ("ShopConfiguration").
struct ShopConfiguration {};

// The template's shop and coin wallet (Playframe::Shop). For now only what the hub touches.
class ShopModule : public engine::Component {
 public:
  void SetConfiguration(std::shared_ptr<ShopConfiguration> value) {
    if (value) configuration = std::move(value);
  }
  std::shared_ptr<ShopConfiguration> configuration;
};

}  // namespace PlayframeNamespace
