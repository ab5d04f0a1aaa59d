/*
 * Keeps the parent and child links of the scene tree and the pose of each node. A node stores its
 * pose relative to its parent, and world values are worked out on demand by walking up the
 * parents. World setters convert back through the parent and end in the local setters, which mark
 * the subtree changed. A parented node is ordered by its parent's child list and a root by the
 * world, so reparenting and reordering have a branch for each.
 */
#include "engine/core/object/Transform.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"

namespace engine {

void Transform::MarkChanged() {
  hasChanged_ = true;
  // Children are marked as well, because their world pose depends on this one even though their
  // local values stay put.
  for (Transform* child : children_) child->MarkChanged();
}

// --- hierarchy ---

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A cycle would make the walks up the parents, such as Root() and Rotation(), run forever.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    World::Current().Log().Error("cannot parent '" + Name() + "' under itself or its own child");
    return;
  }
  World& world = World::Current();
  // The world pose and old root must be read before parent_ changes, since they are found through
  // the old parents. For a root object, oldRoot is the object itself.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();

  GameObject* object = GetGameObject();
  GameObject* oldRoot = Root()->GetGameObject();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  } else {
    world.RemoveRoot(*object);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    // The subtree takes the new parent's scene, while an object detached to root level stays in
    // its old root's scene.
    world.SetSceneRecursive(*object, parent_->GetGameObject()->Scene());
  } else {
    world.AddRoot(*object, oldRoot->Scene());
  }
  // Without this step the local values are kept, so the object moves to the same offset under its
  // new parent.
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 6 under a parent scale of 2 gives a local 3. Where the parent's axis is 0
    // the world value is kept, to avoid dividing by zero.
    const Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3::One();
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale_ = Vector3(div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z));
  }
  MarkChanged();
  // The world is told last, when links, scene and pose are already settled.
  world.OnParentChanged(*object, oldRoot);
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  // The walk starts at this node, so a transform counts as its own child.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    World::Current().Log().Error("child index " + std::to_string(index) + " out of range on '" + Name() + "'");
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : at->children_) {
      // The first child of that name wins and there is no backtracking. With two children "A"
      // where only the second holds "B", "A/B" finds nothing.
      if (child->Name() == part) {
        next = child;
        break;
      }
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path leaves `at` on this node, which is reported as not found.
  return const_cast<Transform*>(at == this ? nullptr : at);
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>* list = nullptr;
  std::vector<Transform*> roots;
  if (parent_) {
    list = &parent_->children_;
  } else {
    for (GameObject* go : World::Current().RootsOf(*GetGameObject())) roots.push_back(go->GetTransform());
    list = &roots;
  }
  auto it = std::find(list->begin(), list->end(), this);
  return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, so the index is the final position. Moving A to 2 in A, B, C
    // leaves B, C and then gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
  } else {
    World::Current().MoveRoot(*GetGameObject(), index);
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 1 << 30); }

// --- pose ---

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  MarkChanged();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  // Normalized on every write, so rounding errors do not build up over repeated small rotations.
  localRotation_ = q.Normalized();
  MarkChanged();
}
void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  MarkChanged();
}

Vector3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vector3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& q) {
  // The world rotation is parent * local, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  // A plain product per axis that leaves rotation out, so it is only approximate when a rotated
  // node sits under an unevenly scaled parent.
  for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
  return s;
}

void Transform::SetUp(const Vector3& direction) {
  // A direction shorter than about 1e-6 has no usable heading, so the rotation is left alone.
  if (direction.SqrMagnitude() < 1e-12f) return;
  // Built from the world up axis and not from the current rotation, so any earlier turn about that
  // axis is lost.
  SetRotation(Quaternion::FromToRotation(Vector3::Up(), direction));
}

void Transform::SetForward(const Vector3& direction) {
  if (direction.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, Vector3::Up()));
}

void Transform::SetRight(const Vector3& direction) {
  if (direction.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::FromToRotation(Vector3::Right(), direction));
}

// --- conversions ---

Vector3 Transform::TransformPoint(const Vector3& p) const {
  // Scale, then rotate, then move. At position (1,0,0) with scale 2 and no rotation, (3,0,0)
  // becomes (7,0,0) in the parent's space.
  Vector3 local = localRotation_ * Vector3::Scale(p, localScale_) + localPosition_;
  return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  // Undoes the steps in reverse, outermost parent first. With the same pose, (7,0,0) goes back to
  // (7 - 1) / 2 = 3.
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  Vector3 unrotated = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
  // An axis scaled to 0 cannot be inverted, so its coordinate comes back as 0.
  auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
  return Vector3(div(unrotated.x, localScale_.x), div(unrotated.y, localScale_.y), div(unrotated.z, localScale_.z));
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  // Position is left out, since a vector has length and direction but no place.
  Vector3 local = localRotation_ * Vector3::Scale(v, localScale_);
  return parent_ ? parent_->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
  Vector3 unrotated = Quaternion::Inverse(localRotation_) * inParent;
  auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
  return Vector3(div(unrotated.x, localScale_.x), div(unrotated.y, localScale_.y), div(unrotated.z, localScale_.z));
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

// --- motion ---

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerAngles, Space relativeTo) {
  Quaternion delta = Quaternion::Euler(eulerAngles);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes, and on the left, as below, about
    // the world's.
    SetLocalRotation(localRotation_ * delta);
  } else {
    SetRotation(delta * Rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  } else {
    SetRotation(Quaternion::AngleAxis(angle, axis) * Rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  // The offset from the point is turned, then the object by the same amount, so it keeps the same
  // side to the point. From (2,0,0), 180 degrees about Y through the origin leads to (-2,0,0).
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  Vector3 forward = target - Position();
  // A target at the object's own position gives no direction, so the rotation stays.
  if (forward.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(forward, worldUp));
}

}  // namespace engine
