#pragma once

#include "engine/core/object/Component.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Pointer notifications. A component implements the ones it wants next to Component:
//   struct Pad : Component, PointerDownHandler, DragHandler { ... };
// A notification goes to the first object, from the hit upwards, that has an enabled component
// implementing it, and to every such component of that object.
struct PointerDownHandler {
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct PointerUpHandler {
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct PointerClickHandler {
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct PointerEnterHandler {
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct PointerExitHandler {
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct InitializePotentialDragHandler {
  virtual ~InitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct BeginDragHandler {
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
struct EndDragHandler {
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct DropHandler {
  virtual ~DropHandler() = default;
  virtual void OnDrop(PointerEventData& data) = 0;
};

// Delivers notifications, also synthetic ones a game or test makes up:
//   PointerEventData data; data.position = {540, 960};
//   ExecuteEvents::Execute(button, data, &PointerClickHandler::OnPointerClick);
struct ExecuteEvents {
  template <class H>
  static bool CanHandle(const GameObject& object) {
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) return false;
    for (const auto& c : object.Components()) {
      if (c->Enabled() && !c->IsDestroyPending() && dynamic_cast<H*>(c.get())) return true;
    }
    return false;
  }

  // The object itself or its nearest ancestor that handles H.
  template <class H>
  static GameObject* GetEventHandler(GameObject* start) {
    for (Transform* t = start ? start->GetTransform() : nullptr; t; t = t->Parent()) {
      if (CanHandle<H>(*t->GetGameObject())) return t->GetGameObject();
    }
    return nullptr;
  }

  // Calls `method` on every enabled component of `target` implementing H. An exception is logged
  // with the component and the others still run. False when none handled it.
  template <class H>
  static bool Execute(GameObject* target, PointerEventData& data, void (H::*method)(PointerEventData&)) {
    if (!target || !CanHandle<H>(*target)) return false;
    const auto& components = target->Components();
    for (size_t i = 0; i < components.size(); ++i) {  // a handler may add components
      Component* c = components[i].get();
      if (!c->Enabled() || c->IsDestroyPending()) continue;
      if (auto* handler = dynamic_cast<H*>(c)) {
        World::Current().Guard(*c, "pointer handler", [&] { (handler->*method)(data); });
      }
    }
    return true;
  }

  // Execute on GetEventHandler<H>(start); returns the object that took it.
  template <class H>
  static GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& data, void (H::*method)(PointerEventData&)) {
    GameObject* target = GetEventHandler<H>(start);
    if (target) Execute(target, data, method);
    return target;
  }
};

}  // namespace engine
