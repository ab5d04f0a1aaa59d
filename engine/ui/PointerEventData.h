#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"

namespace engine {

class Graphic;

// What a pointer hit: the graphic's object, topmost first.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Graphic* graphic = nullptr;  // valid in the frame of the hit
  Vector2 screenPosition;
  Vector2 localPosition;      // in the graphic's rect, relative to its pivot
  float canvasScale = 1.0f;   // screen pixels per canvas unit of its canvas
  bool IsValid() const { return gameObject.Get() != nullptr; }
  GameObject* Object() const { return gameObject.Get(); }
};

// One pointer's state as the handlers see it. The same object is handed to every handler of that
// pointer, so a relay can pass it on unchanged.
class PointerEventData {
 public:
  int pointerId = -1;
  Vector2 position;       // screen pixels, origin bottom-left
  Vector2 delta;          // since the previous frame
  Vector2 pressPosition;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;     // what it is over
  Ref<GameObject> rawPointerPress;  // the raycast target at the press
  Ref<GameObject> pointerPress;     // the object that took the down (or would take the click)
  Ref<GameObject> pointerDrag;      // the object that takes the drag
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  bool used = false;

  void Use() { used = true; }
  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
};

}  // namespace engine
