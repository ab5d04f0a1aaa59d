#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Transform;
}

namespace Basketball::BallPump {

// The hand pump: a stroke presses the handle down between maxHeight and minHeight; the return
// tweens it back up and lets play go on.
class Pump : public engine::Component {
 public:
  engine::Ref<engine::Transform> pumpHandle;
  float maxHeight = 0.5f;
  float minHeight = 0.25f;

  void Start() override;
  void MovePump(float force, float maxForce);
  void MovePumpBack(float pumpingTime);
};

}  // namespace Basketball::BallPump
