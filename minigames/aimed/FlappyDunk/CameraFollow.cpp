/*
 * Eases the camera sideways after its target, and leaves it still when the target is gone.
 */
#include "minigames/aimed/FlappyDunk/CameraFollow.h"

#include "engine/core/math/Mathf.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"

namespace Basketball::FlappyDunk {

using namespace engine;

void CameraFollow::Update() {
  Transform* followed = target.Get();
  if (!followed) return;
  Transform* self = GetTransform();
  Vector3 position = self->Position();
  // At speed 3 and a 0.02 s frame, 6% of the remaining gap closes.
  position.x = Mathf::Lerp(position.x, followed->Position().x - target_Offset.x, speed * Time::DeltaTime());
  self->SetPosition(position);
}

}  // namespace Basketball::FlappyDunk
