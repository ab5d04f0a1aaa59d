#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Camera;
}

namespace Basketball::DropBall {

// Moves the hoop after the pointer's x (clamped to the claw's reach) on each drag of the relay;
// the first touch also ends the tutorial and shows the first ball.
class HoopController : public engine::Component {
 public:
  static constexpr float REACH = 2.4f;

  float speed = 10;
  engine::Ref<engine::Camera> cam;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnDrag(engine::PointerEventData& data);
  void OnPointerDown(engine::PointerEventData& data);
  bool Bound() const { return bound_; }

 private:
  bool Bind();
  bool bound_ = false;
};

}  // namespace Basketball::DropBall
