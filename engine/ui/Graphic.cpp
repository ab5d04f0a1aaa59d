/*
 * Supplies what drawable UI components share: a colour kept finite, the colour to draw with, and a
 * mesh cached until it is marked dirty or the rect changes size. Vertices are written white and
 * the colour is multiplied in at draw time, so recolouring or fading leaves the cached mesh alone.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool Finite(const Color& c) { return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a); }
}  // namespace

void Graphic::Awake() { RectTransform::Of(*GetGameObject()); }

void Graphic::SetColor(const Color& color) {
  if (!Finite(color)) {
    World::Current().Log().Error("Graphic '" + Name() + "': refused a non-finite colour");
    return;
  }
  color_ = color;
}

void Graphic::SetAlpha(float alpha) {
  Color c = color_;
  c.a = alpha;
  // Going through SetColor keeps the finite check: a NaN alpha leaves the old colour in place.
  SetColor(c);
}

Color Graphic::DrawColor() const {
  Color c(color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a);
  c.a *= CanvasGroup::EffectiveAlpha(*GetGameObject());
  return c;
}

RectTransform& Graphic::GetRectTransform() const { return RectTransform::Of(*GetGameObject()); }

Canvas* Graphic::GetCanvas() const { return Canvas::Of(*GetGameObject()); }

// Size is the one input compared on each call; a change to anything else PopulateMesh reads needs
// SetVerticesDirty.
const UiMesh& Graphic::Mesh() {
  Vector2 size = GetRectTransform().Size();
  if (meshDirty_ || !(size == meshSize_)) {
    mesh_.Clear();
    PopulateMesh(mesh_);
    meshSize_ = size;
    meshDirty_ = false;
  }
  return mesh_;
}

void Graphic::PopulateMesh(UiMesh& mesh) {
  Rect r = GetRectTransform().GetRect();
  mesh.AddQuad(r.Min(), r.Max(), {0, 0}, {1, 1}, Color::White());
}

bool Graphic::IsRaycastLocationValid(const Vector2&) const { return true; }

}  // namespace engine
