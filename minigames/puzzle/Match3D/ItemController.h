/*
 * Declares the controller that carries one gesture's state from press to release, together with
 * the distances that tune dragging and dropping.
 */
#pragma once
#include <optional>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/puzzle/Match3D/InputManager.h"
#include "minigames/puzzle/Match3D/Item.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace Basketball::Match3D {

// The pointer in both modes (press, drag, release) and the pairs left.
class ItemController : public SingletonBehaviour<ItemController> {
 public:
  // After the level manager (the level is active) and before the event manager.
  static constexpr int executionOrder = -20;
  static constexpr float TAP_RAY = 1000;
  static constexpr float HOLD_HEIGHT = 0.8f;
  // Subtracted from the pointer's z while dragging: at pointer z 1.0 a heap item is held at z 0.4,
  // and a placed one, with its negative offset, at z 1.5.
  static constexpr float HEAP_OFFSET_Z = 0.6f;
  static constexpr float PLACED_OFFSET_Z = -0.5f;
  static constexpr float PRESS_ROTATE_TIME = 0.01f;
  static constexpr float DROP_TRAVEL = 0.2f;
  static constexpr float DROP_RADIUS = 0.2f;
  static constexpr float DROP_BELOW = 0.5f;

  int itemCount = 0;  // pairs left
  engine::Ref<Item> _selectedItem;
  engine::Ref<engine::Rigidbody> _currentRigidBody;
  // Camera depth of the pressed item, reused for the whole gesture so that the pointer maps to
  // points at that depth.
  float _mZCoord = 0;
  engine::Vector3 _movePosition;
  float _offsetZ = HEAP_OFFSET_Z;
  // World point of the press; the release measures its travel from here.
  std::optional<engine::Vector3> _firstMousePosition;
  bool CanDrawOverlapSphere = false;
  // The colliders from _hitColliders that lie on the DragPlace layer. Both lists hold raw pointers
  // and are emptied at the end of a handled release.
  std::vector<engine::Collider*> targetPlaceholderColliders;
  std::vector<engine::Collider*> _hitColliders;

  void OnPointDown(engine::PointerEventData& data);
  void OnDrag(engine::PointerEventData& data);
  void OnPointUp(engine::PointerEventData& data);
  engine::Vector3 GetMouseAsWorldPoint() const;
  void SetOffsetZ();
  void ResetListsAndObjects();
  void OnItemsMatched();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void BindInput();
  void MoveHeldBody();
};

}  // namespace Basketball::Match3D
