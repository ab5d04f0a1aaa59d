/*
 * Builds the Mod16 scene from layout numbers: registration stores a builder under the scene's
 * name, and when it runs it makes the camera, ground, touch canvas, ball pool, first ball and
 * every level with its holders, hoops and spinners. Levels come last because their controllers are
 * given the first ball's transform and their tutorial the shared overlay. Objects whose components
 * need their fields set beforehand are made inactive, filled and then switched on; the levels are
 * still inactive when they are handed to LevelManager.
 */
#include "minigames/aimed/Mod16/Mod16Scene.h"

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
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "minigames/aimed/Mod16/Ball.h"
#include "minigames/aimed/Mod16/CameraController.h"
#include "minigames/aimed/Mod16/EventManager.h"
#include "minigames/aimed/Mod16/GameManager.h"
#include "minigames/aimed/Mod16/Hoop.h"
#include "minigames/aimed/Mod16/InputManager.h"
#include "minigames/aimed/Mod16/Level.h"
#include "minigames/aimed/Mod16/LevelManager.h"
#include "minigames/aimed/Mod16/Mod16Controller.h"
#include "minigames/aimed/Mod16/ObjectPooler.h"
#include "minigames/aimed/kit/SceneParts.h"
#include "minigames/aimed/kit/TutorialMarker.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"

namespace Basketball::Mod16 {

using namespace engine;

namespace {

using Base::Flat;
using Base::TubeRingMesh;
using Base::Visual;

// One material per role, shared by the objects of that role, so changing one in place would
// recolour them all. `passed` is put on nothing here; it goes to each controller as
// passedCircleMaterial.
struct Palette {
  std::shared_ptr<Material> ground = Flat(Color(0.3f, 0.55f, 0.35f, 1));
  std::shared_ptr<Material> ball = Flat(Color(0.95f, 0.45f, 0.1f, 1));
  std::shared_ptr<Material> ring = Flat(Color(1.0f, 0.85f, 0.1f, 1));
  std::shared_ptr<Material> net = Flat(Color(1, 1, 1, 1));
  std::shared_ptr<Material> passed = Flat(Color(0.2f, 0.8f, 0.3f, 1));
  std::shared_ptr<Material> spinner = Flat(Color(0.85f, 0.12f, 0.15f, 1));
  std::shared_ptr<Material> post = Flat(Color(0.35f, 0.38f, 0.45f, 1));
};

// A ball's components; its object is inactive, so Ball's creation step finds its entries.
void FillBall(GameObject& root, const Mod16Layout& layout, const std::shared_ptr<Material>& material) {
  root.SetTag(BALL_TAG);
  root.SetLayer(BallLayer());
  root.AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Sphere(layout.ballRadius));
  root.AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  root.AddComponent<SphereCollider>()->SetRadius(layout.ballRadius);
  auto* body = root.AddComponent<Rigidbody>();
  body->SetMass(layout.ballMass);
  body->SetUseGravity(false);
  auto* ball = root.AddComponent<Ball>();
  // Pushed in Ratio order, so that an entry's index equals its Ratio value: with the default
  // layout entry 1 is 9:16, with height 3.3. The order matters because the ratio stored in
  // BallData is only a label.
  for (int i = 0; i < 3; ++i) {
    const ShapeLayout& shape = layout.shapes[static_cast<size_t>(i)];
    ball->positionAndHeight.push_back(BallData{static_cast<Ratio>(i), shape.ballPosition, shape.height});
  }
}

// The scale runs from 1 up to ringPulse at half time and back to 1, so a finished pulse leaves the
// ring at its own size: by default 1.2 at 0.15 s and 1 again at 0.3 s. The net is the ring's child
// and swells with it.
ClipPtr PulseClip(const Mod16Layout& layout) {
  const float t = layout.ringPulseTime;
  const float s = layout.ringPulse;
  auto clip = std::make_shared<AnimationClip>("Pulse", t, false);
  const AnimationCurve curve{{0, 1}, {t / 2, s}, {t, 1}};
  clip->SetCurve("", AnimatedProperty::ScaleX(), curve);
  clip->SetCurve("", AnimatedProperty::ScaleY(), curve);
  clip->SetCurve("", AnimatedProperty::ScaleZ(), curve);
  return clip;
}

// A box on "Obstacle" with a trigger shell around it: a touch that the ball leaves within one step
// still counts.
void ObstacleBar(Transform* parent, const std::string& name, float yaw, const Mod16Layout& layout, const Palette& p) {
  const int obstacle = ObstacleLayer();
  GameObject* bar = Visual(name, parent, Primitives::Box(layout.barSize), p.spinner);
  bar->GetTransform()->SetLocalEulerAngles({0, yaw, 0});
  bar->AddComponent<BoxCollider>()->SetSize(layout.barSize);
  bar->SetLayer(obstacle);
  GameObject* shell = GameObject::Create("Shell", bar->GetTransform());
  // Twice the shell, since each side gets one: the default bar of 0.9 × 0.08 × 0.08 gets a trigger
  // of 0.96 × 0.14 × 0.14. The solid box keeps the drawn size.
  const float grow = 2 * layout.touchShell;
  auto* box = shell->AddComponent<BoxCollider>();
  box->SetSize(layout.barSize + Vector3{grow, grow, grow});
  box->SetIsTrigger(true);
  shell->SetLayer(obstacle);
}

void BuildSpinner(Transform* holder, const Vector3& slot, const SpinnerLayout& data, const Mod16Layout& layout, const Palette& p) {
  GameObject* root = GameObject::Create("Spinner " + std::to_string(data.slot), holder);
  root->GetTransform()->SetLocalPosition(slot + Vector3{0, layout.spinnerAbove, 0});
  root->SetLayer(ObstacleLayer());
  // The spinner has a body of its own, so its bars' colliders belong to it and not to the holder's
  // body further up. It is kinematic, so a ball's hit cannot push it off its turn.
  root->AddComponent<Rigidbody>()->SetIsKinematic(true);
  ObstacleBar(root->GetTransform(), "Bar", 0, layout, p);
  if (data.kind == SpinnerKind::Cross) ObstacleBar(root->GetTransform(), "Bar 2", 90, layout, p);
  auto* spinner = root->AddComponent<ThemeTwoObstacle>();
  spinner->duration = data.duration;
  spinner->oppositeDirection = data.opposite;
  // The strut from the post, drawn only, above the bars.
  const float length = layout.slotRadius;
  // A child of the holder, so it turns with the slots and not with the bars.
  GameObject* strut = Visual("Strut", holder, Primitives::Box({0.04f, 0.04f, length}), p.post);
  strut->GetTransform()->SetLocalPosition(slot * 0.5f + Vector3{0, layout.spinnerAbove + 0.12f, 0});
  // The yaw lays the box's long z side along the line from the axis to the slot. Slot 1 at 90° is
  // (0.9, 0, 0), which gives centre (0.45, 0.72, 0) and yaw atan2(0.9, 0) = 90°.
  strut->GetTransform()->SetLocalEulerAngles({0, std::atan2(slot.x, slot.z) * Mathf::Rad2Deg, 0});
}

HoopsHolder* BuildHolder(Transform* level, const HolderLayout& data, int index, const Mod16Layout& layout, const Palette& p) {
  GameObject* parent = GameObject::Create("HolderParent " + std::to_string(index), level);
  // Holder 0 starts at the basket's place; all later ones share a single waiting place.
  parent->GetTransform()->SetLocalPosition(index == 0 ? layout.topBasket : layout.waitingParent);
  GameObject* object = GameObject::Create("Holder", parent->GetTransform());
  Transform* tr = object->GetTransform();
  object->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* holder = object->AddComponent<HoopsHolder>();
  holder->turnCount = data.turnCount;
  holder->turnAngle = data.turnAngle;

  // Post and hub: drawn only.
  Visual("Post", tr, Primitives::Box({0.12f, layout.postHeight, 0.12f}), p.post)
      ->GetTransform()
      ->SetLocalPosition({0, layout.spinnerAbove + 0.12f - layout.postHeight / 2, 0});
  Visual("Hub", tr, Primitives::Box({0.3f, 0.3f, 0.3f}), p.post);

  // Every trigger part starts active, so that its hoops start with the level; the holder then
  // switches the trigger part off unless it is the first (HoopsHolder::Start).
  GameObject* triggers = GameObject::Create("Triggers", tr);
  holder->triggerObject = triggers;
  // Balls can end up as children of a marker, so each marker has room for the whole pool and the
  // first ball, 10 + 1 = 11 by default.
  const int room = layout.poolSize + 1;
  for (int j = 0; j < data.turnCount; ++j) {
    const Vector3 slot = layout.SlotPosition(j, data.turnAngle);
    GameObject* ring = Visual("Ring " + std::to_string(j), tr, TubeRingMesh(layout.ringRadius, layout.ringTube), p.ring);
    ring->GetTransform()->SetLocalPosition(slot);
    auto* pulse = ring->AddComponent<ClipPlayer>();
    // Otherwise each ring would pulse as soon as its level is switched on.
    pulse->playAutomatically = false;
    pulse->AddClip(PulseClip(layout));

    // Switched on again once mesh, cloth and Net are in place. The level above is still inactive,
    // so that only sets the object's own flag, and the net comes alive together with the level.
    GameObject* netObject = GameObject::Create("Net", ring->GetTransform(), false);
    auto mesh = Brisko::AimedShot::NetMesh(layout.netSize.x, layout.netSize.y, layout.netSize.z);
    auto* skin = netObject->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetSharedMaterial(p.net);
    skin->localBounds = mesh->GetBounds();
    netObject->AddComponent<Cloth>();
    auto* net = netObject->AddComponent<Net>();
    netObject->SetActive(true);

    // The marker sits at the ring's place but under the trigger part, while ring and net hang on
    // the holder itself: switching the trigger part off stops the markers and leaves the holder
    // drawn in full.
    GameObject* marker = GameObject::Create("Marker " + std::to_string(j), triggers->GetTransform());
    marker->GetTransform()->SetLocalPosition(slot);
    marker->GetTransform()->ReserveChildren(room);
    marker->SetTag(HOOP_TAG);
    auto* box = marker->AddComponent<BoxCollider>();
    box->SetSize(layout.markerSize);
    box->SetIsTrigger(true);
    auto* hoop = marker->AddComponent<Hoop>();
    // The hoop lives on the marker and the parts it works on live on the ring, so these links are
    // its way there. hoopMaterial holds the ring's renderer, not a material.
    hoop->net = net;
    hoop->hoopMaterial = ring->GetComponent<MeshRenderer>();
    hoop->scaleAnim = pulse;
    // Slot 0 faces the player before any turn. With a turnCount of 0 the loop does not run and
    // firstHoop stays unset.
    if (j == 0) holder->firstHoop = hoop;
    // Resolved now, so that the first pulse of each ring in play allocates nothing.
    pulse->PrepareBindings();
  }
  for (const SpinnerLayout& spinner : data.spinners) {
    // The same SlotPosition call as for the rings puts the spinner over its own ring: slot 2 at
    // 90° is (0, 0, 0.9), on the far side until the holder has turned twice.
    BuildSpinner(tr, layout.SlotPosition(spinner.slot, data.turnAngle), spinner, layout, p);
  }
  return holder;
}

GameObject* BuildLevel(const Mod16Layout& layout, int index, Transform* firstBall, Tutorial* tutorial, const Palette& p) {
  const LevelLayout& data = layout.levels[static_cast<size_t>(index)];
  // Created inactive so that the components below wake with their fields set, and so that the
  // controllers of several levels do not compete for the one singleton instance.
  GameObject* object = GameObject::Create("Level " + std::to_string(index + 1), nullptr, false);
  Transform* tr = object->GetTransform();

  GameObject* target = GameObject::Create("Target", tr);
  target->GetTransform()->SetLocalPosition(layout.target);
  auto* box = target->AddComponent<BoxCollider>();
  box->SetSize(layout.detectorSize);
  box->SetIsTrigger(true);
  target->AddComponent<ShotAndHoopDetector>();

  GameObject* top = GameObject::Create("TopBasket", tr);
  // The same layout point as holder 0's parent, so a holder brought to this transform stands where
  // the first one started.
  top->GetTransform()->SetLocalPosition(layout.topBasket);

  auto* level = object->AddComponent<Level>();
  level->isItTutorialLevel = data.tutorial;
  // Other levels leave the pointer unset; all tutorial levels share the one overlay.
  if (data.tutorial) level->tutorial = tutorial;

  auto* controller = object->AddComponent<Mod16Controller>();
  controller->targetTransform = target->GetTransform();
  controller->initialBallTransform = firstBall;
  controller->topBasketTransform = top->GetTransform();
  controller->passedCircleMaterial = p.passed;
  for (int k = 0; k < static_cast<int>(data.holders.size()); ++k) {
    // Added in play order, and index 0 has to be the holder built at the basket's place.
    controller->hoopHolderList.emplace_back(BuildHolder(tr, data.holders[static_cast<size_t>(k)], k, layout, p));
  }
  return object;
}

Tutorial* BuildTutorial(Transform* canvas) {
  GameObject* overlay = GameObject::Create("Tutorial", canvas, false);
  RectTransform& rect = RectTransform::Of(*overlay);
  // Anchors at opposite corners with a zero size delta stretch the overlay over the whole canvas
  // at any resolution.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  auto* tutorial = overlay->AddComponent<Tutorial>();

  Brisko::AimedShot::BuildTutorialMarker(overlay->GetTransform(), "Hand", {0.5f, 0.18f}, {140, 140}, nullptr,
                                         Brisko::AimedShot::TUTORIAL_MARKER_GOLD);
  Brisko::AimedShot::BuildTutorialText(overlay->GetTransform(), "TapText", {0.5f, 0.3f}, {900, 100}, 64, "TAP & HOLD TO SHOOT");
  return tutorial;
}

}  // namespace

void BuildMod16Scene(Scene&, const Mod16Layout& layout) {
  const Palette p;

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition(layout.cameraPosition);
  // The position has to be set first, as LookAt turns the camera from where it stands.
  cameraObject->GetTransform()->LookAt(layout.cameraLookAt);
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(layout.fieldOfView);
  camera->SetBackgroundColor(Color(0.55f, 0.75f, 0.95f, 1));
  cameraObject->AddComponent<CameraController>();
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({40, -20, 0});
  light->AddComponent<Light>();

  GameObject* ground = Visual("Ground", nullptr, Primitives::Box(layout.groundSize), p.ground);
  // The box is centred on its position, so it goes half its thickness below the surface: −2.5 −
  // 0.05 = −2.55 by default.
  ground->GetTransform()->SetPosition({0, layout.groundTop - layout.groundSize.y / 2, layout.groundCentreZ});
  ground->AddComponent<BoxCollider>()->SetSize(layout.groundSize);

  Transform* canvas = Base::AddTouchRelay<InputManager>();
  Tutorial* tutorial = BuildTutorial(canvas);

  GameObject::Create("EventManager")->AddComponent<EventManager>();
  GameObject::Create("GameManager")->AddComponent<GameManager>();

  // The pool before the levels: the nets size their collider lists by it.
  GameObject* poolObject = GameObject::Create("ObjectPooler", nullptr, false);
  GameObject* holder = GameObject::Create("PooledObjects", poolObject->GetTransform());
  // Awake reads the holder and the item list, so both are set while the object is inactive;
  // without the holder it logs an error and makes no copies.
  auto* pooler = poolObject->AddComponent<ObjectPooler>();
  pooler->pooledObjectHolder = holder;
  // The template stays in the pool's item and runs again whenever the pool grows, after this call
  // has ended, so it owns its layout and material instead of referring to the parameter and the
  // local palette.
  const Mod16Layout copy = layout;
  const auto ballMaterial = p.ball;
  pooler->itemsToPool.push_back(ObjectPooler::ObjectPoolItem{
      layout.poolSize, MakePrefab("Ball", [copy, ballMaterial](GameObject& root) { FillBall(root, copy, ballMaterial); }),
      layout.poolExpands});
  poolObject->SetActive(true);

  // Not in the pooler's list, though FillBall gives it the same components as the pooled copies.
  GameObject* firstBall = GameObject::Create("Ball", nullptr, false);
  FillBall(*firstBall, layout, p.ball);
  firstBall->SetActive(true);

  auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
  const char* names[3] = {"Portrait9_19", "Portrait9_16", "Portrait3_5"};
  // Names, places and layout.shapes run in the same order, that of Ratio; changing one alone would
  // give a screen shape another's placement.
  Ref<Transform>* places[3] = {&levels->portrait9_19, &levels->portrait9_16, &levels->portrait3_5};
  for (int i = 0; i < 3; ++i) {
    GameObject* place = GameObject::Create(names[i]);
    place->GetTransform()->SetPosition(layout.shapes[static_cast<size_t>(i)].levelPlacement);
    *places[i] = place->GetTransform();
  }
  for (int i = 0; i < static_cast<int>(layout.levels.size()); ++i) {
    levels->levels.emplace_back(BuildLevel(layout, i, firstBall->GetTransform(), tutorial, p));
  }
}

}  // namespace Basketball::Mod16

void AddMod16Scene(engine::Content& content) { AddMod16Scene(content, Basketball::Mod16::Mod16Layout{}); }

void AddMod16Scene(engine::Content& content, const Basketball::Mod16::Mod16Layout& layout) {
  Basketball::Base::AddSceneLayers(content, Basketball::Mod16::SCENE_NAME);
  // The builder runs when the scene loads, after this call has returned, so it captures the layout
  // by value. That lets a temporary be passed, as the overload above does.
  content.AddScene(Basketball::Base::RegistrySceneName(Brisko::GameType::Mod16, Basketball::Mod16::SCENE_NAME),
                   [layout](engine::Scene& scene) { Basketball::Mod16::BuildMod16Scene(scene, layout); });
}
