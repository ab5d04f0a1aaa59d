/*
 * Drives a rigid body back and forth along one axis: Awake records the rest position and the two
 * ends, Start launches an endless coroutine, and that feeds a phase p to LerpPosition once per
 * physics step.
 */
#include "minigames/aimed/Mod15/PunchMod15.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Rigidbody.h"

namespace Brisko::BasketballMod15 {

using namespace engine;

void PunchMod15::Awake() {
  rb = GetComponent<Rigidbody>();
  position = GetTransform()->Position();
  if (moveZAxis) {
    min = position.z;
    // With a positive punchAmount max lies below min here, as the move goes toward smaller z; Lerp
    // only needs the two ends.
    max = position.z - punchAmount;
  } else {
    min = position.y;
    max = position.y + punchAmount;
  }
}

void PunchMod15::Start() { StartRoutine(Punch()); }

void PunchMod15::LerpPosition(float lerp) {
  const float at = Mathf::Lerp(min, max, Mathf::Clamp01(lerp));
  Vector3 p = position;
  if (moveZAxis) {
    p.z = at;
  } else {
    p.y = at;
  }
  if (Rigidbody* body = rb.Get()) body->SetPosition(p);
}

Routine PunchMod15::Punch() {
  float p = 0;
  for (;;) {
    co_await WaitSeconds(hiddenWaitTime);
    while (p < 1) {
      // The cap at 1 makes the outward move end exactly at max.
      p = std::min(1.0f, p + speed * Time::FixedDeltaTime());
      LerpPosition(p);
      co_await WaitPhysicsStep();
    }
    co_await WaitSeconds(exposedWaitTime);
    while (p > 0) {
      p = std::max(0.0f, p - speed * Time::FixedDeltaTime());
      LerpPosition(p);
      co_await WaitPhysicsStep();
    }
  }
}

}  // namespace Brisko::BasketballMod15
