/*
 * Keeps a clip and a net attached to moving ropes, and turns a socket's switch on. Both riders
 * sample a RopePath in LateUpdate, by a coordinate that runs from 0 to 1 along the net's ropes.
 * The net prepares its triangles, UVs and the second rope's matrix once in Start, after which
 * LateUpdate rewrites just the vertices. The switch is independent of the ropes and finishes its
 * work when a tween completes.
 */
#include "minigames/puzzle/NetKnots/RopeRiders.h"

#include <algorithm>

#include "engine/core/log/Logger.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rope/RopePath.h"
#include "engine/tween/Tweens.h"

namespace Brisko::NetKnotsGame {

using namespace engine;

void MoveWithRope::Awake() {
  Transform* t = GetTransform();
  if (t->ChildCount() > 0) plug = Ref<Transform>(t->GetChild(0));
}

void MoveWithRope::LateUpdate() {
  RopePath* p = path.Get();
  if (!p) return;
  const RopeFrame f = p->Section(normalizedCoord);
  Transform* t = GetTransform();
  t->SetLocalPosition(f.position);
  t->SetLocalRotation(Quaternion::LookRotation(f.tangent, f.normal));
  // Done after the parent has turned, since turning the parent carries the child with it.
  if (Transform* child = plug.Get()) child->SetRotation(Quaternion::Identity());
}

void ProceduralNet::Start() {
  // A single row would make rows - 1 zero, and both the UVs here and the sampling in LateUpdate
  // divide by it.
  if (netResolution < 2) {
    Log::Error("NetKnots: a net needs at least 2 rows; using 2");
    netResolution = 2;
  }
  const int rows = netResolution;
  mesh = std::make_shared<Mesh>();
  vertices.assign(static_cast<size_t>(2 * rows), Vector3::Zero());
  std::vector<Vector2> uvs;
  std::vector<uint32_t> triangles;
  for (int r = 0; r < rows; ++r) {
    const float v = std::max(0.0f, 1.0f - static_cast<float>(r) / static_cast<float>(rows - 1));
    uvs.emplace_back(0, v);
    uvs.emplace_back(1, v);
    if (r >= 1) {
      // Row r has vertices 2r and 2r + 1. For r 1, a is 0 and c is 2, giving triangles 0 1 2 and 1
      // 3 2.
      const uint32_t a = static_cast<uint32_t>(2 * (r - 1)), c = static_cast<uint32_t>(2 * r);
      triangles.insert(triangles.end(), {a, a + 1, c, a + 1, c + 1, c});
    }
  }
  RopePath* first = rope1.Get();
  RopePath* second = rope2.Get();
  if (first && second) {
    // Takes points from rope 2's space to rope 1's, the space of the vertices. It is computed
    // once, so the two rope objects must keep their relative placement afterwards.
    rope2Matrix = first->GetTransform()->WorldToLocalMatrix() * second->GetTransform()->LocalToWorldMatrix();
  }
  mesh->SetVertices(vertices);
  mesh->SetUVs(uvs);
  mesh->SetTriangles(triangles);
  mesh->MarkDynamic();
  if (auto* filter = GetGameObject()->GetComponent<MeshFilter>()) filter->SetMesh(mesh);
  built_ = true;
}

void ProceduralNet::LateUpdate() {
  RopePath* first = rope1.Get();
  RopePath* second = rope2.Get();
  if (!built_ || !first || !second) return;
  const int rows = netResolution;
  for (int r = 0; r < rows; ++r) {
    const float mu = std::min(1.0f, static_cast<float>(r) / static_cast<float>(rows - 1));
    vertices[static_cast<size_t>(2 * r)] = first->Section(mu).position;
    vertices[static_cast<size_t>(2 * r + 1)] = rope2Matrix.MultiplyPoint3x4(second->Section(mu).position);
  }
  // The mesh recomputes its bounds with every write; keep the first frame's.
  const Bounds kept = mesh->GetBounds();
  mesh->SetVertices(vertices);
  // The first write keeps its fresh bounds, which replace those of the all-zero vertices from
  // Start.
  if (boundsCalculated) {
    mesh->SetBounds(kept);
  } else {
    boundsCalculated = true;
  }
}

void Socket::EnableSwitch() {
  Transform* sw = _switch.Get();
  if (!sw) return;
  Ref<Transform> target = _switch;
  auto material = switchOnMaterial;
  // The callback runs half a second later, so it holds a Ref and checks it in case the switch is
  // gone by then.
  Tweens::LocalRotate(sw, switchOnRotation, 0.5f, RotateMode::Shortest).OnComplete([target, material] {
    Transform* t = target.Get();
    if (!t) return;
    if (auto* renderer = t->GetGameObject()->GetComponent<MeshRenderer>(); renderer && material) renderer->SetSharedMaterial(material);
    if (auto* light = t->GetGameObject()->GetComponentInChildren<Light>(true)) light->GetGameObject()->SetActive(true);
  }).SetTarget(sw);
}

}  // namespace Brisko::NetKnotsGame
