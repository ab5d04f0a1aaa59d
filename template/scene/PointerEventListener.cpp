/*
 * Turns the pointer callbacks of its object into three events that follow a single pointer. A
 * press stores its id, drags and releases with another id are dropped, and the release clears it.
 * Disabling in the middle of a press goes through the same release path.
 */
#include "template/scene/PointerEventListener.h"

#include "engine/core/object/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "template/util/NonDrawingGraphic.h"

void PointerEventListener::Awake() {
  engine::Graphic* graphic = GetComponent<engine::Graphic>();
  if (!graphic) graphic = GetGameObject()->AddComponent<PlayframeNamespace::NonDrawingGraphic>();
  // Set on a graphic that was already there too, since presses reach the object through a raycast
  // target.
  graphic->SetRaycastTarget(true);
}

void PointerEventListener::OnPointerDown(engine::PointerEventData& data) {
  if (!Enabled()) return;
  pointerId = data.pointerId;
  PointerDown.Invoke(data);
}

void PointerEventListener::OnDrag(engine::PointerEventData& data) {
  if (data.pointerId == pointerId) PointerDrag.Invoke(data);
}

void PointerEventListener::OnPointerUp(engine::PointerEventData& data) {
  if (data.pointerId != pointerId) return;
  PointerUp.Invoke(data);
  // Cleared after the event, so handlers can still read the id through PointerId().
  pointerId = NULL_POINTER_ID;
}

void PointerEventListener::OnDisable() {
  if (pointerId == NULL_POINTER_ID) return;
  // Release the held pointer so the owner never waits for an up that will not come.
  engine::PointerEventData data;
  data.pointerId = pointerId;
  const int count = engine::Input::TouchCount();
  if (count > 0) {
    // The first touch stands in when the held finger is no longer listed; with no touches the
    // position keeps its default.
    data.position = engine::Input::GetTouch(0).position;
    for (int i = 0; i < count; ++i) {
      engine::Touch touch = engine::Input::GetTouch(i);
      if (touch.fingerId == pointerId) {
        data.position = touch.position;
        break;
      }
    }
  }
  OnPointerUp(data);
}
