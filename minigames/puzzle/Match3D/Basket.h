#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Animator;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Basketball::Match3D {

// The basket: its two slots, the meeting point, the bottom and the meeting's show.
class Basket : public engine::Component {
 public:
  static constexpr const char* CAP_STATE = "BasketAnimation";

  engine::Ref<engine::Transform> leftPlaceholder;
  engine::Ref<engine::Transform> rightPlaceholder;
  engine::Ref<engine::Transform> centerPoint;
  engine::Ref<engine::Transform> basketBottom;
  engine::Ref<engine::ParticleSystem> meetParticle;
  engine::Ref<engine::Animator> _animator;

  void PlayMeetParticle();
  void PlayCapAnimation();

  void Start() override;
};

}  // namespace Basketball::Match3D
