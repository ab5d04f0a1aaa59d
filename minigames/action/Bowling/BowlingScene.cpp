/*
 * Builds the whole bowling scene in code from a layout and registers that builder with the
 * content. The builder creates the camera, lane, arrow and ball first, then one inactive crowd of
 * ragdoll pins per level, and hands those roots to the level manager. Components are wired
 * directly: the ball gets the arrow, the camera gets the ball, and a pin's character gets its
 * detector, bodies and joints. The camera and manager objects stay inactive until their fields are
 * filled.
 */
#include "minigames/action/Bowling/BowlingScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/action/Bowling/Ball.h"
#include "minigames/action/Bowling/BallDetect.h"
#include "minigames/action/Bowling/CameraFollow.h"
#include "minigames/action/Bowling/RagdollCharacter.h"
#include "minigames/action/kit/RagdollRig.h"
#include "shell/kit/LevelManager.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"

namespace Basketball::BowlingCPI {

using namespace engine;

namespace {

using Base::Flat;
using Base::Visual;

// The collider takes the same size as the mesh, and `centre` is the middle of the box, so callers
// add half a dimension to rest it on a surface.
GameObject* Block(const char* name, Transform* parent, const Vector3& centre, const Vector3& size, const Color& colour) {
  GameObject* block = Visual(name, parent, Primitives::Box(size), Flat(colour));
  block->GetTransform()->SetPosition(centre);
  block->AddComponent<BoxCollider>()->SetSize(size);
  return block;
}

// "Idle" sways the chest; "Cheer" also raises both arms. Both keep every limb within 0.5 m of
// the pin's axis (the arms hang 0.28 m out, the head 0.12 m round).
std::shared_ptr<AnimatorController> PinController(float sway) {
  auto idle = std::make_shared<AnimationClip>("Idle", 2.0f, true);
  // Each curve ends on the value it starts with, so the clip can repeat without a jump.
  idle->SetCurve("Chest", AnimatedProperty::RotationZ(), AnimationCurve{{0, 0}, {0.5f, sway}, {1.5f, -sway}, {2.0f, 0}});
  auto cheer = std::make_shared<AnimationClip>("Cheer", 1.0f, true);
  cheer->SetCurve("Chest", AnimatedProperty::RotationZ(), AnimationCurve{{0, -sway}, {0.5f, sway}, {1.0f, -sway}});
  // These paths must match the part names and nesting that BuildRagdoll creates under the rig's
  // root, where the Animator sits.
  for (const char* arm : {"Chest/UpperArm.L", "Chest/UpperArm.R"}) {
    cheer->SetCurve(arm, AnimatedProperty::RotationX(), AnimationCurve{{0, 0}, {0.5f, -20}, {1.0f, 0}});
  }
  auto c = std::make_shared<AnimatorController>();
  AnimatorLayer& base = c->AddLayer("Base Layer");
  // The layout's default idleNames use these same two state names, so a rename has to be made in
  // both places.
  base.AddState("Idle", idle);
  base.AddState("Cheer", cheer);
  return c;
}

// `at` is the pelvis position, not the feet. `index` counts through one level's crowd and picks
// both colour and idle.
void BuildPin(Transform* level, const Vector3& at, int index, const BowlingLayout& l,
              const std::shared_ptr<AnimatorController>& controller) {
  GameObject* pin = GameObject::Create("Pin" + std::to_string(index + 1), level);
  pin->GetTransform()->SetPosition(at);
  pin->GetTransform()->SetEulerAngles({0, -90, 0});  // facing the ball
  Brisko::Action::RagdollRigSpec rigSpec;
  // The index wraps, so with five colours the sixth pin (index 5) takes colour 0 again. The empty
  // check prevents a modulo by zero.
  if (!l.pinColours.empty()) rigSpec.colour = l.pinColours[index % l.pinColours.size()];
  const Brisko::Action::RagdollRig rig = Brisko::Action::BuildRagdoll(pin->GetTransform(), rigSpec);
  GameObject* root = rig.root;
  // As a trigger, the capsule reports what enters without pushing it away. It shares the root
  // object with BallDetect, which receives the entry.
  auto* detector = root->AddComponent<CapsuleCollider>();
  detector->SetIsTrigger(true);
  detector->SetRadius(l.detectorRadius);
  detector->SetHeight(l.detectorHeight);
  detector->SetDirection(1);
  root->AddComponent<Animator>()->SetController(controller);
  auto* detect = root->AddComponent<BallDetect>();
  auto* character = root->AddComponent<RagdollCharacter>();
  character->_ballDetections.emplace_back(detect);
  character->_rigidBodies = rig.bodies;
  character->_joints = rig.joints;
  if (!l.idleNames.empty()) character->IdleName = l.idleNames[index % l.idleNames.size()];
}

}  // namespace

// The camera object starts inactive so that CameraFollow does not run before its ball and view
// settings are assigned further down.
void BuildBowlingScene(Scene&, const BowlingLayout& l) {
  GameObject* cameraObject = GameObject::Create("Main Camera", nullptr, false);
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition(l.cameraPosition);
  cameraObject->GetTransform()->SetEulerAngles(l.cameraEuler);
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(l.fieldOfView);
  camera->SetBackgroundColor(Color(0.55f, 0.75f, 0.95f, 1));
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({50, 60, 0});
  light->AddComponent<Light>();

  // The lane.
  Block("Floor", nullptr, {l.floorCentreX, -l.floorSize.y / 2, 0}, l.floorSize, l.floorColour);
  // The camera looks along +x, which puts −z on its right, so side −1 is WallRight.
  for (const float side : {-1.0f, 1.0f}) {
    Block(side < 0 ? "WallRight" : "WallLeft", nullptr, {l.floorCentreX, l.sideWallSize.y / 2, side * l.sideWallZ},
          l.sideWallSize, l.wallColour);
  }
  // The centre lies half a thickness behind the face: 20 + 0.25 = 20.25 puts the front of the wall
  // at x 20.
  GameObject* back = Block("BackWall", nullptr, {l.backWallFaceX + l.backWallSize.x / 2, l.backWallSize.y / 2, 0},
                           l.backWallSize, l.backWallColour);
  back->AddComponent<WallDetect>();
  if (l.blockedLane) Block("Block", nullptr, {l.blockX, 1, 0}, {0.5f, 2, 2 * l.sideWallZ}, l.wallColour);

  // The ball reacts to the first trigger it meets, so this zone must come before the pins'
  // detectors. By default it ends at x 9.75, while the front detector begins at 12 − 0.5 = 11.5.
  GameObject* zone = GameObject::Create("CameraZone");
  zone->GetTransform()->SetPosition({l.cameraZoneX, l.cameraZoneSize.y / 2, 0});
  auto* zoneBox = zone->AddComponent<BoxCollider>();
  zoneBox->SetSize(l.cameraZoneSize);
  zoneBox->SetIsTrigger(true);

  // The arrow: an overlay image, its pivot at its base.
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  GameObject* arrow = GameObject::Create("Arrow", canvasObject->GetTransform());
  RectTransform& rect = RectTransform::Of(*arrow);
  rect.SetAnchors(l.arrowAnchor, l.arrowAnchor);
  rect.SetPivot({0.5f, 0});
  rect.SetSizeDelta(l.arrowSize);
  rect.SetAnchoredPosition({0, 0});
  // This is also where the swing starts: Ball tweens from here to swingTo and back, so z runs
  // between −20 and 20 by default.
  arrow->GetTransform()->SetEulerAngles(l.arrowRotation);
  auto* arrowImage = arrow->AddComponent<Image>();
  arrowImage->SetColor(l.arrowColour);
  arrowImage->SetRaycastTarget(false);  // a tap on the arrow still rolls

  GameObject* ballObject = Visual("Ball", nullptr, Primitives::Sphere(l.ballRadius), Flat(l.ballColour));
  ballObject->SetTag("Ball");
  ballObject->GetTransform()->SetPosition(l.ballStart);
  ballObject->AddComponent<SphereCollider>()->SetRadius(l.ballRadius);
  // The body is added before Ball because Ball::Awake looks it up once and keeps the pointer.
  auto* ballBody = ballObject->AddComponent<Rigidbody>();
  ballBody->SetMass(l.ballMass);
  // At 100 / 7 ≈ 14.3 m/s the ball would cover about 0.29 m in a 0.02 s step, more than its
  // radius, so continuous detection keeps it from skipping through thin colliders.
  ballBody->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
  auto* ball = ballObject->AddComponent<Ball>();
  ball->_force = l.force;
  ball->_rectTransform = arrow->GetTransform();
  ball->swingTo = l.arrowSwingTo;
  ball->swingTime = l.arrowSwingTime;

  auto* follow = cameraObject->AddComponent<CameraFollow>();
  follow->_ball = ball;
  follow->_cameraOffset = l.cameraOffset;
  follow->_cameraFieldView = l.cameraFieldView;
  follow->_rotationSpeed = l.rotationSpeed;
  follow->_lastCameraPos = l.lastCameraPos;
  follow->_lastCameraRot = l.lastCameraRot;
  cameraObject->SetActive(true);

  // One inactive root per level: a triangle crowd centred on z 0.
  const auto controller = PinController(l.idleSway);
  GameObject* levelsRoot = GameObject::Create("Levels");
  GameObject* managerObject = GameObject::Create("LevelManager", nullptr, false);
  auto* manager = managerObject->AddComponent<Base::LevelManager>();
  for (size_t n = 0; n < l.levels.size(); ++n) {
    GameObject* level = GameObject::Create("Level" + std::to_string(n + 1), levelsRoot->GetTransform());
    // The root is switched off before its pins are added, so a crowd stays dormant while it is
    // built.
    level->SetActive(false);
    int index = 0;
    const auto& rows = l.levels[n].rows;
    for (size_t r = 0; r < rows.size(); ++r) {
      const float x = l.frontPinX + l.rowSpacing * static_cast<float>(r);
      for (int k = 0; k < rows[r]; ++k) {
        // Centres the row on z 0: three pins stand at −1.3, 0 and 1.3, two pins at −0.65 and 0.65.
        const float z = (static_cast<float>(k) - static_cast<float>(rows[r] - 1) / 2) * l.pinSpacing;
        BuildPin(level->GetTransform(), {x, l.pelvisHeight, z}, index++, l, controller);
      }
    }
    // The order of this list is the level order.
    manager->_levels.emplace_back(level);
  }
  // Activated last, once the list of levels is complete.
  managerObject->SetActive(true);
}

}  // namespace Basketball::BowlingCPI

namespace {
std::string BowlingSceneName() {
  // Without a registry row for Bowling, the built-in scene name is used.
  const ILevelManager* row = Brisko::Minigames::LevelManager(Brisko::GameType::Bowling);
  return row ? row->GetScene(0) : std::string(Basketball::BowlingCPI::SCENE_NAME);
}
}  // namespace

void AddBowlingScene(engine::Content& content) { AddBowlingScene(content, Basketball::BowlingCPI::BowlingLayout{}); }

void AddBowlingScene(engine::Content& content, const Basketball::BowlingCPI::BowlingLayout& layout) {
  // The layout is captured by value because the builder can run after the caller's layout is gone.
  content.AddScene(BowlingSceneName(), [layout](engine::Scene& scene) { Basketball::BowlingCPI::BuildBowlingScene(scene, layout); });
}
