#pragma once
#include <memory>

#include "engine/core/object/Component.h"

namespace PlayframeNamespace {

// The level catalogue asset the hub hands to the gallery module at start ("GalleryConfiguration").
struct GalleryConfiguration {};

// The template's level progression store (Playframe::Gallery). For now only what the hub touches.
class GalleryModule : public engine::Component {
 public:
  void SetConfiguration(std::shared_ptr<GalleryConfiguration> value) {
    if (value) configuration = std::move(value);
  }
  std::shared_ptr<GalleryConfiguration> configuration;
};

}  // namespace PlayframeNamespace
