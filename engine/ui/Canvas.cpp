/*
 * Places root canvases on the screen or in front of a camera, works out screen pixels per canvas
 * unit, and combines group settings up the hierarchy. UpdateRoot ties the canvas part together: it
 * takes the factor from ScaleFactor and the camera from EventCamera, then writes the root's rect
 * and Transform. Nested canvases get both answers from their root. Numeric setters keep the old
 * value when given an unusable one, so the divisions here have positive divisors.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/World.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

void Canvas::SetPlaneDistance(float distance) {
  if (!std::isfinite(distance) || distance <= 0) {
    World::Current().Log().Error("Canvas: refused plane distance " + std::to_string(distance));
    return;
  }
  planeDistance_ = distance;
}

void Canvas::SetReferencePixelsPerUnit(float ppu) {
  if (!std::isfinite(ppu) || ppu <= 0) {
    World::Current().Log().Error("Canvas: refused reference pixels per unit " + std::to_string(ppu));
    return;
  }
  referencePixelsPerUnit_ = ppu;
}

Canvas* Canvas::Of(const GameObject& object) {
  // A disabled canvas is passed over and the search goes on to its ancestors.
  for (const Transform* t = object.GetTransform(); t; t = t->Parent()) {
    if (auto* canvas = t->GetGameObject()->GetComponent<Canvas>(); canvas && canvas->Enabled()) return canvas;
  }
  return nullptr;
}

// Does not stop at the first match: each enabled canvas higher up replaces the one before, so the
// outermost wins. With none above, a canvas is its own root even while disabled.
Canvas* Canvas::RootCanvas() const {
  const Canvas* root = this;
  for (const Transform* t = GetTransform()->Parent(); t; t = t->Parent()) {
    if (auto* canvas = t->GetGameObject()->GetComponent<Canvas>(); canvas && canvas->Enabled()) root = canvas;
  }
  return const_cast<Canvas*>(root);
}

float Canvas::ScaleFactor() const {
  const Canvas* root = RootCanvas();
  auto* scaler = root->GetComponent<CanvasScaler>();
  if (!scaler || !scaler->Enabled()) return 1.0f;
  return scaler->ScaleFactorFor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

Camera* Canvas::EventCamera() const {
  const Canvas* root = RootCanvas();
  // The root's mode and camera count, not this canvas's own. An inactive camera is treated as
  // none, which makes the canvas an overlay.
  if (root->renderMode_ != RenderMode::ScreenSpaceCamera) return nullptr;
  Camera* camera = root->worldCamera_.Get();
  return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

void Canvas::UpdateRoot() {
  if (!IsRootCanvas()) return;
  const float w = static_cast<float>(Screen::Width());
  const float h = static_cast<float>(Screen::Height());
  const bool empty = w <= 0 || h <= 0;
  const float s = ScaleFactor();
  RectTransform& rect = RectTransform::Of(*GetGameObject());
  // Size times s gives the screen back: 1080 pixels at s = 0.5 make a rect 2160 units wide.
  rect.SetDrivenSize(empty ? Vector2() : Vector2(w / s, h / s));
  // The position set below is the centre of the view, so the pivot has to be the centre too.
  if (!(rect.Pivot() == Vector2(0.5f, 0.5f))) rect.SetPivot(Vector2(0.5f, 0.5f));

  Transform* t = GetTransform();
  Vector3 position(w * 0.5f, h * 0.5f, 0);
  Quaternion rotation = Quaternion::Identity();
  Vector3 scale(s, s, 1);
  if (Camera* camera = EventCamera()) {
    const Transform* ct = camera->GetTransform();
    position = ct->Position() + ct->Forward() * planeDistance_;
    rotation = ct->Rotation();
    float viewHeight = camera->Orthographic()
                           ? 2 * camera->OrthographicSize()
                           : 2 * planeDistance_ * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
    // The rect is h / s units high, so this scale stretches it over viewHeight: with viewHeight
    // 10, s 1 and h 2000, k is 0.005.
    float k = empty ? 1.0f : viewHeight * s / h;
    if (!std::isfinite(k) || k == 0) k = 1.0f;
    scale = Vector3(k, k, k);
  }
  // Comparing first means repeated calls with an unchanged screen and camera write nothing.
  if (!(t->Position() == position)) t->SetPosition(position);
  if (!(t->Rotation() == rotation)) t->SetRotation(rotation);
  if (!(t->LocalScale() == scale)) t->SetLocalScale(scale);
}

void Canvas::Awake() { RectTransform::Of(*GetGameObject()); }

void Canvas::OnEnable() {
  World::Current().Get<EventSystem>().Register(*this);
  UpdateRoot();
}

void Canvas::OnDisable() {
  if (auto* events = World::Current().TryGet<EventSystem>()) events->Unregister(*this);
}

// --- CanvasScaler ---

void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
  if (!std::isfinite(resolution.x) || !std::isfinite(resolution.y) || resolution.x < 1 || resolution.y < 1) {
    World::Current().Log().Error("CanvasScaler: refused a reference resolution below 1 pixel");
    return;
  }
  reference_ = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  // A non-finite match keeps the old value without logging.
  match_ = std::isfinite(match) ? Mathf::Clamp01(match) : match_;
}

void CanvasScaler::SetConstantScaleFactor(float factor) {
  if (!std::isfinite(factor) || factor <= 0) {
    World::Current().Log().Error("CanvasScaler: refused scale factor " + std::to_string(factor));
    return;
  }
  constantScale_ = factor;
}

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
  // Returns before the screen size is looked at, so the constant also applies to an empty screen.
  if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_;
  if (!(screenWidth > 0) || !(screenHeight > 0)) return 1.0f;
  // Interpolating the logarithms keeps a width match and a height match symmetric.
  float logWidth = std::log2(screenWidth / reference_.x);
  float logHeight = std::log2(screenHeight / reference_.y);
  // A 2160 × 1920 screen against a 1080 × 1920 reference gives logs 1 and 0; a match of 0.5 yields
  // 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

// --- CanvasGroup ---

void CanvasGroup::SetAlpha(float alpha) {
  if (!std::isfinite(alpha)) {
    World::Current().Log().Error("CanvasGroup: refused a non-finite alpha");
    return;
  }
  alpha_ = Mathf::Clamp01(alpha);
}

namespace {
// Walks from the object to the top until visit returns false. The ignore flag is read after the
// visit, so such a group still counts itself; on a disabled group the flag has no effect.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
  for (const Transform* t = object.GetTransform(); t; t = t->Parent()) {
    auto* group = t->GetGameObject()->GetComponent<CanvasGroup>();
    if (!group || !group->Enabled()) continue;
    if (!visit(*group)) return;
    if (group->IgnoreParentGroups()) return;
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha_;
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  // The assignment is also the return value, so the first group that forbids ends the walk with
  // allowed false.
  ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable_; });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts_; });
  return allowed;
}

}  // namespace engine
