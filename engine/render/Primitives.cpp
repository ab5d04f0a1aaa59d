/*
 * Turns a few sizes and counts into finished meshes. A mesh function first checks its arguments
 * with CheckSize and CheckCount, then adds vertices to a local Builder, joins their indices into
 * faces and lets Build hand the arrays to a new Mesh. Sphere, cylinder and capsule describe their
 * outline as rows that Lathe sweeps around y, and Disc closes the cylinder's ends. Shared keeps
 * one default mesh per type in a service of the current world, and CreatePrimitive puts that mesh
 * on a new object.
 */
#include "engine/render/Primitives.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// Collects geometry and orients every triangle by its vertices' normals, so the winding rule holds
// without each builder reasoning about it; zero-area triangles (poles) are dropped.
struct Builder {
  // Positions, normals and uvs run in parallel: entry i of each describes vertex i, so they must
  // grow together, as Vertex does.
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<uint32_t> indices;

  uint32_t Vertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
    positions.push_back(p);
    normals.push_back(n);
    uvs.push_back(uv);
    return static_cast<uint32_t>(positions.size() - 1);
  }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
    // The cross product is twice the area long, so this drops areas below about 5e-8, whatever the
    // mesh's size. The margin also catches the default sphere's lower pole, where the sine of a
    // rounded pi is close to zero but not exactly zero.
    if (face.SqrMagnitude() < 1e-14f) return;
    const Vector3 expected = normals[a] + normals[b] + normals[c];
    // Swapping two corners reverses the winding, so callers may go round either way as long as the
    // normals are right.
    if (Vector3::Dot(face, expected) < 0.0f) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
  }
  // The corners must go around the edge in order, because the split runs from a to c. Where two
  // neighbouring corners coincide, one triangle collapses and the other still fills the gap.
  void QuadFace(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  std::shared_ptr<Mesh> Build(const char* name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->SetVertices(positions);
    mesh->SetNormals(normals);
    mesh->SetUVs(uvs);
    mesh->SetTriangles(indices);
    return mesh;
  }
};

// Zero passes, and Triangle then drops whatever it collapses; NaN fails the isfinite test and
// takes the fallback.
float CheckSize(float value, float fallback, const char* what) {
  if (std::isfinite(value) && value >= 0.0f) return value;
  World::Current().Log().Error(std::string("Primitives: invalid ") + what + ", using " + std::to_string(fallback));
  return fallback;
}

// Clamps without logging. The minimum keeps divisions by the count away from zero, and the cap
// bounds the work: the largest plane has 1025 * 1025 = 1,050,625 vertices.
int CheckCount(int value, int minimum) { return value < minimum ? minimum : (value > 1024 ? 1024 : value); }

// Rows of rings around y: each row is (y offset, ring radius, normal y, normal radial scale, v).
void Lathe(Builder& b, const std::vector<std::array<float, 5>>& rows, int segments) {
  std::vector<uint32_t> previous, current;
  for (size_t r = 0; r < rows.size(); ++r) {
    const auto& [y, radius, ny, nr, v] = rows[r];
    current.clear();
    // Runs to segments inclusive, so the first column is repeated with u = 1: 24 segments give 25
    // vertices a ring. Without the repeat the last strip would run its texture backwards to u = 0.
    for (int s = 0; s <= segments; ++s) {
      const float phi = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
      const float cx = std::cos(phi), cz = std::sin(phi);
      current.push_back(b.Vertex({radius * cx, y, radius * cz}, Vector3(nr * cx, ny, nr * cz).Normalized(),
                                 {static_cast<float>(s) / static_cast<float>(segments), v}));
    }
    if (r > 0) {
      for (int s = 0; s < segments; ++s) {
        b.QuadFace(previous[static_cast<size_t>(s)], previous[static_cast<size_t>(s) + 1],
                   current[static_cast<size_t>(s) + 1], current[static_cast<size_t>(s)]);
      }
    }
    std::swap(previous, current);
  }
}

// The rim gets vertices of its own, because its normals point along y while the wall's point
// outwards; sharing them would smooth away the edge.
void Disc(Builder& b, float y, float radius, float normalY, int segments) {
  const uint32_t centre = b.Vertex({0.0f, y, 0.0f}, {0.0f, normalY, 0.0f}, {0.5f, 0.5f});
  uint32_t first = 0, last = 0;
  for (int s = 0; s <= segments; ++s) {
    const float phi = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
    const uint32_t v = b.Vertex({radius * std::cos(phi), y, radius * std::sin(phi)}, {0.0f, normalY, 0.0f},
                                {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
    // The first rim vertex has no partner yet; the last one repeats its position and closes the
    // fan.
    if (s > 0) b.Triangle(centre, last, v);
    else first = v;
    last = v;
  }
  (void)first;
}

// Indexed by the value of PrimitiveType, so the array must grow with that enum.
struct PrimitiveCache : Service {
  std::array<std::shared_ptr<Mesh>, 7> meshes;
};

}  // namespace

std::shared_ptr<Mesh> Primitives::Box(const Vector3& size) {
  Vector3 s(CheckSize(size.x, 1.0f, "box size"), CheckSize(size.y, 1.0f, "box size"), CheckSize(size.z, 1.0f, "box size"));
  const Vector3 h = s * 0.5f;
  Builder b;
  const Vector3 normals[6] = {Vector3::Right(), Vector3::Left(), Vector3::Up(), Vector3::Down(), Vector3::Forward(), Vector3::Back()};
  for (const Vector3& n : normals) {
    // v is the face's texture-up axis. Parallel to n it would make the cross product zero, so the
    // top and bottom faces use forward.
    const Vector3 v = (n.y != 0.0f) ? Vector3::Forward() : Vector3::Up();
    const Vector3 u = Vector3::Cross(n, v);
    // The products are per component. For size (2, 4, 6), h is (1, 2, 3); the right face gets c =
    // (1, 0, 0), du = (0, 0, 3) and dv = (0, 2, 0), so its first corner is (1, -2, -3).
    const Vector3 c = n * h;
    const Vector3 du = u * h, dv = v * h;
    const uint32_t a = b.Vertex(c - du - dv, n, {0, 0});
    const uint32_t bb = b.Vertex(c - du + dv, n, {0, 1});
    const uint32_t cc = b.Vertex(c + du + dv, n, {1, 1});
    const uint32_t d = b.Vertex(c + du - dv, n, {1, 0});
    b.QuadFace(a, bb, cc, d);
  }
  return b.Build("Cube");
}

std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
  radius = CheckSize(radius, 0.5f, "sphere radius");
  segments = CheckCount(segments, 3);
  rings = CheckCount(rings, 2);
  std::vector<std::array<float, 5>> rows;
  // theta runs from the top pole to the bottom one, so the bands need one row more than their
  // count: the defaults give 17 rows of 25 vertices.
  for (int i = 0; i <= rings; ++i) {
    const float theta = Mathf::PI * static_cast<float>(i) / static_cast<float>(rings);
    rows.push_back({radius * std::cos(theta), radius * std::sin(theta), std::cos(theta), std::sin(theta),
                    1.0f - static_cast<float>(i) / static_cast<float>(rings)});
  }
  Builder b;
  Lathe(b, rows, segments);
  return b.Build("Sphere");
}

std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
  radius = CheckSize(radius, 0.5f, "cylinder radius");
  height = CheckSize(height, 2.0f, "cylinder height");
  segments = CheckCount(segments, 3);
  Builder b;
  Lathe(b, {{height * 0.5f, radius, 0.0f, 1.0f, 1.0f}, {-height * 0.5f, radius, 0.0f, 1.0f, 0.0f}}, segments);
  Disc(b, height * 0.5f, radius, 1.0f, segments);
  Disc(b, -height * 0.5f, radius, -1.0f, segments);
  return b.Build("Cylinder");
}

std::shared_ptr<Mesh> Primitives::Capsule(float radius, float height, int segments, int capRings) {
  radius = CheckSize(radius, 0.5f, "capsule radius");
  height = CheckSize(height, 2.0f, "capsule height");
  segments = CheckCount(segments, 3);
  capRings = CheckCount(capRings, 1);
  // The straight part; a capsule shorter than its diameter is a sphere.
  const float half = Mathf::Max(0.0f, height * 0.5f - radius);
  // The real height, which exceeds the requested one for a capsule shorter than its diameter:
  // radius 0.5 and height 0.5 give half 0 and total 1.
  const float total = 2.0f * (half + radius);
  std::vector<std::array<float, 5>> rows;
  for (int i = 0; i <= 2 * capRings; ++i) {
    const int ring = i;
    const float theta = Mathf::PI * 0.5f * static_cast<float>(ring) / static_cast<float>(capRings);
    const float offset = i <= capRings ? half : -half;
    const float y = radius * std::cos(theta) + offset;
    // v is the height above the bottom divided by the total. With the defaults the top gets (1 +
    // 0.5 + 0.5) / 2 = 1, the upper equator 0.75 and the lower one 0.25. When radius and height
    // are both zero, 0.5 avoids 0 / 0.
    rows.push_back({y, radius * std::sin(theta), std::cos(theta), std::sin(theta),
                    total > 0.0f ? (y + half + radius) / total : 0.5f});
    // The equator appears twice: once for each hemisphere, with the straight wall between.
    if (i == capRings && half > 0.0f) {
      rows.push_back({-half, radius, 0.0f, 1.0f, total > 0.0f ? radius / total : 0.5f});
    }
  }
  Builder b;
  Lathe(b, rows, segments);
  return b.Build("Capsule");
}

std::shared_ptr<Mesh> Primitives::Plane(float size, int subdivisions) {
  size = CheckSize(size, 10.0f, "plane size");
  subdivisions = CheckCount(subdivisions, 1);
  Builder b;
  const int n = subdivisions;
  for (int z = 0; z <= n; ++z) {
    for (int x = 0; x <= n; ++x) {
      const float u = static_cast<float>(x) / static_cast<float>(n), v = static_cast<float>(z) / static_cast<float>(n);
      b.Vertex({(u - 0.5f) * size, 0.0f, (v - 0.5f) * size}, Vector3::Up(), {u, v});
    }
  }
  for (int z = 0; z < n; ++z) {
    for (int x = 0; x < n; ++x) {
      // Must match the order in which the vertices were added, x fastest: with n = 10, at(3, 2) is
      // 2 * 11 + 3 = 25.
      const auto at = [n](int xi, int zi) { return static_cast<uint32_t>(zi * (n + 1) + xi); };
      b.QuadFace(at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z));
    }
  }
  return b.Build("Plane");
}

std::shared_ptr<Mesh> Primitives::Quad(float size) {
  size = CheckSize(size, 1.0f, "quad size");
  const float h = size * 0.5f;
  Builder b;
  const uint32_t a = b.Vertex({-h, -h, 0}, Vector3::Back(), {0, 0});
  const uint32_t c = b.Vertex({-h, h, 0}, Vector3::Back(), {0, 1});
  const uint32_t d = b.Vertex({h, h, 0}, Vector3::Back(), {1, 1});
  const uint32_t e = b.Vertex({h, -h, 0}, Vector3::Back(), {1, 0});
  b.QuadFace(a, c, d, e);
  return b.Build("Quad");
}

std::shared_ptr<Mesh> Primitives::Ring(float outerRadius, float innerRadius, int segments) {
  outerRadius = CheckSize(outerRadius, 0.5f, "ring outer radius");
  innerRadius = CheckSize(innerRadius, 0.4f, "ring inner radius");
  // Swapped after the checks, so a replaced radius takes part too: an invalid outer radius with
  // inner 2 gives a ring from 0.5 to 2. Equal radii leave no triangles.
  if (innerRadius > outerRadius) std::swap(innerRadius, outerRadius);
  segments = CheckCount(segments, 3);
  Builder b;
  std::vector<uint32_t> outer, inner;
  for (int s = 0; s <= segments; ++s) {
    const float phi = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
    const float cx = std::cos(phi), cz = std::sin(phi);
    const float u = static_cast<float>(s) / static_cast<float>(segments);
    outer.push_back(b.Vertex({outerRadius * cx, 0, outerRadius * cz}, Vector3::Up(), {u, 1}));
    inner.push_back(b.Vertex({innerRadius * cx, 0, innerRadius * cz}, Vector3::Up(), {u, 0}));
  }
  for (size_t s = 0; s < static_cast<size_t>(segments); ++s) b.QuadFace(outer[s], outer[s + 1], inner[s + 1], inner[s]);
  return b.Build("Ring");
}

std::shared_ptr<Mesh> Primitives::Shared(PrimitiveType type) {
  auto& slot = World::Current().Get<PrimitiveCache>().meshes[static_cast<size_t>(type)];
  // slot is a reference into the cache, so the assignments below fill it for later calls. Callers
  // get the same mesh, and an edit to it shows wherever it is used.
  if (!slot) {
    switch (type) {
      case PrimitiveType::Sphere: slot = Sphere(); break;
      case PrimitiveType::Capsule: slot = Capsule(); break;
      case PrimitiveType::Cylinder: slot = Cylinder(); break;
      case PrimitiveType::Cube: slot = Box(); break;
      case PrimitiveType::Plane: slot = Plane(); break;
      case PrimitiveType::Quad: slot = Quad(); break;
      case PrimitiveType::Ring: slot = Ring(); break;
    }
  }
  return slot;
}

GameObject* CreatePrimitive(PrimitiveType type) {
  // The order follows PrimitiveType, whose value is the index: Cube is 3.
  static constexpr const char* names[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad", "Ring"};
  GameObject* object = GameObject::Create(names[static_cast<size_t>(type)]);
  object->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Shared(type));
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Default());
  return object;
}

}  // namespace engine
