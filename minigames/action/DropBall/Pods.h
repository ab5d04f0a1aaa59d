#pragma once
#include <cstdint>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace Basketball::DropBall {

class WorldLabel;

// A scoring pod: a ball landing in it pays the pod's base score times the ball's multiplier.
class Pods : public engine::Component {
 public:
  int32_t baseScore = 10;
  engine::Ref<engine::ParticleSystem> scoreParticles;
  engine::Ref<WorldLabel> txtPoint;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // baseScore × multiplier, to the nearest whole number (halves to even).
  int32_t CalculateScore(float multiplier) const;
};

}  // namespace Basketball::DropBall
