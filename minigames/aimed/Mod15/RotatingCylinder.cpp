/*
 * Turns a rigid body at a steady rate: each physics step multiplies that step's turn onto the
 * right of the current rotation, so it applies in the body's own frame.
 */
#include "minigames/aimed/Mod15/RotatingCylinder.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Rigidbody.h"

namespace Brisko::BasketballMod15 {

using namespace engine;

void RotatingCylinder::Awake() { rb = GetComponent<Rigidbody>(); }

void RotatingCylinder::FixedUpdate() {
  Rigidbody* body = rb.Get();
  if (!body) return;
  body->MoveRotation(body->Rotation() * Quaternion::Euler(rotation * Time::FixedDeltaTime()));
}

}  // namespace Brisko::BasketballMod15
