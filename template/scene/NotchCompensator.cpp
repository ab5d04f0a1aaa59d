/*
 * Turns the safe area and the banner's state into one limit for the top panels and one for the
 * bottom panels, and moves panels that cross it. Start subscribes to banner changes and then lays
 * out once, so a banner already showing is counted; later events take the same path through
 * OnBannerVisibilityChanged.
 */
#include "template/scene/NotchCompensator.h"

#include <algorithm>

#include "engine/core/math/Rect.h"
#include "engine/device/Screen.h"
#include "template/core/Playframe.h"
#include "template/services/AdsModule.h"

void NotchCompensator::Awake() {
  auto dead = [](const engine::Ref<engine::RectTransform>& r) { return !r; };
  std::erase_if(topPanels, dead);
  std::erase_if(bottomPanels, dead);
}

void NotchCompensator::Start() {
  if (PlayframeNamespace::AdsModule* ads = Playframe::Ads()) {
    ads_ = ads;
    subscription_ = ads->OnBannerAdVisibilityChanged.Add([this](bool visible) { OnBannerVisibilityChanged(visible); });
  }
  Refresh();
}

void NotchCompensator::OnDisable() {
  if (subscription_) {
    // The module may already be gone, so it is reached through the stored reference and not
    // assumed to exist.
    if (PlayframeNamespace::AdsModule* ads = ads_.Get()) ads->OnBannerAdVisibilityChanged.Remove(subscription_);
    subscription_ = {};
  }
}

void NotchCompensator::Refresh() {
  if (PlayframeNamespace::AdsModule* ads = Playframe::Ads()) {
    OnBannerVisibilityChanged(ads->BannerAdVisible);
  } else {
    LayoutTop(0);
    LayoutBottom(0);
  }
}

void NotchCompensator::OnBannerVisibilityChanged(bool isVisible) {
  PlayframeNamespace::AdsModule* ads = Playframe::Ads();
  const float height = ads ? ads->BannerAdHeightInPixels : 0.0f;
  const bool atBottom = ads && ads->BannerAdAtBottom;
  if (isVisible && atBottom) {
    LayoutTop(0);
    LayoutBottom(height);
  } else if (isVisible) {
    LayoutTop(height);
    LayoutBottom(0);
  } else {
    LayoutTop(0);
    LayoutBottom(0);
  }
}

void NotchCompensator::LayoutTop(float obscured) {
  const float screenHeight = static_cast<float>(engine::Screen::Height());
  // A minimised window has no height to lay out against.
  if (topPanels.empty() || screenHeight <= 0) return;
  const engine::Rect safe = engine::Screen::SafeArea();
  // With a resolution of 1080, a screen 2160 high, a safe top at 2060 and a 200-pixel banner, the
  // target is -1080 * 300 / 2160 = -150. A panel at -20 moves there; one at -180 stays.
  const float target = -referenceResolution * (screenHeight - safe.YMax() + obscured) / screenHeight;
  for (const auto& ref : topPanels) {
    engine::RectTransform* panel = ref.Get();
    if (!panel) continue;
    engine::Vector2 p = panel->AnchoredPosition();
    if (p.y > target) panel->SetAnchoredPosition({p.x, target});
  }
}

void NotchCompensator::LayoutBottom(float obscured) {
  const float screenHeight = static_cast<float>(engine::Screen::Height());
  if (bottomPanels.empty() || screenHeight <= 0) return;
  const engine::Rect safe = engine::Screen::SafeArea();
  // The bottom mirrors this with positive values: a safe bottom at 60 plus a 140-pixel banner
  // gives 1080 * 200 / 2160 = 100.
  const float target = referenceResolution * (safe.YMin() + obscured) / screenHeight;
  for (const auto& ref : bottomPanels) {
    engine::RectTransform* panel = ref.Get();
    if (!panel) continue;
    engine::Vector2 p = panel->AnchoredPosition();
    if (p.y < target) panel->SetAnchoredPosition({p.x, target});
  }
}
