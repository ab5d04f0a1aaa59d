#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Rigidbody;
}

namespace Brisko::BasketballMod15 {

// A roller that slides along x like the hoops (the same random factor and sign, the same triangle
// wave), writing its position every physics step, also at speed 0.
class RollerMod15 : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rb;
  float minX = 0;
  float maxX = 0;
  float speed = 0;
  engine::Vector3 position;
  float xLerp = 0;

  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace Brisko::BasketballMod15
