#pragma once
#include "engine/core/assets/Prefab.h"

namespace engine {
class Content;
}

namespace zorvat {

// What the root and the ad facade call to bring the rate-us prompt in.
struct RateUs {
  static constexpr const char* kTemplateName = "RateUS";
  // Root with `ZorvatReview`; a canvas child (inactive) with `RateUsPanelMiddle`: a dimming
  // background, the title, the review text and the yes and no buttons, laid out for 1080 × 1920.
  static engine::PrefabRef MakeTemplate();
  // Adds the "RateUS" template to the content; the SDK's start-up hook instantiates it.
  static void Register(engine::Content& content);
  // Lets `ZorvatReview` replace a due interstitial with the prompt (`ZorvatAds::SetRateUsGate`).
  static void InstallAdsGate();
};

}  // namespace zorvat
