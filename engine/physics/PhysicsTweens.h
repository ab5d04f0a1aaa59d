#pragma once
// Tween targets of rigid bodies: the position moves the body (kinematic bodies get a velocity for
// their contacts), and the tween dies with the body.
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

namespace engine {

inline TweenProperty<Vector3> BodyPositionOf(Rigidbody* body) {
  return {body, [body] { return body->Position(); }, [body](const Vector3& p) { body->MovePosition(p); }};
}
inline TweenProperty<float> DragOf(Rigidbody* body) {
  return {body, [body] { return body->Drag(); }, [body](const float& d) { body->SetDrag(d); }};
}

}  // namespace engine
