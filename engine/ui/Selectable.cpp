/*
 * Keeps the state of the pointer-driven widgets and pushes it into their graphics. Selectable
 * turns presses and the interactable state into a tint, refreshed on changes and once a frame.
 * Button, Toggle and Slider add their own pointer reactions, guarded by IsInteractable, and raise
 * events. Slider values pass through Set, which limits the value, then updates the visuals, then
 * notifies listeners.
 */
#include "engine/ui/Selectable.h"

#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// --- Selectable ---

void Selectable::Awake() {
  RectTransform::Of(*GetGameObject());
  // A graphic assigned before Awake is kept.
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ApplyTint();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(*GetGameObject()); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
  targetGraphic_ = graphic;
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* g = targetGraphic_.Get();
  if (!g) return;
  g->SetTint(!IsInteractable() ? colors.disabled : pressed_ ? colors.pressed : colors.normal);
}

// Canvas groups above may change at any time; the tint follows them once a frame.
void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::OnDisable() {
  // A pointer-up may not arrive once disabled, so the press is dropped here.
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
  // A press that lands while not interactable stays unpressed, even if the widget becomes
  // interactable before the release.
  pressed_ = IsInteractable();
  ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

// --- Button ---

void Button::Click() { onClick_.Invoke(); }

void Button::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  Click();
}

// --- Toggle ---

void Toggle::SetIsOn(bool on) {
  // Setting the current value again raises nothing. Otherwise the state and graphic change before
  // the listeners run, so they read the new value.
  if (on == isOn_) return;
  isOn_ = on;
  ShowGraphic();
  onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

// --- Slider ---

void Slider::Set(float value, bool notify) {
  if (!std::isfinite(value)) {
    World::Current().Log().Error("Slider '" + Name() + "': refused a non-finite value");
    return;
  }
  // SetRange accepts a minimum above the maximum, so the bounds are ordered first: std::clamp
  // needs its low bound not above the high one.
  value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  if (wholeNumbers_) value = std::round(value);
  // Compared after clamping and rounding: with whole numbers, dragging from 2.1 to 2.4 stays at 2
  // and raises nothing.
  bool changed = value != value_;
  value_ = value;
  UpdateVisuals();
  if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
  if (min_ == max_) return 0;
  // Works for a reversed range too: 8 between a minimum of 10 and a maximum of 0 gives 0.2.
  return Mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float value) {
  if (!std::isfinite(value)) {
    World::Current().Log().Error("Slider '" + Name() + "': refused a non-finite value");
    return;
  }
  SetValue(min_ + (max_ - min_) * Mathf::Clamp01(value));
}

void Slider::SetRange(float min, float max) {
  if (!std::isfinite(min) || !std::isfinite(max)) {
    World::Current().Log().Error("Slider '" + Name() + "': refused a non-finite range");
    return;
  }
  min_ = min;
  max_ = max;
  // Setting the value again fits it to the new range and refreshes the visuals; 8 in a range cut
  // to 0..5 becomes 5, and listeners are told.
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  SetValue(value_);
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
  const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  const float n = NormalizedValue();
  if (RectTransform* fill = fillRect_.Get()) {
    Vector2 min = fill->AnchorMin(), max = fill->AnchorMax();
    // The anchors across the slider's axis keep their values. At 0.25 the fill spans 0..0.25, or
    // 0.75..1 when reversed, and the handle sits at 0.25 or 0.75.
    min[axis] = reversed ? 1 - n : 0;
    max[axis] = reversed ? 1 : n;
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    Vector2 min = handle->AnchorMin(), max = handle->AnchorMax();
    min[axis] = max[axis] = reversed ? 1 - n : n;
    handle->SetAnchors(min, max);
  }
}

void Slider::SetFromPointer(const PointerEventData& data) {
  // The pointer's place along the fill's parent (or the slider's own rect).
  RectTransform* area = fillRect_ ? fillRect_->ParentRect() : nullptr;
  // The fill's parent is preferred because the fill itself resizes with the value.
  if (!area) area = &RectTransform::Of(*GetGameObject());
  Canvas* canvas = Canvas::Of(*GetGameObject());
  Camera* camera = canvas ? canvas->EventCamera() : nullptr;
  Ray ray = camera ? camera->ScreenPointToRay(data.position) : Ray(Vector3(data.position.x, data.position.y, -1000.0f), Vector3::Forward());
  area->Sync();
  Vector2 local;
  if (!area->RayToLocalPoint(ray, local)) return;
  Rect r = area->GetRect();
  const int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
  float size = r.Size()[axis];
  if (size <= 0) return;
  float t = Mathf::Clamp01((local[axis] - r.Min()[axis]) / size);
  // For right to left, a pointer at 50 in a 0..200 area gives 0.25, then 0.75.
  if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
  // Checked on each event, so a drag stops changing the value once interaction is turned off.
  if (IsInteractable()) SetFromPointer(data);
}

}  // namespace engine
