/*
 * Builds the whole Wheel scene in code from a WheelLayout and registers it with the content under
 * its scene name. BuildWheelScene creates the objects, adds their components and wires the
 * references between them, with helpers for the hoops, the levels, the ball prefab and the clips.
 * The order matters: GameManager exists before the pool is filled, and objects whose components
 * need data when they wake are created inactive and activated once that data is set. Level objects
 * are also built inactive, but LevelManager activates the chosen one.
 */
#include "minigames/aimed/Wheel/WheelScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/assets/Prefab.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/core/world/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/aimed/Wheel/Ball.h"
#include "minigames/aimed/Wheel/BallController.h"
#include "minigames/aimed/Wheel/BallSpawner.h"
#include "minigames/aimed/Wheel/FerrisWheel.h"
#include "minigames/aimed/Wheel/GameManager.h"
#include "minigames/aimed/Wheel/Hoop.h"
#include "minigames/aimed/Wheel/InputManager.h"
#include "minigames/aimed/Wheel/LevelManager.h"
#include "minigames/aimed/Wheel/ObjectPooler.h"
#include "minigames/aimed/Wheel/ScoreTrigger.h"
#include "minigames/aimed/Wheel/ScoreTriggerActivator.h"
#include "minigames/aimed/kit/SceneParts.h"
#include "minigames/aimed/kit/TutorialMarker.h"
#include "shell/kit/InputReceiver.h"
#include "shell/kit/NonDrawingGraphic.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"

namespace Basketball::Wheel {

using namespace engine;

namespace {

using Base::Flat;
using Base::TubeRingMesh;
using Base::Visual;

int ObstacleLayer() { return Base::NamedLayer(Ball::OBSTACLE_LAYER, OBSTACLE_LAYER_INDEX); }

// A solid box on "Obstacle", drawn.
GameObject* ObstacleBox(const std::string& name, Transform* parent, const Vector3& localPosition, const Vector3& size,
                        const std::shared_ptr<Material>& material) {
  GameObject* box = Visual(name, parent, Primitives::Box(size), material);
  box->GetTransform()->SetLocalPosition(localPosition);
  // The collider takes the same size as the mesh, so a ball hits exactly what is drawn.
  box->AddComponent<BoxCollider>()->SetSize(size);
  box->SetLayer(ObstacleLayer());
  return box;
}

// A looping slide with constant speed. Each half period covers twice the travel, hence a slope of
// 4 * travel / period: travel 2.5 and period 3 give about 3.33 units per second. Tangents equal to
// that slope keep both halves straight, and the middle key changes sign between its incoming and
// outgoing tangent so that the box turns without easing.
ClipPtr SliderClip(float period, float travel) {
  auto clip = std::make_shared<AnimationClip>("Slide", period, true);
  const float slope = 4.0f * travel / period;
  clip->SetCurve("", AnimatedProperty::PositionX(),
                 AnimationCurve{{0, -travel, slope, slope}, {period / 2, travel, slope, -slope}, {period, -travel, -slope, -slope}});
  return clip;
}

// Shrinks to 0.8 at half time and returns to 1. The first and last keys are equal, so the loop has
// no jump.
ClipPtr TapClip() {
  auto clip = std::make_shared<AnimationClip>("Tap", 0.8f, true);
  clip->SetCurve("", AnimatedProperty::ScaleX(), AnimationCurve{{0, 1}, {0.4f, 0.8f}, {0.8f, 1}});
  clip->SetCurve("", AnimatedProperty::ScaleY(), AnimationCurve{{0, 1}, {0.4f, 0.8f}, {0.8f, 1}});
  return clip;
}

PrefabRef BallTemplate(const WheelLayout& layout, std::shared_ptr<Material> material) {
  // Radius and mass are copied into locals so that the builder captures values and does not depend
  // on the layout reference staying alive.
  const float radius = layout.ballRadius;
  const float mass = layout.ballMass;
  return MakePrefab("WheelBall", [radius, mass, material](GameObject& root) {
    root.AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Sphere(radius));
    root.AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    // ObjectPooler registers a copy with the nets only if it has both this collider and the Ball
    // component; without either, the ball would pass through the cloth.
    root.AddComponent<SphereCollider>()->SetRadius(radius);
    auto* body = root.AddComponent<Rigidbody>();
    body->SetMass(mass);
    // Gravity starts off, so a ball does not fall merely because it has been taken from the pool.
    body->SetUseGravity(false);
    root.AddComponent<Ball>();
  });
}

void BuildHoop(const WheelLayout& layout, Transform* parent, int k, const std::shared_ptr<Material>& ringMaterial,
               const std::shared_ptr<Material>& netMaterial) {
  // One angle sets both place and tilt. Hoop 1 of 6, counterclockwise, is at 30 degrees and tilted
  // by 30 - 90 = -60, which the wheel's 60-degree turn brings back to 0.
  const float angle = layout.HoopAngle(k);
  const float radians = angle * Mathf::Deg2Rad;
  GameObject* hoopObject = GameObject::Create("Hoop " + std::to_string(k), parent);
  hoopObject->GetTransform()->SetLocalPosition({layout.wheelRadius * std::cos(radians), layout.wheelRadius * std::sin(radians), 0});
  // Upright when the wheel has brought it to the top.
  hoopObject->GetTransform()->SetLocalEulerAngles({0, 0, angle - 90.0f});

  GameObject* ring = Visual("Ring", hoopObject->GetTransform(), TubeRingMesh(layout.ringRadius - 0.02f, 0.02f), ringMaterial);
  // Negative z is toward the camera, so the ring hangs in front of the rim and spokes and a ball
  // can drop through it without meeting them.
  ring->GetTransform()->SetLocalPosition({0, 0, -layout.ringInFront});

  // The creation order under the ring is fixed: net, score trigger, activator. Hoop and
  // ScoreTriggerActivator find these objects by child index, so a new child must be added after
  // them.
  GameObject* net = Visual("Net", ring->GetTransform(), Brisko::AimedShot::NetMesh(layout.ringRadius - 0.02f, layout.ringRadius * 0.55f, 0.35f),
                           netMaterial);
  net->AddComponent<Cloth>();

  GameObject* score = GameObject::Create("ScoreTrigger", ring->GetTransform());
  auto* scoreBox = score->AddComponent<BoxCollider>();
  scoreBox->SetSize(layout.scoreBoxSize);
  scoreBox->SetIsTrigger(true);
  // The box starts disabled and is enabled by the activator, so a ball that reaches it without
  // having touched the activator does not score.
  scoreBox->SetEnabled(false);
  score->AddComponent<ScoreTrigger>();

  GameObject* activator = GameObject::Create("ScoreTrigger_Activator", ring->GetTransform());
  activator->GetTransform()->SetLocalPosition(layout.activatorCentre);
  auto* activatorBox = activator->AddComponent<BoxCollider>();
  activatorBox->SetSize(layout.activatorSize);
  activatorBox->SetIsTrigger(true);
  activator->AddComponent<ScoreTriggerActivator>();

  // Hoop comes last because its Awake reads the ring and the ring's three children, which must
  // already exist.
  hoopObject->AddComponent<Hoop>();
}

GameObject* BuildLevel(const WheelLayout& layout, int index, const std::shared_ptr<Material>& material) {
  // Created inactive, so the sliders of levels that are not chosen neither show nor block the
  // throw. The name counts from 1, like LevelNo.
  GameObject* level = GameObject::Create("Level " + std::to_string(index + 1), nullptr, false);
  int n = 0;
  for (const SliderLayout& slider : layout.levels[index].sliders) {
    // Each slider is placed on the ball's path: at depth 2 the default arc is about 3.47 high. The
    // clip animates only x, so this height and depth stay, and the box crosses the throw's line at
    // x = 0 twice per period.
    GameObject* box = ObstacleBox("Slider " + std::to_string(n++), level->GetTransform(),
                                  {-layout.sliderTravel, layout.ArcHeightAt(slider.depth), slider.depth}, layout.sliderSize,
                                  material);
    // The clip moves the box, so its body is kinematic: it pushes balls but is not moved by
    // gravity or hits.
    box->AddComponent<Rigidbody>()->SetIsKinematic(true);
    box->AddComponent<ClipPlayer>()->AddClip(SliderClip(slider.period, layout.sliderTravel));
  }
  return level;
}

}  // namespace

void BuildWheelScene(Scene&, const WheelLayout& layout) {
  const int obstacle = ObstacleLayer();
  auto frame = Flat(Color(0.85f, 0.85f, 0.9f, 1));
  auto ringMaterial = Flat(Color(1.0f, 0.45f, 0.1f, 1));
  auto netMaterial = Flat(Color(1, 1, 1, 1));
  auto grey = Flat(Color(0.5f, 0.5f, 0.5f, 1));
  auto ballMaterial = Flat(Color(0.95f, 0.5f, 0.15f, 1));
  auto sliderMaterial = Flat(Color(0.85f, 0.15f, 0.2f, 1));
  auto floorMaterial = Flat(Color(0.3f, 0.55f, 0.35f, 1));

  // Camera and light.
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition(layout.cameraPosition);
  cameraObject->GetTransform()->LookAt(layout.cameraLookAt);
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetBackgroundColor(Color(0.55f, 0.75f, 0.95f, 1));
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({50, -30, 0});
  light->AddComponent<Light>();

  // The game manager first: the pool adds its balls' colliders to its list.
  GameObject* managerObject = GameObject::Create("GameManager");
  auto* manager = managerObject->AddComponent<GameManager>();

  // The wheel rig.
  GameObject* wheelObject = GameObject::Create("FerrisWheel");
  wheelObject->GetTransform()->SetPosition(layout.wheelCentre);
  auto* wheel = wheelObject->AddComponent<FerrisWheel>();
  // FerrisWheel::Start reads the direction and Hoops_Parent, so both have to be set while the
  // scene is being built.
  wheel->isCounterClockwise = layout.counterClockwise;
  wheel->speed = layout.turnSpeed;
  wheel->DeactivatedMaterial = grey;
  wheel->WhiteMat = netMaterial;
  GameObject* parts = GameObject::Create("RotatableParts", wheelObject->GetTransform());
  // The tween turns this transform and everything under it. The kinematic body keeps physics from
  // moving the wheel when a ball hits it.
  parts->AddComponent<Rigidbody>()->SetIsKinematic(true);
  wheel->rotatableParts = parts->GetTransform();
  // Rim: a drawn ring standing in the wheel's plane, and boxes around it that a ball can hit.
  GameObject* rimVisual = Visual("Rim", parts->GetTransform(), Primitives::Ring(layout.wheelRadius + 0.05f, layout.wheelRadius - 0.05f, 48),
                                 frame);
  rimVisual->GetTransform()->SetLocalEulerAngles({90, 0, 0});
  constexpr int rimSegments = 24;
  // Each box is as long as its share of the circumference: 2 * pi * 1.8 / 24 is about 0.47, so the
  // 24 boxes follow the circle closely.
  const float segment = 2.0f * Mathf::PI * layout.wheelRadius / rimSegments;
  for (int i = 0; i < rimSegments; ++i) {
    const float a = 360.0f * static_cast<float>(i) / rimSegments;
    const float r = a * Mathf::Deg2Rad;
    GameObject* piece = GameObject::Create("Rim " + std::to_string(i), parts->GetTransform());
    piece->GetTransform()->SetLocalPosition({layout.wheelRadius * std::cos(r), layout.wheelRadius * std::sin(r), 0});
    // The extra 90 degrees lays the box's long side along the tangent: piece 0, at the far right
    // of the rim, stands vertical.
    piece->GetTransform()->SetLocalEulerAngles({0, 0, a + 90.0f});
    piece->AddComponent<BoxCollider>()->SetSize({segment, 0.1f, 0.1f});
    piece->SetLayer(obstacle);
  }
  for (int i = 0; i < layout.hoopCount; ++i) {
    const float a = layout.HoopAngle(i);
    GameObject* spoke = ObstacleBox("Spoke " + std::to_string(i), parts->GetTransform(), {}, {layout.wheelRadius, 0.06f, 0.06f}, frame);
    const float r = a * Mathf::Deg2Rad;
    // A spoke is one radius long and centred at half the radius, so it reaches from the hub to the
    // rim at its hoop's angle.
    spoke->GetTransform()->SetLocalPosition({0.5f * layout.wheelRadius * std::cos(r), 0.5f * layout.wheelRadius * std::sin(r), 0});
    spoke->GetTransform()->SetLocalEulerAngles({0, 0, a});
  }
  ObstacleBox("Hub", parts->GetTransform(), {}, {0.3f, 0.3f, 0.3f}, frame);
  // The hoops get a parent of their own because PopularizeHoops walks its children; rim pieces and
  // spokes stay out of that search.
  GameObject* hoops = GameObject::Create("Hoops", parts->GetTransform());
  wheel->Hoops_Parent = hoops->GetTransform();
  // Creation order becomes the order of FerrisWheel::Hoops and so the order of play, starting with
  // hoop 0 at the top.
  for (int k = 0; k < layout.hoopCount; ++k) BuildHoop(layout, hoops->GetTransform(), k, ringMaterial, netMaterial);
  // The stand the wheel turns on.
  ObstacleBox("Stand", nullptr, {layout.wheelCentre.x, (layout.floorY + layout.wheelCentre.y) / 2, layout.wheelCentre.z + 0.3f},
              {0.2f, layout.wheelCentre.y - layout.floorY, 0.2f}, frame);

  // The target is where the top ring comes to rest: height 0.6 + 1.8 = 2.4 and depth 5 - 0.5 =
  // 4.5. It is not a child of the rotating parts, so it stays there while the wheel turns. A
  // change to the wheel's centre, radius or ring offset needs a matching change to layout.target.
  GameObject* target = GameObject::Create("Target");
  target->GetTransform()->SetPosition(layout.target);
  manager->FerrisWheel = wheel;
  manager->Target = target->GetTransform();

  GameObject* spawner = GameObject::Create("BallSpawner");
  spawner->GetTransform()->SetPosition(layout.spawner);
  spawner->AddComponent<BallSpawner>();
  auto* controller = GameObject::Create("BallController")->AddComponent<BallController>();
  // The controller gets the same peak height that ArcHeightAt uses, which ties the throw to the
  // height at which the sliders were placed.
  controller->maxHeight = layout.maxHeight;

  // Created inactive because ObjectPooler fills its pools in Awake: Pools must hold its entry
  // before the object is activated, or no balls would be made.
  GameObject* poolObject = GameObject::Create("ObjectPooler", nullptr, false);
  auto* pooler = poolObject->AddComponent<ObjectPooler>();
  pooler->Pools.push_back(Pool{BallSpawner::POOL_TAG, BallTemplate(layout, ballMaterial), layout.poolSize});
  poolObject->SetActive(true);

  // Floor and back wall: every miss ends on an obstacle.
  ObstacleBox("Floor", nullptr, {0, layout.floorY - 0.05f, 3}, {12, 0.1f, 14}, floorMaterial);
  // Half the wall's thickness is added to its depth, so the face toward the player lies exactly at
  // backWallZ.
  ObstacleBox("BackWall", nullptr, {0, 2, layout.backWallZ + 0.05f}, {12, 10, 0.1f}, Flat(Color(0.22f, 0.3f, 0.55f, 1)));

  auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
  // The levels are added in layout order, since LevelManager picks one by its number. With the
  // default five, level 4 is the first with two sliders.
  for (int i = 0; i < static_cast<int>(layout.levels.size()); ++i) levels->Levels.emplace_back(BuildLevel(layout, i, sliderMaterial));

  // Input: a full-screen invisible receiver, relayed to the controller.
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  auto* receiver = Base::AddTouchArea(canvasObject->GetTransform());
  // Inactive until the receiver is assigned, so InputManager does not wake without it.
  GameObject* inputObject = GameObject::Create("InputManager", nullptr, false);
  inputObject->AddComponent<InputManager>()->inputReceiver = receiver;
  inputObject->SetActive(true);

  // The tutorial hand: an image tapping in a loop.
  GameObject* hand = Brisko::AimedShot::BuildTutorialMarker(canvasObject->GetTransform(), "TutorialHand", {0.5f, 0.3f}, {160, 160}, TapClip());
  // GameManager::Start shows or hides the hand through this reference; left empty, both calls do
  // nothing.
  manager->TutorialAnimation = hand->GetComponent<ClipPlayer>();
}

}  // namespace Basketball::Wheel

namespace {
// Prefers the first scene name in the registry's row for this game, and falls back to SCENE_NAME
// when there is no row.
std::string WheelSceneName() {
  const ILevelManager* row = Brisko::Minigames::LevelManager(Brisko::GameType::Wheel);
  return row ? row->GetScene(0) : std::string(Basketball::Wheel::SCENE_NAME);
}
}  // namespace

// The default layout is a temporary; that is enough because the overload below keeps its own copy.
void AddWheelScene(engine::Content& content) { AddWheelScene(content, Basketball::Wheel::WheelLayout{}); }

void AddWheelScene(engine::Content& content, const Basketball::Wheel::WheelLayout& layout) {
  Basketball::Base::AddSceneLayers(content, Basketball::Wheel::SCENE_NAME);
  // The layout is captured by value: the builder is stored with the content and can run after the
  // caller's layout is gone.
  content.AddScene(WheelSceneName(), [layout](engine::Scene& scene) { Basketball::Wheel::BuildWheelScene(scene, layout); });
}
