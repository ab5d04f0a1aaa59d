/*
 * Scrolls a content rect under a viewport by changing the content's anchored position. Bounds are
 * compared in the viewport's local space, and moves go through MoveContent, which tells the
 * listeners. The drag start records the pointer and content positions, and later drag events place
 * the content relative to that pair. LateUpdate samples the speed while dragging, then uses it to
 * glide. SafeAreaFitter separately pins its rect to the screen's safe area.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/core/time/Time.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return &RectTransform::Of(*GetGameObject());
}

Rect ScrollRect::ViewBounds() const {
  RectTransform* view = Viewport();
  view->Sync();
  return view->GetRect();
}

// The box encloses the four transformed corners, so rotated content still gives an axis-aligned
// rect; no content gives an empty one.
Rect ScrollRect::ContentBounds() const {
  RectTransform* content = content_.Get();
  if (!content) return {};
  Transform* view = Viewport()->GetTransform();
  auto corners = content->GetWorldCorners();
  Vector2 min(1e30f, 1e30f), max(-1e30f, -1e30f);
  for (const Vector3& c : corners) {
    Vector3 p = view->InverseTransformPoint(c);
    min = Vector2::Min(min, p.XY());
    max = Vector2::Max(max, p.XY());
  }
  return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

Vector2 ScrollRect::NormalizedPosition() const {
  Rect content = ContentBounds(), view = ViewBounds();
  Vector2 n;
  for (int axis = 0; axis < 2; ++axis) {
    // With a view of 0..100 and content of -50..250, 200 units are hidden and 50 lie before the
    // view's lower edge, giving 0.25. An axis where the content fits reports 0.
    float hidden = content.Size()[axis] - view.Size()[axis];
    n[axis] = hidden > 1e-4f ? (view.Min()[axis] - content.Min()[axis]) / hidden : 0.0f;
  }
  return n;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
    World::Current().Log().Error("ScrollRect '" + Name() + "': refused a non-finite position");
    return;
  }
  if (!content_) return;
  Rect content = ContentBounds(), view = ViewBounds();
  Vector2 delta;
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = content.Size()[axis] - view.Size()[axis];
    if (hidden <= 1e-4f) continue;
    float wantedMin = view.Min()[axis] - Mathf::Clamp01(position[axis]) * hidden;
    delta[axis] = wantedMin - content.Min()[axis];
  }
  MoveContent(delta);
  velocity_ = Vector2();
}

// The viewport-space delta is added to the anchored position unchanged, which relies on the
// content being the viewport's child. A zero delta returns early and raises no event.
void ScrollRect::MoveContent(const Vector2& delta) {
  RectTransform* content = content_.Get();
  if (!content || delta.SqrMagnitude() == 0) return;
  content->SetAnchoredPosition(content->AnchoredPosition() + delta);
  onValueChanged_.Invoke(NormalizedPosition());
}

Vector2 ScrollRect::ClampOffset(const Vector2& delta) const {
  Rect content = ContentBounds(), view = ViewBounds();
  Vector2 offset;
  Vector2 pivot = content_ ? content_->Pivot() : Vector2(0.5f, 0.5f);
  for (int axis = 0; axis < 2; ++axis) {
    float min = content.Min()[axis] + delta[axis], max = content.Max()[axis] + delta[axis];
    float size = max - min, viewSize = view.Size()[axis];
    if (size < viewSize) {
      // Smaller content stays where its pivot puts it.
      float excess = viewSize - size;
      // The box is widened to the view's size, so the tests below line the two up. Content at
      // 30..90 in a view of 0..100 with pivot 1 becomes -10..90; the resulting offset of 10 moves
      // it to 40..100, flush with the upper edge.
      min -= excess * pivot[axis];
      max += excess * (1 - pivot[axis]);
    }
    if (min > view.Min()[axis]) offset[axis] = view.Min()[axis] - min;
    else if (max < view.Max()[axis]) offset[axis] = view.Max()[axis] - max;
  }
  return offset;
}

bool ScrollRect::LocalCursor(const PointerEventData& data, Vector2& local) const {
  Canvas* canvas = Canvas::Of(*GetGameObject());
  Camera* camera = canvas ? canvas->EventCamera() : nullptr;
  // Without a camera, screen pixels serve directly as world x and y, and the ray runs along z.
  Ray ray = camera ? camera->ScreenPointToRay(data.position) : Ray(Vector3(data.position.x, data.position.y, -1000.0f), Vector3::Forward());
  RectTransform* view = Viewport();
  view->Sync();
  return view->RayToLocalPoint(ray, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vector2(); }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!content_ || !IsActiveAndEnabled()) return;
  // From the press, so the content stays under the finger across the drag threshold.
  PointerEventData atPress = data;
  atPress.position = data.pressPosition;
  if (!LocalCursor(atPress, pointerStart_)) return;
  contentStart_ = content_->AnchoredPosition();
  lastPosition_ = contentStart_;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !content_) return;
  Vector2 local;
  if (!LocalCursor(data, local)) return;
  Vector2 move = local - pointerStart_;
  if (!horizontal) move.x = 0;
  if (!vertical) move.y = 0;
  // Measured from the drag's start, so movement lost to clamping does not pile up: a pointer 30
  // units past the end must come back 30 before the content follows.
  Vector2 target = contentStart_ + move;
  Vector2 delta = target - content_->AnchoredPosition();
  if (movementType == MovementType::Clamped) delta += ClampOffset(delta);
  MoveContent(delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (!content) return;
  const float dt = Time::UnscaledDeltaTime();
  Vector2 position = content->AnchoredPosition();
  if (dragging_) {
    // Smooths the sampled speed: a 0.02 s frame takes over 20% of the new reading, one of 0.1 s or
    // longer all of it.
    if (dt > 0) velocity_ = Vector2::Lerp(velocity_, (position - lastPosition_) / dt, Mathf::Clamp01(dt * 10));
    lastPosition_ = position;
    return;
  }
  if (inertia && velocity_.SqrMagnitude() > 1e-4f && dt > 0) {
    // The power of dt makes the slowdown independent of frame rate: at 0.135, two 0.5 s steps keep
    // about 0.367 each, 0.135 together.
    velocity_ *= std::pow(decelerationRate, dt);
    if (velocity_.SqrMagnitude() < 1.0f) velocity_ = Vector2();
    Vector2 delta = velocity_ * dt;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    if (movementType == MovementType::Clamped) {
      Vector2 offset = ClampOffset(delta);
      if (offset.x != 0) velocity_.x = 0;
      if (offset.y != 0) velocity_.y = 0;
      delta += offset;
    }
    MoveContent(delta);
  } else {
    velocity_ = Vector2();
    // Runs at rest too, so content left outside the view by a resize is brought back.
    if (movementType == MovementType::Clamped) MoveContent(ClampOffset(Vector2()));
  }
  lastPosition_ = content->AnchoredPosition();
}

// --- SafeAreaFitter ---

void SafeAreaFitter::Apply() {
  float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  if (w <= 0 || h <= 0) return;
  Rect area = Screen::SafeArea();
  RectTransform& rect = RectTransform::Of(*GetGameObject());
  Vector2 min(area.XMin() / w, area.YMin() / h), max(area.XMax() / w, area.YMax() / h);
  // On a screen 2000 high with a safe area of y 100..1900, the anchors span 0.05..0.95 in y.
  // Unchanged values are not written again.
  if (!(rect.AnchorMin() == min) || !(rect.AnchorMax() == max)) rect.SetAnchors(min, max);
  if (!(rect.SizeDelta() == Vector2())) rect.SetSizeDelta(Vector2());
  if (!(rect.AnchoredPosition() == Vector2())) rect.SetAnchoredPosition(Vector2());
}

}  // namespace engine
