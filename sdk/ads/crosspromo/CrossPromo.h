#pragma once
#include <string>

#include "engine/core/assets/Prefab.h"

namespace engine {
class Content;
}

namespace zorvat {

// What the root and the game configuration call to bring cross-promotion in.
struct CrossPromo {
  static constexpr const char* kTemplateName = "CrossPromotionPanel";
  // Root with `CrossPromotionPanel` (and the desktop video player); the inactive child "CrossPromo"
  // is the visible panel: a canvas with the video, the headline, the store button and a close button.
  static engine::PrefabRef MakeTemplate();
  static void Register(engine::Content& content);
  // The configuration's starter: `ZorvatCrossPromo::Init(advertisingId)` only while an active panel
  // exists in the loaded scenes.
  static void StartIfPanelActive(const std::string& advertisingId);
};

}  // namespace zorvat
