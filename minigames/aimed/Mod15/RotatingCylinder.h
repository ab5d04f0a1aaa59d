#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Rigidbody;
}

namespace Brisko::BasketballMod15 {

// Turns its kinematic body by rotation × the fixed step every physics step, about its own axes.
class RotatingCylinder : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rb;
  engine::Vector3 rotation;  // degrees per second

  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace Brisko::BasketballMod15
