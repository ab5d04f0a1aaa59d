/*
 * Builds canvases and images for UI tests and records the pointer events that reach them. A canvas
 * object comes first, since an image is created under the transform of a parent; a recorder is
 * then added to an object that should be watched. The recorder does nothing but log, so a test
 * compares its lists with the expected sequence.
 */
#pragma once
// Builders shared by the UI tests.

#include <string>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::uitest {

inline GameObject* MakeCanvas(const std::string& name = "Canvas") {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<Canvas>();
  go->AddComponent<CanvasScaler>();
  return go;
}

// An image of `size` centred at `centre` (canvas units from the parent's lower-left corner).
inline GameObject* MakeImage(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent->GetTransform());
  go->AddComponent<Image>();
  RectTransform& rect = RectTransform::Of(*go);
  // Both anchors on the parent's lower-left corner make the size delta the full size and the
  // anchored position an offset from that corner, whatever the parent's size.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(centre);
  return go;
}

// Records pointer notifications as "down", "up", "click", "begin", "drag", "end".
struct PointerRecorder : Component,
                         PointerDownHandler,
                         PointerUpHandler,
                         PointerClickHandler,
                         BeginDragHandler,
                         DragHandler,
                         EndDragHandler {
  std::vector<std::string> events;
  std::vector<Vector2> positions;
  // Both lists grow together, so positions[i] belongs to events[i].
  void Note(const char* what, const PointerEventData& d) {
    events.emplace_back(what);
    positions.push_back(d.position);
  }
  void OnPointerDown(PointerEventData& d) override { Note("down", d); }
  void OnPointerUp(PointerEventData& d) override { Note("up", d); }
  void OnPointerClick(PointerEventData& d) override { Note("click", d); }
  void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
  void OnDrag(PointerEventData& d) override { Note("drag", d); }
  void OnEndDrag(PointerEventData& d) override { Note("end", d); }
};

}  // namespace engine::uitest
