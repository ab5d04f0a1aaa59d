/*
 * Holds an item's home pose, match type and motion timings. Awake records the home pose and Start
 * picks the flight time, so both must have run before a motion is asked for.
 */
#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/tween/Tween.h"
#include "minigames/puzzle/Match3D/ItemTypes.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace Basketball::Match3D {

// One item of the heap and its motions: to a slot, back home, the hop and the sink.
class Item : public engine::Component {
 public:
  // A target Y, whereas HOP is added to the current one.
  static constexpr float UP_HEIGHT = 0.8f;
  static constexpr float UP_ROTATE_TIME = 0.05f;
  static constexpr float UP_MOVE_TIME = 0.1f;
  static constexpr float BACK_ROTATE_TIME = 0.1f;
  static constexpr float BACK_MOVE_TIME = 0.2f;
  static constexpr float HOP = 0.4f;
  static constexpr float HOP_TIME = 0.05f;
  static constexpr float SINK_SCALE = 0.6f;
  static constexpr float SINK_SCALE_TIME = 0.1f;
  static constexpr float SINK_DELAY = 0.05f;
  static constexpr float SINK_TIME = 0.2f;
  static constexpr float TAP_DURATION = 0.4f;
  static constexpr float DRAG_DURATION = 0.3f;

  // Euler angles, the form that the rotation tween home takes.
  engine::Vector3 _initialRotation;
  engine::Vector3 _initialPosition;
  engine::Ref<engine::Rigidbody> rigidBody;
  // Set once the item has landed in a slot and cleared as soon as it starts home, so it stays
  // false in flight to a first placement.
  bool isPlaced = false;
  ItemTypes ItemType = ItemTypes::Shoe_1;
  // Lifts the landing point above the slot: a slot at Y 1.0 with 0.2 here gives 1.2.
  float targetPositionOffsetY = 0;
  float _duration = TAP_DURATION;

  engine::Tween MoveUp_Item();
  void MoveToTargetPosition(engine::Transform* slot);
  void OnObjectPlaced(engine::Transform* slot);
  void ComeBackToFirstPosition();
  void MoveUpAndComeBackToFirstPosition();
  void MoveDownAndDestroy(const engine::Vector3& bottom);
  void PickObject();
  void LeaveObject();
  void OnItemsMatched();

  void Awake() override;
  void Start() override;
};

}  // namespace Basketball::Match3D
