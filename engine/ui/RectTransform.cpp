/*
 * Places a rectangle inside its parent's rectangle and keeps it in step with the object's
 * Transform. Size and anchor reference are worked out afresh from the parent chain, while the
 * position is kept as an anchored offset that Write turns into a local position. The anchor, pivot
 * and size setters first call Sync, so that a move made through the Transform is adopted under the
 * old anchors, then change the field and write the pose again.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/World.h"
#include "engine/render/Ray.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
bool Finite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Returns true for bad input, so a setter can leave with its fields unchanged. A stored NaN would
// never compare equal in SyncSelf.
bool Refuse(const char* what, const Vector2& v) {
  if (Finite(v)) return false;
  World::Current().Log().Error(std::string("RectTransform: refused a non-finite ") + what);
  return true;
}
}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
  return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
  Transform* parent = GetTransform()->Parent();
  return parent ? parent->GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

// Without a parent rect the size is zero, so the anchors add nothing: Size is then sizeDelta_
// alone and the anchor reference is the origin.
void RectTransform::ParentShape(Vector2& size, Vector2& pivot) const {
  if (RectTransform* parent = ParentRect()) {
    size = parent->Size();
    pivot = parent->pivot_;
  } else {
    size = Vector2();
    pivot = Vector2(0.5f, 0.5f);
  }
}

Vector2 RectTransform::Size() const {
  if (driven_) return drivenSize_;
  Vector2 parentSize, parentPivot;
  ParentShape(parentSize, parentPivot);
  // A parent 800 wide with anchors 0.25 to 0.75 gives 400, and a sizeDelta_ of -20 makes it 380.
  return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
}

// The result is relative to the parent's pivot. For a 200 x 100 parent with pivot 0.5, parentMin
// is (-100, -50), and both anchors at (0, 1) give (-100, 50). When the anchors differ, this rect's
// pivot picks the point between them.
Vector2 RectTransform::AnchorReference(const Vector2& parentSize, const Vector2& parentPivot) const {
  Vector2 parentMin = -(parentPivot * parentSize);
  return parentMin + parentSize * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::SyncSelf() const {
  if (driven_) return;
  Vector2 parentSize, parentPivot;
  ParentShape(parentSize, parentPivot);
  Vector2 ref = AnchorReference(parentSize, parentPivot);
  Vector3 local = GetTransform()->LocalPosition();
  // Before the first write there is no reference to subtract, so the Transform's x and y become
  // the anchored position as they stand.
  if (!hasWritten_) {
    anchored_ = Vector2(local.x, local.y);
  } else if (local.x != written_.x || local.y != written_.y) {
    // Moved through the Transform: that is the new anchored position.
    anchored_ = Vector2(local.x, local.y) - lastAnchorRef_;
  }
  // Replaced only after the subtraction above, which needs the old reference because written_ was
  // computed from it.
  lastAnchorRef_ = ref;
  Write(anchored_);
}

void RectTransform::Write(const Vector2& anchored) const {
  Vector2 target = lastAnchorRef_ + anchored;
  Vector3 local = GetTransform()->LocalPosition();
  if (!hasWritten_ || local.x != target.x || local.y != target.y) {
    GetTransform()->SetLocalPosition(Vector3(target.x, target.y, local.z));
  }
  written_ = target;
  hasWritten_ = true;
}

void RectTransform::Sync() const {
  if (RectTransform* parent = ParentRect()) {
    parent->Sync();
  } else if (auto* canvas = GetGameObject()->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) {
    // Read before the first UI pass (in a start, say): place the root canvas now.
    canvas->UpdateRoot();
  }
  SyncSelf();
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
  if (Refuse("anchor", anchor)) return;
  Sync();
  anchorMin_ = anchor;
  SyncSelf();
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
  if (Refuse("anchor", anchor)) return;
  Sync();
  anchorMax_ = anchor;
  SyncSelf();
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
  if (Refuse("anchor", min) || Refuse("anchor", max)) return;
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  SyncSelf();
}

void RectTransform::SetPivot(const Vector2& pivot) {
  if (Refuse("pivot", pivot)) return;
  Sync();
  pivot_ = pivot;
  SyncSelf();
}

void RectTransform::SetSizeDelta(const Vector2& size) {
  if (Refuse("size", size)) return;
  Sync();
  sizeDelta_ = size;
  SyncSelf();
}

Vector2 RectTransform::AnchoredPosition() const {
  Sync();
  return anchored_;
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
  if (Refuse("anchored position", position)) return;
  Sync();
  anchored_ = position;
  Write(anchored_);
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (Vector2::One() - pivot_); }

// Moves the lower-left corner and leaves the upper-right in place. With pivot 0.5, sizeDelta_ 100
// and position 0, an offset going from -50 to -30 gives delta 20, sizeDelta_ 80 and position 10,
// so OffsetMax stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(const Vector2& offset) {
  if (Refuse("offset", offset)) return;
  Vector2 delta = offset - OffsetMin();
  sizeDelta_ -= delta;
  SetAnchoredPosition(AnchoredPosition() + delta * (Vector2::One() - pivot_));
}

void RectTransform::SetOffsetMax(const Vector2& offset) {
  if (Refuse("offset", offset)) return;
  Vector2 delta = offset - OffsetMax();
  sizeDelta_ += delta;
  SetAnchoredPosition(AnchoredPosition() + delta * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  if (!std::isfinite(size)) {
    World::Current().Log().Error("RectTransform: refused a non-finite size");
    return;
  }
  Vector2 parentSize, parentPivot;
  ParentShape(parentSize, parentPivot);
  Vector2 delta = sizeDelta_;
  int i = axis == Axis::Horizontal ? 0 : 1;
  // Solves Size for sizeDelta_: 300 wanted in a 400 wide parent with anchors 0 to 1 gives -100.
  delta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

void RectTransform::StretchToParent() {
  // Must come before anchored_ is zeroed, or SyncSelf could take a pending Transform move for the
  // new position.
  Sync();
  anchorMin_ = Vector2::Zero();
  anchorMax_ = Vector2::One();
  sizeDelta_ = Vector2::Zero();
  anchored_ = Vector2::Zero();
  SyncSelf();
  Write(anchored_);
}

Rect RectTransform::GetRect() const {
  Vector2 size = Size();
  // The pivot sits at the origin: size 100 x 40 with pivot (0.5, 0) spans x -50 to 50 and y 0 to
  // 40.
  return Rect(-(pivot_ * size), size);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  Sync();
  Rect r = GetRect();
  const Transform* t = GetTransform();
  return {t->TransformPoint(Vector3(r.XMin(), r.YMin(), 0)), t->TransformPoint(Vector3(r.XMin(), r.YMax(), 0)),
          t->TransformPoint(Vector3(r.XMax(), r.YMax(), 0)), t->TransformPoint(Vector3(r.XMax(), r.YMin(), 0))};
}

Vector3 RectTransform::WorldCenter() const {
  Sync();
  Vector2 c = GetRect().Center();
  return GetTransform()->TransformPoint(Vector3(c.x, c.y, 0));
}

// Tests the rect's plane, not its bounds, and does not Sync, so a caller that needs the current
// pose must do that first.
bool RectTransform::RayToLocalPoint(const Ray& ray, Vector2& local) const {
  const Transform* t = GetTransform();
  Vector3 normal = t->Forward();
  float denom = Vector3::Dot(ray.direction, normal);
  if (std::fabs(denom) < 1e-6f) return false;
  float distance = Vector3::Dot(t->Position() - ray.origin, normal) / denom;
  if (distance < 0 || !std::isfinite(distance)) return false;
  Vector3 p = t->InverseTransformPoint(ray.GetPoint(distance));
  local = Vector2(p.x, p.y);
  return Finite(local);
}

bool RectTransform::ContainsLocalPoint(const Vector2& local) const {
  Rect r = GetRect();
  return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

void RectTransform::SetDrivenSize(const Vector2& size) {
  driven_ = true;
  drivenSize_ = Finite(size) ? size : Vector2();
}

}  // namespace engine
