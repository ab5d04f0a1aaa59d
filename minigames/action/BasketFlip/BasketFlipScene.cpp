/*
 * Builds the whole trampoline-dunk scene in code from a BasketFlipLayout. AddBasketFlipScene
 * registers a callback under the registry's scene name, and loading that scene runs
 * BuildBasketFlipScene. The helpers in the unnamed namespace each make one part and mostly hand
 * back the object or component that the builder then wires into the controllers' public fields.
 * The camera, the player and the level manager are created inactive and switched on after that
 * wiring, so none of them wakes half connected.
 */
#include "minigames/action/BasketFlip/BasketFlipScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/tween/BezierSpline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "minigames/action/BasketFlip/CameraBezier.h"
#include "minigames/action/BasketFlip/Detector.h"
#include "minigames/action/BasketFlip/FlipAniController.h"
#include "minigames/action/BasketFlip/JumpHandler.h"
#include "minigames/action/BasketFlip/LevelController.h"
#include "minigames/action/BasketFlip/PlayerController.h"
#include "minigames/action/BasketFlip/TutorialController.h"
#include "minigames/action/kit/RagdollRig.h"
#include "minigames/aimed/kit/SceneParts.h"
#include "shell/kit/BallLauncher.h"
#include "shell/kit/LevelManager.h"
#include "shell/kit/SceneParts.h"

namespace Basketball::BasketFlip {

using namespace engine;

namespace {

using Base::Flat;
using Base::Visual;

// Mesh and collider get the same size, so what is drawn is what is hit. The position is local to
// the parent, or a world position when the parent is null.
GameObject* Block(const std::string& name, Transform* parent, const Vector3& position, const Vector3& size, const Color& colour) {
  GameObject* block = Visual(name, parent, Primitives::Box(size), Flat(colour));
  block->GetTransform()->SetLocalPosition(position);
  block->AddComponent<BoxCollider>()->SetSize(size);
  return block;
}

// The mat: a grid over the box's top with blend shape 0 "Dip", deepest at the centre.
std::shared_ptr<Mesh> MatMesh(const BasketFlipLayout& l) {
  // Works on a copy, so the mesh that Primitives::Plane hands out keeps its shape.
  auto mesh = std::make_shared<Mesh>(*Primitives::Plane(1, l.matGrid));
  mesh->name = "Mat";
  mesh->MarkDynamic();
  std::vector<Vector3> vertices = mesh->Vertices();
  std::vector<Vector3> dip(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    Vector3& v = vertices[i];
    // Squared distance from the centre, scaled to reach 1 at the middle of the unit plane's edges.
    // The clamp keeps the corners level; without it they would rise, as 1 - r2 turns negative
    // there. It is taken before the next line stretches the vertex, so the dip fits the mat's own
    // proportions. A vertex at x 0.25, z 0 gives r2 = 0.25 and, with dipDepth 0.3, sinks by 0.225.
    const float r2 = std::fmin(1.0f, 4 * (v.x * v.x + v.z * v.z));
    // The mat rests 0.005 above the collider's top face, which BuildTrampoline puts at local y 0.
    v = {v.x * l.matBoxSize.x, 0.005f, v.z * l.matBoxSize.z};
    dip[i] = {0, -l.dipDepth * (1 - r2), 0};
  }
  mesh->SetVertices(vertices);
  // Has to follow the stretched vertices, because BuildTrampoline takes these bounds for the
  // renderer.
  mesh->RecalculateBounds();
  // The dip holds offsets from the resting vertices, not positions, and weight 100 applies them in
  // full.
  mesh->AddBlendShapeFrame("Dip", 100, dip);
  return mesh;
}

// The root stands at ground level on the row's x and z, and the JumpHandler child is raised to
// matTop, so collider, frame and mat are all placed from a local y of 0. The returned handler
// becomes one of the level's targets.
JumpHandler* BuildTrampoline(const BasketFlipLayout& l, const TrampolineRow& row, Transform* level, int index) {
  GameObject* root = GameObject::Create("Trampoline " + std::to_string(index + 1), level);
  root->GetTransform()->SetLocalPosition({row.x, 0, row.z});
  GameObject* top = GameObject::Create("JumpHandler", root->GetTransform());
  top->GetTransform()->SetLocalPosition({0, row.matTop, 0});
  auto* box = top->AddComponent<BoxCollider>();
  box->SetSize(l.matBoxSize);
  // Lowered by half its height so that the top face lies exactly at matTop: a box 0.15 thick spans
  // local y -0.15 to 0.
  box->SetCenter({0, -l.matBoxSize.y / 2, 0});
  // The frame is drawn under the mat's deepest dip, so the dipping mat stays in sight.
  const Vector3 slab{l.matBoxSize.x, 0.05f, l.matBoxSize.z};
  GameObject* frame = Visual("Frame", top->GetTransform(), Primitives::Box(slab), Flat(l.frame));
  // With dipDepth 0.3 and a slab 0.05 thick the centre is at -0.335 and the top at -0.31, while
  // the mat's lowest point is 0.005 - 0.3 = -0.295.
  frame->GetTransform()->SetLocalPosition({0, -l.dipDepth - slab.y / 2 - 0.01f, 0});
  GameObject* matObject = GameObject::Create("Mat", top->GetTransform());
  auto* mat = matObject->AddComponent<SkinnedMeshRenderer>();
  mat->SetSharedMesh(MatMesh(l));
  mat->SetSharedMaterial(Flat(l.mat));
  mat->localBounds = mat->SharedMesh()->GetBounds();
  auto* handler = top->AddComponent<JumpHandler>();
  handler->_height = row.height;
  handler->_skinnedMesh = mat;
  // Four solid corner legs, untagged, from the ground to the box's bottom.
  const float legHeight = row.matTop - l.matBoxSize.y;
  // A mat top no higher than the box is thick leaves no room for legs, so none are built. A matTop
  // of 0.8 over a 0.15 box gives legs 0.65 tall.
  if (legHeight > 0) {
    for (int c = 0; c < 4; ++c) {
      // Odd c picks the +x side and c of 2 or more the +z side, so 0 to 3 visit each corner once.
      const float sx = c % 2 ? 1.0f : -1.0f, sz = c < 2 ? -1.0f : 1.0f;
      // Each leg's centre lies one legSize in from the box's edges. With a width of 2 and legs of
      // 0.08 that is x ±0.92, so the outer face at 0.96 stays under the box.
      Block("Leg " + std::to_string(c), root->GetTransform(),
            {sx * (l.matBoxSize.x / 2 - l.legSize), legHeight / 2, sz * (l.matBoxSize.z / 2 - l.legSize)},
            {l.legSize, legHeight, l.legSize}, l.frame);
    }
  }
  return handler;
}

// A trigger shell a margin larger than each shape of `bone`, on a child of the bone.
void AddDetector(Transform* bone, DetectArea area, float margin, int layer) {
  GameObject* shell = GameObject::Create("Detector", bone);
  shell->SetLayer(layer);
  // Only the first shape found is copied, in the order box, capsule, sphere.
  if (auto* box = bone->GetGameObject()->GetComponent<BoxCollider>()) {
    auto* b = shell->AddComponent<BoxCollider>();
    // Twice the margin on each axis moves every face out by one margin: 0.03 adds 0.06 to the
    // size.
    b->SetSize(box->Size() + Vector3(2 * margin, 2 * margin, 2 * margin));
    b->SetIsTrigger(true);
  } else if (auto* capsule = bone->GetGameObject()->GetComponent<CapsuleCollider>()) {
    auto* c = shell->AddComponent<CapsuleCollider>();
    c->SetRadius(capsule->Radius() + margin);
    // The radius grows by one margin and the height by two, so the straight part between the caps
    // keeps its length.
    c->SetHeight(capsule->Height() + 2 * margin);
    c->SetDirection(capsule->Direction());
    c->SetIsTrigger(true);
  } else if (auto* sphere = bone->GetGameObject()->GetComponent<SphereCollider>()) {
    auto* s = shell->AddComponent<SphereCollider>();
    s->SetRadius(sphere->Radius() + margin);
    s->SetIsTrigger(true);
  }
  // The shell gets no Rigidbody of its own; Detector::Awake looks for one among its parents.
  shell->AddComponent<Detector>()->_typeIndex = area;
}

// Every curve turns a bone about its x axis only. The paths are relative to the object that
// carries the Animator, so renaming or moving a bone in the rig means changing them too.
std::shared_ptr<AnimationClip> PoseClip(const std::string& name, float length, bool loop,
                 const std::vector<std::pair<std::string, AnimationCurve>>& curves) {
  auto clip = std::make_shared<AnimationClip>(name, length, loop);
  for (const auto& [path, curve] : curves) clip->SetCurve(path, AnimatedProperty::RotationX(), curve);
  return clip;
}

// Idle, Jump (crouch and extend, "JumpEvent" at 0.35 s), Flying (arms raised) and Flip (tucked).
// Bones only: the model's root is never moved.
std::shared_ptr<AnimatorController> CharacterController() {
  const std::string armL = "Pelvis/Chest/UpperArm.L", armR = "Pelvis/Chest/UpperArm.R";
  const std::string foreL = armL + "/Forearm.L", foreR = armR + "/Forearm.R";
  const std::string thighL = "Pelvis/Thigh.L", thighR = "Pelvis/Thigh.R";
  const std::string shinL = thighL + "/Shin.L", shinR = thighR + "/Shin.R";
  // Two equal keys hold one angle. Each of the four clips lists the same eight bones, resting ones
  // included, so no limb's angle depends on which state came before.
  auto still = [](float v) { return AnimationCurve{{0, v}, {1, v}}; };
  auto idle = PoseClip("Idle", 1, true,
                       {{armL, AnimationCurve{{0, 0}, {0.5f, -6}, {1, 0}}}, {armR, AnimationCurve{{0, 0}, {0.5f, -6}, {1, 0}}},
                        {thighL, still(0)}, {thighR, still(0)}, {shinL, still(0)}, {shinR, still(0)}, {foreL, still(0)},
                        {foreR, still(0)}});
  // The legs are deepest in the crouch at 0.2 s and straight again at 0.35 s; the last key holds
  // them there until the clip ends.
  const AnimationCurve crouchThigh{{0, 0}, {0.2f, -35}, {0.35f, 0}, {0.5f, 0}};
  const AnimationCurve crouchShin{{0, 0}, {0.2f, 60}, {0.35f, 0}, {0.5f, 0}};
  // The arms swing 20 degrees the other way first, then go to -160, the angle Flying holds, so the
  // change to Flying does not jerk them.
  const AnimationCurve armsUp{{0, 0}, {0.2f, 20}, {0.35f, -160}, {0.5f, -160}};
  auto jump = PoseClip("Jump", 0.5f, false,
                       {{thighL, crouchThigh}, {thighR, crouchThigh}, {shinL, crouchShin}, {shinR, crouchShin}, {armL, armsUp},
                        {armR, armsUp}, {foreL, still(0)}, {foreR, still(0)}});
  // Tied to the 0.35 s keys above: the event comes as the legs straighten, 0.15 s before the clip
  // ends. Move the keys and the event together.
  jump->AddEvent(0.35f, FlipAniController::JUMP_EVENT);
  auto flying = PoseClip("Flying", 1, true,
                         {{armL, still(-160)}, {armR, still(-160)}, {foreL, still(0)}, {foreR, still(0)}, {thighL, still(0)},
                          {thighR, still(0)}, {shinL, still(0)}, {shinR, still(0)}});
  auto flip = PoseClip("Flip", 1, true,
                       {{armL, still(-60)}, {armR, still(-60)}, {foreL, still(-70)}, {foreR, still(-70)}, {thighL, still(-100)},
                        {thighR, still(-100)}, {shinL, still(100)}, {shinR, still(100)}});

  auto controller = std::make_shared<AnimatorController>();
  controller->AddTrigger(FlipAniController::JUMP_TRIGGER);
  controller->AddBool(FlipAniController::FLIPPING_BOOL);
  controller->AddTrigger(FlipAniController::SMAC_TRIGGER);
  AnimatorLayer& base = controller->AddLayer("Base Layer");
  AnimatorState& idleState = base.AddState("Idle", idle);
  AnimatorState& jumpState = base.AddState("Jump", jump);
  AnimatorState& flyingState = base.AddState("Flying", flying);
  AnimatorState& flipState = base.AddState("Flip", flip);
  idleState.AddTransition(jumpState).When(FlipAniController::JUMP_TRIGGER);
  // There is no condition here: Jump plays to its end and goes on to Flying. None of the four
  // transitions leads back to Idle.
  jumpState.AddTransition(flyingState).ExitTime(1.0f);
  // One bool drives both directions, true tucking and false stretching out, so the player can flip
  // several times in one flight.
  flyingState.AddTransition(flipState).When(FlipAniController::FLIPPING_BOOL).DurationSeconds(0.1f);
  flipState.AddTransition(flyingState).When(FlipAniController::FLIPPING_BOOL, ConditionMode::IfNot).DurationSeconds(0.1f);
  return controller;
}

// With equal minimum and maximum anchors, as both callers pass, size is the plain width and height
// and position is the offset from that anchor point.
RectTransform& Rect(GameObject* object, Vector2 anchorMin, Vector2 anchorMax, Vector2 size, Vector2 position = {}) {
  RectTransform& rect = RectTransform::Of(*object);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

// The canvas is returned inactive and stays so in this builder; TutorialController receives it as
// tutorialCanvas.
GameObject* BuildTutorialCanvas(const BasketFlipLayout& l) {
  GameObject* canvasObject = GameObject::Create("TutorialCanvas", nullptr, false);
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  GameObject* label = GameObject::Create("Text", canvasObject->GetTransform());
  // With centred pivots the label's lower edge is 140 - 60 = 80 above the anchor, just clear of
  // the hand's upper edge at 75.
  Rect(label, l.tutorialAnchor, l.tutorialAnchor, {700, 120}, {0, 140});
  auto* text = label->AddComponent<RichText>();
  text->SetText("HOLD TO FLIP");
  text->SetFontSize(72);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetColor(Color::White());
  // Label and hand both ignore raycasts, so the hint does not catch the press it asks for.
  text->SetRaycastTarget(false);
  GameObject* hand = GameObject::Create("TutorialHand", canvasObject->GetTransform());
  Rect(hand, l.tutorialAnchor, l.tutorialAnchor, {150, 150});
  auto* image = hand->AddComponent<Image>();
  image->SetColor(Color(1.0f, 0.85f, 0.3f, 0.85f));
  image->SetRaycastTarget(false);
  return canvasObject;
}

}  // namespace

// The order follows the references: the rail comes before the camera, the hoop parts before the
// player that points at them, and the levels before their manager is switched on.
void BuildBasketFlipScene(Scene&, const BasketFlipLayout& l) {
  const int characterLayer = Base::NamedLayer("FlipCharacter", BasketFlipLayout::CHARACTER_LAYER);
  const int bodyLayer = Base::NamedLayer("FlipBody", BasketFlipLayout::BODY_LAYER);
  // The player's own sphere meets nothing (the bones' shells do the touching); the bones ignore
  // one another.
  for (int layer = 0; layer < 32; ++layer) Physics::IgnoreLayerCollision(bodyLayer, layer);
  // The detector shells share this layer and are larger than the bones they wrap, so without this
  // they would report the player's own neighbouring limbs.
  Physics::IgnoreLayerCollision(characterLayer, characterLayer);

  // The rail first: the camera walks it.
  GameObject* railObject = GameObject::Create("CameraRail");
  auto* rail = railObject->AddComponent<BezierSpline>();
  rail->AddPoint(l.railStart);
  rail->AddPoint(l.railEnd);
  GameObject* cameraObject = GameObject::Create("Main Camera", nullptr, false);
  cameraObject->SetTag("MainCamera");
  // Starting on the rail's first point keeps the eased movement from sweeping in from elsewhere.
  cameraObject->GetTransform()->SetPosition(l.railStart);
  cameraObject->GetTransform()->SetEulerAngles(l.cameraEuler);
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(l.fieldOfView);
  camera->SetBackgroundColor(l.sky);
  auto* cameraRail = cameraObject->AddComponent<CameraBezier>();
  cameraRail->Speed = l.cameraSpeed;
  cameraRail->_spline = rail;
  // Switched on only now that CameraBezier has its spline and speed.
  cameraObject->SetActive(true);
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({45, -30, 0});
  light->AddComponent<Light>();

  // Lowered by half its thickness so that its top is y 0, the level from which matTop and the leg
  // heights are measured.
  GameObject* ground = Block("Ground", nullptr, {0, -l.groundSize.y / 2, l.groundCentreZ}, l.groundSize, l.ground);
  ground->SetTag("Ground");
  // Made with Visual rather than Block, so no collider is added; the kinematic player needs none
  // to stand on. A height of 1 centred at 0.5 puts the top at y 1, under the feet.
  Visual("StartPlatform", nullptr, Primitives::Box(l.platformSize), Flat(l.platform))->GetTransform()->SetPosition(l.platformCentre);

  // The hoop: rim and net drawn only, the tagged board solid, the two balls waiting.
  GameObject* hoop = GameObject::Create("HoopRoot");
  Visual("Rim", hoop->GetTransform(), Base::TubeRingMesh(l.rimRadius, l.rimTube), Flat(l.rim))->GetTransform()->SetPosition(l.rimCentre);
  Visual("Net", hoop->GetTransform(), Brisko::AimedShot::NetMesh(l.rimRadius, l.rimRadius * 0.55f, l.netHeight), Flat(l.net))
      ->GetTransform()
      ->SetPosition(l.rimCentre);
  // The layout gives the board's bottom and front, so half the size is added to get the centre: y
  // 3.95 + 0.55 = 4.5 and z 22 + 0.05 = 22.05. HoopRoot stays at the origin, so this local
  // position is also the world position.
  GameObject* board = Block("Backboard", hoop->GetTransform(),
                            {l.rimCentre.x, l.boardBottomY + l.boardSize.y / 2, l.boardFrontZ + l.boardSize.z / 2}, l.boardSize, l.board);
  board->SetTag("Hoop");
  const float poleHeight = l.boardBottomY;
  Visual("Pole", hoop->GetTransform(), Primitives::Box({0.15f, poleHeight, 0.15f}), Flat(l.pole))
      ->GetTransform()
      ->SetPosition({l.rimCentre.x, poleHeight / 2, l.boardFrontZ + l.boardSize.z + 0.3f});
  GameObject* target = GameObject::Create("HoopTarget", hoop->GetTransform());
  target->GetTransform()->SetPosition(l.hoopTarget);
  GameObject* realBall = Visual("RealBall", hoop->GetTransform(), Primitives::Sphere(l.realBallRadius), Flat(l.ballColour));
  realBall->GetTransform()->SetPosition(l.realBallPosition);
  realBall->AddComponent<SphereCollider>()->SetRadius(l.realBallRadius);
  auto* realBody = realBall->AddComponent<Rigidbody>();
  realBody->SetMass(l.realBallMass);
  // Its body is not kinematic and would fall as soon as it was active, so the ball waits switched
  // off above the rim.
  realBall->SetActive(false);
  GameObject* handHold = Visual("RightHandHold", hoop->GetTransform(), Primitives::Sphere(l.handHoldRadius), Flat(l.ballColour));
  // On the rim's near edge, facing the start of the track: z 21.6 - 0.3 = 21.3.
  handHold->GetTransform()->SetPosition({l.rimCentre.x, l.rimCentre.y, l.rimCentre.z - l.rimRadius});
  handHold->SetActive(false);

  // The player at the origin (so _minPos is 0), inactive until every part is in place.
  GameObject* player = GameObject::Create("Player", nullptr, false);
  player->SetLayer(bodyLayer);
  auto* body = player->AddComponent<Rigidbody>();
  body->SetMass(l.playerMass);
  // A kinematic body ignores gravity, so the player holds its place until this is changed.
  body->SetIsKinematic(true);
  player->AddComponent<SphereCollider>()->SetRadius(l.playerRadius);
  auto* launcher = player->AddComponent<Base::BallLauncher>();
  GameObject* model = GameObject::Create("Model", player->GetTransform());
  auto* animator = model->AddComponent<Animator>();
  // The clip paths begin at Pelvis, so the Animator must sit on Model, the object BuildRagdoll
  // hangs the bones under.
  animator->SetController(CharacterController());
  Brisko::Action::RagdollRigSpec rigSpec;
  // Kinematic bones follow the animated pose instead of collapsing under gravity.
  rigSpec.kinematic = true;
  rigSpec.layer = characterLayer;
  rigSpec.colour = l.shirt;
  Brisko::Action::RagdollRig rig = Brisko::Action::BuildRagdoll(model->GetTransform(), rigSpec);
  auto* hips = rig.root->AddComponent<ConfigurableJoint>();
  hips->SetLinearMotion(JointMotion::Locked, JointMotion::Locked, JointMotion::Locked);
  struct Part {
    const char* bone;
    DetectArea area;
  };
  // Several bones may share an area: thighs, shins and feet all report Legs, the forearms stand
  // for the hands, and the chest counts as Head.
  const Part parts[] = {{"Chest", DetectArea::Head},        {"UpperArm.L", DetectArea::LeftArm}, {"UpperArm.R", DetectArea::RightArm},
                        {"Forearm.L", DetectArea::LeftHand}, {"Forearm.R", DetectArea::RightHand}, {"Thigh.L", DetectArea::Legs},
                        {"Thigh.R", DetectArea::Legs},       {"Shin.L", DetectArea::Legs},        {"Shin.R", DetectArea::Legs},
                        {"Foot.L", DetectArea::Legs},        {"Foot.R", DetectArea::Legs}};
  for (const Part& part : parts) {
    // A name the rig does not know gives null and is skipped, leaving that part without a
    // detector.
    if (Transform* bone = rig.Bone(part.bone)) AddDetector(bone, part.area, l.detectorMargin, characterLayer);
  }
  // The head is looked up as a child of the chest and gets the same area as the chest.
  if (Transform* chest = rig.Bone("Chest"); chest && chest->Find("Head")) {
    AddDetector(chest->Find("Head"), DetectArea::Head, l.detectorMargin, characterLayer);
  }
  Transform* forearm = rig.Bone("Forearm.R");
  GameObject* fakeBall = Visual("FakeBall", forearm, Primitives::Sphere(l.fakeBallRadius), Flat(l.ballColour));
  // The radius is part of the offset, so the ball's top touches the point 0.14 below the forearm's
  // origin at any size; a radius of 0.12 puts the centre at -0.26.
  fakeBall->GetTransform()->SetLocalPosition({0, -0.14f - l.fakeBallRadius, 0});
  auto* ani = model->AddComponent<FlipAniController>();
  ani->_rightHandHold = handHold;
  ani->_jointHips = hips;
  // The arm joints are picked by position, so these indices must follow the order in which
  // BuildRagdoll adds its joints. With fewer than seven joints both arms are left null.
  ani->_jointLeftArm = rig.joints.size() > 6 ? rig.joints[5] : nullptr;
  ani->_jointRightArm = rig.joints.size() > 6 ? rig.joints[6] : nullptr;
  auto* controller = player->AddComponent<PlayerController>();
  controller->_cameraBezier = cameraRail;
  controller->_fakeBall = fakeBall->GetTransform();
  controller->_realBall = realBody;
  controller->_targetPositionHoop = target->GetTransform();
  controller->_launcher = launcher;
  controller->_rotateSpeed = l.rotateSpeed;
  controller->_gravity = l.gravity;

  // The levels, each with its controller, start marker and trampolines; the kit's manager wakes one.
  GameObject* levelsRoot = GameObject::Create("Levels");
  // Kept inactive while the loop fills _levels, so the manager does not wake to an empty list.
  GameObject* managerObject = GameObject::Create("LevelManager", nullptr, false);
  auto* manager = managerObject->AddComponent<Base::LevelManager>();
  for (size_t n = 0; n < l.levels.size(); ++n) {
    const FlipLevelRow& row = l.levels[n];
    // All levels lie along the same stretch of track, so each is created inactive; otherwise their
    // trampolines would overlap.
    GameObject* level = GameObject::Create("Level" + std::to_string(n + 1), levelsRoot->GetTransform(), false);
    auto* levelController = level->AddComponent<LevelController>();
    levelController->_launchHeight = row.launchHeight;
    GameObject* marker = GameObject::Create("PlayerPosition", level->GetTransform());
    marker->GetTransform()->SetLocalPosition(l.startMarker);
    levelController->_playerPosition = marker->GetTransform();
    // The level is still added after the error, so the later levels keep their numbers.
    if (row.trampolines.empty()) Log::Error("BasketFlip: level " + std::to_string(n + 1) + " has no trampolines; its take-off launches nothing");
    for (size_t k = 0; k < row.trampolines.size(); ++k) {
      // The targets keep the order of the layout's rows, so index 0 is the first trampoline
      // listed.
      levelController->_targets.emplace_back(BuildTrampoline(l, row.trampolines[k], level->GetTransform(), static_cast<int>(k)));
    }
    // Level1 is at index 0, so a level's index is one less than the number in its name.
    manager->_levels.emplace_back(level);
  }

  GameObject* tutorialObject = GameObject::Create("TutorialController");
  // The right side of the assignment is evaluated first, so the canvas exists before the
  // controller is added.
  tutorialObject->AddComponent<TutorialController>()->tutorialCanvas = BuildTutorialCanvas(l);

  // The manager goes before the player, and both come last, when the levels and the player's
  // references are complete.
  managerObject->SetActive(true);
  player->SetActive(true);
}

}  // namespace Basketball::BasketFlip

// Registers the scene with the layout's default values.
void AddBasketFlipScene(engine::Content& content) { AddBasketFlipScene(content, Basketball::BasketFlip::BasketFlipLayout{}); }

void AddBasketFlipScene(engine::Content& content, const Basketball::BasketFlip::BasketFlipLayout& layout) {
  // One name serves both the layers and the scene, so the two registrations match.
  const std::string name = Basketball::Base::RegistrySceneName(Brisko::GameType::BasketFlip, Basketball::BasketFlip::SCENE_NAME);
  Basketball::Base::AddSceneLayers(content, name);
  // The layout is captured by value because the builder runs at scene load, when the caller's
  // object may be gone.
  content.AddScene(name, [layout](engine::Scene& scene) { Basketball::BasketFlip::BuildBasketFlipScene(scene, layout); });
}
