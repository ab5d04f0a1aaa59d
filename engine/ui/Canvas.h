#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode {
  // Drawn over everything, in screen pixels.
  ScreenSpaceOverlay,
  // On a plane in front of its render camera; without a camera it behaves as an overlay.
  ScreenSpaceCamera,
};

// The root of a user-interface tree. A root canvas drives its own rect to the screen (divided by its
// scale factor) and its Transform: an overlay canvas maps canvas units to screen pixels in world
// space, so world corners of its elements are screen pixels; a camera canvas sits at plane distance
// in front of its camera, filling its view.
class Canvas : public Component {
 public:
  // Canvases draw in this order among themselves, before sibling order; overlays draw after
  // (above) camera canvases.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  RenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  Camera* WorldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Camera* camera);
  float PlaneDistance() const { return planeDistance_; }
  // Non-finite or non-positive distances are refused (logged).
  void SetPlaneDistance(float distance);
  // Sprites' pixels per unit are divided by this to size images (100 by default).
  float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float ppu);

  // The outermost enabled canvas above (or at) this one.
  Canvas* RootCanvas() const;
  bool IsRootCanvas() const { return RootCanvas() == this; }
  // Screen pixels per canvas unit: the scaler's factor, 1 without one.
  float ScaleFactor() const;
  // The camera used for screen conversions: null for overlays and camera canvases without one.
  Camera* EventCamera() const;
  bool IsOverlay() const { return EventCamera() == nullptr; }

  // Places a root canvas for the current screen and camera. The UI pass calls it every phase.
  void UpdateRoot();

  // The nearest enabled canvas above (or at) an object.
  static Canvas* Of(const GameObject& object);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Registration order, for a stable sort among equal sort orders.
  uint64_t RegistrationIndex() const { return registration_; }

 private:
  friend class EventSystem;
  int sortingOrder_ = 0;
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100.0f;
  float referencePixelsPerUnit_ = 100.0f;
  uint64_t registration_ = 0;
};

}  // namespace engine
