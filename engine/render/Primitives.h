#pragma once

#include <memory>

#include "engine/core/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

class GameObject;

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad, Ring };

// Meshes built in code, centred on the origin, with normals and UVs.
//   Box: 1 × 1 × 1.  Sphere: radius 0.5.  Cylinder and capsule: radius 0.5, 2 tall, along y.
//   Plane: 10 × 10 in x-z, facing up.  Quad: 1 × 1 in x-y, facing -z (towards a default camera).
//   Ring: a flat annulus in x-z, facing up.
// A size that is negative or not finite is logged and replaced by the default.
struct Primitives {
  static std::shared_ptr<Mesh> Box(const Vector3& size = Vector3::One());
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
  static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int capRings = 8);
  static std::shared_ptr<Mesh> Plane(float size = 10.0f, int subdivisions = 10);
  static std::shared_ptr<Mesh> Quad(float size = 1.0f);
  static std::shared_ptr<Mesh> Ring(float outerRadius = 0.5f, float innerRadius = 0.4f, int segments = 32);

  // The world's shared default mesh of that type (made once per world).
  static std::shared_ptr<Mesh> Shared(PrimitiveType type);
};

// A new root object named after the type, with a mesh filter (the shared mesh) and a mesh renderer
// with the default material. Colliders belong to the physics layer and are not added here.
GameObject* CreatePrimitive(PrimitiveType type);

}  // namespace engine
