#pragma once

#include <array>

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"

namespace engine {

class GameObject;
struct Ray;

// The rectangle of a user-interface object, placed in its parent's rectangle by anchors. The object's
// core Transform stays its pose: the rect writes the pivot's local position (x, y) into it, and a
// local position set on the Transform directly (a tween, a drag) reads back as a new anchored
// position. Rotation and scale are the Transform's.
//
// Units are canvas units: reference pixels under a scaled canvas.
class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  // The object's rect, added when missing.
  static RectTransform& Of(GameObject& object);

  const Vector2& AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(const Vector2& anchor);
  const Vector2& AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(const Vector2& anchor);
  void SetAnchors(const Vector2& min, const Vector2& max);
  // Normalised point of the rect that the position refers to and that it rotates about.
  const Vector2& Pivot() const { return pivot_; }
  void SetPivot(const Vector2& pivot);
  // The size beyond what the anchors span: the size itself when both anchors meet.
  const Vector2& SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(const Vector2& size);
  // The pivot relative to the anchors' reference point.
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(const Vector2& position);
  // The lower-left and upper-right corners relative to the anchors.
  Vector2 OffsetMin() const;
  void SetOffsetMin(const Vector2& offset);
  Vector2 OffsetMax() const;
  void SetOffsetMax(const Vector2& offset);
  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Stretches over the whole parent (anchors 0..1, offsets 0).
  void StretchToParent();

  // The rect in local space, relative to the pivot.
  Rect GetRect() const;
  Vector2 Size() const;
  // Lower-left, upper-left, upper-right, lower-right, in world space.
  std::array<Vector3, 4> GetWorldCorners() const;
  Vector3 WorldCenter() const;

  // The parent's rect, or null at a root.
  RectTransform* ParentRect() const;

  // Where a ray meets the rect's plane, in local space (relative to the pivot). False when the ray
  // runs along the plane or points away.
  bool RayToLocalPoint(const Ray& ray, Vector2& local) const;
  bool ContainsLocalPoint(const Vector2& local) const;

  // Brings the Transform and this rect into agreement (the parent chain first). Readers call it;
  // the UI pass calls SyncSelf top-down once per phase.
  void Sync() const;
  void SyncSelf() const;

  // Set by a canvas that drives its own root rect; such a rect ignores anchors.
  void SetDrivenSize(const Vector2& size);
  bool IsDriven() const { return driven_; }

 private:
  Vector2 ParentSizeNoSync() const;
  Vector2 AnchorReference(const Vector2& parentSize, const Vector2& parentPivot) const;
  void ParentShape(Vector2& size, Vector2& pivot) const;
  void Write(const Vector2& anchored) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  bool driven_ = false;
  Vector2 drivenSize_;
  // The position is kept as an anchored position plus what was last written into the Transform, so
  // a Transform change made by someone else is noticed and adopted.
  mutable Vector2 anchored_;
  mutable Vector2 written_;
  mutable bool hasWritten_ = false;
  mutable Vector2 lastAnchorRef_;
};

}  // namespace engine
