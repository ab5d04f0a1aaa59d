/*
 * Takes a ball from the pool through one shot and back again. ReleaseBall ties the shooter's
 * handlers to the ball before it flies, and ReturnBall unties them by the ids stored on the ball,
 * so each successful release needs one return.
 */
#include "minigames/action/BasketRace/BallShot.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "shell/kit/BallLauncher.h"

namespace Basketball::BasketRace {

using namespace engine;

void ReturnBall(BallPool* pool, BallListener* ball) {
  if (!ball) return;
  ball->OnTriggerEvent.Remove(ball->shooterTriggerId);
  ball->OnCollisionEvent.Remove(ball->shooterCollisionId);
  ball->shooterTriggerId = {};
  ball->shooterCollisionId = {};
  if (pool) pool->Push(ball);
}

BallListener* ReleaseBall(BallPool* pool, Basketball::Base::BallLauncher* launcher, const Vector3& from, const Vector3& target,
                          float height, std::optional<float> gravity,
                          std::function<void(BallListener*, Collider&)> onTrigger,
                          std::function<void(BallListener*, const Collision&)> onCollision) {
  if (!pool || !launcher) {
    Log::Error("BasketRace: a release with no ball pool or no launcher");
    return nullptr;
  }
  BallListener* ball = pool->Pop();
  Rigidbody* body = ball ? ball->BallRigidBody() : nullptr;
  if (!body) {
    Log::Error("BasketRace: the pool gave no ball with a body");
    return nullptr;
  }
  // The handlers are in place before the ball is moved or launched, so its first contact already
  // reaches the shooter.
  ball->shooterCollisionId = ball->OnCollisionEvent.Add(std::move(onCollision));
  ball->shooterTriggerId = ball->OnTriggerEvent.Add(std::move(onTrigger));
  ball->GetTransform()->SetPosition(from);
  // The body is placed as well as the transform, so physics starts from the launch point and not
  // from where the ball last lay.
  body->SetPosition(from);
  ball->ParticuleEnable(true);

  // Only the vertical part counts here: a spot's -14 if given, else the current gravity's y.
  const float g = gravity ? *gravity : Physics::Gravity().y;
  if (!Basketball::Base::BallLauncher::CalculateLaunchVelocity(from, target, height, g)) {
    // The launcher would log and leave the ball where it was placed; put it away instead.
    if (gravity) Physics::SetGravity({0, *gravity, 0});
    Log::Error("BasketRace: no launch solution for this shot; the ball goes back to its pool");
    ReturnBall(pool, ball);
    // ReturnBall leaves the ball where it is, so it is switched off here.
    ball->GetGameObject()->SetActive(false);
    return nullptr;
  }
  if (gravity) {
    launcher->Launch(body, target, height, *gravity);
  } else {
    launcher->Launch(body, target, height);
  }
  return ball;
}

}  // namespace Basketball::BasketRace
