/*
 * Builds hoop geometry in code: an open net mesh and a ring of capsule colliders, both laid out
 * around the y axis.
 */
#include "minigames/aimed/kit/SceneParts.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Mesh.h"

namespace Brisko::AimedShot {

using namespace engine;

std::shared_ptr<Mesh> NetMesh(float topRadius, float bottomRadius, float height) {
  constexpr int segments = 16;
  std::vector<Vector3> vertices;
  std::vector<uint32_t> triangles;
  // Runs one past the last segment: the final column repeats the first at a full turn, so the
  // strip closes without wrapping an index. The 17 columns make 34 vertices, and the last quad
  // uses 30 to 33.
  for (int i = 0; i <= segments; ++i) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(i) / segments;
    vertices.push_back({topRadius * std::cos(a), 0, topRadius * std::sin(a)});
    vertices.push_back({bottomRadius * std::cos(a), -height, bottomRadius * std::sin(a)});
  }
  for (uint32_t i = 0; i < segments; ++i) {
    const uint32_t t0 = 2 * i, b0 = t0 + 1, t1 = t0 + 2, b1 = t0 + 3;
    triangles.insert(triangles.end(), {t0, t1, b0, b0, t1, b1});
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->RecalculateNormals();
  return mesh;
}

void AddCapsuleRim(GameObject* ring, float radius, float tube, int count) {
  // The straight distance one piece has to span: radius 0.25 with 12 pieces gives 0.5 × sin 15°,
  // about 0.129.
  const float chord = 2.0f * radius * std::sin(Mathf::PI / static_cast<float>(count));
  for (int i = 0; i < count; ++i) {
    // The half step centres each piece within its share of the circle: 12 pieces sit at 15°, 45°
    // and so on.
    const float a = 360.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    const float r = a * Mathf::Deg2Rad;
    GameObject* piece = GameObject::Create("Rim " + std::to_string(i), ring->GetTransform());
    piece->GetTransform()->SetLocalPosition({radius * std::cos(r), 0, radius * std::sin(r)});
    // Turning by -a lays the piece's local z along the ring's tangent, and the capsule's length
    // runs along that axis.
    piece->GetTransform()->SetLocalEulerAngles({0, -a, 0});
    auto* capsule = piece->AddComponent<CapsuleCollider>();
    capsule->SetRadius(tube);
    // The height includes both round caps, so the extra 2 × tube leaves the straight part as long
    // as the chord.
    capsule->SetHeight(chord + 2 * tube);
    capsule->SetDirection(2);
  }
}

}  // namespace Brisko::AimedShot
