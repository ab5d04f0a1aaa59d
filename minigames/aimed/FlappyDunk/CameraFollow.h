#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Transform;
}

namespace Basketball::FlappyDunk {

// Side-on follow: each frame the camera's x eases toward the target's x − target_Offset.x by
// speed × the frame time; its y and z stay.
class CameraFollow : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  engine::Vector3 target_Offset;
  float speed = 3;

  void Update() override;
};

}  // namespace Basketball::FlappyDunk
