#pragma once
#include <string>

#include "engine/core/assets/Prefab.h"
#include "engine/core/event/Event.h"
#include "engine/core/math/Color.h"
#include "sdk/ads/BannerBroadcast.h"
#include "sdk/config/AutoSingletonMono.h"

namespace engine {
class Content;
class Image;
class RectTransform;
}  // namespace engine

namespace zorvat {

// The screen-wide strip under the banner: shown while a banner shows, sized to the banner's height
// plus the bottom safe-area inset, in screen pixels.
class BannerBackground : public AutoSingletonMono<BannerBackground> {
 public:
  static constexpr const char* kTemplateName = "BannerBackground";
  // A root canvas at pixel scale, the bottom strip across the width, the image child with this component.
  static engine::PrefabRef MakeTemplate();
  static void AddTemplate(engine::Content& content);

  // Density-independent base heights by device.
  static constexpr float kTabletBase = 60;
  static constexpr float kTallPhoneBase = 54;
  static constexpr float kSmallPhoneBase = 32;
  // Banner height in pixels for a screen: scale × base + the safe area's bottom edge.
  static float CalculateBannerHeight(float width, float height, float dpi, float safeAreaBottom, bool mobilePlatform);
  // The same for the engine's screen.
  static float CalculateBannerHeight();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetColor(const engine::Color& color);
  void Show();
  void Hide();
  float GetBannerHeight() const { return _calculatedBannerHeight; }
  void SetBannerHeight(float height) { _calculatedBannerHeight = height; }

 private:
  void OnBannerLoaded(const std::string& unit, float height);

  engine::Image* _image = nullptr;
  engine::RectTransform* _rect = nullptr;
  float _calculatedBannerHeight = 0;
  BannerBroadcast::Id showing_ = 0;
  BannerBroadcast::Id hiding_ = 0;
  engine::ListenerId loaded_;
};

}  // namespace zorvat
