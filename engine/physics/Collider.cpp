/*
 * Implements the base collider and its box, sphere, capsule and mesh kinds on top of Bullet
 * shapes. Geometry setters store an accepted value and go through ShapeChanged, which marks the
 * shape dirty and tells the physics world if the collider is in one. BuildShape turns the stored
 * dimensions and a scale into a Bullet shape, while ContainsLocal answers point tests by
 * arithmetic on the same fields, without that shape. Enabling adds the collider to the current
 * world's PhysicsWorld; disabling or destroying it takes it out.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {
Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxOf(const Vector3& v) { return std::max(v.x, std::max(v.y, v.z)); }
// Returns true when the value was refused and logged, so the setter leaves its old value in place.
// Zero is accepted.
bool RefuseLength(float value, const char* what) {
  if (std::isfinite(value) && value >= 0) return false;
  Logger::Current().Error(std::string(what) + " must be finite and not negative");
  return true;
}
}  // namespace

Collider::~Collider() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  // The trigger flag does not alter the geometry, so the world is told without marking the shape
  // dirty.
  if (world_) world_->ColliderChanged(*this);
}

void Collider::SetCenter(const Vector3& center) {
  if (!Finite(center)) {
    Logger::Current().Error("Collider center must be finite");
    return;
  }
  center_ = center;
  ShapeChanged();
}

void Collider::SetSharedMaterial(PhysicMaterialRef material) {
  material_ = std::move(material);
  // The material may now be shared with other colliders, so the next Material() call has to clone
  // again.
  ownsMaterial_ = false;
}

// The first call swaps the shared material for a private copy, or for a new default one if there
// is none, so edits do not reach other colliders. A material named "Ice" becomes "Ice (Instance)".
// Later calls return the same copy until SetSharedMaterial replaces it.
PhysicMaterial& Collider::Material() {
  if (!ownsMaterial_) {
    material_ = material_ ? std::make_shared<PhysicMaterial>(*material_) : std::make_shared<PhysicMaterial>();
    material_->name += " (Instance)";
    ownsMaterial_ = true;
  }
  return *material_;
}

const PhysicMaterial& Collider::EffectiveMaterial() const {
  static const PhysicMaterial kDefault{};  // immutable defaults, shared by every world
  return material_ ? *material_ : kDefault;
}

void Collider::ShapeChanged() {
  // Set even without a world, so a change made while the collider is outside one is still
  // recorded.
  shapeDirty_ = true;
  if (world_) world_->ColliderChanged(*this);
}

void Collider::ShapePose(Vector3& position, Quaternion& rotation) const {
  const Transform* t = GetTransform();
  rotation = t->Rotation();
  // The center is scaled first and then rotated. With position (5, 0, 0), no rotation, scale (2,
  // 1, 1) and center (1, 0, 0), the shape sits at (7, 0, 0).
  position = t->Position() + rotation * Vector3::Scale(center_, t->LossyScale());
}

ColliderBounds Collider::Bounds() const {
  if (world_) world_->SyncTransforms();  // a query: pending size and pose changes first
  Vector3 p;
  Quaternion q;
  ShapePose(p, q);
  if (!shape_) return {p, Vector3::Zero()};
  btVector3 lo, hi;
  shape_->getAabb(ToBt(p, q), lo, hi);
  const Vector3 min = FromBt(lo), max = FromBt(hi);
  // Midpoint and half size: corners (1, 0, 0) and (5, 2, 2) give center (3, 1, 1) and extents (2,
  // 1, 1).
  return {(min + max) * 0.5f, (max - min) * 0.5f};
}

bool Collider::ContainsPoint(const Vector3& worldPoint) const {
  Vector3 p;
  Quaternion q;
  ShapePose(p, q);
  // Undoes position and rotation but not scale, so local is still in world units and ContainsLocal
  // gets the scale separately, made positive for mirrored objects.
  const Vector3 local = Quaternion::Inverse(q) * (worldPoint - p);
  return ContainsLocal(local, Abs(GetTransform()->LossyScale()));
}

void Collider::OnEnable() { World::Current().Get<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::OnDestroy() {
  if (world_) world_->RemoveCollider(*this);
  // Runs even when world_ is null, so a collider that was disabled earlier is forgotten too.
  // TryGet lets a world without a PhysicsWorld skip this.
  if (auto* physics = World::Current().TryGet<PhysicsWorld>()) physics->ForgetCollider(*this);
}

// --- box ---

void BoxCollider::SetSize(const Vector3& size) {
  if (!Finite(size) || size.x < 0 || size.y < 0 || size.z < 0) {
    Logger::Current().Error("BoxCollider size must be finite and not negative");
    return;
  }
  size_ = size;
  ShapeChanged();
}

BulletPtr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) {
  const Vector3 half = Vector3::Scale(size_, scale) * 0.5f;
  // btBoxShape takes half extents. For the margin below, a smallest half extent of 0.02 gives
  // 0.01; from 0.08 upwards it stays at 0.04.
  auto box = MakeBullet<btBoxShape>(ToBt(half));
  // Bullet pads boxes by their margin; keep the margin inside small boxes.
  box->setMargin(std::min(0.04f, 0.5f * std::min(half.x, std::min(half.y, half.z))));
  return box;
}

bool BoxCollider::ContainsLocal(const Vector3& local, const Vector3& scale) const {
  const Vector3 half = Vector3::Scale(size_, scale) * 0.5f;
  // The comparison is strict: a point on a face is outside, and a box with a zero side contains
  // nothing.
  return std::fabs(local.x) < half.x && std::fabs(local.y) < half.y && std::fabs(local.z) < half.z;
}

// --- sphere ---

void SphereCollider::SetRadius(float radius) {
  if (RefuseLength(radius, "SphereCollider radius")) return;
  radius_ = radius;
  ShapeChanged();
}

BulletPtr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) {
  // A Bullet sphere has one radius, so the largest axis scale wins: radius 0.5 under scale (1, 3,
  // 2) becomes 1.5.
  return MakeBullet<btSphereShape>(radius_ * MaxOf(scale));
}

bool SphereCollider::ContainsLocal(const Vector3& local, const Vector3& scale) const {
  const float r = radius_ * MaxOf(scale);
  return local.SqrMagnitude() < r * r;
}

// --- capsule ---

void CapsuleCollider::SetRadius(float radius) {
  if (RefuseLength(radius, "CapsuleCollider radius")) return;
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (RefuseLength(height, "CapsuleCollider height")) return;
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  if (axis < 0 || axis > 2) {
    Logger::Current().Error("CapsuleCollider direction must be 0 (x), 1 (y) or 2 (z)");
    return;
  }
  direction_ = axis;
  ShapeChanged();
}

// The radius grows with the larger of the two cross axes and the height with the long axis. Radius
// 0.5, height 2 along y and scale (2, 3, 1) give radius 1 and half segment 3 - 1 = 2. A height
// below the diameter clamps the segment to 0, which leaves a sphere.
void CapsuleCollider::ScaledDims(const Vector3& scale, float& radius, float& halfSegment) const {
  const float along = scale[direction_];
  const float across = direction_ == 0 ? std::max(scale.y, scale.z) : direction_ == 1 ? std::max(scale.x, scale.z)
                                                                                      : std::max(scale.x, scale.y);
  radius = radius_ * across;
  halfSegment = std::max(0.0f, height_ * along * 0.5f - radius);
}

BulletPtr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) {
  float r, half;
  ScaledDims(scale, r, half);
  // Bullet measures capsule height between the cap centers, so the caps are left out: with radius
  // 1 and half 2 it gets 4, and the full length is 6.
  if (direction_ == 0) return MakeBullet<btCapsuleShapeX>(r, 2 * half);
  if (direction_ == 2) return MakeBullet<btCapsuleShapeZ>(r, 2 * half);
  return MakeBullet<btCapsuleShape>(r, 2 * half);
}

bool CapsuleCollider::ContainsLocal(const Vector3& local, const Vector3& scale) const {
  float r, half;
  ScaledDims(scale, r, half);
  Vector3 onAxis = local;
  // Finds the nearest point on the capsule's inner segment. With radius 1, half 2 and axis y,
  // local (0.5, 3, 0) maps to (0, 2, 0); the squared distance 1.25 exceeds 1, so the point is
  // outside.
  for (int i = 0; i < 3; ++i) onAxis[i] = i == direction_ ? std::clamp(local[i], -half, half) : 0.0f;
  return (local - onAxis).SqrMagnitude() < r * r;
}

// --- mesh ---

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(ColliderMesh mesh) {
  // Vertices and indices are checked before mesh_ is assigned, so a refused mesh leaves the
  // current one untouched.
  for (const Vector3& v : mesh.vertices) {
    if (!Finite(v)) {
      Logger::Current().Error("MeshCollider vertices must be finite");
      return;
    }
  }
  for (int i : mesh.triangles) {
    if (i < 0 || i >= static_cast<int>(mesh.vertices.size())) {
      Logger::Current().Error("MeshCollider triangle index " + std::to_string(i) + " is out of range");
      return;
    }
  }
  mesh_ = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  if (convex_ == convex) return;
  convex_ = convex;
  ShapeChanged();
}

BulletPtr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) {
  triangles_.reset();
  if (mesh_.vertices.empty()) return nullptr;
  // Bullet's triangle mesh shape is meant for static geometry, so a collider with a Rigidbody
  // found by this lookup gets a hull. Fewer than three indices make no triangle and also fall back
  // to a hull.
  const bool hull = convex_ || GetComponentInParent<Rigidbody>() != nullptr || mesh_.triangles.size() < 3;
  if (hull) {
    auto shape = MakeBullet<btConvexHullShape>();
    // Passing false skips the bounds update for each point; recalcLocalAabb does it once after the
    // loop.
    for (const Vector3& v : mesh_.vertices) shape->addPoint(ToBt(Vector3::Scale(v, scale)), false);
    shape->recalcLocalAabb();
    return shape;
  }
  triangles_ = MakeBullet<btTriangleMesh>();
  // One or two leftover indices are dropped: seven indices give triangles starting at 0 and 3.
  for (size_t i = 0; i + 2 < mesh_.triangles.size(); i += 3) {
    auto at = [&](size_t k) { return ToBt(Vector3::Scale(mesh_.vertices[static_cast<size_t>(mesh_.triangles[i + k])], scale)); };
    triangles_->addTriangle(at(0), at(1), at(2));
  }
  // The shape reads its triangles through this pointer, which is why they are kept in a member and
  // not in a local.
  return MakeBullet<btBvhTriangleMeshShape>(triangles_.get(), true);
}

bool MeshCollider::ContainsLocal(const Vector3& local, const Vector3& scale) const {
  // Only a convex hull has an inside: the point must lie behind every face of the hull's box.
  if (!convex_ || mesh_.vertices.empty()) return false;
  Vector3 lo = Vector3::Scale(mesh_.vertices[0], scale), hi = lo;
  for (const Vector3& v : mesh_.vertices) {
    lo = Vector3::Min(lo, Vector3::Scale(v, scale));
    hi = Vector3::Max(hi, Vector3::Scale(v, scale));
  }
  const Vector3 p = local + Vector3::Scale(Center(), scale);
  return p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y && p.z > lo.z && p.z < hi.z;
}

}  // namespace engine
