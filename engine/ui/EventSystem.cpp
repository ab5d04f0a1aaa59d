/*
 * Turns touches into pointer notifications for UI objects and keeps the draw order that hit
 * testing relies on. Refresh rebuilds the sorted roots and then the flat list of graphics, back to
 * front; Raycast reads that list from its end to find the topmost hit. OnInput refreshes first,
 * then runs each touch through Process, which updates hover and passes on to Press, Move or
 * Release. What a pointer pressed, drags and hovers is kept in its PointerState between frames.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

EventSystem& EventSystem::Current() { return World::Current().Get<EventSystem>(); }

EventSystem::EventSystem() {
  // The touches must exist before the first press reaches us.
  World::Current().Get<InputSystem>();
  // Starting capacities only; the lists can grow past them.
  canvases_.reserve(16);
  roots_.reserve(16);
  entries_.reserve(512);
  drawOrder_.reserve(512);
  pointers_.reserve(16);
}

void EventSystem::Register(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
  // The index is given once and kept, so a canvas that is disabled and enabled again returns to
  // its old place among equal sorting orders.
  if (canvas.registration_ == 0) canvas.registration_ = nextRegistration_++;
  canvases_.push_back(&canvas);
}

// The lists built by the last Refresh still mention the canvas until the next one.
void EventSystem::Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }

void EventSystem::Refresh() {
  roots_.clear();
  for (Canvas* c : canvases_) {
    if (!c->IsActiveAndEnabled() || !c->IsRootCanvas()) continue;
    // The root must be placed before Walk, because layout and hit tests below it depend on its
    // rect and Transform.
    c->UpdateRoot();
    roots_.push_back({c, c->EventCamera(), c->ScaleFactor()});
  }
  // Camera canvases draw in the world, overlays on top; then sort order, then registration.
  auto key = [](const RootInfo& r) { return std::tuple(r.camera == nullptr, r.canvas->SortingOrder(), r.canvas->RegistrationIndex()); };
  // Insertion sort on the key; false orders before true, so roots with a camera come first and are
  // hit last.
  for (size_t i = 1; i < roots_.size(); ++i) {
    for (size_t j = i; j > 0 && key(roots_[j]) < key(roots_[j - 1]); --j) std::swap(roots_[j], roots_[j - 1]);
  }
  entries_.clear();
  drawOrder_.clear();
  // One counter runs through all roots, so depths are unique and follow draw order across
  // canvases.
  int depth = 0;
  for (size_t r = 0; r < roots_.size(); ++r) Walk(*roots_[r].canvas->GetGameObject(), static_cast<int>(r), depth);
}

// Visits parents before children, so a parent's rect and layout are settled first and children
// draw above it. An inactive object drops its whole subtree. Nested canvases are walked like any
// other object, under the index of their root, and their own sorting order plays no part.
void EventSystem::Walk(GameObject& object, int root, int& depth) {
  if (!object.ActiveInHierarchy() || object.IsDestroyPending()) return;
  if (auto* rect = object.GetComponent<RectTransform>()) rect->SyncSelf();
  LayoutRebuilder::ApplyOn(object);
  if (auto* g = object.GetComponent<Graphic>(); g && g->Enabled()) {
    g->depth_ = depth++;
    entries_.push_back({g, root});
    drawOrder_.push_back(g);
  }
  const auto& children = object.GetTransform()->Children();
  for (size_t i = 0; i < children.size(); ++i) Walk(*children[i]->GetGameObject(), root, depth);
}

// Fills hit only on success. The entries are a snapshot from the last Refresh and handlers may
// have changed things since, so the target flag, active state and canvas are checked again. The
// graphic's own location test runs last and only sees points inside the rect.
bool EventSystem::HitEntry(const Entry& e, const Vector2& screen, RaycastResult& hit) const {
  Graphic& g = *e.graphic;
  if (!g.RaycastTarget() || !g.IsActiveAndEnabled()) return false;
  const RootInfo& root = roots_[static_cast<size_t>(e.root)];
  if (!IsAlive(root.canvas)) return false;
  // For an overlay, world x and y are screen pixels, so a ray straight along z through the point
  // does the job of a camera.
  Ray ray = root.camera ? root.camera->ScreenPointToRay(screen) : Ray(Vector3(screen.x, screen.y, -1000.0f), Vector3::Forward());
  RectTransform& rect = g.GetRectTransform();
  Vector2 local;
  if (!rect.RayToLocalPoint(ray, local) || !rect.ContainsLocalPoint(local)) return false;
  if (!CanvasGroup::AllowsRaycasts(*g.GetGameObject())) return false;
  if (!g.IsRaycastLocationValid(local)) return false;
  hit.gameObject = g.GetGameObject();
  hit.graphic = &g;
  hit.screenPosition = screen;
  hit.localPosition = local;
  hit.canvasScale = root.scale;
  return true;
}

bool EventSystem::Raycast(const Vector2& screen, RaycastResult& hit) const {
  for (size_t i = entries_.size(); i-- > 0;) {
    if (HitEntry(entries_[i], screen, hit)) return true;
  }
  // HitEntry leaves hit alone on a miss, so an earlier result has to be cleared here.
  hit = RaycastResult{};
  return false;
}

void EventSystem::RaycastAll(const Vector2& screen, std::vector<RaycastResult>& hits) const {
  hits.clear();
  RaycastResult hit;
  for (size_t i = entries_.size(); i-- > 0;) {
    if (HitEntry(entries_[i], screen, hit)) hits.push_back(hit);
  }
}

// Finds or creates the state. The reference is valid only until pointers_ grows or loses an
// element.
EventSystem::PointerState& EventSystem::StateFor(int pointerId) {
  for (auto& s : pointers_) {
    if (s.id == pointerId) return s;
  }
  pointers_.emplace_back();
  pointers_.back().id = pointerId;
  return pointers_.back();
}

void EventSystem::OnInput() {
  Refresh();
  // Pointers that ended last frame are gone; one that vanished without an end is canceled.
  for (auto& s : pointers_) {
    if (!s.ended) s.seen = false;
  }
  // Ended states survive until the next input pass, so hover and pointer data can still be queried
  // for the rest of their last frame.
  std::erase_if(pointers_, [](const PointerState& s) { return s.ended; });
  const auto& touches = World::Current().Get<InputSystem>().Touches();
  for (const Touch& t : touches) {
    PointerState& s = StateFor(t.fingerId);
    s.seen = true;
    Process(s, t);
  }
  for (size_t i = 0; i < pointers_.size();) {
    if (!pointers_[i].seen) {
      // Without a hit and marked canceled, this sends pointer up and end drag where due, but no
      // click or drop.
      Release(pointers_[i], nullptr, true);
      // The next state slides into this index, so i stays put.
      pointers_.erase(pointers_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

void EventSystem::OnEndOfFrame() { Refresh(); }

void EventSystem::Process(PointerState& s, const Touch& touch) {
  PointerEventData& d = s.data;
  d.pointerId = touch.fingerId;
  d.position = touch.position;
  d.delta = touch.deltaPosition;
  RaycastResult hit;
  Raycast(touch.position, hit);
  d.pointerCurrentRaycast = hit;
  GameObject* hitObject = hit.Object();
  UpdateHover(s, hitObject);
  switch (touch.phase) {
    case TouchPhase::Began:
      Press(s, hitObject);
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      Move(s);
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      // Handles the last movement before the release, so a drag can still advance, or even begin,
      // on the final event.
      Move(s);
      Release(s, hitObject, touch.phase == TouchPhase::Canceled);
      s.ended = true;
      break;
  }
}

void EventSystem::UpdateHover(PointerState& s, GameObject* hit) {
  GameObject* old = s.hover.Get();
  // Stored before any handler runs, so HoverTarget already gives the new object inside them.
  s.hover = hit;
  if (old == hit) return;
  PointerEventData& d = s.data;
  // Exit goes out while pointerEnter still names the old object. Since both calls search upwards,
  // moving between two children of one handler sends that handler an exit and then an enter.
  if (old) ExecuteEvents::ExecuteHierarchy(old, d, &PointerExitHandler::OnPointerExit);
  d.pointerEnter = hit;
  if (hit) ExecuteEvents::ExecuteHierarchy(hit, d, &PointerEnterHandler::OnPointerEnter);
}

void EventSystem::Press(PointerState& s, GameObject* hit) {
  PointerEventData& d = s.data;
  d.eligibleForClick = true;
  d.delta = Vector2();
  d.dragging = false;
  d.useDragThreshold = true;
  d.used = false;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  d.rawPointerPress = hit;
  s.upSent = false;
  // Scaled to screen pixels by the canvas that was hit: 10 reference pixels at a scale of 2 need
  // 20 on screen.
  s.dragThreshold = dragThresholdReferencePixels * d.pointerCurrentRaycast.canvasScale;
  // Resolved before the down handlers run, so what they change does not alter which object may be
  // clicked.
  s.clickTarget = ExecuteEvents::GetEventHandler<PointerClickHandler>(hit);
  GameObject* pressed = ExecuteEvents::ExecuteHierarchy(hit, d, &PointerDownHandler::OnPointerDown);
  if (!pressed) pressed = s.clickTarget.Get();
  d.pointerPress = pressed;
  d.clickCount = 1;
  GameObject* drag = ExecuteEvents::GetEventHandler<DragHandler>(hit);
  d.pointerDrag = drag;
  // Runs after useDragThreshold was reset to true, so a handler can turn it off for this press and
  // Move will honour it.
  if (drag) ExecuteEvents::Execute(drag, d, &InitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(PointerState& s) {
  PointerEventData& d = s.data;
  GameObject* drag = d.pointerDrag.Get();
  if (!drag) return;
  if (!d.dragging) {
    float threshold = d.useDragThreshold ? s.dragThreshold : 0.0f;
    // Squared lengths avoid a root. With a threshold of 20, a move of (12, 16) gives 400, which is
    // not below 400, so the drag begins. The second test keeps a zero threshold from starting a
    // drag without movement.
    if ((d.position - d.pressPosition).SqrMagnitude() < threshold * threshold || !(d.position - d.pressPosition).SqrMagnitude()) return;
    ExecuteEvents::Execute(drag, d, &BeginDragHandler::OnBeginDrag);
    d.dragging = true;
    // Dragging something else than what was pressed (a list under a button) ends that press.
    GameObject* pressed = d.pointerPress.Get();
    // If the pressed object is also the dragged one, the press goes on and a click can still
    // follow the drag.
    if (pressed && pressed != drag) {
      if (GameObject* up = ExecuteEvents::GetEventHandler<PointerUpHandler>(d.rawPointerPress.Get())) {
        ExecuteEvents::Execute(up, d, &PointerUpHandler::OnPointerUp);
      }
      // Keeps Release from sending a second pointer up.
      s.upSent = true;
      d.eligibleForClick = false;
      d.pointerPress = nullptr;
    }
  }
  // Reads pointerDrag afresh, because the handlers above may have changed it. A drag that has just
  // begun gets its first OnDrag in the same call.
  if (d.dragging && d.IsPointerMoving()) ExecuteEvents::Execute(d.pointerDrag.Get(), d, &DragHandler::OnDrag);
}

void EventSystem::Release(PointerState& s, GameObject* hit, bool canceled) {
  PointerEventData& d = s.data;
  if (!s.upSent) {
    if (GameObject* up = ExecuteEvents::GetEventHandler<PointerUpHandler>(d.rawPointerPress.Get())) {
      ExecuteEvents::Execute(up, d, &PointerUpHandler::OnPointerUp);
    }
    s.upSent = true;
  }
  GameObject* clickTarget = s.clickTarget.Get();
  // Compares click handlers, not the objects hit, so pressing one child of a button and releasing
  // over another still clicks.
  if (!canceled && d.eligibleForClick && clickTarget &&
      ExecuteEvents::GetEventHandler<PointerClickHandler>(hit) == clickTarget) {
    ExecuteEvents::Execute(clickTarget, d, &PointerClickHandler::OnPointerClick);
  }
  if (d.dragging) {
    // Drop comes before end drag and before the fields are cleared, so its handler can still read
    // pointerDrag.
    if (!canceled && hit) ExecuteEvents::ExecuteHierarchy(hit, d, &DropHandler::OnDrop);
    ExecuteEvents::Execute(d.pointerDrag.Get(), d, &EndDragHandler::OnEndDrag);
  }
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.pointerDrag = nullptr;
  d.rawPointerPress = nullptr;
  s.clickTarget = nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const { return HoverTarget(pointerId) != nullptr; }

// Asks about the first touch only; false when there are none.
bool EventSystem::IsPointerOverGameObject() const {
  const auto& touches = World::Current().Get<InputSystem>().Touches();
  return !touches.empty() && IsPointerOverGameObject(touches.front().fingerId);
}

// Null both for an unknown pointer and for one over nothing.
GameObject* EventSystem::HoverTarget(int pointerId) const {
  for (const auto& s : pointers_) {
    if (s.id == pointerId) return s.hover.Get();
  }
  return nullptr;
}

// Points into pointers_, so do not keep the result past the next OnInput.
const PointerEventData* EventSystem::PointerData(int pointerId) const {
  for (const auto& s : pointers_) {
    if (s.id == pointerId) return &s.data;
  }
  return nullptr;
}

}  // namespace engine
