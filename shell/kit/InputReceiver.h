#pragma once
#include "engine/core/object/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "shell/kit/BoundCallback.h"

namespace Basketball::Base {

using PointerCallback = BoundCallback<engine::PointerEventData&>;

// Catches pointer down, up and drag on a UI object (it needs a graphic that takes hits, such as a
// NonDrawingGraphic) and hands each, with the engine's own event object, to its one listener.
// Every relay pair of the mini-games uses this receiver; BasketRace assigns its callbacks itself.
class InputReceiver : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::DragHandler {
 public:
  PointerCallback OnPointerDownEvent;
  PointerCallback OnPointerUpEvent;
  PointerCallback OnDragEvent;

  void OnPointerDown(engine::PointerEventData& data) override { OnPointerDownEvent(data); }
  void OnPointerUp(engine::PointerEventData& data) override { OnPointerUpEvent(data); }
  void OnDrag(engine::PointerEventData& data) override { OnDragEvent(data); }
};

}  // namespace Basketball::Base
