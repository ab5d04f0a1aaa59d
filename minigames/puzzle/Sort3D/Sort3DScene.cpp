/*
 * Builds the Sort3D scene in code from a layout: camera, touch relay, game manager, level manager
 * and one object tree per level. The level trees and the level manager start inactive, so their
 * components can be added and filled in before they wake. The level manager is activated last, and
 * its start then switches on the one level to play. Registration stores the builder in the content
 * with its own copy of the layout, to be run when the scene loads.
 */
#include "minigames/puzzle/Sort3D/Sort3DScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/LayerNames.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "minigames/puzzle/Sort3D/Ball.h"
#include "minigames/puzzle/Sort3D/GameManager.h"
#include "minigames/puzzle/Sort3D/InputManager.h"
#include "minigames/puzzle/Sort3D/Level.h"
#include "minigames/puzzle/Sort3D/LevelManager.h"
#include "minigames/puzzle/Sort3D/Tube.h"
#include "minigames/puzzle/Sort3D/TutorialController.h"
#include "minigames/puzzle/kit/PuzzleColour.h"
#include "minigames/puzzle/kit/SceneParts.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"

namespace Basketball::BasketballSort3D {

using namespace engine;
using Base::Flat;
using Base::Visual;

namespace {

Puzzle::PuzzleColour Palette(BallColor colour) {
  switch (colour) {
    case BallColor::Yellow: return Puzzle::PuzzleColour::Yellow;
    case BallColor::Orange: return Puzzle::PuzzleColour::Orange;
    case BallColor::Blue: return Puzzle::PuzzleColour::Blue;
    case BallColor::Pink: return Puzzle::PuzzleColour::Pink;
    case BallColor::Green: return Puzzle::PuzzleColour::Green;
    case BallColor::Red: return Puzzle::PuzzleColour::Red;
    case BallColor::Purple: return Puzzle::PuzzleColour::Purple;
  }
  return Puzzle::PuzzleColour::Red;
}

// A cone with its tip at the origin, opening upward: the finger points down at what it shows.
std::shared_ptr<Mesh> ConeMesh(float radius, float height, int segments = 16) {
  // Vertex 0 is the tip, 1 the centre of the cap, and the rim starts at 2; the default 16 segments
  // give 18 vertices and 32 triangles.
  std::vector<Vector3> vertices{{0, 0, 0}, {0, height, 0}};
  std::vector<Vector3> normals{{0, -1, 0}, {0, 1, 0}};
  std::vector<int> triangles;
  for (int i = 0; i < segments; ++i) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    vertices.push_back({radius * std::cos(a), height, radius * std::sin(a)});
    normals.push_back(Vector3(std::cos(a), -0.4f, std::sin(a)).Normalized());
  }
  for (int i = 0; i < segments; ++i) {
    // The modulo closes the ring: for i = 15, a is 17 and b is 2. The shared rim edge runs b to a
    // in the side and a to b in the cap, which keeps the two windings consistent.
    const int a = 2 + i, b = 2 + (i + 1) % segments;
    triangles.insert(triangles.end(), {0, b, a, 1, a, b});
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetTriangles(triangles);
  return mesh;
}

// One set of materials for a scene build, shared by its tubes. The balls array is indexed by
// BallColor's number, so a new colour needs another element, a higher loop bound and a case in
// Palette.
struct Materials {
  std::shared_ptr<Material> balls[7];
  std::shared_ptr<Material> base = Flat(Color(0.35f, 0.38f, 0.45f, 1));
  std::shared_ptr<Material> panel = Flat(Color(0.85f, 0.88f, 0.95f, 1));
  std::shared_ptr<Material> rod = Flat(Color(0.6f, 0.65f, 0.75f, 1));
  std::shared_ptr<Material> finger = Flat(Puzzle::PaletteColour(Puzzle::PuzzleColour::Yellow));
  Materials() {
    for (int i = 0; i < 7; ++i) balls[i] = Flat(Puzzle::PaletteColour(Palette(static_cast<BallColor>(i))));
  }
};

// Expects a parent that is still inactive: capacity, slots and mouth are set after AddComponent,
// and Tube reads capacity as it awakes.
Tube* BuildTube(const Sort3DLayout& layout, Transform* parent, int index, int count, const std::string& balls,
                bool tapOn, const Materials& materials, int dragPlace) {
  GameObject* tubeObject = GameObject::Create("Tube " + std::to_string(index + 1), parent);
  tubeObject->GetTransform()->SetLocalPosition({layout.TubeX(index, count), 0, layout.tubeZ});
  Transform* t = tubeObject->GetTransform();
  auto* tube = tubeObject->AddComponent<Tube>();
  tube->capacity = layout.capacity;

  GameObject* base = Visual("Base", t, Primitives::Box(layout.baseSize), materials.base);
  // Half its height up, so that the base stands on y = 0; the panel and rods start at its top,
  // 0.06, with their centres at 0.785.
  base->GetTransform()->SetLocalPosition({0, layout.baseSize.y / 2, 0});
  GameObject* panel = Visual("BackPanel", t, Primitives::Box(layout.backPanelSize), materials.panel);
  panel->GetTransform()->SetLocalPosition({0, layout.baseSize.y + layout.backPanelSize.y / 2, layout.backPanelZ});
  const float rodHeight = layout.backPanelSize.y;
  for (float side : {-1.0f, 1.0f}) {
    GameObject* rod = Visual(side < 0 ? "RodL" : "RodR", t, Primitives::Cylinder(layout.rodRadius, rodHeight), materials.rod);
    rod->GetTransform()->SetLocalPosition({side * (layout.baseSize.x / 2 - layout.rodRadius), layout.baseSize.y + rodHeight / 2, 0});
  }
  for (size_t k = 0; k < layout.slotY.size(); ++k) {
    GameObject* slot = GameObject::Create("Slot " + std::to_string(k + 1), t);
    slot->GetTransform()->SetLocalPosition({0, layout.slotY[k], 0});
    tube->placeholders.emplace_back(slot->GetTransform());
  }
  GameObject* mouth = GameObject::Create("Mouth", t);
  mouth->GetTransform()->SetLocalPosition({0, layout.mouthY, 0});
  tube->selectedBallTransform = Ref<Transform>(mouth->GetTransform());

  // GameManager takes the parent of the collider it hits as the tube, so this object must stay a
  // direct child. The box spans y 0 to 1.9, and at 0.55 wide it leaves a gap of 0.1 to its
  // neighbour at 0.65 spacing.
  GameObject* tap = GameObject::Create("TapArea", t);
  tap->GetTransform()->SetLocalPosition({0, layout.tapBoxY, 0});
  tap->SetLayer(dragPlace);
  auto* box = tap->AddComponent<BoxCollider>();
  box->SetSize(layout.tapBox);
  box->SetEnabled(tapOn);
  tube->tubeCollider = Ref<BoxCollider>(box);

  GameObject* finger = Visual("TutorialFinger", t, ConeMesh(0.1f, 0.3f), materials.finger);
  finger->GetTransform()->SetLocalPosition({0, layout.fingerY, 0});
  finger->SetActive(false);
  tube->tutorialFinger = Ref<GameObject>(finger);

  auto sphere = Primitives::Sphere(layout.ballRadius);
  // Balls are created bottom first, the order Tube::InitializeBallList relies on. "RRRB" puts red
  // at 0.22, 0.56 and 0.90 and blue at 1.24; letters beyond the slots are dropped.
  for (size_t k = 0; k < balls.size() && k < layout.slotY.size(); ++k) {
    BallColor colour;
    if (!Sort3DLayout::ColourOf(balls[k], colour)) continue;
    GameObject* ball = Visual("Ball " + std::to_string(k + 1), t, sphere, materials.balls[static_cast<int>(colour)]);
    ball->GetTransform()->SetLocalPosition({0, layout.slotY[k], 0});
    ball->AddComponent<Ball>()->color = colour;
  }
  return tube;
}

}  // namespace

void BuildSort3DScene(Scene&, const Sort3DLayout& layout) {
  const Materials materials;
  // GameManager::OnPointDown looks up the same layer name, and 15 lies within the layers 12 to 31
  // that its ray tests.
  const int dragPlace = Base::NamedLayer(GameManager::DRAG_PLACE_LAYER, layout.dragPlaceLayer);

  Puzzle::AddCameraAndLight(layout.cameraPosition, layout.cameraLookAt, layout.fieldOfView, Color(0.2f, 0.24f, 0.34f, 1),
                            {35, -25, 0});
  // The relay first: the game manager's enable binds to it.
  Puzzle::AddTouchRelay<InputManager>();

  GameObject::Create("GameManager")->AddComponent<GameManager>();

  // Kept inactive until its level list is full, as Start picks from that list.
  auto* levels = GameObject::Create("LevelManager", nullptr, false)->AddComponent<LevelManager>();
  for (size_t i = 0; i < layout.levels.size(); ++i) {
    const Sort3DLevel& data = layout.levels[i];
    GameObject* root = GameObject::Create("Level " + std::to_string(i), nullptr, false);
    auto* level = root->AddComponent<Level>();
    level->level = Ref<GameObject>(root);
    level->goal = data.goal;
    level->isItTutorialLevel = data.tutorial;
    std::vector<Tube*> tubes;
    const int count = static_cast<int>(data.tubes.size());
    for (int k = 0; k < count; ++k) {
      tubes.push_back(BuildTube(layout, root->GetTransform(), k, count, data.tubes[static_cast<size_t>(k)], !data.tutorial,
                                materials, dragPlace));
    }
    if (data.tutorial) {
      auto* tutorial = root->AddComponent<TutorialController>();
      // The order reads as pairs of a lift and a drop. With 0, 2, 1, 0, 2, 1 a blue goes from tube
      // 0 to 2, a red from 1 to 0, and the blue from 2 to 1, which completes both colours and
      // meets the goal of 2.
      for (int k : data.tutorialTubeOrder) {
        if (k >= 0 && k < count) tutorial->tutorialTubeOrder.emplace_back(tubes[static_cast<size_t>(k)]);
      }
    }
    levels->levels.emplace_back(level);
  }
  levels->GetGameObject()->SetActive(true);
}

}  // namespace Basketball::BasketballSort3D

void AddSort3DScene(engine::Content& content) { AddSort3DScene(content, Basketball::BasketballSort3D::Sort3DLayout{}); }

void AddSort3DScene(engine::Content& content, const Basketball::BasketballSort3D::Sort3DLayout& layout) {
  Basketball::Base::AddSceneLayers(content, Basketball::BasketballSort3D::SCENE_NAME);
  // The layout is captured by value: the builder runs at scene load, when the caller's layout may
  // be gone.
  content.AddScene(Basketball::Puzzle::RegistrySceneName(Brisko::GameType::Sort3D, Basketball::BasketballSort3D::SCENE_NAME),
                   [layout](engine::Scene& scene) { Basketball::BasketballSort3D::BuildSort3DScene(scene, layout); });
}
