#pragma once
// Tween targets of the UI: each ties the tween to its component, so it dies with it.
//   Tweens::To(AlphaOf(group), 0.0f, 0.25f);
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

inline TweenProperty<float> AlphaOf(CanvasGroup* g) {
  return {g, [g] { return g->Alpha(); }, [g](const float& a) { g->SetAlpha(a); }};
}
inline TweenProperty<Color> ColorOf(Graphic* g) {
  return {g, [g] { return g->GetColor(); }, [g](const Color& c) { g->SetColor(c); }};
}
inline TweenProperty<float> AlphaOf(Graphic* g) {
  return {g, [g] { return g->Alpha(); }, [g](const float& a) { g->SetAlpha(a); }};
}
inline TweenProperty<float> FillOf(Image* image) {
  return {image, [image] { return image->FillAmount(); }, [image](const float& f) { image->SetFillAmount(f); }};
}
inline TweenProperty<Vector2> AnchoredPositionOf(RectTransform* rect) {
  return {rect, [rect] { return rect->AnchoredPosition(); }, [rect](const Vector2& p) { rect->SetAnchoredPosition(p); }};
}

}  // namespace engine
