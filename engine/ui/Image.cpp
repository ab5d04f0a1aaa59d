/*
 * Builds the quads and triangle fans that show a sprite or a raw texture in a rect. Setters of
 * drawn state mark the mesh dirty, and the next Mesh call runs PopulateMesh, which picks the
 * stretched, nine-sliced or filled builder from the type. Linear fills crop one quad and radial
 * fills build a fan; both take texture coordinates from UvAt, so the picture is uncovered rather
 * than squeezed. Hit tests read the sprite's alpha and do not use the mesh.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/world/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Linear map from a point in the rect to texture coordinates: in a rect 200 wide starting at x =
// 0, with u from 0.5 to 1, x = 50 gives 0.625. An axis of zero size yields the low coordinate
// instead of dividing by zero.
Vector2 UvAt(const Rect& r, const Vector4& uv, const Vector2& p) {
  float tx = r.width != 0 ? (p.x - r.x) / r.width : 0;
  float ty = r.height != 0 ? (p.y - r.y) / r.height : 0;
  return {uv.x + (uv.z - uv.x) * tx, uv.y + (uv.w - uv.y) * ty};
}

// Where a ray from `c` at `angle` degrees leaves the rect.
Vector2 ExitPoint(const Rect& r, const Vector2& c, float angle) {
  Vector2 d(std::cos(angle * Mathf::Deg2Rad), std::sin(angle * Mathf::Deg2Rad));
  // Finds the nearest edge the ray heads towards. The 1e-6 limits drop edges parallel to it:
  // cos(90°) in floats is a tiny non-zero number, and a ray going straight up from the bottom-left
  // corner would otherwise meet the left edge at distance 0 and collapse onto the corner.
  float t = 1e30f;
  if (d.x > 1e-6f) t = std::min(t, (r.XMax() - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.XMin() - c.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.YMax() - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.YMin() - c.y) / d.y);
  if (t > 1e29f || t < 0) t = 0;
  return c + d * t;
}

// fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}
}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  // Compares pointers, so editing the same sprite in place does not trigger a rebuild.
  if (sprite_ == sprite) return;
  sprite_ = std::move(sprite);
  SetVerticesDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
  if (overrideSprite_ == sprite) return;
  overrideSprite_ = std::move(sprite);
  SetVerticesDirty();
}

void Image::SetType(ImageType type) {
  if (type_ != type) SetVerticesDirty();
  type_ = type;
}

void Image::SetFillMethod(FillMethod method) {
  if (fillMethod_ != method) SetVerticesDirty();
  fillMethod_ = method;
  // The stored origin may not exist for the new method: 3 from a radial fill becomes 1 on a linear
  // one. The method is stored first because SetFillOrigin reads it for its limit.
  SetFillOrigin(fillOrigin_);
}

void Image::SetFillOrigin(int origin) {
  int last = fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical ? 1 : 3;
  origin = std::clamp(origin, 0, last);
  if (origin != fillOrigin_) SetVerticesDirty();
  fillOrigin_ = origin;
}

void Image::SetFillAmount(float amount) {
  if (!std::isfinite(amount)) {
    World::Current().Log().Error("Image '" + Name() + "': refused a non-finite fill amount");
    return;
  }
  amount = Mathf::Clamp01(amount);
  // Compared after clamping, so pushing 1.2 into a full bar rebuilds nothing.
  if (amount != fillAmount_) SetVerticesDirty();
  fillAmount_ = amount;
}

void Image::SetFillClockwise(bool clockwise) {
  if (clockwise != fillClockwise_) SetVerticesDirty();
  fillClockwise_ = clockwise;
}

void Image::SetFillCenter(bool fill) {
  if (fill != fillCenter_) SetVerticesDirty();
  fillCenter_ = fill;
}

void Image::SetPreserveAspect(bool preserve) {
  if (preserve != preserveAspect_) SetVerticesDirty();
  preserveAspect_ = preserve;
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
  // A non-finite value keeps the old multiplier. The floor matters because PixelsPerUnit is a
  // divisor for borders and preferred sizes.
  ppuMultiplier_ = std::isfinite(multiplier) ? std::max(0.01f, multiplier) : ppuMultiplier_;
  SetVerticesDirty();
}

void Image::SetAlphaHitTestMinimumThreshold(float threshold) {
  alphaThreshold_ = std::isfinite(threshold) ? threshold : alphaThreshold_;
}

float Image::PixelsPerUnit() const {
  const Sprite* s = ActiveSprite();
  float spritePpu = s ? s->pixelsPerUnit : 100.0f;
  Canvas* canvas = GetCanvas();
  float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
  // A sprite at 100 with multiplier 2 and a canvas reference of 100 gives 2, so 64 sprite pixels
  // span 32 canvas units.
  return spritePpu * ppuMultiplier_ / reference;
}

float Image::PreferredWidth() const {
  const Sprite* s = ActiveSprite();
  if (!s) return 0;
  return (type_ == ImageType::Sliced ? s->MinSize().x : s->rect.width) / PixelsPerUnit();
}

float Image::PreferredHeight() const {
  const Sprite* s = ActiveSprite();
  if (!s) return 0;
  return (type_ == ImageType::Sliced ? s->MinSize().y : s->rect.height) / PixelsPerUnit();
}

void Image::PopulateMesh(UiMesh& mesh) {
  Rect r = GetRectTransform().GetRect();
  const Sprite* s = ActiveSprite();
  Vector4 uv = s ? s->OuterUV() : Vector4(0, 0, 1, 1);
  switch (type_) {
    case ImageType::Simple:
      PopulateSimple(mesh, r, uv);
      return;
    case ImageType::Sliced:
      if (s && s->HasBorder()) {
        PopulateSliced(mesh, r);
      } else {
        PopulateSimple(mesh, r, uv);
      }
      return;
    case ImageType::Filled:
      PopulateFilled(mesh, r, uv);
      return;
  }
}

void Image::PopulateSimple(UiMesh& mesh, const Rect& rect, const Vector4& uv) {
  Rect r = rect;
  const Sprite* s = ActiveSprite();
  if (preserveAspect_ && s && s->rect.width > 0 && s->rect.height > 0 && r.width > 0 && r.height > 0) {
    float spriteAspect = s->rect.width / s->rect.height;
    // The side that is too long shrinks and the slack is split by the pivot, which so keeps its
    // place: a square sprite in a 200 × 100 rect with pivot x 0.5 becomes 100 wide and moves right
    // by 50.
    if (r.width / r.height > spriteAspect) {
      float w = r.height * spriteAspect;
      r.x += (r.width - w) * GetRectTransform().Pivot().x;
      r.width = w;
    } else {
      float h = r.width / spriteAspect;
      r.y += (r.height - h) * GetRectTransform().Pivot().y;
      r.height = h;
    }
  }
  mesh.AddQuad(r.Min(), r.Max(), {uv.x, uv.y}, {uv.z, uv.w}, Color::White());
}

void Image::PopulateSliced(UiMesh& mesh, const Rect& r) {
  // Dereferenced without a check: PopulateMesh comes here only with an active sprite that has a
  // border.
  const Sprite& s = *ActiveSprite();
  Vector4 outer = s.OuterUV(), inner = s.InnerUV();
  float ppu = PixelsPerUnit();
  Vector4 b(s.border.x / ppu, s.border.y / ppu, s.border.z / ppu, s.border.w / ppu);
  // Corners shrink together when the rect is smaller than they are.
  float sx = b.x + b.z > r.width && b.x + b.z > 0 ? r.width / (b.x + b.z) : 1.0f;
  // Borders of 20 + 20 in a rect 30 high scale by 0.75 to 15 each, so the rows meet instead of
  // crossing.
  float sy = b.y + b.w > r.height && b.y + b.w > 0 ? r.height / (b.y + b.w) : 1.0f;
  std::array<float, 4> xs = {r.XMin(), r.XMin() + b.x * sx, r.XMax() - b.z * sx, r.XMax()};
  std::array<float, 4> ys = {r.YMin(), r.YMin() + b.y * sy, r.YMax() - b.w * sy, r.YMax()};
  std::array<float, 4> us = {outer.x, inner.x, inner.z, outer.z};
  std::array<float, 4> vs = {outer.y, inner.y, inner.w, outer.w};
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (!fillCenter_ && x == 1 && y == 1) continue;
      // A missing border or a squeezed-out middle leaves a column or row of no size, which needs
      // no quad.
      if (xs[static_cast<size_t>(x)] == xs[static_cast<size_t>(x + 1)] || ys[static_cast<size_t>(y)] == ys[static_cast<size_t>(y + 1)]) continue;
      mesh.AddQuad({xs[static_cast<size_t>(x)], ys[static_cast<size_t>(y)]}, {xs[static_cast<size_t>(x + 1)], ys[static_cast<size_t>(y + 1)]},
                   {us[static_cast<size_t>(x)], vs[static_cast<size_t>(y)]}, {us[static_cast<size_t>(x + 1)], vs[static_cast<size_t>(y + 1)]}, Color::White());
    }
  }
}

void Image::PopulateFilled(UiMesh& mesh, const Rect& r, const Vector4& uv) {
  if (fillAmount_ < 0.001f) return;
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    Vector2 min = r.Min(), max = r.Max();
    if (fillMethod_ == FillMethod::Horizontal) {
      float w = r.width * fillAmount_;
      if (fillOrigin_ == FillOrigin::Left) max.x = min.x + w; else min.x = max.x - w;
    } else {
      float h = r.height * fillAmount_;
      if (fillOrigin_ == FillOrigin::Bottom) max.y = min.y + h; else min.y = max.y - h;
    }
    // A width of 200 at amount 0.25 from the left leaves a quad 50 wide that shows the first
    // quarter of the sprite.
    mesh.AddQuad(min, max, UvAt(r, uv, min), UvAt(r, uv, max), Color::White());
    return;
  }
  PopulateRadial(mesh, r, uv);
}

void Image::PopulateRadial(UiMesh& mesh, const Rect& r, const Vector4& uv) {
  // The fan's centre, the direction into the rect from it, and the angle the fill may cover.
  Vector2 c = r.Center();
  float inside = 0, range = 360;
  switch (fillMethod_) {
    case FillMethod::Radial90: {
      constexpr std::array<float, 4> kInside = {45, -45, -135, 135};
      c = fillOrigin_ == 0 ? r.Min() : fillOrigin_ == 1 ? Vector2(r.XMin(), r.YMax()) : fillOrigin_ == 2 ? r.Max() : Vector2(r.XMax(), r.YMin());
      inside = kInside[static_cast<size_t>(fillOrigin_)];
      range = 90;
      break;
    }
    case FillMethod::Radial180: {
      constexpr std::array<float, 4> kInside = {90, 0, -90, 180};
      Vector2 mid = r.Center();
      c = fillOrigin_ == 0 ? Vector2(mid.x, r.YMin()) : fillOrigin_ == 1 ? Vector2(r.XMin(), mid.y) : fillOrigin_ == 2 ? Vector2(mid.x, r.YMax()) : Vector2(r.XMax(), mid.y);
      inside = kInside[static_cast<size_t>(fillOrigin_)];
      range = 180;
      break;
    }
    default: {
      // The start direction of a full circle: towards the origin's edge.
      constexpr std::array<float, 4> kStart = {-90, 0, 90, 180};
      // The half turn cancels the half range taken off below, so the start comes out as the kStart
      // angle in both directions. From the bottom, clockwise: -90 - 180 + 180 = -90.
      inside = kStart[static_cast<size_t>(fillOrigin_)] + (fillClockwise_ ? -180.0f : 180.0f);
      break;
    }
  }
  const float dir = fillClockwise_ ? -1.0f : 1.0f;
  // Radial90 from the bottom left, clockwise: 45 + 45 = 90, so the fill starts straight up and,
  // when full, ends at 0 along the bottom edge.
  const float start = inside - dir * range * 0.5f;
  const float sweep = range * fillAmount_;

  // Boundary points in sweep order: the two ends and every rect corner between them.
  std::array<std::pair<float, Vector2>, 6> points;
  size_t count = 0;
  points[count++] = {0.0f, ExitPoint(r, c, start)};
  const std::array<Vector2, 4> corners = {r.Min(), Vector2(r.XMin(), r.YMax()), r.Max(), Vector2(r.XMax(), r.YMin())};
  for (const Vector2& k : corners) {
    Vector2 d = k - c;
    // For Radial90 the centre is itself a corner and has no direction to measure.
    if (d.SqrMagnitude() < 1e-10f) continue;
    float offset = Wrap360((std::atan2(d.y, d.x) * Mathf::Rad2Deg - start) * dir);
    // Corners at either end of the sweep are dropped because the end points already stand there.
    // Those in between are needed, or the fan would cut straight across them. Four corners and two
    // ends are the most the array must hold.
    if (offset > 1e-4f && offset < sweep - 1e-4f) points[count++] = {offset, k};
  }
  points[count++] = {sweep, ExitPoint(r, c, start + dir * sweep)};
  // The corners were visited in a fixed order around the rect, so they are sorted by sweep offset
  // here; unsorted, the fan's triangles would overlap.
  for (size_t i = 1; i < count; ++i) {
    for (size_t j = i; j > 0 && points[j].first < points[j - 1].first; --j) std::swap(points[j], points[j - 1]);
  }

  uint32_t centre = mesh.AddVertex(c, UvAt(r, uv, c), Color::White());
  uint32_t previous = mesh.AddVertex(points[0].second, UvAt(r, uv, points[0].second), Color::White());
  for (size_t i = 1; i < count; ++i) {
    uint32_t next = mesh.AddVertex(points[i].second, UvAt(r, uv, points[i].second), Color::White());
    // Swapping the last two vertices for a counter-clockwise sweep gives both directions the same
    // winding.
    if (dir < 0) mesh.AddTriangle(centre, previous, next); else mesh.AddTriangle(centre, next, previous);
    previous = next;
  }
}

bool Image::IsRaycastLocationValid(const Vector2& local) const {
  // At 0 or below the sprite is not consulted; above 1 each hit is refused, even without a sprite.
  if (alphaThreshold_ <= 0) return true;
  if (alphaThreshold_ > 1) return false;
  const Sprite* s = ActiveSprite();
  if (!s) return true;
  Rect r = GetRectTransform().GetRect();
  if (r.width <= 0 || r.height <= 0) return false;
  Vector2 n((local.x - r.x) / r.width, (local.y - r.y) / r.height);
  return s->AlphaAt(n) >= alphaThreshold_;
}

// --- RawImage ---

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& uv) {
  uvRect_ = uv;
  // The coordinates are baked into the vertices, so a new rect needs a rebuild.
  SetVerticesDirty();
}

void RawImage::PopulateMesh(UiMesh& mesh) {
  Rect r = GetRectTransform().GetRect();
  mesh.AddQuad(r.Min(), r.Max(), uvRect_.Min(), uvRect_.Max(), Color::White());
}

}  // namespace engine
