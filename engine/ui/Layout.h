#pragma once

#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/object/Component.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class GameObject;
class RectTransform;

// Overrides what a child tells its layout group; -1 leaves a value to the object's other sources.
class LayoutElement : public Component, public LayoutSource {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, preferredWidth = -1, flexibleWidth = -1;
  float minHeight = -1, preferredHeight = -1, flexibleHeight = -1;
  int layoutPriority = 1;

  float MinWidth() const override { return minWidth; }
  float PreferredWidth() const override { return preferredWidth; }
  float FlexibleWidth() const override { return flexibleWidth; }
  float MinHeight() const override { return minHeight; }
  float PreferredHeight() const override { return preferredHeight; }
  float FlexibleHeight() const override { return flexibleHeight; }
  int LayoutPriority() const override { return layoutPriority; }
};

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object. Layout runs in every UI pass (input and late phases);
// LayoutRebuilder::ForceRebuildLayoutImmediate runs it at once.
class LayoutGroup : public Component, public LayoutSource {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Sizes and places the children.
  virtual void SetLayout() = 0;

 protected:
  // Active children with a rect that take part in layout, in sibling order (a reused buffer).
  const std::vector<RectTransform*>& LayoutChildren() const;
  // Puts a child's top-left corner at (x, y) from the group's top-left (y downwards) with this size.
  void Place(RectTransform& child, float x, float y, float width, float height) const;
  float InnerWidth() const;
  float InnerHeight() const;

 private:
  mutable std::vector<RectTransform*> children_;
};

// What the layout sources of an object ask for along an axis (0 horizontal, 1 vertical).
struct LayoutQuery {
  static float Min(const GameObject& object, int axis);
  static float Preferred(const GameObject& object, int axis);
  static float Flexible(const GameObject& object, int axis);
  static bool Ignores(const GameObject& object);
};

// A row (horizontal) or column (vertical) of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = true, childControlHeight = true;
  bool childForceExpandWidth = true, childForceExpandHeight = true;
  bool reverseArrangement = false;

  void SetLayout() override;
  float MinWidth() const override { return Total(0, Kind::Min); }
  float PreferredWidth() const override { return Total(0, Kind::Preferred); }
  float MinHeight() const override { return Total(1, Kind::Min); }
  float PreferredHeight() const override { return Total(1, Kind::Preferred); }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

 private:
  enum class Kind { Min, Preferred };
  float ChildSize(const RectTransform& child, int axis, Kind kind) const;
  float Total(int axis, Kind kind) const;
  int axis_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

// Children in cells of one size, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Corner startCorner = Corner::UpperLeft;
  StartAxis startAxis = StartAxis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;  // below 1 counts as 1

  void SetLayout() override;
  float MinWidth() const override;
  float PreferredWidth() const override;
  float MinHeight() const override;
  float PreferredHeight() const override;

  // Columns and rows the current children fill.
  void CellCounts(int& columns, int& rows) const;
};

// Sizes its own rect to what its layout sources ask for.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void Apply();
};

struct LayoutRebuilder {
  // Fits and lays out the subtree of `root` now, parents first, so positions read right after
  // adding children are final.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // The fitter and group of one object (the UI pass calls it top-down).
  static void ApplyOn(GameObject& object);
};

}  // namespace engine
