#pragma once
#include <array>

#include "engine/core/math/Vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force acts over the next step (Δv = F·Δt/m); Impulse changes the velocity at once.
enum class ForceMode2D { Force, Impulse };

// The normal points from the other collider towards the receiver.
struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;
  Collider2D* thisCollider = nullptr;
  Collider2D* otherCollider = nullptr;
};

// A 2D collision as seen by the receiver; everything describes the other side.
struct Collision2D {
  static constexpr int kMaxContacts = 2;
  Collider2D* collider = nullptr;    // the other collider
  Rigidbody2D* rigidbody = nullptr;  // its body, or null
  GameObject* gameObject = nullptr;  // the body's object when there is a body
  Transform* transform = nullptr;
  Vector2 relativeVelocity;          // other − self, before the step
  int contactCount = 0;
  std::array<ContactPoint2D, kMaxContacts> contacts{};
  const ContactPoint2D& GetContact(int i) const { return contacts[(i >= 0 && i < contactCount) ? i : 0]; }
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  GameObject* gameObject = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
