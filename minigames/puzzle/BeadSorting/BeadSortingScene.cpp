/*
 * Builds the bead-sorting scene in code from the numbers of a BeadSortingLayout.
 * AddBeadSortingScene registers a callback with its own copy of the layout, and
 * BuildBeadSortingScene then creates the camera, canvas, bowl and walls, the manager with its zone
 * variants and levels, the picker and the tube. The round parts share one polar convention, so
 * zones, rim, ridges and labels line up by angle alone. The manager and the tube are created
 * inactive and switched on only after their references are set.
 */
#include "minigames/puzzle/BeadSorting/BeadSortingScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets/Prefab.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "minigames/puzzle/BeadSorting/Bead.h"
#include "minigames/puzzle/BeadSorting/ColorPicker.h"
#include "minigames/puzzle/BeadSorting/ColorZone.h"
#include "minigames/puzzle/BeadSorting/GameManager.h"
#include "minigames/puzzle/BeadSorting/Ground.h"
#include "minigames/puzzle/BeadSorting/TubeController.h"
#include "minigames/puzzle/BeadSorting/ZoneLabelAnchor.h"
#include "minigames/puzzle/kit/SceneParts.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"

namespace Brisko::BeadSortingGame {

using namespace engine;
using Basketball::Base::Flat;
using Basketball::Base::Visual;

namespace {

// Angles run from +x towards +z: radius 1 at 0 degrees is (1, y, 0) and at 90 degrees (0, y, 1).
// The yaw angles used below depend on this direction.
Vector3 Polar(float radius, float degrees, float y) {
  const float a = degrees * Mathf::Deg2Rad;
  return {radius * std::cos(a), y, radius * std::sin(a)};
}

// The corners of an annular sector from r0 to r1 and a0 to a1 degrees, at heights y0 and y1.
std::vector<Vector3> SectorCorners(float r0, float r1, float a0, float a1, float y0, float y1, int steps) {
  // Each of the steps + 1 angles adds four points, so 6 steps give 28. The order is of no use to a
  // triangle list and serves only a hull. With r0 at 0 and a full circle, as for the bowl, the
  // inner points fall on the axis and the last angle repeats the first, so the list holds
  // duplicates. Steps must be at least 1 because it is a divisor.
  std::vector<Vector3> points;
  for (int s = 0; s <= steps; ++s) {
    const float a = a0 + (a1 - a0) * static_cast<float>(s) / static_cast<float>(steps);
    for (float y : {y0, y1}) {
      points.push_back(Polar(r0, a, y));
      points.push_back(Polar(r1, a, y));
    }
  }
  return points;
}

// A flat annular sector facing up, at height y.
std::shared_ptr<Mesh> ArcBand(float r0, float r1, float a0, float a1, float y, int steps) {
  // Vertices go in pairs, inner then outer, so angle step s owns indices 2s and 2s + 1, and the
  // quad between two steps uses four indices in a row. For s = 1 these are 2 to 5, giving the
  // triangles 2, 4, 3 and 3, 4, 5.
  std::vector<Vector3> vertices, normals;
  std::vector<int> triangles;
  for (int s = 0; s <= steps; ++s) {
    const float a = a0 + (a1 - a0) * static_cast<float>(s) / static_cast<float>(steps);
    vertices.push_back(Polar(r0, a, y));
    vertices.push_back(Polar(r1, a, y));
    normals.push_back(Vector3::Up());
    normals.push_back(Vector3::Up());
  }
  for (int s = 0; s < steps; ++s) {
    const int i = 2 * s;
    triangles.insert(triangles.end(), {i, i + 2, i + 1, i + 1, i + 2, i + 3});
    triangles.insert(triangles.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});  // either winding shows
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetTriangles(triangles);
  return mesh;
}

// A convex hull collider over the points (no triangles needed for a hull).
MeshCollider* Hull(GameObject* object, std::vector<Vector3> points, bool trigger) {
  // A hull fills hollows: the inner arc of a sector becomes a straight chord. Callers that need
  // the hole in the middle kept free must pass narrow sectors.
  auto* collider = object->AddComponent<MeshCollider>();
  collider->SetConvex(true);
  ColliderMesh mesh;
  mesh.vertices = std::move(points);
  collider->SetMesh(std::move(mesh));
  collider->SetIsTrigger(trigger);
  return collider;
}

// A ring of boxes, each turned along the circle.
void BoxRing(const std::string& name, Transform* parent, int count, float radius, float y, const Vector3& size,
             float startDegrees, const std::shared_ptr<Material>& material, bool drawn) {
  for (int i = 0; i < count; ++i) {
    // The added half puts each box in the middle of its slice. With 48 boxes a slice is 7.5
    // degrees and the first box sits at 3.75.
    const float degrees = startDegrees + 360.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    // An undrawn box is a bare object that gets only a collider, so its caller may pass a null
    // material.
    GameObject* box = drawn ? Visual(name + " " + std::to_string(i), parent, Primitives::Box(size), material)
                            : GameObject::Create(name + " " + std::to_string(i), parent);
    box->GetTransform()->SetLocalPosition(Polar(radius, degrees, y));
    // This yaw lays the box's long x side along the circle. At 90 degrees the box is on the z axis
    // and needs no turn, and at 0 degrees it is on the x axis and turns by 90.
    box->GetTransform()->SetLocalEulerAngles({0, 90 - degrees, 0});
    box->AddComponent<BoxCollider>()->SetSize(size);
  }
}

// Mesh and material are made once, outside the builder, so the beads of one template share them.
// The numbers are copied into locals first, so the builder holds values and not a reference to a
// layout that may be gone when a bead is made.
PrefabRef BeadTemplate(const BeadSortingLayout& layout, const Color& colour) {
  auto material = Flat(colour);
  auto mesh = Primitives::Sphere(layout.beadRadius, 10, 8);
  const float radius = layout.beadRadius, mass = layout.beadMass, drag = layout.beadDrag;
  return MakePrefab("Bead", [=](GameObject& root) {
    auto* filter = root.AddComponent<MeshFilter>();
    filter->SetSharedMesh(mesh);
    auto* renderer = root.AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    root.AddComponent<SphereCollider>()->SetRadius(radius);
    auto* body = root.AddComponent<Rigidbody>();
    // The mass is set before the Bead is added, because Bead::Awake reads it from the body as the
    // normal mass.
    body->SetMass(mass);
    body->SetDrag(drag);
    // A bead of radius 0.035 is small beside the distance a fast one covers in a step, and the
    // walls are only 0.04 thick. Continuous detection keeps it from skipping through them.
    body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    auto* bead = root.AddComponent<Bead>();
    bead->_renderer = Ref<MeshRenderer>(renderer);
    bead->colorMaterialIndex = 0;
  });
}

RectTransform* UiObject(const std::string& name, Transform* parent) {
  GameObject* object = GameObject::Create(name, parent);
  return &RectTransform::Of(*object);
}

// The variant picks the entry in the layout's per-variant arrays and n is the number of colours,
// so the two must go together: 0 with 2, 1 with 3, 2 with 4. The returned colors list is in zone
// order, counted from the variant's start angle.
GameManager::ColorfulElements BuildVariant(const BeadSortingLayout& layout, int variant, int n, Transform* canvas,
                                           const std::shared_ptr<Material>& zoneMaterial) {
  GameManager::ColorfulElements elements;
  GameObject* root = GameObject::Create("Variant " + std::to_string(n) + " colours");
  elements.root = Ref<GameObject>(root);
  const float width = 360.0f / static_cast<float>(n);
  const int wedges = layout.wedgesPerZone[variant];
  const auto separatorMaterial = Flat(layout.separatorColour);
  for (int i = 0; i < n; ++i) {
    const float a0 = layout.SectorStart(variant, n, i), a1 = a0 + width;
    GameObject* zoneObject = GameObject::Create("Zone " + std::to_string(i + 1), root->GetTransform());
    auto* zone = zoneObject->AddComponent<ColorZone>();
    // Beads spawn at least this many degrees inside each border. With four colours a 90 degree
    // zone leaves 66 degrees to spawn in.
    zone->beadSpawnAngleMin = a0 + layout.spawnNarrowing;
    zone->beadSpawnAngleMax = a1 - layout.spawnNarrowing;
    // Equal wedges with neighbours of one zone overlapping by the overlap angle.
    const float wedgeWidth = (width + static_cast<float>(wedges - 1) * layout.wedgeOverlap) / static_cast<float>(wedges);
    for (int w = 0; w < wedges; ++w) {
      const float w0 = a0 + static_cast<float>(w) * (wedgeWidth - layout.wedgeOverlap);
      // The zone is a set of narrow trigger hulls because a single hull over a half circle would
      // also cover the middle of the bowl. The overlap leaves no gap between wedges, so a bead can
      // be inside two triggers of one zone at once.
      Hull(zoneObject, SectorCorners(layout.wedgeInner, layout.wedgeOuter, w0, w0 + wedgeWidth, 0, layout.wedgeHeight, 6), true);
    }
    GameManager::ColorfulElements::Renderers entry;
    entry.colorZone = Ref<ColorZone>(zone);
    // The band lies 0.003 above the floor so that the two flat surfaces do not flicker through
    // each other.
    GameObject* band = Visual("Band", zoneObject->GetTransform(),
                              ArcBand(layout.bandInner, layout.bandOuter, a0, a1, 0.003f, 24), zoneMaterial);
    entry.renderers.emplace_back(band->GetComponent<MeshRenderer>());
    // Integer division gives 24, 16 or 12 boxes per zone from 48. If the count does not divide
    // evenly, the remainder is dropped and the boxes spread out a little, since the angle below
    // uses the rounded number.
    const int rimPerZone = layout.rimBoxes / n;
    for (int k = 0; k < rimPerZone; ++k) {
      const float degrees = a0 + width * (static_cast<float>(k) + 0.5f) / static_cast<float>(rimPerZone);
      // These boxes carry the zone's colour and get no collider here. The solid rim is the one
      // ring that BuildBeadSortingScene makes, and with the default layout both sets stand at the
      // same angles in each variant.
      GameObject* box = Visual("Rim " + std::to_string(k), zoneObject->GetTransform(), Primitives::Box(layout.rimBox), zoneMaterial);
      box->GetTransform()->SetLocalPosition(Polar(layout.rimRadius, degrees, 0.5f * layout.rimBox.y));
      box->GetTransform()->SetLocalEulerAngles({0, 90 - degrees, 0});
      entry.renderers.emplace_back(box->GetComponent<MeshRenderer>());
    }
    // The ridge on the sector's start border.
    GameObject* ridge = Visual("Separator", root->GetTransform(), Primitives::Box(layout.separator), separatorMaterial);
    // Each zone places only the ridge at its start, and the end of the last zone is the start of
    // the first, so each border gets exactly one. Centred at 0.75 and 0.9 long, it runs from 0.3
    // to 1.2, the same span as the wedges.
    const float mid = 0.5f * (layout.wedgeInner + layout.wedgeOuter);
    ridge->GetTransform()->SetLocalPosition(Polar(mid, a0, 0.5f * layout.separator.y));
    // The opposite yaw to the rim boxes: it points the long x side outwards along the radius.
    ridge->GetTransform()->SetLocalEulerAngles({0, -a0, 0});
    ridge->AddComponent<BoxCollider>()->SetSize(layout.separator);
    ridge->AddComponent<Separator>();

    // The label on the overlay canvas, kept over its world anchor.
    RectTransform* holder = UiObject("Zone Label " + std::to_string(i + 1), canvas);
    holder->SetSizeDelta({200, 80});
    auto* anchor = holder->GetGameObject()->AddComponent<ZoneLabelAnchor>();
    // The anchor is at the middle angle of the sector. For the first of two zones, from 90 to 270
    // degrees, that is 180, or the point (-0.72, 0.05, 0).
    anchor->worldAnchor = Polar(layout.labelRadius, 0.5f * (a0 + a1), layout.labelHeight);
    anchor->label = Ref<RectTransform>(holder);
    RectTransform* text = UiObject("Percentage", holder->GetTransform());
    text->StretchToParent();
    auto* label = text->GetGameObject()->AddComponent<RichText>();
    label->SetFontSize(layout.labelSize);
    label->SetAlignment(TextAnchor::MiddleCenter);
    // The text takes no raycasts, so it does not catch touches meant for what lies under it.
    label->SetRaycastTarget(false);
    zone->percentageText = Ref<RichText>(label);
    holder->GetGameObject()->SetActive(true);
    elements.colors.push_back(std::move(entry));
  }
  return elements;
}

void BuildPicker(const BeadSortingLayout& layout, Transform* canvas) {
  RectTransform* row = UiObject("ColorPicker", canvas);
  // With both offsets at zero the row fills exactly the area between its anchors, 8 % to 92 % of
  // the width and 3 % to 13 % of the height by default.
  row->SetAnchors(layout.pickerAnchorMin, layout.pickerAnchorMax);
  row->SetOffsetMin({0, 0});
  row->SetOffsetMax({0, 0});
  auto* group = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  group->spacing = layout.pickerSpacing;
  group->childAlignment = TextAnchor::MiddleCenter;
  // Without forced expansion the buttons keep their own size and sit together in the centre,
  // however few a level has.
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = false;
  auto* picker = row->GetGameObject()->AddComponent<ColorPicker>();
  const float size = layout.buttonSize;
  // The picker calls this later, once for each button it wants, so the size is captured by value.
  // The caller gets the new button and is left to set its colour.
  picker->buttonTemplate = [size](Transform* parent) {
    GameObject* button = GameObject::Create("Color Button", parent);
    RectTransform::Of(*button).SetSizeDelta({size, size});
    auto* image = button->AddComponent<Image>();
    button->AddComponent<Button>()->SetTargetGraphic(image);
    auto* element = button->AddComponent<LayoutElement>();
    // Minimum and preferred size are equal, so the layout group cannot squeeze the buttons when
    // the row is tight.
    element->preferredWidth = element->minWidth = size;
    element->preferredHeight = element->minHeight = size;
    return button;
  };
  // The frame: four white strips around the chosen button, outside the layout and the hit tests.
  RectTransform* frame = UiObject("Active Element Overlay", row->GetTransform());
  // Without this the frame would take a slot in the row like a button and push the others aside.
  frame->GetGameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  const float strip = layout.frameStrip;
  struct Side { Vector2 min, max, size; };
  // Each entry stretches along one edge: equal anchors on an axis mean a fixed thickness there,
  // and different ones with size 0 mean the full length. The order is top, bottom, left, right.
  const Side sides[] = {{{0, 1}, {1, 1}, {0, strip}}, {{0, 0}, {1, 0}, {0, strip}}, {{0, 0}, {0, 1}, {strip, 0}}, {{1, 0}, {1, 1}, {strip, 0}}};
  for (const Side& side : sides) {
    RectTransform* s = UiObject("Strip", frame->GetTransform());
    s->SetAnchors(side.min, side.max);
    // On the axis where the anchors meet, the pivot goes to the same edge, so the strip grows
    // inwards. The top strip gets the pivot (0.5, 1) and stays inside the frame.
    s->SetPivot({side.min.x == side.max.x ? side.min.x : 0.5f, side.min.y == side.max.y ? side.min.y : 0.5f});
    s->SetSizeDelta(side.size);
    s->SetAnchoredPosition({0, 0});
    auto* image = s->GetGameObject()->AddComponent<Image>();
    image->SetColor(Color::White());
    image->SetRaycastTarget(false);
  }
  picker->activeElementOverlay = Ref<RectTransform>(frame);
}

void BuildTube(const BeadSortingLayout& layout) {
  GameObject* tubeObject = GameObject::Create("Tube", nullptr, false);
  Transform* t = tubeObject->GetTransform();
  t->SetPosition(layout.tubePosition);
  t->ReserveChildren(layout.tubeChildren);
  // Kinematic, so that scripts move the tube and bumping into beads does not push it.
  tubeObject->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* tube = tubeObject->AddComponent<TubeController>();
  tube->tubeXRange = layout.tubeXRange;
  tube->tubeZRange = layout.tubeZRange;
  GameObject* entry = GameObject::Create("Entry Point", t);
  tube->entryPoint = Ref<Transform>(entry->GetTransform());
  GameObject* top = GameObject::Create("Top Point", t);
  top->GetTransform()->SetLocalPosition(layout.topPoint);
  tube->topPoint = Ref<Transform>(top->GetTransform());
  auto glass = Flat(layout.tubeColour);
  GameObject* body = Visual("Tube Body", t, Primitives::Cylinder(layout.tubeRadius, layout.tubeLength), glass);
  // The cylinder is centred on its own origin, so raising it by half its length puts the lower end
  // at the tube's position, the mouth.
  body->GetTransform()->SetLocalPosition({0, 0.5f * layout.tubeLength, 0});
  body->GetComponent<MeshRenderer>()->SetCastShadows(false);
  // The band is 0.01 wider than the glass so that it shows around it instead of being hidden
  // inside.
  GameObject* band = Visual("Color Band", t, Primitives::Cylinder(layout.tubeRadius + 0.01f, layout.bandHeight), Flat(Color::White()));
  band->GetTransform()->SetLocalPosition({0, layout.bandUp, 0});
  tube->colorRenderer = Ref<Renderer>(band->GetComponent<MeshRenderer>());
  GameObject* trigger = GameObject::Create("Suction", t);
  auto* box = trigger->AddComponent<BoxCollider>();
  box->SetSize(layout.triggerSize);
  // A height of 0.3 centred 0.13 below the mouth reaches from 0.02 above it to 0.28 below. With
  // the mouth at 0.25 that goes down to -0.03, just past the floor, so beads lying there are
  // inside.
  box->SetCenter({0, -layout.triggerBelow, 0});
  box->SetIsTrigger(true);
  tube->triggerCollider = Ref<BoxCollider>(box);
  GameObject* pointerObject = GameObject::Create("Pointer", t);
  // With the mouth at 0.25 an offset of -0.24 leaves the pointer 0.01 above the floor, and the
  // pitch of 90 degrees lays it flat.
  pointerObject->GetTransform()->SetLocalPosition({0, layout.pointerY, 0});
  pointerObject->GetTransform()->SetLocalEulerAngles({90, 0, 0});
  auto* sprite = pointerObject->AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite::Solid("Tube Pointer", Color::White());
  sprite->size = {layout.pointerSize, layout.pointerSize};
  tube->pointer = Ref<SpriteRenderer>(sprite);
  tubeObject->SetActive(true);
}

}  // namespace

// The canvas comes first because the zone labels and the picker are parented to it. The spawn
// point, perimeter and bowl must exist before the manager takes references to them.
void BuildBeadSortingScene(Scene&, const BeadSortingLayout& layout) {
  Basketball::Puzzle::AddCameraAndLight(layout.cameraPosition, layout.cameraLookAt, layout.fieldOfView, layout.background,
                                        {60, -30, 0});

  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  Transform* canvas = canvasObject->GetTransform();

  // The bowl: a drawn disc and its convex prism with the floor's top at y 0.
  GameObject* bowl = Visual("Bowl", nullptr, Primitives::Cylinder(layout.bowlRadius, layout.bowlThickness, layout.bowlSides),
                            Flat(layout.bowlColour));
  // The disc is centred on its origin, so lowering it by half its thickness brings the top to y 0.
  // The hull below is given in the bowl's local space and moves down with it.
  bowl->GetTransform()->SetPosition({0, -0.5f * layout.bowlThickness, 0});
  Hull(bowl, SectorCorners(0, layout.bowlRadius, 0, 360, -0.5f * layout.bowlThickness, 0.5f * layout.bowlThickness, layout.bowlSides),
       false);
  GameObject* rim = GameObject::Create("Rim");
  rim->AddComponent<CircleColliderGenerator>();
  BoxRing("Rim", rim->GetTransform(), layout.rimBoxes, layout.rimRadius, 0.5f * layout.rimBox.y, layout.rimBox, 0, nullptr, false);

  GameObject* ground = GameObject::Create("Ground");
  ground->GetTransform()->SetPosition({0, layout.groundY, 0});
  ground->AddComponent<BoxCollider>()->SetSize(layout.groundSize);
  ground->AddComponent<Ground>();

  GameObject* perimeter = GameObject::Create("Perimeter Collider");
  // The walls stand on the floor and reach 0.8 up, slightly inside the rim. They are kept under an
  // object of their own so that the manager can handle the whole ring through one reference.
  BoxRing("Wall", perimeter->GetTransform(), layout.perimeterBoxes, layout.perimeterRadius, 0.5f * layout.perimeterHeight,
          {0.17f, layout.perimeterHeight, 0.04f}, 0, nullptr, false);

  GameObject* spawn = GameObject::Create("Beads Spawn Point");
  spawn->GetTransform()->SetPosition(layout.beadsSpawnPoint);

  // The zone colours come from the level; the material is copied per renderer at set-up.
  const auto zoneMaterial = Flat(Color::White());
  // Inactive until the last line of this function, so the manager does not start up before its
  // variants, levels, picker and tube exist.
  GameObject* managerObject = GameObject::Create("GameManager", nullptr, false);
  auto* manager = managerObject->AddComponent<GameManager>();
  manager->gravity = layout.gravity;
  manager->shadowDistance = layout.shadowDistance;
  manager->cameraHorizontalPadding = layout.cameraHorizontalPadding;
  manager->beadSpawnRadius = layout.beadSpawnRadius;
  manager->beadSpawnHeight = layout.beadSpawnHeight;
  manager->beadsSpawnPoint = Ref<Transform>(spawn->GetTransform());
  manager->perimeterCollider = Ref<GameObject>(perimeter);
  manager->bowl = Ref<Renderer>(bowl->GetComponent<MeshRenderer>());
  const int counts[3] = {2, 3, 4};
  for (int v = 0; v < 3; ++v) manager->colorfulElements.push_back(BuildVariant(layout, v, counts[v], canvas, zoneMaterial));

  std::vector<PrefabRef> templates;
  // One template per palette colour, shared by the levels: a colour used in two levels spawns from
  // the same prefab with the same material.
  for (const Color& colour : layout.palette) templates.push_back(BeadTemplate(layout, colour));
  for (const BeadSortingLevel& data : layout.levels) {
    GameManager::LevelData level;
    for (size_t i = 0; i < data.colors.size(); ++i) {
      const int c = data.colors[i];
      // An index outside the palette becomes white with a null template. The entry is still added,
      // so later colours keep their positions.
      const bool known = c >= 0 && c < static_cast<int>(layout.palette.size());
      level.colors.push_back(known ? layout.palette[static_cast<size_t>(c)] : Color::White());
      // Short counts are passed on as they are: three colours with two counts give three level
      // colours but only two bead entries.
      if (i < data.counts.size()) level.beads.push_back({known ? templates[static_cast<size_t>(c)] : nullptr, data.counts[i]});
    }
    level.spawnZones = data.spawnZones;
    manager->levels.push_back(std::move(level));
  }

  BuildPicker(layout, canvas);
  BuildTube(layout);
  managerObject->SetActive(true);
}

}  // namespace Brisko::BeadSortingGame

void AddBeadSortingScene(engine::Content& content) {
  AddBeadSortingScene(content, Brisko::BeadSortingGame::BeadSortingLayout{});
}

// The callback keeps a copy of the layout, because the scene may be built long after the caller's
// object is gone.
void AddBeadSortingScene(engine::Content& content, const Brisko::BeadSortingGame::BeadSortingLayout& layout) {
  content.AddScene(Basketball::Puzzle::RegistrySceneName(Brisko::GameType::BeadSorting, Brisko::BeadSortingGame::SCENE_NAME),
                   [layout](engine::Scene& scene) { Brisko::BeadSortingGame::BuildBeadSortingScene(scene, layout); });
}
