/*
 * Computes sizes and positions for automatic UI layout and writes them into the child rects.
 * LayoutQuery gathers minimum, preferred and flexible sizes from an object's enabled layout
 * sources; the groups share out their inner space by these answers and place their children.
 * LayoutRebuilder visits a tree and on each object applies the safe area, then the content fit,
 * then the group. Offsets run right and down from the parent's top-left corner until Place turns
 * them into anchored positions.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {
// The highest priority wins and equal priorities take the larger value: 50 and 80 at priority 1
// give 80, but adding a 30 at priority 2 gives 30. Disabled or destroy-pending components do not
// compete, and the fallback is returned when no source has a preference.
float Pick(const GameObject& object, float (LayoutSource::*get)() const, float fallback) {
  int best = -1000000;
  float value = fallback;
  bool found = false;
  for (const auto& c : object.Components()) {
    if (!c->Enabled() || c->IsDestroyPending()) continue;
    auto* source = dynamic_cast<const LayoutSource*>(c.get());
    if (!source) continue;
    float v = (source->*get)();
    if (!(v >= 0)) continue;  // negative (or NaN): no preference
    int priority = source->LayoutPriority();
    if (!found || priority > best) {
      best = priority;
      value = v;
      found = true;
    } else if (priority == best) {
      value = std::max(value, v);
    }
  }
  return value;
}
}  // namespace

float LayoutQuery::Min(const GameObject& o, int axis) {
  return Pick(o, axis == 0 ? &LayoutSource::MinWidth : &LayoutSource::MinHeight, 0);
}
float LayoutQuery::Preferred(const GameObject& o, int axis) {
  float p = Pick(o, axis == 0 ? &LayoutSource::PreferredWidth : &LayoutSource::PreferredHeight, 0);
  // Raising the preferred size to the minimum keeps the blend between the two in SetLayout from
  // running backwards.
  return std::max(p, Min(o, axis));
}
float LayoutQuery::Flexible(const GameObject& o, int axis) {
  return Pick(o, axis == 0 ? &LayoutSource::FlexibleWidth : &LayoutSource::FlexibleHeight, 0);
}
bool LayoutQuery::Ignores(const GameObject& o) {
  auto* element = o.GetComponent<LayoutElement>();
  return element && element->Enabled() && element->ignoreLayout;
}

// --- LayoutGroup ---

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
  // Refills one member buffer and returns a reference to it, so another call on the same group
  // rewrites the list an earlier caller still holds. Do not call it while iterating over the
  // result.
  children_.clear();
  for (Transform* child : GetTransform()->Children()) {
    GameObject* go = child->GetGameObject();
    if (!go->ActiveInHierarchy() || go->IsDestroyPending() || LayoutQuery::Ignores(*go)) continue;
    if (auto* rect = go->GetComponent<RectTransform>()) children_.push_back(rect);
  }
  return children_;
}

float LayoutGroup::InnerWidth() const {
  // Padding larger than the rect gives 0, not a negative width: 100 wide with 60 + 60 of padding
  // leaves 0.
  return std::max(0.0f, RectTransform::Of(*GetGameObject()).Size().x - padding.left - padding.right);
}
float LayoutGroup::InnerHeight() const {
  return std::max(0.0f, RectTransform::Of(*GetGameObject()).Size().y - padding.top - padding.bottom);
}

void LayoutGroup::Place(RectTransform& child, float x, float y, float width, float height) const {
  // Both anchors sit on the parent's top-left corner, so the size delta below is the child's size.
  // The comparisons skip setters that would change nothing.
  if (!(child.AnchorMin() == Vector2(0, 1)) || !(child.AnchorMax() == Vector2(0, 1))) child.SetAnchors({0, 1}, {0, 1});
  Vector2 size(width, height);
  if (!(child.SizeDelta() == size)) child.SetSizeDelta(size);
  Vector2 pivot = child.Pivot();
  // The position is that of the pivot, with y pointing up: x = 10, y = 20 and a size of 100 × 40
  // with a centred pivot give (60, -40).
  child.SetAnchoredPosition({x + width * pivot.x, -(y + height * (1 - pivot.y))});
}

// --- HorizontalOrVerticalLayoutGroup ---

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis, Kind kind) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  // An uncontrolled child reports its current size as both minimum and preferred, so its slot does
  // not shrink when space is short.
  if (!control) return child.Size()[axis];
  const GameObject& go = *child.GetGameObject();
  return kind == Kind::Min ? LayoutQuery::Min(go, axis) : LayoutQuery::Preferred(go, axis);
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, Kind kind) const {
  const auto& children = LayoutChildren();
  float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  float total = 0;
  for (RectTransform* c : children) {
    float s = ChildSize(*c, axis, kind);
    // Sizes add up along the group's axis, while across it the largest child decides. Widths 50
    // and 70 with spacing 10 and padding 5 + 5 make 140 in a row and 80 in a column.
    total = axis == axis_ ? total + s : std::max(total, s);
  }
  if (axis == axis_ && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
  return total + pad;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  const auto& children = LayoutChildren();
  if (children.empty()) return;
  const int along = axis_, across = 1 - axis_;
  const float inner[2] = {InnerWidth(), InnerHeight()};
  const bool control[2] = {childControlWidth, childControlHeight};
  const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
  const Vector2 align = AnchorFraction(childAlignment);
  const float alignFraction[2] = {align.x, 1 - align.y};  // y measured downwards from the top

  // Along the axis: share the space between minimum, preferred and flexible sizes.
  float totalMin = 0, totalPreferred = 0, totalFlexible = 0;
  for (RectTransform* c : children) {
    totalMin += ChildSize(*c, along, Kind::Min);
    totalPreferred += ChildSize(*c, along, Kind::Preferred);
    float flexible = control[along] ? LayoutQuery::Flexible(*c->GetGameObject(), along) : 0;
    // Force-expand gives each child at least one share, so spare space is split even when no child
    // asks for it.
    if (expand[along]) flexible = std::max(flexible, 1.0f);
    totalFlexible += flexible;
  }
  const float gaps = spacing * static_cast<float>(children.size() - 1);
  const float available = inner[along] - gaps;
  float minToPreferred = 1, extra = 0;
  if (available < totalPreferred) {
    // Two children with minimum 50 and preferred 100, and 150 available, give (150 - 100) / (200 -
    // 100) = 0.5, so each gets 75. Below the total minimum the factor stays 0 and the children
    // overflow at their minimum sizes.
    minToPreferred = totalPreferred > totalMin ? std::clamp((available - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f) : 1;
  } else {
    // Spare space is shared by flexible weight: 100 extra with weights 1 and 3 adds 25 and 75.
    extra = available - totalPreferred;
  }
  float used = 0;
  for (RectTransform* c : children) {
    float mn = ChildSize(*c, along, Kind::Min), pr = ChildSize(*c, along, Kind::Preferred);
    float flexible = control[along] ? LayoutQuery::Flexible(*c->GetGameObject(), along) : 0;
    if (expand[along]) flexible = std::max(flexible, 1.0f);
    float slot = mn + (pr - mn) * minToPreferred + (totalFlexible > 0 ? extra * flexible / totalFlexible : 0);
    used += slot;
  }
  // Flexible shares use up all the extra and leave nothing to align. Without them the leftover
  // shifts the whole run: 40 spare, centred, starts 20 past the padding. An overflowing run starts
  // at the padding.
  float cursor = (along == 0 ? padding.left : padding.top) +
                 std::max(0.0f, available - used) * alignFraction[along];

  const size_t n = children.size();
  for (size_t k = 0; k < n; ++k) {
    RectTransform* c = children[reverseArrangement ? n - 1 - k : k];
    const GameObject& go = *c->GetGameObject();
    float mn = ChildSize(*c, along, Kind::Min), pr = ChildSize(*c, along, Kind::Preferred);
    float flexible = control[along] ? LayoutQuery::Flexible(go, along) : 0;
    if (expand[along]) flexible = std::max(flexible, 1.0f);
    // Keep this formula and the flexible weight the same as in the loop that sums the slots, or
    // the alignment offset no longer fits the slots placed here.
    float slot = mn + (pr - mn) * minToPreferred + (totalFlexible > 0 ? extra * flexible / totalFlexible : 0);
    // A child whose size is not controlled keeps it and sits in its slot.
    float sizeAlong = control[along] ? slot : c->Size()[along];
    // A child 60 long in a slot of 100, centred, starts 20 into the slot.
    float offsetAlong = cursor + (slot - sizeAlong) * alignFraction[along];

    float sizeAcross;
    if (control[across]) {
      // The upper bound is raised to the minimum because std::clamp needs its low bound not above
      // its high one. With 80 inside, minimum 100 and preferred 120, the child gets 100.
      sizeAcross = expand[across] ? inner[across]
                                  : std::clamp(LayoutQuery::Preferred(go, across), LayoutQuery::Min(go, across),
                                               std::max(inner[across], LayoutQuery::Min(go, across)));
    } else {
      sizeAcross = c->Size()[across];
    }
    // The difference may be negative here: a child of 100 centred in 80 sticks out by 10 on both
    // sides.
    float offsetAcross = (across == 0 ? padding.left : padding.top) + (inner[across] - sizeAcross) * alignFraction[across];

    if (along == 0) {
      Place(*c, offsetAlong, offsetAcross, sizeAlong, sizeAcross);
    } else {
      Place(*c, offsetAcross, offsetAlong, sizeAcross, sizeAlong);
    }
    cursor += slot + spacing;
  }
}

// --- GridLayoutGroup ---

void GridLayoutGroup::CellCounts(int& columns, int& rows) const {
  const int n = static_cast<int>(LayoutChildren().size());
  // At least 1, as the count is a divisor below.
  const int count = std::max(1, constraintCount);
  auto fit = [](float inner, float cell, float gap) {
    float step = cell + gap;
    if (!(step > 0)) return 1;
    // A line of k cells has k - 1 gaps, so one gap is added before dividing: 320 inside with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a cell that
    // fits exactly.
    return std::max(1, static_cast<int>(std::floor((inner + gap + 0.001f) / step)));
  };
  if (constraint == Constraint::FixedColumnCount) {
    columns = count;
    rows = std::max(1, (n + columns - 1) / columns);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = count;
    columns = std::max(1, (n + rows - 1) / rows);
  } else if (startAxis == StartAxis::Horizontal) {
    // Capped at the number of children, so a wide rect with two children counts two columns. With
    // no children it is 1, which keeps the next division valid.
    columns = std::min(fit(InnerWidth(), cellSize.x, spacing.x), std::max(1, n));
    // Division rounding up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    rows = std::max(1, (n + columns - 1) / columns);
  } else {
    rows = std::min(fit(InnerHeight(), cellSize.y, spacing.y), std::max(1, n));
    columns = std::max(1, (n + rows - 1) / rows);
  }
}

// With a flexible constraint the answer depends on the group's current inner size, since
// CellCounts fits cells into it.
float GridLayoutGroup::PreferredWidth() const {
  int columns, rows;
  CellCounts(columns, rows);
  return padding.left + padding.right + cellSize.x * static_cast<float>(columns) + spacing.x * static_cast<float>(columns - 1);
}
float GridLayoutGroup::PreferredHeight() const {
  int columns, rows;
  CellCounts(columns, rows);
  return padding.top + padding.bottom + cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1);
}
float GridLayoutGroup::MinWidth() const {
  return padding.left + padding.right + cellSize.x;
}
float GridLayoutGroup::MinHeight() const {
  return padding.top + padding.bottom + cellSize.y;
}

void GridLayoutGroup::SetLayout() {
  const auto& children = LayoutChildren();
  if (children.empty()) return;
  int columns, rows;
  CellCounts(columns, rows);
  const int n = static_cast<int>(children.size());
  // The block's size, aligned inside the padded rect.
  int usedColumns = startAxis == StartAxis::Horizontal ? std::min(columns, n) : columns;
  // Counting only the slots in use lets alignment act on the visible cells: 2 children running
  // down a fixed count of 4 rows form a block 2 rows high.
  int usedRows = startAxis == StartAxis::Vertical ? std::min(rows, n) : rows;
  float blockW = cellSize.x * static_cast<float>(usedColumns) + spacing.x * static_cast<float>(usedColumns - 1);
  float blockH = cellSize.y * static_cast<float>(usedRows) + spacing.y * static_cast<float>(usedRows - 1);
  Vector2 align = AnchorFraction(childAlignment);
  float startX = padding.left + (InnerWidth() - blockW) * align.x;
  float startY = padding.top + (InnerHeight() - blockH) * (1 - align.y);
  bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int cx, cy;
    // With 3 columns, child 5 lands in column 2 of row 1; filling downwards with 3 rows, it lands
    // in row 2 of column 1.
    if (startAxis == StartAxis::Horizontal) {
      cx = i % columns;
      cy = i / columns;
    } else {
      cy = i % rows;
      cx = i / rows;
    }
    // Mirrored within the used block, so the first child takes the last used column and no cell
    // leaves the block.
    if (fromRight) cx = usedColumns - 1 - cx;
    if (fromBottom) cy = usedRows - 1 - cy;
    Place(*children[static_cast<size_t>(i)], startX + static_cast<float>(cx) * (cellSize.x + spacing.x),
          startY + static_cast<float>(cy) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
  }
}

// --- ContentSizeFitter ---

void ContentSizeFitter::Apply() {
  RectTransform& rect = RectTransform::Of(*GetGameObject());
  const GameObject& go = *GetGameObject();
  auto fit = [&](FitMode mode, int axis) {
    if (mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutQuery::Min(go, axis) : LayoutQuery::Preferred(go, axis);
    // The tolerance avoids writing the size again for mere rounding differences.
    if (std::fabs(rect.Size()[axis] - size) > 1e-4f)
      rect.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
  };
  // Width goes first because a preferred height can depend on it: a flexible grid filling rows
  // counts its columns from the current width.
  fit(horizontalFit, 0);
  fit(verticalFit, 1);
}

// --- LayoutRebuilder ---

void LayoutRebuilder::ApplyOn(GameObject& object) {
  // The order matters: the first two can change this object's own rect, and the group then divides
  // that rect among the children.
  if (auto* safe = object.GetComponent<SafeAreaFitter>(); safe && safe->Enabled()) safe->Apply();
  if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) fitter->Apply();
  if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) group->SetLayout();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  root.Sync();
  root.GetGameObject()->VisitDepthFirst(
      [](GameObject* go) {
        // Synced before ApplyOn, which reads this rect's size, as a group applied earlier in the
        // visit may have placed it anew.
        if (auto* rect = go->GetComponent<RectTransform>()) rect->SyncSelf();
        ApplyOn(*go);
        return true;
      },
      false);
}

}  // namespace engine
