/*
 * Narrows a trigger entry down to the hoop it may count for, testing tag and velocity before it
 * walks the hierarchy.
 */
#include "minigames/aimed/kit/FallingHoopRule.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/aimed/kit/HoopMod15.h"

namespace Brisko::AimedShot {

BasketballMod15::HoopMod15* FallingHoopOf(const engine::Collider& entered, const engine::Rigidbody& ball) {
  if (!entered.CompareTag("Hoop")) return nullptr;
  // The negated less-than turns away a NaN velocity as well as exactly 0.
  if (!(ball.Velocity().y < 0.0f)) return nullptr;
  engine::Transform* parent = entered.GetTransform()->Parent();
  if (!parent) return nullptr;
  return parent->GetGameObject()->GetComponent<BasketballMod15::HoopMod15>();
}

}  // namespace Brisko::AimedShot
