/*
 * Moves the tossed ball by tweens on its transform and keeps its physics body at hand for
 * GameManager::Tip.
 */
#include "minigames/action/JumpBall/Ball.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

namespace Basketball::JumpBall {

using namespace engine;

void Ball::Start() { rigidbody_ = GetGameObject()->GetComponent<engine::Rigidbody>(); }

void Ball::LaunchBall(const Vector3& target) {
  Transform* tr = GetTransform();
  // A turn of -360 ends where it began, so the mode must allow the whole way round.
  Tweens::Rotate(tr, {0, -360, 0}, SPIN_SECONDS, RotateMode::Beyond360);
  Tweens::Move(tr, target, FLIGHT_SECONDS).SetEase(Ease::Linear);
}

}  // namespace Basketball::JumpBall
