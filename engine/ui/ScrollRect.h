#pragma once

#include "engine/core/event/Event.h"
#include "engine/core/math/Rect.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

// Moves its content (a child of the viewport) with drags, inside the viewport's rect. Normalised
// positions run 0..1 over the part of the content that does not fit: (0, 0) shows its lower-left
// end, (0, 1) its top.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The scroll view's own rect unless set.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  bool inertia = true;
  // Share of the speed kept after one second of free motion.
  float decelerationRate = 0.135f;

  Vector2 NormalizedPosition() const;
  // Components outside 0..1 are clamped; non-finite ones refused (logged).
  void SetNormalizedPosition(const Vector2& position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
  const Vector2& Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = Vector2(); }
  Event<Vector2>& OnValueChanged() { return onValueChanged_; }

  // The content's and the viewport's rects in the viewport's local space.
  Rect ContentBounds() const;
  Rect ViewBounds() const;

  void LateUpdate() override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 private:
  bool LocalCursor(const PointerEventData& data, Vector2& local) const;
  // How far the content must move to sit inside the view (clamped mode).
  Vector2 ClampOffset(const Vector2& delta) const;
  void MoveContent(const Vector2& delta);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  Vector2 velocity_;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 lastPosition_;
  bool dragging_ = false;
  Event<Vector2> onValueChanged_;
};

// Keeps its rect on the screen's safe area (anchors follow the area; offsets 0). Put it on a full
// screen child of a root canvas.
class SafeAreaFitter : public Component {
 public:
  void Apply();
};

}  // namespace engine
