#pragma once
#include "engine/core/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  GameObject* gameObject = nullptr;  // the body's object when the collider belongs to a body
  Transform* transform = nullptr;    // gameObject's transform
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

}  // namespace engine
