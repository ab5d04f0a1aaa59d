#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"

namespace engine {
class Cloth;
class MeshCollider;
class MeshRenderer;
}  // namespace engine

namespace Basketball::FlappyDunk {

// The hoop's basket box between the rims: a ball entering it scores once, then the box switches
// itself off until the hoop's enabler arms it again.
class ScoreTrigger : public engine::Component {
 public:
  static constexpr const char* ballTag = "Ball";
  static constexpr float kClothSeconds = 3.5f;
  static constexpr float kScoredSeconds = 2.5f;
  static constexpr int kFansPerBasket = 5;

  engine::Ref<engine::Cloth> _cloth;
  engine::Ref<engine::MeshRenderer> paign;
  engine::Ref<engine::MeshRenderer> net;
  engine::Ref<engine::MeshCollider> paignCollider;
  engine::Vector3 ballPos;

  // The net's cloth on for 3.5 s (scaled).
  engine::Routine EnableCloth();
  // The game manager's "scored lately" for 2.5 s (scaled).
  engine::Routine HasScored();
  // When the level's hoops fade: the board's and the net's own materials fade out, and the board
  // stops colliding, for the rest of the level.
  void InvisibleHoop();

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Basketball::FlappyDunk
