#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"

namespace engine {
class Rigidbody;
}

namespace Brisko::BasketballMod15 {

// A piston: waits hidden, moves out by punchAmount in 1/speed s of physics steps, waits exposed,
// moves back, for ever. Along y (rising) or, with moveZAxis, toward −z.
class PunchMod15 : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rb;
  bool moveZAxis = false;
  float punchAmount = 2.5f;
  float min = 0;
  float max = 0;
  float hiddenWaitTime = 1;
  float exposedWaitTime = 1;
  float speed = 1;
  engine::Vector3 position;

  // Places the body at phase lerp (clamped to [0, 1]) between min and max on the moving axis.
  void LerpPosition(float lerp);

  void Awake() override;
  void Start() override;

 private:
  engine::Routine Punch();
};

}  // namespace Brisko::BasketballMod15
