#pragma once
#include <array>

#include "engine/core/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, seen by the receiver: the normal points from the other collider towards
// this one (the way this one is pushed).
struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0;  // negative while penetrating
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// A collision as seen by the receiver. Everything describes the other side.
struct Collision {
  static constexpr int kMaxContacts = 4;

  Collider* collider = nullptr;     // the other collider
  Rigidbody* rigidbody = nullptr;   // its body, or null for a static collider
  GameObject* gameObject = nullptr; // the body's object when there is a body, else the collider's
  Transform* transform = nullptr;   // gameObject's transform
  Vector3 relativeVelocity;         // other − self, from the velocities before the step
  Vector3 impulse;                  // total impulse the solver applied to the pair
  int contactCount = 0;
  std::array<ContactPoint, kMaxContacts> contacts{};

  // The i-th contact; the first one when i is out of range (a default point when there is none).
  const ContactPoint& GetContact(int i) const { return contacts[(i >= 0 && i < contactCount) ? i : 0]; }
};

}  // namespace engine
