/*
 * Builds the whole Mod17 scene in code from a Mod17Layout and registers it with the content
 * system. BuildMod17Scene makes the shared parts first, since the levels are handed the camera and
 * the tutorial overlay. Every level in the layout is built at load but left inactive, with its own
 * balls, hoops and controller; LevelManager later switches one on. Hoops hang on mounts turned 180
 * degrees, so inside BuildHoop local x and z run opposite to the world's.
 */
#include "minigames/aimed/Mod17/Mod17Scene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/PhysicMaterial.h"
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
#include "engine/ui/RichText.h"
#include "minigames/aimed/Mod17/Ball.h"
#include "minigames/aimed/Mod17/EventManager.h"
#include "minigames/aimed/Mod17/GUIManager.h"
#include "minigames/aimed/Mod17/GameManager.h"
#include "minigames/aimed/Mod17/Hoop.h"
#include "minigames/aimed/Mod17/InputManager.h"
#include "minigames/aimed/Mod17/Level.h"
#include "minigames/aimed/Mod17/LevelManager.h"
#include "minigames/aimed/Mod17/Mod17Controller.h"
#include "minigames/aimed/Mod17/Target.h"
#include "minigames/aimed/kit/SceneParts.h"
#include "minigames/aimed/kit/TutorialMarker.h"
#include "shell/kit/InputReceiver.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"

namespace Basketball::Mod17 {

using namespace engine;

namespace {

using Base::AddCapsuleRim;
using Base::Flat;
using Base::TubeRingMesh;
using Base::Visual;

// Made once per scene build and handed to the builders, so the hoops and balls of all levels are
// given the same Material objects rather than new ones.
struct Palette {
  std::shared_ptr<Material> floor = Flat(Color(0.78f, 0.55f, 0.32f, 1));
  std::shared_ptr<Material> wall = Flat(Color(0.25f, 0.3f, 0.45f, 1));
  std::shared_ptr<Material> rim = Flat(Color(1.0f, 0.45f, 0.1f, 1));
  std::shared_ptr<Material> board = Flat(Color(1, 1, 1, 1));
  std::shared_ptr<Material> pole = Flat(Color(0.2f, 0.2f, 0.22f, 1));
  std::shared_ptr<Material> net = Flat(Color(0.95f, 0.95f, 0.95f, 1));
  std::shared_ptr<Material> ball = Flat(Color(0.95f, 0.45f, 0.1f, 1));
  std::shared_ptr<Material> yellow = Flat(Color(1.0f, 0.9f, 0.1f, 1));
};

// One size feeds both mesh and collider, so what a ball hits matches what is seen. With a null
// parent the local position is the world position.
GameObject* SolidBox(const std::string& name, Transform* parent, const Vector3& localPosition, const Vector3& size,
                     const std::shared_ptr<Material>& material) {
  GameObject* box = Visual(name, parent, Primitives::Box(size), material);
  box->GetTransform()->SetLocalPosition(localPosition);
  box->AddComponent<BoxCollider>()->SetSize(size);
  return box;
}

ClipPtr BobClip(const Mod17Layout& layout) {
  auto clip = std::make_shared<AnimationClip>("Idle", layout.arrowPeriod, true);
  const float y = layout.arrowAbove;
  const float b = layout.arrowBob;
  const float p = layout.arrowPeriod;
  // With the default layout y is 0.7 at 0 s, 0.78 at 0.2, 0.7 at 0.4, 0.62 at 0.6 and 0.7 again at
  // 0.8. The first and last keys must match, or the loop would jump.
  clip->SetCurve("", AnimatedProperty::PositionY(), AnimationCurve{{0, y}, {p / 4, y + b}, {p / 2, y}, {3 * p / 4, y - b}, {p, y}});
  return clip;
}

void BuildCourt(const Mod17Layout& layout, const Palette& p) {
  GameObject* floor = SolidBox("Floor", nullptr, layout.floorCentre, layout.floorSize, p.floor);
  floor->SetTag("Ground");
  const float h = layout.wallHeight;
  // The default bounds -6.5 and 9.5 give side walls 16 long centred on z 1.5, the same as the
  // floor. Walls and floor have separate layout fields, so change them together.
  const float length = layout.wallFarZ - layout.wallNearZ;
  const float midZ = (layout.wallFarZ + layout.wallNearZ) / 2;
  // A centre at half the height stands the wall on y = 0, which is the floor's top face: -0.05 +
  // 0.1 / 2.
  SolidBox("Wall E", nullptr, {layout.wallX, h / 2, midZ}, {0.1f, h, length}, p.wall);
  SolidBox("Wall W", nullptr, {-layout.wallX, h / 2, midZ}, {0.1f, h, length}, p.wall);
  SolidBox("Wall S", nullptr, {0, h / 2, layout.wallNearZ}, {2 * layout.wallX, h, 0.1f}, p.wall);
  SolidBox("Wall N", nullptr, {0, h / 2, layout.wallFarZ}, {2 * layout.wallX, h, 0.1f}, p.wall);
}

Hoop* BuildHoop(const Mod17Layout& layout, const HoopLayout& place, Transform* parent, Camera* camera, const Palette& p, int k) {
  GameObject* mount = GameObject::Create("HoopMount " + std::to_string(k), parent);
  mount->GetTransform()->SetLocalPosition({place.mountX, 0, place.mountZ});
  // The turn flips local x and z: in the third level mountX 0 and localX -1.2 put the rim at world
  // x 1.2. RimCentre in the layout relies on the same turn.
  mount->GetTransform()->SetLocalEulerAngles({0, 180, 0});

  GameObject* hoopObject = GameObject::Create("Hoop", mount->GetTransform());
  Transform* tr = hoopObject->GetTransform();
  tr->SetLocalPosition({place.localX, layout.rimHeight, 0});
  // Kinematic, so a ball bouncing off the rim or board cannot push the hoop.
  hoopObject->AddComponent<Rigidbody>()->SetIsKinematic(true);

  Visual("RimVisual", tr, TubeRingMesh(layout.rimRadius, layout.rimTube), p.rim);
  // The collision rim is separate from the visible ring; both take the same radius and tube so
  // that they coincide.
  AddCapsuleRim(tr, layout.rimRadius, layout.rimTube, layout.rimSegments);
  // Behind the rim, seen from the player: the mount's turn makes that local −z.
  SolidBox("Backboard", tr, {0, layout.backboardUp, -layout.backboardBehind}, layout.backboardSize, p.board);
  const float poleHeight = layout.rimHeight + layout.backboardUp;
  // The hoop's origin is at rim height, so the pole is lowered from it: at 3.35 tall its centre is
  // 1.675 - 3.05 = -1.375, and it runs from the floor to the height of the backboard's centre.
  SolidBox("Pole", tr, {0, poleHeight / 2 - layout.rimHeight, -layout.backboardBehind - 0.1f}, {0.08f, poleHeight, 0.08f}, p.pole);
  GameObject* net = Visual("Net", tr, Brisko::AimedShot::NetMesh(0.25f, 0.15f, 0.35f), p.net);
  net->AddComponent<Cloth>();

  GameObject* target = GameObject::Create("Target", tr);
  target->GetTransform()->SetLocalPosition({0, -layout.targetBelow, 0});
  auto* box = target->AddComponent<BoxCollider>();
  box->SetSize(layout.targetSize);
  // As a trigger it reports the ball without deflecting it. Its centre is 0.22 under the rim, at
  // 3.05 - 0.22 = 2.83 above the floor.
  box->SetIsTrigger(true);
  target->AddComponent<Target>();

  // This transform also becomes the hoop's _targetPoint below, so moving the marker moves the aim,
  // even while it is hidden.
  GameObject* marker = Visual("TargetPoint", tr, Primitives::Ring(layout.markerRadius, 0, 20), p.yellow);
  marker->GetTransform()->SetLocalPosition({0, 0.005f, 0});
  marker->SetActive(false);

  GameObject* arrow = Visual("Arrow", tr, Brisko::AimedShot::NetMesh(0.12f, 0, 0.25f), p.yellow);
  arrow->GetTransform()->SetLocalPosition({0, layout.arrowAbove, 0});
  auto* clips = arrow->AddComponent<ClipPlayer>();
  clips->playAutomatically = false;
  clips->AddClip(BobClip(layout));
  arrow->SetActive(false);

  auto* hoop = hoopObject->AddComponent<Hoop>();
  hoop->_cornerAngle = layout.cornerAngle;
  hoop->_radious = layout.aimRadius;
  hoop->_mainCamera = camera;
  hoop->_targetPoint = marker->GetTransform();
  hoop->movementType = place.type;
  hoop->arrow = arrow;
  hoop->_animation = clips;
  hoop->hasAnimation = true;
  return hoop;
}

Level* BuildLevel(const Mod17Layout& layout, int index, Camera* camera, Tutorial* tutorial, const Palette& p) {
  const LevelLayout& data = layout.levels[static_cast<size_t>(index)];
  // Created inactive, so the fields set below on the balls' controller, the hoops and the Level
  // are filled before the level is switched on.
  GameObject* object = GameObject::Create("Level " + std::to_string(index + 1), nullptr, false);
  Transform* tr = object->GetTransform();

  // Not put on the sphere colliders here. The controller gets it and passes it to AfterThrow with
  // each throw.
  auto material = std::make_shared<PhysicMaterial>();
  material->name = "Mod17Ball";
  material->bounciness = layout.bounciness;
  material->dynamicFriction = layout.friction;
  material->staticFriction = layout.friction;

  const int ballLayer = BallLayer();
  int n = 0;
  for (const Vector2& place : data.balls) {
    GameObject* ball = Visual("Ball " + std::to_string(n++), tr, Primitives::Sphere(layout.ballRadius), p.ball);
    // The y of a layout Vector2 is the floor's z. A height of one radius rests the ball on the
    // floor at y = 0.
    ball->GetTransform()->SetLocalPosition({place.x, layout.ballRadius, place.y});
    // OnPointDown accepts only this layer, so without it the ball could not be picked.
    ball->SetLayer(ballLayer);
    ball->AddComponent<SphereCollider>()->SetRadius(layout.ballRadius);
    ball->AddComponent<Rigidbody>()->SetMass(layout.ballMass);
    ball->AddComponent<Ball>();
  }

  auto* controller = object->AddComponent<Mod17Controller>();
  controller->Gravity = layout.gravity;
  controller->physicMaterial = material;
  for (int k = 0; k < static_cast<int>(data.hoops.size()); ++k) {
    // Added in layout order, which is the order ChangeHoops follows; the first one becomes the
    // current hoop in Awake.
    controller->hoops.emplace_back(BuildHoop(layout, data.hoops[static_cast<size_t>(k)], tr, camera, p, k));
  }

  auto* level = object->AddComponent<Level>();
  // The Level points at its own object, and this is what LevelManager activates.
  level->level = object;
  level->isItTutorialLevel = data.tutorial;
  if (data.tutorial) level->tutorial = tutorial;
  return level;
}

RichText* Label(const std::string& name, Transform* canvas, const Vector2& anchor, const Vector2& position, float size) {
  GameObject* label = GameObject::Create(name, canvas);
  RectTransform& rect = RectTransform::Of(*label);
  // Equal anchors pin the label to one point, so the size delta below is its real size. At font
  // size 140 the box is 140 * 1.4 = 196 high.
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta({700, size * 1.4f});
  auto* text = label->AddComponent<RichText>();
  text->SetFontSize(size);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetColor(Color(1, 1, 1, 1));
  // Otherwise the text could take presses meant for the touch area.
  text->SetRaycastTarget(false);
  return text;
}

Tutorial* BuildTutorial(Transform* canvas) {
  GameObject* overlay = GameObject::Create("Tutorial", canvas, false);
  RectTransform& rect = RectTransform::Of(*overlay);
  // Anchors at opposite corners with a zero size delta make the overlay cover the whole canvas.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  auto* tutorial = overlay->AddComponent<Tutorial>();

  // The upward swipe: the hand rises 360 px over a second and starts again.
  auto clip = std::make_shared<AnimationClip>("Swipe", 1.0f, true);
  // The hand climbs from -120 to 240 in the first 0.8 s and holds there for the last 0.2 s before
  // the loop jumps back.
  clip->SetCurve("",
                 AnimatedProperty::Custom(
                     "SwipeY", [](GameObject& o) { return RectTransform::Of(o).AnchoredPosition().y; },
                     [](GameObject& o, float y) { RectTransform::Of(o).SetAnchoredPosition({0, y}); }),
                 AnimationCurve{{0, -120}, {0.8f, 240}, {1.0f, 240}});
  Brisko::AimedShot::BuildTutorialMarker(overlay->GetTransform(), "Hand", {0.5f, 0.12f}, {140, 140}, clip,
                                         Brisko::AimedShot::TUTORIAL_MARKER_GOLD);
  Brisko::AimedShot::BuildTutorialText(overlay->GetTransform(), "SwipeText", {0.5f, 0.42f}, {700, 72 * 1.4f}, 72, "SWIPE TO THROW");
  return tutorial;
}

}  // namespace

void BuildMod17Scene(Scene&, const Mod17Layout& layout) {
  const Palette p;

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition(layout.cameraPosition);
  cameraObject->GetTransform()->LookAt(layout.cameraLookAt);
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(layout.fieldOfView);
  camera->SetBackgroundColor(Color(0.55f, 0.75f, 0.95f, 1));
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({50, -30, 0});
  light->AddComponent<Light>();

  BuildCourt(layout, p);

  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  Transform* canvas = canvasObject->GetTransform();
  auto* receiver = Base::AddTouchArea(canvas);
  // Inactive until inputReceiver is set, so InputManager is not switched on without its receiver.
  GameObject* inputObject = GameObject::Create("InputManager", nullptr, false);
  inputObject->AddComponent<InputManager>()->inputReceiver = receiver;
  inputObject->SetActive(true);

  GameObject* guiObject = GameObject::Create("GUIManager");
  auto* gui = guiObject->AddComponent<GUIManager>();
  gui->timerText = Label("TimerText", canvas, {0.5f, 1}, {0, -520}, 140);
  gui->scoreText = Label("ScoreText", canvas, {0.5f, 1}, {0, -680}, 72);
  Tutorial* tutorial = BuildTutorial(canvas);

  auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
  manager->shadowDistance = layout.shadowDistance;
  GameObject::Create("EventManager")->AddComponent<EventManager>();

  // The levels go in by layout order, so the 1-based levelNo is the layout index plus one.
  auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
  for (int i = 0; i < static_cast<int>(layout.levels.size()); ++i) {
    levels->levels.emplace_back(BuildLevel(layout, i, camera, tutorial, p));
  }
}

}  // namespace Basketball::Mod17

namespace {
// The registry's scene name wins when the game has a row; SCENE_NAME is the fallback.
std::string Mod17SceneName() {
  const ILevelManager* row = Brisko::Minigames::LevelManager(Brisko::GameType::Mod17);
  return row ? row->GetScene(0) : std::string(Basketball::Mod17::SCENE_NAME);
}
}  // namespace

void AddMod17Scene(engine::Content& content) { AddMod17Scene(content, Basketball::Mod17::Mod17Layout{}); }

void AddMod17Scene(engine::Content& content, const Basketball::Mod17::Mod17Layout& layout) {
  Basketball::Base::AddSceneLayers(content, Basketball::Mod17::SCENE_NAME);
  // The builder runs when the scene loads, so the lambda keeps its own copy of the layout; the
  // caller's may be gone by then.
  content.AddScene(Mod17SceneName(), [layout](engine::Scene& scene) { Basketball::Mod17::BuildMod17Scene(scene, layout); });
}
