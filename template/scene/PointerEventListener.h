#pragma once
#include "engine/core/event/Event.h"
#include "engine/core/object/Component.h"
#include "engine/ui/EventHandlers.h"

// Follows one pointer from press to release on its object. Handlers may be added and removed from
// any thread; the events are raised on the main thread.
class PointerEventListener : public engine::Component,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler,
                             public engine::DragHandler {
 public:
  static constexpr int NULL_POINTER_ID = -98754;

  engine::SyncEvent<engine::PointerEventData&> PointerDown;
  engine::SyncEvent<engine::PointerEventData&> PointerDrag;
  engine::SyncEvent<engine::PointerEventData&> PointerUp;

  int PointerId() const { return pointerId; }

  void Awake() override;
  void OnDisable() override;
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

 private:
  int pointerId = NULL_POINTER_ID;
};
