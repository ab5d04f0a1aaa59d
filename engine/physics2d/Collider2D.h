#pragma once
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/object/Component.h"

class b2Fixture;
class b2Body;
struct b2FixtureDef;

namespace engine {

class Physics2DWorld;
class Rigidbody2D;

// The base of 2D colliders. It belongs to the nearest Rigidbody2D on its object or an ancestor and
// is static without one. Joins and leaves the 2D world with its enabled and active state.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  const Vector2& Offset() const { return offset_; }
  void SetOffset(const Vector2& offset);
  float Friction() const { return friction_; }
  void SetFriction(float friction);
  float Bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);
  Rigidbody2D* AttachedRigidbody() const { return body_; }
  bool InWorld() const { return world_ != nullptr; }
  // How many Box2D shapes it has (0 for an empty or degenerate collider); edits count from the next
  // step or query.
  int ShapeCount() const { return static_cast<int>(fixtures_.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider2D() = default;
  // Adds this collider's shapes to `body`. `origin` and `angle` place the collider in the body's frame;
  // `scale` is its absolute lossy scale.
  virtual void AddShapes(b2Body& body, b2FixtureDef& def, const Vector2& origin, float angle, const Vector2& scale) = 0;
  // Derived setters call this; the shapes are rebuilt before the next step or query.
  void ShapeChanged();
  // Shared by the shapes: one fixture from a filled-in definition.
  void AddFixture(b2Body& body, b2FixtureDef& def);
  // Room for `n` shapes, so that rebuilding up to that many allocates nothing here.
  void ReserveShapes(int n) { fixtures_.reserve(static_cast<size_t>(n > 0 ? n : 0)); }

 private:
  friend class Physics2DWorld;
  bool isTrigger_ = false;
  Vector2 offset_;
  float friction_ = 0.4f;
  float bounciness_ = 0;

  Physics2DWorld* world_ = nullptr;
  Rigidbody2D* body_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
  std::vector<b2Fixture*> fixtures_;
  bool dirty_ = true;
};

class CircleCollider2D final : public Collider2D {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void AddShapes(b2Body& body, b2FixtureDef& def, const Vector2& origin, float angle, const Vector2& scale) override;

 private:
  float radius_ = 0.5f;
};

class BoxCollider2D final : public Collider2D {
 public:
  const Vector2& Size() const { return size_; }
  void SetSize(const Vector2& size);

 protected:
  void AddShapes(b2Body& body, b2FixtureDef& def, const Vector2& origin, float angle, const Vector2& scale) override;

 private:
  Vector2 size_{1, 1};
};

// A convex polygon of 3 to 8 points; other point lists leave it empty with a logged error.
class PolygonCollider2D final : public Collider2D {
 public:
  const std::vector<Vector2>& Points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);

 protected:
  void AddShapes(b2Body& body, b2FixtureDef& def, const Vector2& origin, float angle, const Vector2& scale) override;

 private:
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// An open line through its points, solid from both sides. The list can be edited live. Points
// closer to their predecessor than the solver's tolerance are dropped; fewer than two distinct
// points leave the collider empty. The points are copied into kept storage, so a line edited every
// frame allocates nothing once `Reserve` has made room for it.
class EdgeCollider2D final : public Collider2D {
 public:
  const std::vector<Vector2>& Points() const { return points_; }
  // Refused, logged, when any point is not finite.
  void SetPoints(std::span<const Vector2> points);
  void SetPoints(std::initializer_list<Vector2> points) { SetPoints(std::span<const Vector2>(points.begin(), points.size())); }
  // Room for `n` points in the list, the cleaning scratch and the shapes.
  void Reserve(int n);
  // The points that reach the solver after cleaning.
  static std::vector<Vector2> CleanPoints(std::span<const Vector2> points);
  // The same into `out` (cleared first), which keeps its room.
  static void CleanPoints(std::span<const Vector2> points, std::vector<Vector2>& out);

 protected:
  void AddShapes(b2Body& body, b2FixtureDef& def, const Vector2& origin, float angle, const Vector2& scale) override;

 private:
  std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
  std::vector<Vector2> scratch_;
  std::vector<Vector2> placed_;
};

}  // namespace engine
