#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Transform;
}

namespace Brisko::AimedShot {

// A screen-space text pinned to a world point: each late update it moves its rectangle to the main
// camera's projection of `target` + `offset` and hides its graphics when the point is behind the
// camera. The engine has no world-space canvas; the label's canvas must be a screen overlay.
class WorldLabel : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  engine::Vector3 offset{};

  void LateUpdate() override;
  bool Visible() const { return visible_; }

 private:
  bool visible_ = true;
};

}  // namespace Brisko::AimedShot
