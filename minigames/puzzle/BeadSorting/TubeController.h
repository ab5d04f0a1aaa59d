#pragma once
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "minigames/puzzle/BeadSorting/GameManager.h"

namespace engine {
class BoxCollider;
class Renderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Brisko::BeadSortingGame {

// The suction tube: dragged by the primary pointer over the bowl in the camera's level frame,
// it sucks up beads of the active colour under its mouth and drops them on release.
class TubeController : public SingletonBehaviour<TubeController> {
 public:
  static constexpr int kSlots = 8;
  static constexpr float kSlotRadius = 0.08f;
  static constexpr float kSlotTweenSeconds = 0.5f;
  static constexpr float kPushPeriod = 0.1f;
  static constexpr float kLaterPushFactor = 0.8f;

  float tubeSpeed = 0.5f;
  float tubeMovementSmoothness = 20;
  float beadPullForce = 1;
  engine::Vector2 tubeXRange;
  engine::Vector2 tubeZRange;
  engine::Ref<engine::Transform> entryPoint;
  engine::Ref<engine::Transform> topPoint;
  float pointerColorTint = 0.1f;
  float beadsMaxStayRadius = 0.1f;
  float beadsDistanceCheckInterval = 0.55f;
  float beadsReleaseForce = 1;
  engine::Ref<engine::BoxCollider> triggerCollider;
  engine::Ref<engine::SpriteRenderer> pointer;
  engine::Ref<engine::Renderer> colorRenderer;
  bool isHeld = false;
  engine::Vector2 prevPointerPos;
  engine::Vector3 targetPos;
  std::vector<engine::Ref<Bead>> controlledBeads;
  std::vector<engine::Vector3> controlledBeadTopPointOffsets;
  std::vector<float> controlledBeadsDistanceCheckTimes;
  int nextBeadTopPointOffset = 0;
  std::vector<engine::Ref<Bead>> beadsToRelease;
  float beadsReleaseForceTime = 0;

  void OnActiveColorChanged(const engine::Color& color);
  // The drag of one frame: d pixels moved over `dt` seconds, in the camera's level frame.
  void Drag(const engine::Vector2& d, float dt);

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Release();
  void TweenToSlot(Bead* bead, const engine::Vector3& offset);
};

}  // namespace Brisko::BeadSortingGame
