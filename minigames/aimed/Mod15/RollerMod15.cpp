/*
 * Slides a rigid body between minX and maxX: Awake turns the starting x into a phase and varies
 * the speed, then each physics step advances the phase and maps it back to an x.
 */
#include "minigames/aimed/Mod15/RollerMod15.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/aimed/kit/HoopMod15.h"

namespace Brisko::BasketballMod15 {

using namespace engine;

void RollerMod15::Awake() {
  rb = GetComponent<Rigidbody>();
  position = GetTransform()->Position();
  xLerp = Mathf::InverseLerp(minX, maxX, position.x);
  speed *= Random::Range(0.8f, 1.1f);
  if (Random::Value() < 0.5f) speed = -speed;
}

void RollerMod15::FixedUpdate() {
  Rigidbody* body = rb.Get();
  if (!body) return;
  // The phase itself is not wrapped; the triangle wave folds it back into the range.
  xLerp += speed * Time::FixedDeltaTime();
  const float x = minX + (maxX - minX) * HoopMod15::TriangleWave(xLerp);
  body->SetPosition({x, position.y, position.z});
}

}  // namespace Brisko::BasketballMod15
