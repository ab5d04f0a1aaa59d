/*
 * Moves one item by chained tweens, each step starting in the previous one's completion callback.
 * The tag and layer follow the motion: the selection code and the trips home set PLACED_GARBAGE,
 * and LeaveObject restores GARBAGE on arrival. Arrivals also hand CanPlay back to GameManager.
 */
#include "minigames/puzzle/Match3D/Item.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/LayerNames.h"
#include "engine/core/object/Transform.h"
#include "engine/device/Haptics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "minigames/puzzle/Match3D/GameManager.h"

namespace Basketball::Match3D {

using namespace engine;

namespace {

void SetLayerByName(GameObject* object, const char* name) {
  const int layer = LayerMask::NameToLayer(name);
  // A negative index means the name has no layer; the object then keeps its current one.
  if (layer >= 0) object->SetLayer(layer);
}

}  // namespace

void Item::Awake() {
  // Home is wherever the item stands now, so it must be in place before it awakes.
  _initialPosition = GetTransform()->Position();
  _initialRotation = GetTransform()->EulerAngles();
  rigidBody = Ref<Rigidbody>(GetGameObject()->GetComponent<Rigidbody>());
}

void Item::Start() {
  if (auto manager = GameManager::Instance(); manager && manager->HasDragMechanic) _duration = DRAG_DURATION;
}

// UP_HEIGHT is an absolute Y, so items from different depths of the heap rise to the same level.
// The returned tween is the move, which outlasts the rotation (0.1 s against 0.05 s), so a
// callback on it finds the item upright.
Tween Item::MoveUp_Item() {
  Tweens::Rotate(GetTransform(), Vector3::Zero(), UP_ROTATE_TIME);
  return Tweens::MoveY(GetTransform(), UP_HEIGHT, UP_MOVE_TIME);
}

void Item::MoveToTargetPosition(Transform* slot) {
  if (!slot) return;
  Ref<Item> self(this);
  Ref<Transform> target(slot);
  MoveUp_Item().OnComplete([self, target] {
    if (!self || !target) return;
    // The slot's position is read after the rise, so a slot that moved meanwhile is still hit.
    const Vector3 to = target->Position() + Vector3{0, self->targetPositionOffsetY, 0};
    Tweens::Move(self->GetTransform(), to, self->_duration).SetEase(Ease::InOutSine).OnComplete([self, target] {
      if (!self || !target) return;
      self->OnObjectPlaced(target.Get());
      self->isPlaced = true;
      // A count of 2 means the match sequence is running, and PairMet will reopen play instead.
      if (auto manager = GameManager::Instance(); manager && manager->_selectedItemCount != 2) manager->CanPlay = true;
    });
  });
}

void Item::OnObjectPlaced(Transform* slot) {
  LeaveObject();
  Haptics::Play(HapticKind::LightImpact);
  GetTransform()->SetParent(slot->Parent());
}

void Item::ComeBackToFirstPosition() {
  isPlaced = false;
  // On its way home it cannot be picked; LeaveObject at the arrival makes it "Garbage" again.
  GetGameObject()->SetTag(PLACED_GARBAGE);
  // A kinematic body is not pushed by forces or collisions, so physics does not disturb the flight
  // home.
  if (rigidBody) rigidBody->SetIsKinematic(true);
  Tweens::Rotate(GetTransform(), _initialRotation, BACK_ROTATE_TIME);
  // A tween on our own transform dies with it, callbacks and all, so `this` is safe here; a raw
  // pointer also keeps the callback in the function's own storage (no allocation per move).
  Tweens::Move(GetTransform(), _initialPosition, BACK_MOVE_TIME).OnComplete([this] {
    LeaveObject();
    if (auto manager = GameManager::Instance()) manager->CanPlay = true;
  });
}

void Item::MoveUpAndComeBackToFirstPosition() {
  GetGameObject()->SetTag(PLACED_GARBAGE);
  // Relative, unlike MoveUp_Item: an item at Y 0.5 hops to 0.9 and then flies home.
  Tweens::MoveY(GetTransform(), GetTransform()->Position().y + HOP, HOP_TIME).OnComplete([this] {
    ComeBackToFirstPosition();
  });
}

// Shrinking ends at 0.1 s and the move at 0.05 + 0.2 = 0.25 s, when the object is deactivated
// rather than destroyed.
void Item::MoveDownAndDestroy(const Vector3& bottom) {
  Tweens::Scale(GetTransform(), SINK_SCALE, SINK_SCALE_TIME);
  Tweens::Move(GetTransform(), bottom, SINK_TIME).SetDelay(SINK_DELAY).OnComplete([this] {
    GetGameObject()->SetActive(false);
  });
}

void Item::PickObject() {
  SetLayerByName(GetGameObject(), SELECTED_GARBAGE);
  if (rigidBody) rigidBody->SetConstraints(RigidbodyConstraints::FreezeRotation);
}

void Item::LeaveObject() {
  GetGameObject()->SetTag(GARBAGE);
  SetLayerByName(GetGameObject(), GARBAGE);
}

void Item::OnItemsMatched() {
  if (auto manager = GameManager::Instance()) manager->CanPlay = false;
  PickObject();
  // With its box off, the matched item no longer collides with the other items on the way to the
  // centre.
  if (auto* box = GetGameObject()->GetComponent<BoxCollider>()) box->SetEnabled(false);
}

}  // namespace Basketball::Match3D
