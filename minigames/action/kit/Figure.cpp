/*
 * Builds a simple character from a sphere and capsules as a tree of transforms, and hands back
 * pointers to its parts. The visible parts hang from one hips pivot, so moving that pivot carries
 * the figure, while each limb turns about its own shoulder or hip. Head and torso are merged into
 * one mesh, and the limbs are separate visuals. Tag and layer go on in a last pass over the
 * finished tree.
 */
#include "minigames/action/kit/Figure.h"

#include <memory>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "shell/kit/SceneParts.h"

namespace Brisko::Action {

using namespace engine;
using Basketball::Base::Flat;
using Basketball::Base::Visual;

namespace {

// One mesh of two sub-meshes: the head (slot 0) and the torso (slot 1), so one renderer draws both.
std::shared_ptr<Mesh> HeadAndTorsoMesh() {
  const auto head = Primitives::Sphere(0.15f);
  const auto torso = Primitives::Capsule(0.2f, 0.75f);
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "FigureTorso";
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  const struct {
    // The torso's offset of 0.375 is half its height of 0.75, so its capsule, centred on its own
    // origin, stands from 0 to 0.75 above the hips.
    const Mesh* part;
    Vector3 offset;
  } pieces[] = {{head.get(), {0, 0.82f, 0}}, {torso.get(), {0, 0.375f, 0}}};
  std::vector<std::vector<uint32_t>> triangles;
  for (const auto& piece : pieces) {
    // Each part's indices count from its own first vertex, so they are shifted by the vertices
    // gathered so far: after a head of 100 vertices, the torso's index 0 becomes 100. This must be
    // read before the part's own vertices are added.
    const auto base = static_cast<uint32_t>(vertices.size());
    for (const Vector3& v : piece.part->Vertices()) vertices.push_back(v + piece.offset);
    for (const Vector3& n : piece.part->Normals()) normals.push_back(n);
    std::vector<uint32_t> indices;
    for (uint32_t i : piece.part->Triangles()) indices.push_back(base + i);
    triangles.push_back(std::move(indices));
  }
  mesh->SetVertices(vertices);
  // Copied normals are used only when there is one for each vertex. Otherwise they are computed at
  // the end, once the triangles they depend on are set.
  if (normals.size() == vertices.size()) mesh->SetNormals(normals);
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles(triangles[0], 0);
  mesh->SetTriangles(triangles[1], 1);
  if (normals.size() != vertices.size()) mesh->RecalculateNormals();
  return mesh;
}

Transform* Point(const std::string& name, Transform* parent, const Vector3& local) {
  GameObject* point = GameObject::Create(name, parent);
  point->GetTransform()->SetLocalPosition(local);
  return point->GetTransform();
}

// A limb: a pivot at `local` with a capsule of `length` hanging down from it.
Transform* Limb(const std::string& name, Transform* parent, const Vector3& local, float radius, float length,
                const std::shared_ptr<Material>& material) {
  Transform* pivot = Point(name, parent, local);
  GameObject* shape = Visual(name + "Mesh", pivot, Primitives::Capsule(radius, length), material);
  // Moving the capsule down by half its length puts its top end at the pivot, so turning the pivot
  // swings the limb from its joint. An arm of 0.62 has its centre at -0.31.
  shape->GetTransform()->SetLocalPosition({0, -length / 2, 0});
  return pivot;
}

// Recurses through the descendants, so the limbs' mesh objects are marked as well as their pivots.
// An empty tag leaves tags untouched, but the layer is written even when it is 0.
void Brand(Transform* tr, const FigureStyle& style) {
  GameObject* object = tr->GetGameObject();
  if (!style.tag.empty()) object->SetTag(style.tag);
  object->SetLayer(style.layer);
  for (int i = 0; i < tr->ChildCount(); ++i) Brand(tr->GetChild(i), style);
}

}  // namespace

FigureParts BuildFigure(const std::string& name, Transform* parent, const FigureStyle& style) {
  FigureParts f;
  const auto skin = Flat(style.skin);
  const auto shirt = Flat(style.shirt);
  const auto legs = Flat(style.legs);

  f.root = GameObject::Create(name, parent);
  Transform* root = f.root->GetTransform();
  root->SetLocalScale({style.scale, style.scale, style.scale});
  f.body = Point("Body", root, {0, FIGURE_HIPS_HEIGHT, 0});

  GameObject* torso = GameObject::Create("Torso", f.body);
  torso->AddComponent<MeshFilter>()->SetSharedMesh(HeadAndTorsoMesh());
  f.torsoRenderer = torso->AddComponent<MeshRenderer>();
  f.torsoRenderer->SetSharedMaterials({skin, shirt});
  f.torso = torso->GetTransform();

  f.armL = Limb("ArmL", f.body, {-0.28f, 0.6f, 0}, 0.065f, FIGURE_ARM_LENGTH, skin);
  f.armR = Limb("ArmR", f.body, {0.28f, 0.6f, 0}, 0.065f, FIGURE_ARM_LENGTH, skin);
  f.handL = Point("HandL", f.armL, {0, -FIGURE_ARM_LENGTH, 0});
  f.handR = Point("HandR", f.armR, {0, -FIGURE_ARM_LENGTH, 0});
  f.legL = Limb("LegL", f.body, {-0.11f, 0, 0}, 0.085f, FIGURE_LEG_LENGTH, legs);
  f.legR = Limb("LegR", f.body, {0.11f, 0, 0}, 0.085f, FIGURE_LEG_LENGTH, legs);
  // At scale 1 the foot point rests 0.03 above the root's origin: hips at 0.95 less a leg of 0.92.
  f.footL = Point("FootL", f.legL, {0, -FIGURE_LEG_LENGTH, 0.05f});
  f.footR = Point("FootR", f.legR, {0, -FIGURE_LEG_LENGTH, 0.05f});
  f.chest = Point("Chest", f.body, {0, 0.45f, 0.2f});
  f.headTop = Point("HeadTop", f.body, {0, 1.0f, 0});
  // This has to come last, since it reaches only the children that exist by now.
  Brand(root, style);
  return f;
}

}  // namespace Brisko::Action
