/*
 * Holds the settings of a filled sprite graphic and turns them into plain data for the mesh
 * builder and the touch test. Setters that change what is drawn mark the vertices dirty. An
 * override sprite, when set, takes the place of the normal one in drawing, touch and size queries.
 * The density from pixelsPerUnit converts sprite pixels to drawing units in all three.
 */
#include "template/widgets/SlicedFilledImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace PlayframeNamespace {

void SlicedFilledImage::SetSprite(std::shared_ptr<Sprite> value) {
  // Sprites are compared by pointer, so editing the current sprite in place and setting it again
  // does not mark the vertices dirty.
  if (value == m_Sprite) return;
  m_Sprite = std::move(value);
  SetVerticesDirty();
  TrackSprite();
}

void SlicedFilledImage::SetOverrideSprite(std::shared_ptr<Sprite> value) {
  if (value == m_OverrideSprite) return;
  m_OverrideSprite = std::move(value);
  SetVerticesDirty();
  TrackSprite();
}

bool SlicedFilledImage::hasBorder() const {
  const Sprite* s = activeSprite();
  return s && s->HasBorder();
}

void SlicedFilledImage::SetFillDirection(FillDirection value) {
  if (value == m_FillDirection) return;
  m_FillDirection = value;
  SetVerticesDirty();
}

void SlicedFilledImage::SetFillAmount(float value) {
  // NaN compares false with both bounds, so the clamp would let it through to be stored.
  if (std::isnan(value)) {
    Log::Error("SlicedFilledImage.fillAmount: NaN refused");
    return;
  }
  value = std::clamp(value, 0.0f, 1.0f);
  if (value == m_FillAmount) return;
  m_FillAmount = value;
  SetVerticesDirty();
}

void SlicedFilledImage::SetFillCenter(bool value) {
  if (value == m_FillCenter) return;
  m_FillCenter = value;
  SetVerticesDirty();
}

void SlicedFilledImage::SetPixelsPerUnitMultiplier(float value) {
  // The floor of 0.01 keeps the multiplier positive, since the density it feeds is used as a
  // divisor.
  m_PixelsPerUnitMultiplier = std::isfinite(value) ? std::max(0.01f, value) : 1.0f;
  SetVerticesDirty();
}

float SlicedFilledImage::pixelsPerUnit() const {
  const Sprite* s = activeSprite();
  const float spritePpu = s ? s->pixelsPerUnit : 100.0f;
  const Canvas* canvas = GetCanvas();
  const float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
  // A sprite density of 100 with a multiplier of 2 and a reference of 50 gives 4, so a 20 pixel
  // border comes out 5 units wide before any shrinking.
  return spritePpu * m_PixelsPerUnitMultiplier / (reference > 0 ? reference : 100.0f);
}

// The active sprite is dereferenced without a check, so callers must first make sure there is one,
// as PopulateMesh does.
SlicedFillSprite SlicedFilledImage::SpriteData() const {
  const Sprite& s = *activeSprite();
  SlicedFillSprite data;
  data.outerUV = s.OuterUV();
  data.innerUV = s.InnerUV();
  data.border = s.border;
  data.margin = s.padding;
  data.size = {s.rect.width, s.rect.height};
  return data;
}

void SlicedFilledImage::PopulateMesh(UiMesh& mesh) {
  if (!activeSprite()) {
    Graphic::PopulateMesh(mesh);
    return;
  }
  SlicedFillShape shape;
  shape.rect = GetRectTransform().GetRect();
  // With both rectangles equal, AdjustBorders scales by 1, and only its shrinking to fit can
  // change the borders.
  shape.ownRect = shape.rect;
  shape.pixelsPerUnit = pixelsPerUnit();
  shape.direction = m_FillDirection;
  shape.fillAmount = m_FillAmount;
  shape.fillCenter = m_FillCenter;
  // The front end multiplies by the graphic's colour, so the vertices stay white.
  shape.color = Color::White();
  PopulateSlicedFill(SpriteData(), shape, mesh);
}

bool SlicedFilledImage::IsRaycastLocationValid(const Vector2& local) const {
  const Sprite* s = activeSprite();
  SlicedFillHitQuery q;
  q.threshold = alphaHitTestMinimumThreshold;
  q.hasSprite = s != nullptr;
  q.rect = GetRectTransform().GetRect();
  q.ownRect = q.rect;
  // The test measures from the lower-left corner: a local x of -30 in a rectangle starting at -50
  // becomes 20.
  q.point = {local.x - q.rect.x, local.y - q.rect.y};
  q.pixelsPerUnit = pixelsPerUnit();
  q.direction = m_FillDirection;
  q.fillAmount = m_FillAmount;
  if (s) {
    q.spriteBorder = s->border;
    q.spriteSize = {s->rect.width, s->rect.height};
    q.textureRect = s->textureRect;
    q.textureSize = s->TextureSize();
    // When the sprite has a separate alpha texture, that one is sampled instead of the main
    // texture.
    q.texture = s->alphaTexture ? s->alphaTexture.get() : s->texture.get();
  }
  const SlicedFillHit hit = TestSlicedFillHit(q);
  if (hit.unreadable) {
    Log::Error(
        "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read. The texture "
        "has no pixels in memory. Also make sure to disable sprite packing for this sprite.");
  }
  return hit.valid;
}

float SlicedFilledImage::PreferredWidth() const {
  const Sprite* s = activeSprite();
  return s ? s->MinSize().x / pixelsPerUnit() : 0.0f;
}

float SlicedFilledImage::PreferredHeight() const {
  const Sprite* s = activeSprite();
  return s ? s->MinSize().y / pixelsPerUnit() : 0.0f;
}

void SlicedFilledImage::OnEnable() {
  Graphic::OnEnable();
  TrackSprite();
}

void SlicedFilledImage::OnDisable() { Graphic::OnDisable(); }

}  // namespace PlayframeNamespace
