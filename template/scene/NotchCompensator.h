#pragma once
#include <vector>

#include "engine/core/event/Event.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/ui/RectTransform.h"

namespace PlayframeNamespace {
class AdsModule;
}

// Keeps user-interface panels clear of the screen's notch (the safe area) and of a banner
// advertisement. Panels are only ever moved toward the screen's centre, never back.
class NotchCompensator : public engine::Component {
 public:
  float referenceResolution = 1080;  // the canvas height the panels are laid out for
  std::vector<engine::Ref<engine::RectTransform>> topPanels;
  std::vector<engine::Ref<engine::RectTransform>> bottomPanels;

  void Awake() override;
  void Start() override;
  void OnDisable() override;

  void Refresh();
  void OnBannerVisibilityChanged(bool isVisible);

 private:
  void LayoutTop(float obscured);
  void LayoutBottom(float obscured);

  engine::Ref<PlayframeNamespace::AdsModule> ads_;
  engine::ListenerId subscription_;
};
