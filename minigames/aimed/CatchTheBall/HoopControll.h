#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Camera;
}

namespace Basketball::CatchTheBall {

// The hoop the player drags along the x axis; the first press of the level fires the first lob.
class HoopControll : public engine::Component {
 public:
  static constexpr float MIN_X = -0.95f;
  static constexpr float MAX_X = 1.02f;

  engine::Ref<engine::Camera> mainCamera;

  void OnPointerDown(engine::PointerEventData& data);
  void OnDrag(engine::PointerEventData& data);
  void MovementHoop(engine::PointerEventData& data);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Basketball::CatchTheBall
