/*
 * Builds the parts that mini-game scenes have in common: drawn shapes, rim colliders, layer names,
 * a camera with a light, and a touch canvas. The tube ring and the capsule rim take the same two
 * radii, so the drawn hoop and the solid one coincide. Layer names go either into a Content, from
 * the scene's rows in the layer table, or into the current World when a lookup finds the name
 * missing.
 */
#include "shell/kit/SceneParts.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/LayerNames.h"
#include "engine/core/world/Content.h"
#include "engine/core/world/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "shell/kit/InputReceiver.h"
#include "shell/kit/NonDrawingGraphic.h"
#include "shell/kit/SceneLayers.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"

namespace Basketball::Base {

using namespace engine;

std::shared_ptr<Material> Flat(const Color& color) {
  auto material = std::make_shared<Material>();
  material->SetColor(color);
  return material;
}

GameObject* Visual(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  GameObject* object = GameObject::Create(name, parent);
  object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
  return object;
}

// Sweeps a circle of 8 sides round a ring of 32 segments. Both loops run one past their count and
// repeat the first position, so the indices never have to wrap: 33 × 9 = 297 vertices and 32 × 8 ×
// 2 = 512 triangles.
std::shared_ptr<Mesh> TubeRingMesh(float radius, float tube) {
  constexpr int segments = 32, sides = 8;
  std::vector<Vector3> vertices, normals;
  std::vector<uint32_t> triangles;
  for (int i = 0; i <= segments; ++i) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(i) / segments;
    const Vector3 out{std::cos(a), 0, std::sin(a)};
    for (int j = 0; j <= sides; ++j) {
      const float b = 2.0f * Mathf::PI * static_cast<float>(j) / sides;
      // The two directions are perpendicular unit vectors, so the sum has length 1 and serves both
      // as the normal and, times tube, as the offset from the ring's centre line.
      const Vector3 normal = out * std::cos(b) + Vector3(0, std::sin(b), 0);
      vertices.push_back(out * radius + normal * tube);
      normals.push_back(normal);
    }
  }
  for (uint32_t i = 0; i < segments; ++i) {
    for (uint32_t j = 0; j < sides; ++j) {
      // A row holds 9 vertices, so b is the same column one row on: i = 2, j = 3 gives 21 and 30.
      // The two triangles share the edge between a + 1 and b.
      const uint32_t a = i * (sides + 1) + j, b = a + sides + 1;
      triangles.insert(triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetTriangles(triangles);
  return mesh;
}

void AddCapsuleRim(Transform* parent, float ringRadius, float tube, int segments) {
  // The straight distance between neighbouring points on the ring: 12 segments on radius 1 give 2
  // · sin 15° ≈ 0.518.
  const float chord = 2.0f * ringRadius * std::sin(Mathf::PI / static_cast<float>(segments));
  for (int i = 0; i < segments; ++i) {
    // Half a segment on, so that no capsule sits across the ring's seam on +x.
    const float degrees = 360.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
    const float a = degrees * Mathf::Deg2Rad;
    GameObject* piece = GameObject::Create("Rim " + std::to_string(i), parent);
    piece->GetTransform()->SetLocalPosition({ringRadius * std::cos(a), 0, ringRadius * std::sin(a)});
    // A yaw of −a turns the capsule's z axis onto the tangent (−sin a, 0, cos a).
    piece->GetTransform()->SetLocalEulerAngles({0, -degrees, 0});
    auto* capsule = piece->AddComponent<CapsuleCollider>();
    capsule->SetDirection(2);
    capsule->SetRadius(tube);
    // The height includes both round ends, so adding 2 · tube leaves a straight part one chord
    // long and lets the ends reach over the joints.
    capsule->SetHeight(chord + 2.0f * tube);
  }
}

void AddLayerOnce(Content& content, int index, const char* name) {
  // Only names are compared: a name already held at another index stays there, and the index asked
  // for is not named.
  for (const auto& [existing, existingName] : content.layers) {
    if (existingName == name) return;
  }
  content.AddLayer(index, name);
}

void AddSceneLayers(Content& content, const std::string& scene) {
  bool listed = false;
  // The loop does not stop at the first match, because a scene may have several rows: RunRun adds
  // layers 26, 27 and 9.
  for (const SceneLayer& row : SceneLayers()) {
    if (scene != row.scene) continue;
    AddLayerOnce(content, row.index, row.name);
    listed = true;
  }
  if (!listed) Log::Error("AddSceneLayers: the layer table has no row for scene " + scene);
}

int NamedLayer(const char* name, int fallback) {
  // A name found at another index wins over the fallback, so callers must use the returned index.
  int layer = LayerMask::NameToLayer(name);
  if (layer < 0) {
    World::Current().Layers().SetName(fallback, name);
    layer = fallback;
  }
  return layer;
}

InputReceiver* AddTouchArea(Transform* canvas) {
  GameObject* touch = GameObject::Create("TouchArea", canvas);
  RectTransform& rect = RectTransform::Of(*touch);
  // Corner anchors with a zero size delta make the area follow the canvas at whatever size it has.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  touch->AddComponent<NonDrawingGraphic>();
  return touch->AddComponent<InputReceiver>();
}

void AddCameraAndLight(const Vector3& position, const Vector3& lookAt, float fieldOfView, const Color& background,
                       const Vector3& lightEuler) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition(position);
  // The position is set first, because the rotation depends on where the camera stands.
  cameraObject->GetTransform()->LookAt(lookAt);
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(fieldOfView);
  camera->SetBackgroundColor(background);
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles(lightEuler);
  light->AddComponent<Light>();
}

Transform* AddTouchCanvas(InputReceiver*& receiver) {
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  receiver = AddTouchArea(canvasObject->GetTransform());
  return canvasObject->GetTransform();
}

std::string RegistrySceneName(Brisko::GameType type, const char* fallback) {
  const ILevelManager* row = Brisko::Minigames::LevelManager(type);
  return row ? row->GetScene(0) : std::string(fallback);
}

}  // namespace Basketball::Base
