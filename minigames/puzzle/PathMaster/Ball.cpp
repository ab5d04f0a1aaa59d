/*
 * Switches a ball between hidden and falling: Awake remembers its parts and position, ReleaseBall
 * shows it and lets it drop, and ResetBall puts it back there for another try.
 */
#include "minigames/puzzle/PathMaster/Ball.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace Basketball::PathMaster {

using namespace engine;

void Ball::Awake() {
  _rigidBody = GetComponent<Rigidbody>();
  _renderer = GetComponent<MeshRenderer>();
  _initialBallPosition = GetTransform()->Position();
}

void Ball::ReleaseBall() {
  if (MeshRenderer* renderer = _renderer.Get()) renderer->SetEnabled(true);
  if (Rigidbody* body = _rigidBody.Get()) {
    body->SetUseGravity(true);
    // A body that fell asleep at rest would not start falling just because gravity is on.
    body->WakeUp();
  }
}

void Ball::ResetBall() {
  if (Rigidbody* body = _rigidBody.Get()) {
    body->SetUseGravity(false);
    // With gravity off, leftover speed would carry the ball away from its start position.
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
  if (MeshRenderer* renderer = _renderer.Get()) renderer->SetEnabled(false);
  GetTransform()->SetPosition(_initialBallPosition);
  counted = false;
}

}  // namespace Basketball::PathMaster
