/*
 * Builds the quads of a partly filled sprite and decides whether a point on it counts as a hit.
 * For a sprite with borders, the mesh side cuts the rectangle into a three by three grid, works
 * out the filled share of each cell along the fill axis, and trims positions and texture
 * coordinates by that share. The hit side goes from a point to sprite pixels to texture
 * coordinates, then compares those with the fill and the texture's alpha. Both sides fit the
 * borders through AdjustBorders, so they agree when given the same rectangles.
 */
#include "template/widgets/SlicedFill.h"

#include <array>
#include <cmath>

#include "engine/render/Texture.h"

using namespace engine;

namespace PlayframeNamespace {

namespace {

bool Horizontal(FillDirection d) { return d == FillDirection::Right || d == FillDirection::Left; }

// The edge where the fill begins stays put and the opposite one moves, with its texture coordinate
// cut by the same share so that the image is not squashed. Over x from 0 to 100 with a fill of
// 0.25, Right ends at 25 and Left starts at 75. A fill of 1 or more leaves the quad whole.
void FilledQuad(UiMesh& mesh, const SlicedFillShape& shape, float xa, float ya, float xb, float yb, float ua, float va,
                float ub, float vb, float fill) {
  if (shape.fillAmount < 0.001f) return;
  if (fill < 1) {
    switch (shape.direction) {
      case FillDirection::Right:
        xb = xa + (xb - xa) * fill;
        ub = ua + (ub - ua) * fill;
        break;
      case FillDirection::Left:
        xa = xb - (xb - xa) * fill;
        ua = ub - (ub - ua) * fill;
        break;
      case FillDirection::Up:
        yb = ya + (yb - ya) * fill;
        vb = va + (vb - va) * fill;
        break;
      case FillDirection::Down:
        ya = yb - (yb - ya) * fill;
        va = vb - (vb - va) * fill;
        break;
    }
  }
  // Quads are appended to one mesh, so the triangle indices must start from the vertices already
  // there.
  const auto n = static_cast<uint32_t>(mesh.vertices.size());
  mesh.AddVertex({xa, ya}, {ua, va}, shape.color);
  mesh.AddVertex({xa, yb}, {ua, vb}, shape.color);
  mesh.AddVertex({xb, yb}, {ub, vb}, shape.color);
  mesh.AddVertex({xb, ya}, {ub, va}, shape.color);
  mesh.AddTriangle(n, n + 1, n + 2);
  mesh.AddTriangle(n + 2, n + 3, n);
}

// A fraction that cannot divide by zero.
float Ratio(float part, float whole) { return whole != 0 && std::isfinite(whole) ? part / whole : 0.0f; }

}  // namespace

Vector4 AdjustBorders(Vector4 border, const Rect& adjusted, const Rect& own) {
  auto axis = [](float& first, float& second, float adjustedSize, float ownSize) {
    if (ownSize != 0) {
      const float scale = adjustedSize / ownSize;
      first *= scale;
      second *= scale;
    }
    // Borders of 30 and 50 in a size of 40 are both multiplied by 0.5, giving 15 and 25, which
    // just meet.
    const float sum = first + second;
    if (sum > adjustedSize && sum != 0) {
      const float shrink = adjustedSize / sum;
      first *= shrink;
      second *= shrink;
    }
  };
  axis(border.x, border.z, adjusted.width, own.width);
  axis(border.y, border.w, adjusted.height, own.height);
  return border;
}

void PopulateSlicedFill(const SlicedFillSprite& sprite, const SlicedFillShape& shape, UiMesh& mesh) {
  mesh.Clear();
  // The negated comparison also catches a NaN fill, which leaves the mesh empty.
  if (!(shape.fillAmount >= 0.001f)) return;
  const Rect& r = shape.rect;
  const Vector4& outer = sprite.outerUV;
  const float ppu = shape.pixelsPerUnit > 0 && std::isfinite(shape.pixelsPerUnit) ? shape.pixelsPerUnit : 1.0f;

  // Without borders one quad is enough, inset by the margin's share of the sprite size: a left
  // margin of 10 on a sprite 100 wide moves the left edge by 20 in a rectangle 200 wide.
  if (!sprite.HasBorder()) {
    const float w = std::round(sprite.size.x), h = std::round(sprite.size.y);
    const Vector4& m = sprite.margin;
    const float x0 = r.x + r.width * Ratio(m.x, w), y0 = r.y + r.height * Ratio(m.y, h);
    const float x1 = w > 0 ? r.x + r.width * (w - m.z) / w : r.x + r.width;
    const float y1 = h > 0 ? r.y + r.height * (h - m.w) / h : r.y + r.height;
    FilledQuad(mesh, shape, x0, y0, x1, y1, outer.x, outer.y, outer.z, outer.w, shape.fillAmount);
    return;
  }

  const Vector4& inner = sprite.innerUV;
  const Vector4 border = AdjustBorders(
      {sprite.border.x / ppu, sprite.border.y / ppu, sprite.border.z / ppu, sprite.border.w / ppu}, r, shape.ownRect);
  const Vector4 margin(sprite.margin.x / ppu, sprite.margin.y / ppu, sprite.margin.z / ppu, sprite.margin.w / ppu);

  // Grid lines from the lower left to the upper right: margin, border, border, margin. Cell (x, y)
  // lies between entries x and x + 1 across and y and y + 1 upwards, and `uvs` must keep the same
  // order.
  const std::array<Vector2, 4> lines = {
      Vector2(r.x + margin.x, r.y + margin.y), Vector2(r.x + border.x, r.y + border.y),
      Vector2(r.x + r.width - border.z, r.y + r.height - border.w),
      Vector2(r.x + r.width - margin.z, r.y + r.height - margin.w)};
  const std::array<Vector2, 4> uvs = {Vector2(outer.x, outer.y), Vector2(inner.x, inner.y), Vector2(inner.z, inner.w),
                                      Vector2(outer.z, outer.w)};

  const bool alongX = Horizontal(shape.direction);
  auto on = [alongX](const Vector2& v) { return alongX ? v.x : v.y; };
  const float start = on(lines[0]);
  const float length = on(lines[3]) - start;
  // Spans are measured as fractions of the length between the margins; a length of 0 or less uses
  // 1 to avoid dividing by zero.
  const float inv = length > 0 ? 1.0f / length : 1.0f;
  const bool reversed = shape.direction == FillDirection::Left || shape.direction == FillDirection::Down;

  for (size_t x = 0; x < 3; ++x) {
    for (size_t y = 0; y < 3; ++y) {
      if (!shape.fillCenter && x == 1 && y == 1) continue;
      const size_t i = alongX ? x : y;
      float spanStart = (on(lines[i]) - start) * inv;
      float spanEnd = (on(lines[i + 1]) - start) * inv;
      // Mirrored so that 0 is where the fill begins: a span of 0.75 to 1 becomes 0 to 0.25.
      if (reversed) {
        const float a = 1 - spanEnd, b = 1 - spanStart;
        spanStart = a;
        spanEnd = b;
      }
      // With spans 0 to 0.2, 0.2 to 0.8 and 0.8 to 1 and a fill of 0.5, the first cell gets 2.5
      // and is drawn whole, the second gets 0.5, and the third is skipped here.
      if (spanStart >= shape.fillAmount) continue;
      // A cell of zero length along the fill has nothing to cut: it is drawn whole.
      const float fill = spanEnd > spanStart ? (shape.fillAmount - spanStart) / (spanEnd - spanStart) : 1.0f;
      FilledQuad(mesh, shape, lines[x].x, lines[y].y, lines[x + 1].x, lines[y + 1].y, uvs[x].x, uvs[y].y, uvs[x + 1].x,
                 uvs[y + 1].y, fill);
    }
  }
}

namespace {

// A point along one axis of the rectangle, in sprite pixels.
float MapToSprite(float local, float rectSize, float firstBorder, float secondBorder, float spriteSize,
                  float spriteFirst, float spriteSecond) {
  // Border zones map one to one from their own edge and only the middle is stretched. For a
  // rectangle of 200, a sprite of 50 and borders of 10, local 195 maps to 45 and local 100 to 25.
  if (local < firstBorder) return local;
  if (local > rectSize - secondBorder) return local + (spriteSize - rectSize);
  const float t = Ratio(local - firstBorder, rectSize - secondBorder - firstBorder);
  return spriteFirst + t * (spriteSize - spriteSecond - spriteFirst);
}

}  // namespace

SlicedFillHit TestSlicedFillHit(const SlicedFillHitQuery& q) {
  // A threshold of 0 or less accepts the point before the fill is looked at, so the fill test
  // below applies only to thresholds above 0.
  if (q.threshold <= 0) return {true, false};
  if (q.threshold > 1) return {false, false};
  if (!q.hasSprite) return {true, false};
  const float ppu = q.pixelsPerUnit > 0 && std::isfinite(q.pixelsPerUnit) ? q.pixelsPerUnit : 1.0f;
  const Vector4 border = AdjustBorders({q.spriteBorder.x / ppu, q.spriteBorder.y / ppu, q.spriteBorder.z / ppu,
                                        q.spriteBorder.w / ppu},
                                       q.rect, q.ownRect);
  const float px = MapToSprite(q.point.x, q.rect.width, border.x, border.z, q.spriteSize.x, q.spriteBorder.x,
                               q.spriteBorder.z);
  const float py = MapToSprite(q.point.y, q.rect.height, border.y, border.w, q.spriteSize.y, q.spriteBorder.y,
                               q.spriteBorder.w);
  const Rect& tr = q.textureRect;
  // Moves the sprite pixel to its place in the texture and divides by the texture size: pixel 25
  // of a 50 wide sprite lying at 100 in a 200 wide texture gives 0.625.
  const float u = Ratio(tr.x + (tr.XMax() - tr.x) * Ratio(px, tr.width), q.textureSize.x);
  const float v = Ratio(tr.y + (tr.YMax() - tr.y) * Ratio(py, tr.height), q.textureSize.y);
  // The unfilled part never takes touches.
  switch (q.direction) {
    case FillDirection::Right:
      if (u > q.fillAmount) return {false, false};
      break;
    case FillDirection::Left:
      if (1 - u > q.fillAmount) return {false, false};
      break;
    case FillDirection::Up:
      if (v > q.fillAmount) return {false, false};
      break;
    case FillDirection::Down:
      if (1 - v > q.fillAmount) return {false, false};
      break;
  }
  // Placed after the fill test, so an unreadable texture accepts only points that passed it.
  if (!q.texture || q.texture->Width() <= 0 || q.texture->Height() <= 0 || q.texture->GetPixels32().empty()) {
    return {true, true};
  }
  return {q.texture->GetPixelBilinear(u, v).a >= q.threshold, false};
}

}  // namespace PlayframeNamespace
