#pragma once
#include <cmath>

#include "engine/core/math/Vector3.h"
#include "engine/render/Ray.h"

namespace engine {

// A plane as a unit normal and the distance along it from the origin: points p with
// Dot(normal, p) + distance == 0.
struct Plane {
  Vector3 normal = Vector3::Up();
  float distance = 0;

  Plane() = default;
  Plane(const Vector3& inNormal, const Vector3& inPoint)
      : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

  float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }

  // `enter` is the signed distance along the ray to the plane (negative behind the origin); false
  // only for a ray parallel to the plane (enter 0).
  bool Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    const float from = -Vector3::Dot(ray.origin, normal) - distance;
    if (std::fabs(along) < 1e-12f) {
      enter = 0;
      return false;
    }
    enter = from / along;
    return true;
  }
};

}  // namespace engine
