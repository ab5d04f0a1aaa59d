#pragma once

#include "engine/core/event/Event.h"
#include "engine/core/math/Color.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;
class RectTransform;

// Base of the widgets: an interactable flag (and-ed with the canvas groups above), and a colour
// tint on its target graphic for the normal, pressed and disabled states.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  struct ColorBlock {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  };

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Its own flag and every canvas group above it.
  bool IsInteractable() const;
  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  ColorBlock colors;
  bool IsPressed() const { return pressed_; }

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

 protected:
  void ApplyTint();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Ref<Graphic> targetGraphic_;
};

// Fires its click listeners on a pointer click while interactable. Click() fires them whatever
// the interactable state: it is the programmatic click game code uses for countdowns and bonuses.
class Button : public Selectable, public PointerClickHandler {
 public:
  Event<>& OnClick() { return onClick_; }
  void Click();
  void OnPointerClick(PointerEventData& data) override;

 private:
  Event<> onClick_;
};

// An on/off switch flipped by a click; its graphic is shown while on.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* GetGraphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic);
  Event<bool>& OnValueChanged() { return onValueChanged_; }
  void OnPointerClick(PointerEventData& data) override;

 private:
  void ShowGraphic();
  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Event<bool> onValueChanged_;
};

// A value between a minimum and a maximum (0 and 1 by default), set by dragging over its rect. The
// fill rect's anchors and the handle's follow the value.
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float Value() const { return value_; }
  // Clamped (and rounded with whole numbers); a non-finite value is refused (logged).
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float value);
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  // Non-finite bounds are refused (logged); the value is clamped again.
  void SetRange(float min, float max);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction);
  RectTransform* FillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* HandleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* rect);
  Event<float>& OnValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
  void OnDrag(PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& data);
  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  Event<float> onValueChanged_;
};

}  // namespace engine
