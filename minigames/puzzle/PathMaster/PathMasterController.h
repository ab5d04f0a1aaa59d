/*
 * Declares the component that holds a level's tiles, line prefab and tuning values, filled in by
 * the scene builder, beside the working state of the stroke being drawn.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/assets/Prefab.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class PointerEventData;
}

namespace Basketball::PathMaster {

class StartingPoint;

// Pointer handling and path drawing for the level it sits on.
class PathMasterController : public ::SingletonBehaviour<PathMasterController> {
 public:
  // This is -2^18, so in two's complement bits 0 to 17 are clear and 18 to 31 are set.
  static constexpr int32_t DEFAULT_LAYER_MASK = -262144;  // layers 18 to 31
  static constexpr float PRESS_DISTANCE = 1000;

  std::vector<engine::Ref<StartingPoint>> startingPoints;
  engine::PrefabRef lineTemplate;
  float playerSpeed = 0.06f;
  float playerAnimationSpeedMultiplier = 1.2f;
  engine::Vector3 mousePos;
  engine::RaycastHit hit;
  engine::Ray clickRay;
  engine::Vector3 prevGravity;
  engine::Ref<StartingPoint> _currentStartingPoint;
  int32_t _layerMask = DEFAULT_LAYER_MASK;

  // Returns the copy taken in Awake: changing playerSpeed afterwards has no effect here, and
  // before Awake the result is 0.
  float PlayerSpeed() const { return playerSpeed_; }
  float PlayerAnimationSpeedMultiplier() const { return playerAnimationSpeedMultiplier_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnPointDown(engine::PointerEventData& data);
  void OnPointUp(engine::PointerEventData& data);
  void OnDrag(engine::PointerEventData& data);
  bool IsNearTheGoal(const engine::Vector3& point) const;

 private:
  float playerSpeed_ = 0;
  float playerAnimationSpeedMultiplier_ = 1;
  // True only for the instance that passed Awake's singleton check.
  bool gravitySaved_ = false;
};

}  // namespace Basketball::PathMaster
