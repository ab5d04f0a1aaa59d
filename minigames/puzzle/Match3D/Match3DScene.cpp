/*
 * Builds the playable scene in code from a Match3DLayout and registers it with the content. The
 * builder creates the camera, floor and touch relay, then the progress bar, basket, managers and
 * levels. Objects whose components depend on filled fields are created inactive and switched on
 * once those fields are set. The level roots stay inactive, and LevelManager::Start later switches
 * on the one to be played.
 */
#include "minigames/puzzle/Match3D/Match3DScene.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/LayerNames.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/puzzle/Match3D/Basket.h"
#include "minigames/puzzle/Match3D/EventManager.h"
#include "minigames/puzzle/Match3D/GameManager.h"
#include "minigames/puzzle/Match3D/InputManager.h"
#include "minigames/puzzle/Match3D/Item.h"
#include "minigames/puzzle/Match3D/ItemController.h"
#include "minigames/puzzle/Match3D/LevelManager.h"
#include "minigames/puzzle/Match3D/UIManager.h"
#include "minigames/puzzle/kit/SceneParts.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"

namespace Basketball::Match3D {

using namespace engine;
using Base::Flat;
using Base::Visual;

namespace {

// A name that resolves to no layer gives a negative number, and the object then keeps its current
// layer.
void SetLayerByName(GameObject* object, const char* name) {
  const int layer = LayerMask::NameToLayer(name);
  if (layer >= 0) object->SetLayer(layer);
}

// Position and angles are local to the parent, so the parts of an item follow it as it moves and
// turns.
GameObject* Part(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, const std::shared_ptr<Material>& material,
                 const Vector3& at, const Vector3& euler = {}) {
  GameObject* part = Visual(name, parent, std::move(mesh), material);
  part->GetTransform()->SetLocalPosition(at);
  part->GetTransform()->SetLocalEulerAngles(euler);
  return part;
}

// The kind's shape, drawn by children without colliders inside the item's box.
void DrawShape(Transform* item, ItemShape shape, const Vector3& s, const std::shared_ptr<Material>& m) {
  switch (shape) {
    case ItemShape::Shoe:
      // The factors keep the three boxes within the item's size and on its base. The body is 0.6
      // high and centred at -0.2, so its underside is at -0.5 of the height; the toe, 0.4 high at
      // -0.3, ends at the same level.
      Part("Body", item, Primitives::Box({s.x * 0.7f, s.y * 0.6f, s.z}), m, {-s.x * 0.15f, -s.y * 0.2f, 0});
      Part("Toe", item, Primitives::Box({s.x * 0.35f, s.y * 0.4f, s.z * 0.9f}), m, {s.x * 0.32f, -s.y * 0.3f, 0});
      Part("Heel", item, Primitives::Box({s.x * 0.3f, s.y, s.z}), m, {-s.x * 0.35f, 0, 0});
      break;
    case ItemShape::Sock:
      // A capsule along its own y, laid along x.
      Part("Sock", item, Primitives::Capsule(s.y / 2, s.x), m, {}, {0, 0, 90});
      break;
    case ItemShape::Wristband:
      Part("Band", item, Primitives::Cylinder(s.x / 2, s.y), m, {});
      break;
    case ItemShape::Dumbell:
      Part("Bar", item, Primitives::Cylinder(s.y * 0.18f, s.x), m, {}, {0, 0, 90});
      // Each disc is centred at 0.42 of the length and is 0.15 thick, so its outer face is at
      // 0.495, just inside the half length of 0.5.
      Part("DiscL", item, Primitives::Cylinder(s.y / 2, s.x * 0.15f), m, {-s.x * 0.42f, 0, 0}, {0, 0, 90});
      Part("DiscR", item, Primitives::Cylinder(s.y / 2, s.x * 0.15f), m, {s.x * 0.42f, 0, 0}, {0, 0, 90});
      break;
    case ItemShape::Bottle:
      // Body and cap share the height without overlapping: the body spans -0.5 to 0.3 of it and
      // the cap 0.3 to 0.5. The cap is white for each bottle kind, so the body alone shows the
      // kind's colour.
      Part("Bottle", item, Primitives::Cylinder(s.x / 2, s.y * 0.8f), m, {0, -s.y * 0.1f, 0});
      Part("Cap", item, Primitives::Cylinder(s.x * 0.3f, s.y * 0.2f), Flat(Color::White()), {0, s.y * 0.4f, 0});
      break;
  }
}

// Runs under an inactive level root, so ItemType and the offset are set before the item is
// switched on.
void BuildItem(const Match3DLayout& layout, Transform* holder, int i, ItemTypes kind) {
  const ItemShape shape = Match3DLayout::ShapeOf(kind);
  const Vector3 size = Match3DLayout::SizeOf(shape);
  GameObject* item = GameObject::Create(Match3DLayout::NameOf(kind), holder);
  item->GetTransform()->SetPosition(layout.HeapPosition(i, kind));
  item->GetTransform()->SetEulerAngles({0, layout.HeapTurn(i), 0});
  // ItemController::OnPointDown tests this tag on the object that owns the collider, so tag and
  // box collider sit together on the item's root and the drawn parts need neither.
  item->SetTag(GARBAGE);
  SetLayerByName(item, GARBAGE);
  item->AddComponent<BoxCollider>()->SetSize(size);
  // Kinematic, so the item stays where code puts it instead of falling, and a drag can move it
  // with MovePosition.
  item->AddComponent<Rigidbody>()->SetIsKinematic(true);
  DrawShape(item->GetTransform(), shape, size, Flat(Match3DLayout::ColourOf(kind)));
  auto* component = item->AddComponent<Item>();
  component->ItemType = kind;
  // Half the height lifts the item's centre so that its base meets the target point: a shoe 0.16
  // high is raised by 0.08.
  component->targetPositionOffsetY = size.y / 2;
}

// Builds the basket's pulse: the scale goes from 1 to the top value at half time and back to 1. By
// default it peaks at 1.08 after 0.15 seconds and ends at 0.3.
std::shared_ptr<AnimatorController> BasketController(const Match3DLayout& layout) {
  const float t = layout.capAnimationLength, top = layout.capAnimationScale;
  auto clip = std::make_shared<AnimationClip>(Basket::CAP_STATE, t, false);
  AnimationCurve curve;
  curve.AddKey(0, 1);
  curve.AddKey(t / 2, top);
  curve.AddKey(t, 1);
  // The same curve drives all three axes, so the basket keeps its proportions.
  clip->SetCurve("", AnimatedProperty::ScaleX(), curve);
  clip->SetCurve("", AnimatedProperty::ScaleY(), curve);
  clip->SetCurve("", AnimatedProperty::ScaleZ(), curve);
  auto controller = std::make_shared<AnimatorController>();
  AnimatorLayer& base = controller->AddLayer("Base Layer");
  AnimatorState& idle = base.AddState("Idle");
  AnimatorState& show = base.AddState(Basket::CAP_STATE, clip);
  // Idle has no clip, so the basket stays still until the cap state is entered.
  base.SetDefaultState(idle);
  // An exit time of 1.0 lets the clip play to its end before the return to Idle.
  show.AddTransition(idle).ExitTime(1.0f);
  return controller;
}

// Builds the open box with its target points, drop zone, particle burst and animator, and returns
// the component for the GameManager to hold.
Basket* BuildBasket(const Match3DLayout& layout) {
  const auto wood = Flat(layout.basketColour);
  const Vector3 b = layout.basketSize;
  const float w = layout.basketWall;
  GameObject* object = GameObject::Create("Basket");
  object->GetTransform()->SetPosition(layout.basketPosition);
  Transform* t = object->GetTransform();
  Part("Bottom", t, Primitives::Box({b.x, w, b.z}), wood, {0, w / 2, 0});
  // Each wall is moved inwards by half its thickness, so the outer faces match basketSize: for a
  // width of 1.6 and walls of 0.04, the right wall is centred at 0.78 and ends at 0.8.
  Part("Front", t, Primitives::Box({b.x, b.y, w}), wood, {0, b.y / 2, -b.z / 2 + w / 2});
  Part("Back", t, Primitives::Box({b.x, b.y, w}), wood, {0, b.y / 2, b.z / 2 - w / 2});
  Part("Left", t, Primitives::Box({w, b.y, b.z}), wood, {-b.x / 2 + w / 2, b.y / 2, 0});
  Part("Right", t, Primitives::Box({w, b.y, b.z}), wood, {b.x / 2 - w / 2, b.y / 2, 0});

  auto* basket = object->AddComponent<Basket>();
  // The layout gives these points in world space, so SetPosition is used although each is a child
  // of the basket. As children they also follow its scale pulse.
  const auto point = [&](const char* name, const Vector3& world) {
    GameObject* p = GameObject::Create(name, t);
    p->GetTransform()->SetPosition(world);
    return Ref<Transform>(p->GetTransform());
  };
  basket->leftPlaceholder = point("LeftPlaceholder", layout.leftPlaceholder);
  basket->rightPlaceholder = point("RightPlaceholder", layout.rightPlaceholder);
  basket->centerPoint = point("CenterPoint", layout.centerPoint);
  basket->basketBottom = point("BasketBottom", layout.basketBottom);

  GameObject* zone = GameObject::Create("DropZone", t);
  zone->GetTransform()->SetPosition(layout.dropZoneCentre);
  // The release test in ItemController accepts a collider by this layer; without it, a drop over
  // the basket would send the item back.
  SetLayerByName(zone, DRAG_PLACE);
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetSize(layout.dropZoneSize);
  // A trigger reports overlaps without acting as a solid obstacle inside the basket.
  box->SetIsTrigger(true);

  // Placed under the centre point, so the burst appears there without a position of its own.
  GameObject* meet = GameObject::Create("MeetParticle", basket->centerPoint.Get());
  auto* particles = meet->AddComponent<ParticleSystem>();
  // Silent until played from code. With a zero rate and no looping, one play gives a single burst
  // of 20 particles at time 0.
  particles->main.playOnAwake = false;
  particles->main.looping = false;
  particles->main.duration = 0.4f;
  particles->main.startLifetime = 0.6f;
  particles->main.startSpeed = 2.0f;
  particles->main.startSize = 0.07f;
  particles->main.startColor = Color(1.0f, 0.9f, 0.4f, 1);
  particles->emission.rateOverTime = 0.0f;
  particles->emission.bursts = {{0.0f, 20}};
  basket->meetParticle = Ref<ParticleSystem>(particles);

  object->AddComponent<Animator>()->SetController(BasketController(layout));
  return basket;
}

void BuildProgressBar(const Match3DLayout& layout, Transform* canvas) {
  // Inactive until the end of this function, so the step list is complete when the UIManager is
  // switched on.
  GameObject* object = GameObject::Create("UIManager", canvas, false);
  auto* ui = object->AddComponent<UIManager>();
  RectTransform& bar = RectTransform::Of(*object);
  // Anchored to the middle of the top edge, so the bar keeps its distance from the top on screens
  // of different heights.
  bar.SetAnchors({0.5f, 1}, {0.5f, 1});
  bar.SetSizeDelta({400, 60});
  bar.SetAnchoredPosition({0, -160});
  for (int i = 0; i < layout.progressSteps; ++i) {
    GameObject* step = GameObject::Create("Step " + std::to_string(i + 1), object->GetTransform());
    RectTransform& rect = RectTransform::Of(*step);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({50, 50});
    // Centres the row on the bar with 70 units between steps: five steps stand at -140, -70, 0, 70
    // and 140.
    rect.SetAnchoredPosition({(static_cast<float>(i) - 0.5f * static_cast<float>(layout.progressSteps - 1)) * 70, 0});
    auto* image = step->AddComponent<Image>();
    image->SetColor(Color(1, 0.85f, 0.2f, 1));
    // The steps are display only; as raycast targets they could take touches meant for the relay.
    image->SetRaycastTarget(false);
    auto* group = step->AddComponent<CanvasGroup>();
    // Steps start faint, and UIManager::AddProgress raises them to full alpha one by one.
    group->SetAlpha(layout.progressAlpha);
    ui->progressBarSteps.emplace_back(group);
  }
  object->SetActive(true);
}

void BuildLevelManager(const Match3DLayout& layout) {
  GameObject* managerObject = GameObject::Create("LevelManager", nullptr, false);
  auto* levels = managerObject->AddComponent<LevelManager>();
  levels->shadowDistance = layout.shadowDistance;
  for (size_t l = 0; l < layout.levels.size(); ++l) {
    // Created inactive and left so here. The levels share the same floor positions, so two active
    // at once would overlap.
    GameObject* root = GameObject::Create("Level " + std::to_string(l + 1), nullptr, false);
    GameObject* holder = GameObject::Create("Items", root->GetTransform());
    const auto& items = layout.levels[l].items;
    // The index fixes the heap position and turn, so reordering a level's list moves its items on
    // the floor.
    for (size_t i = 0; i < items.size(); ++i) BuildItem(layout, holder->GetTransform(), static_cast<int>(i), items[i]);
    levels->Levels.emplace_back(root);
  }
  // Switched on once the list is filled.
  managerObject->SetActive(true);
}

}  // namespace

// The managers depend on more than creation order: executionOrder puts LevelManager at -30 before
// ItemController at -20, so changing either number can break the start-up sequence.
void BuildMatch3DScene(Scene&, const Match3DLayout& layout) {
  Puzzle::AddCameraAndLight(layout.cameraPosition, layout.cameraLookAt, layout.fieldOfView,
                            Color(0.62f, 0.78f, 0.9f, 1), {55, -25, 0});
  GameObject* floor = Visual("Floor", nullptr, Primitives::Box(layout.floorSize), Flat(layout.floorColour));
  floor->GetTransform()->SetPosition(layout.floorCentre);

  Transform* canvas = Puzzle::AddTouchRelay<InputManager>();
  BuildProgressBar(layout, canvas);

  GameObject* managerObject = GameObject::Create("GameManager", nullptr, false);
  auto* manager = managerObject->AddComponent<GameManager>();
  manager->HasDragMechanic = layout.hasDragMechanic;
  // The mode and the basket are both set while the manager is inactive, so it has them when it is
  // switched on.
  manager->basket = Ref<Basket>(BuildBasket(layout));
  managerObject->SetActive(true);

  GameObject::Create("ItemController")->AddComponent<ItemController>();
  BuildLevelManager(layout);
  GameObject::Create(EventManager::OBJECT_NAME)->AddComponent<EventManager>();
}

}  // namespace Basketball::Match3D

// The default layout has hasDragMechanic false, which makes this the tap variant.
void AddMatch3DScene(engine::Content& content) { AddMatch3DScene(content, Basketball::Match3D::Match3DLayout{}); }

void AddMatch3DScene(engine::Content& content, const Basketball::Match3D::Match3DLayout& layout) {
  // The builder looks layers up by name, so the names must be in place before the scene is built.
  Basketball::Base::AddSceneLayers(content, Basketball::Match3D::SCENE_NAME);
  content.AddScene(Basketball::Puzzle::RegistrySceneName(Brisko::GameType::Match3D, Basketball::Match3D::SCENE_NAME),
                   [layout](engine::Scene& scene) { Basketball::Match3D::BuildMatch3DScene(scene, layout); });
}
