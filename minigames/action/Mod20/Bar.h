#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Image;
class Rigidbody;
}  // namespace engine

namespace Basketball::Mod20 {

// The spin meter: its target follows the spin below the top speed and grows while the ball spins
// within 1 rad/s of it; the shown fill eases towards the target and, once full, ends the level.
class Bar : public engine::Component {
 public:
  engine::Ref<engine::Image> bar;
  float barFillAmount = 0;
  engine::Ref<engine::Rigidbody> ballRb;
  float ballSpeed = 0;
  float ballMaxSpeed = 0;
  float ballFillSpeed = 0;

  void Start() override;
  void Update() override;
};

}  // namespace Basketball::Mod20
