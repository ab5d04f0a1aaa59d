/*
 * Turns pointer events into item picks. A press casts a ray from the main camera to an item tagged
 * Garbage and stores it in _selectedItem, which drag and release then work on. In tap mode the
 * press raises the selection event at once. In drag mode the press and drags move the held body,
 * and the release either raises that event over a drop zone or sends the item back to its first
 * position.
 */
#include "minigames/puzzle/Match3D/ItemController.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/LayerNames.h"
#include "engine/core/object/Transform.h"
#include "engine/device/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "minigames/puzzle/Match3D/EventManager.h"
#include "minigames/puzzle/Match3D/GameManager.h"
#include "minigames/puzzle/kit/CameraRay.h"

namespace Basketball::Match3D {

using namespace engine;

namespace {

// An absent GameManager counts as not playing, so pointer events are ignored until one exists.
bool Playing() {
  auto game = GameManager::Instance();
  return game && game->CanPlay;
}

bool DragMode() {
  auto game = GameManager::Instance();
  return game && game->HasDragMechanic;
}

}  // namespace

void ItemController::Awake() {
  SingletonBehaviour<ItemController>::Awake();
  targetPlaceholderColliders.clear();
  _hitColliders.clear();
  // Room for the release test's finds, so a frame of play allocates nothing.
  targetPlaceholderColliders.reserve(16);
  _hitColliders.reserve(16);
}

void ItemController::BindInput() {
  // Assignment replaces the earlier callback, so running this from both OnEnable and Start still
  // leaves one binding per event.
  if (auto input = InputManager::Instance()) {
    input->OnPointerDownEvent = Base::PointerCallback::Bind(this, &ItemController::OnPointDown);
    input->OnPointerUpEvent = Base::PointerCallback::Bind(this, &ItemController::OnPointUp);
    input->OnDragEvent = Base::PointerCallback::Bind(this, &ItemController::OnDrag);
  }
}

void ItemController::OnEnable() { BindInput(); }

void ItemController::OnDisable() {
  if (auto input = InputManager::Instance()) {
    input->OnPointerDownEvent = {};
    input->OnPointerUpEvent = {};
    input->OnDragEvent = {};
  }
}

void ItemController::Start() {
  // A relay created after this controller is bound here.
  BindInput();
  if (!InputManager::Instance()) Log::Error("Match3D: no InputManager; the game takes no taps");
}

// The pointer has no depth, so _mZCoord, taken at the press, supplies it. Without a camera the
// last _movePosition is returned and the held item stays put.
Vector3 ItemController::GetMouseAsWorldPoint() const {
  Camera* camera = Camera::Main();
  if (!camera) return _movePosition;
  const Vector2 pointer = Input::MousePosition();
  return camera->ScreenToWorldPoint({pointer.x, pointer.y, _mZCoord});
}

void ItemController::SetOffsetZ() { _offsetZ = _selectedItem && _selectedItem->isPlaced ? PLACED_OFFSET_Z : HEAP_OFFSET_Z; }

void ItemController::MoveHeldBody() {
  const Vector3 to{_movePosition.x, HOLD_HEIGHT, _movePosition.z - _offsetZ};
  // The rigid body is moved when there is one; an item without it is placed through its transform.
  if (_currentRigidBody) {
    _currentRigidBody->MovePosition(to);
  } else if (_selectedItem) {
    _selectedItem->GetTransform()->SetPosition(to);
  }
}

void ItemController::OnPointDown(PointerEventData&) {
  if (!Playing()) return;
  RaycastHit hit;
  if (!Puzzle::CastFromMainCamera(Input::MousePosition(), TAP_RAY, LayerMask::DefaultRaycastLayers, hit) ||
      !hit.collider) {
    return;
  }
  GameObject* pressed = hit.collider->GetGameObject();
  if (!pressed->CompareTag(GARBAGE)) return;
  Item* item = pressed->GetComponent<Item>();
  if (!item) return;
  _selectedItem = Ref<Item>(item);
  // The depth must be stored before the next line, because GetMouseAsWorldPoint reads it.
  if (Camera* camera = Camera::Main()) _mZCoord = camera->WorldToScreenPoint(item->GetTransform()->Position()).z;
  _firstMousePosition = GetMouseAsWorldPoint();
  Haptics::Play(HapticKind::LightImpact);
  if (!DragMode()) {
    EventManager::Instance()->onItemSelected.Invoke(item, item->isPlaced);
    return;
  }
  _currentRigidBody = item->rigidBody;
  _movePosition = GetMouseAsWorldPoint();
  SetOffsetZ();
  // The tween can finish after the release has cleared the selection or the controller is gone, so
  // the callback checks both.
  Ref<ItemController> self(this);
  Tweens::Rotate(item->GetTransform(), Vector3::Zero(), PRESS_ROTATE_TIME).OnComplete([self] {
    if (self && self->_selectedItem) self->MoveHeldBody();
  });
}

void ItemController::OnDrag(PointerEventData&) {
  if (!DragMode() || !Playing() || !_selectedItem) return;
  SetOffsetZ();
  _movePosition = GetMouseAsWorldPoint();
  MoveHeldBody();
}

void ItemController::OnPointUp(PointerEventData&) {
  if (!DragMode() || !Playing()) return;
  if (Ref<Item> item = _selectedItem) {
    _hitColliders.clear();
    // A press that barely moves is no drop: 0.1 units of travel is under DROP_TRAVEL, so no
    // colliders are gathered and the item goes back.
    if (_firstMousePosition && Vector3::Distance(GetMouseAsWorldPoint(), *_firstMousePosition) >= DROP_TRAVEL) {
      CanDrawOverlapSphere = true;
      const Vector3 body = _currentRigidBody ? _currentRigidBody->Position() : item->GetTransform()->Position();
      // The sphere is centred below the body to reach the basket. A body held at y 0.8 gives a
      // centre of y 0.3, covering 0.1 to 0.5.
      Physics::OverlapSphereNonAlloc(body - Vector3{0, DROP_BELOW, 0}, DROP_RADIUS, _hitColliders);
    }
    const int dropLayer = LayerMask::NameToLayer(DRAG_PLACE);
    for (Collider* collider : _hitColliders) {
      if (collider && collider->GetGameObject()->Layer() == dropLayer) targetPlaceholderColliders.push_back(collider);
    }
    if (targetPlaceholderColliders.empty()) {
      // An item dragged off its slot gives up its placed state before it returns.
      if (item->isPlaced) {
        item->isPlaced = false;
        if (auto game = GameManager::Instance()) game->ResetPlacedItems();
      }
      item->ComeBackToFirstPosition();
    } else {
      EventManager::Instance()->onItemSelected.Invoke(item.Get(), item->isPlaced);
    }
    ResetListsAndObjects();
  }
  _firstMousePosition.reset();
}

void ItemController::ResetListsAndObjects() {
  CanDrawOverlapSphere = false;
  _selectedItem.Reset();
  _currentRigidBody.Reset();
  targetPlaceholderColliders.clear();
  _hitColliders.clear();
}

void ItemController::OnItemsMatched() {
  --itemCount;
  // With three pairs the calls leave 2, 1 and 0, and the third raises the event.
  if (itemCount <= 0) EventManager::Instance()->onLevelCompleted.Invoke();
}

}  // namespace Basketball::Match3D
