/*
 * Builds a whole contest scene in code from a ContestLayout table, and registers one builder for
 * each of the two tables. BuildContestScene calls the helpers in an order that matters: the hoop
 * needs the camera, the UI needs the game manager, and the levels need the hoop. The helpers
 * create objects, add components and fill in their public fields, while the game logic lives in
 * those components. Power bars, tutorial markers and levels start inactive and are switched on
 * during play.
 */
#include "minigames/aimed/ThreePointContest/ContestScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/LayerNames.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/core/world/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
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
#include "engine/ui/Selectable.h"
#include "minigames/aimed/ThreePointContest/Ball.h"
#include "minigames/aimed/ThreePointContest/BallStand.h"
#include "minigames/aimed/ThreePointContest/CameraController.h"
#include "minigames/aimed/ThreePointContest/CharacterAnimationController.h"
#include "minigames/aimed/ThreePointContest/EventManager.h"
#include "minigames/aimed/ThreePointContest/GUIManager.h"
#include "minigames/aimed/ThreePointContest/GameManager.h"
#include "minigames/aimed/ThreePointContest/Hoop.h"
#include "minigames/aimed/ThreePointContest/InputManager.h"
#include "minigames/aimed/ThreePointContest/LevelManager.h"
#include "minigames/aimed/ThreePointContest/Net.h"
#include "minigames/aimed/ThreePointContest/Player.h"
#include "minigames/aimed/ThreePointContest/PowerBar.h"
#include "minigames/aimed/ThreePointContest/ScoreCounter.h"
#include "minigames/aimed/ThreePointContest/StandAndPositionsGroup.h"
#include "minigames/aimed/ThreePointContest/ThreePointContestController.h"
#include "minigames/aimed/ThreePointContest/TopBarController.h"
#include "minigames/aimed/kit/SceneParts.h"
#include "minigames/aimed/kit/TutorialMarker.h"
#include "shell/kit/InputReceiver.h"
#include "shell/kit/NonDrawingGraphic.h"
#include "shell/kit/SceneParts.h"

namespace Basketball::ThreePointContest {

using namespace engine;

namespace {

using Base::Flat;

GameObject* Visual(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh,
                   std::shared_ptr<Material> material) {
  GameObject* object = GameObject::Create(name, parent);
  object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
  return object;
}

// The mesh and the collider get the same size, so a ball bounces off exactly what is drawn. The
// position is in world space even when a parent is given, unlike the SetLocalPosition calls used
// elsewhere here.
GameObject* SolidBox(const std::string& name, Transform* parent, const Vector3& position, const Vector3& size,
                     const std::shared_ptr<Material>& material) {
  GameObject* box = Visual(name, parent, Primitives::Box(size), material);
  box->GetTransform()->SetPosition(position);
  box->AddComponent<BoxCollider>()->SetSize(size);
  return box;
}


// Constructing a Palette creates a new material for each field. One Palette serves a whole scene
// build, so objects of the same kind share a material and change together.
struct Palette {
  std::shared_ptr<Material> floor = Flat(Color(0.78f, 0.55f, 0.32f, 1));
  std::shared_ptr<Material> lines = Flat(Color(0.95f, 0.95f, 0.95f, 1));
  std::shared_ptr<Material> wall = Flat(Color(0.25f, 0.3f, 0.45f, 1));
  std::shared_ptr<Material> rim = Flat(Color(1.0f, 0.4f, 0.1f, 1));
  std::shared_ptr<Material> board = Flat(Color(0.95f, 0.97f, 1.0f, 1));
  std::shared_ptr<Material> pole = Flat(Color(0.2f, 0.2f, 0.22f, 1));
  std::shared_ptr<Material> net = Flat(Color(1, 1, 1, 1));
  std::shared_ptr<Material> ball = Flat(Color(0.95f, 0.45f, 0.1f, 1));
  std::shared_ptr<Material> moneyBall = Flat(Color(0.2f, 0.45f, 0.95f, 1));
  std::shared_ptr<Material> rack = Flat(Color(0.35f, 0.35f, 0.38f, 1));
  std::shared_ptr<Material> shirt = Flat(Color(0.85f, 0.15f, 0.2f, 1));
  std::shared_ptr<Material> skin = Flat(Color(0.75f, 0.55f, 0.4f, 1));
};

void BuildCourt(const Palette& p) {
  // The box is 0.1 thick and centred at −0.05, so its top is exactly y = 0. It spans x −15 to 15
  // and z −19 to 11, and the walls are centred on those edges.
  SolidBox("Floor", nullptr, {0, -0.05f, -4}, {30, 0.1f, 30}, p.floor);
  // Low walls keep rolling balls on the court.
  SolidBox("Wall N", nullptr, {0, 0.5f, 11}, {30, 1, 0.2f}, p.wall);
  SolidBox("Wall S", nullptr, {0, 0.5f, -19}, {30, 1, 0.2f}, p.wall);
  SolidBox("Wall E", nullptr, {15, 0.5f, -4}, {0.2f, 1, 30}, p.wall);
  SolidBox("Wall W", nullptr, {-15, 0.5f, -4}, {0.2f, 1, 30}, p.wall);
  // The three-point arc, drawn only.
  GameObject* arc = Visual("ThreePointLine", nullptr, Primitives::Ring(6.8f, 6.7f, 64), p.lines);
  // The 5 mm lift keeps the ring out of the plane of the floor's top, where the two would flicker.
  arc->GetTransform()->SetPosition({0, 0.005f, 0});
}

Hoop* BuildHoop(const ContestLayout& layout, const Palette& p) {
  GameObject* hoopObject = GameObject::Create("Hoop");
  hoopObject->GetTransform()->SetPosition(layout.rimCentre);
  Transform* hoopTr = hoopObject->GetTransform();

  GameObject* target = GameObject::Create("TargetPoint", hoopTr);
  target->GetTransform()->SetLocalPosition({});

  // The rim: drawn as a ring, colliding as a ring of capsules around it.
  Visual("RimVisual", hoopTr, Primitives::Ring(layout.ringRadius + layout.rimTube, layout.ringRadius - layout.rimTube, 32), p.rim);
  // The capsules follow the middle of the drawn tube: by default the ring runs from 0.218 to 0.242
  // and they sit at 0.23. Separate pieces leave the middle open for the ball.
  Base::AddCapsuleRim(hoopTr, layout.ringRadius, layout.rimTube, layout.rimSegments);

  // Backboard (front face at backboardZ), bracket and pole.
  const float boardThickness = 0.05f;
  // Half the thickness is added so that the front face, not the centre, lies at backboardZ: a
  // centre of 0.425 gives a face at 0.4. Subtracting rimCentre.z makes backboardZ a world value.
  SolidBox("Backboard", hoopTr, layout.rimCentre + Vector3{0, 0.3f, layout.backboardZ + boardThickness / 2 - layout.rimCentre.z},
           {1.8f, 1.05f, boardThickness}, p.board);
  // Fills the gap between ring and board: depth 0.4 − 0.23 = 0.17 around a centre of 0.315, so
  // 0.23 to 0.40. These are local values, which match the board's world z while rimCentre.z is 0.
  Visual("Bracket", hoopTr, Primitives::Box({0.06f, 0.04f, layout.backboardZ - layout.ringRadius}), p.rim)
      ->GetTransform()
      ->SetLocalPosition({0, 0, (layout.backboardZ + layout.ringRadius) / 2});
  SolidBox("Pole", nullptr, {0, layout.rimCentre.y / 2 + 0.2f, layout.backboardZ + 0.9f}, {0.15f, layout.rimCentre.y + 0.4f, 0.15f},
           p.pole);
  SolidBox("PoleArm", nullptr, {0, layout.rimCentre.y + 0.3f, layout.backboardZ + 0.5f}, {0.1f, 0.1f, 0.8f}, p.pole);

  // The basket trigger, low enough that only a ball that passed the rim reaches it.
  GameObject* counter = GameObject::Create("ScoreCounter", hoopTr);
  // By default the box covers y 2.77 to 2.89. A ball of radius 0.12 dropping through the rim first
  // touches it with its centre at 3.01, already below the rim plane at 3.05; a higher box could
  // count balls too early.
  counter->GetTransform()->SetLocalPosition({0, -layout.scoreCounterBelowRim, 0});
  auto* counterBox = counter->AddComponent<BoxCollider>();
  counterBox->SetSize(layout.scoreCounterSize);
  counterBox->SetIsTrigger(true);
  counter->AddComponent<ScoreCounter>();

  GameObject* net = Visual("Net", hoopTr, Brisko::AimedShot::NetMesh(layout.ringRadius, layout.ringRadius * 0.6f, 0.4f), p.net);
  net->AddComponent<Cloth>();
  net->AddComponent<Net>();

  auto* hoop = hoopObject->AddComponent<Hoop>();
  hoop->_targetPoint = target->GetTransform();
  hoop->_radious = layout.aimRadius;
  return hoop;
}

ClipPtr LoopClip(const std::string& name, float length, const std::string& path, AnimatedProperty property,
                 AnimationCurve curve) {
  auto clip = std::make_shared<AnimationClip>(name, length, true);
  clip->SetCurve(path, property, std::move(curve));
  return clip;
}

// Builds the arm's state machine. The curves find the arm by the child name "Arm" that
// BuildCharacter gives it, so the two must match. Each clip starts and ends at −150 degrees about
// x, which lets the states join smoothly.
std::shared_ptr<AnimatorController> CharacterController() {
  auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
  idle->SetCurve("Arm", AnimatedProperty::RotationX(), AnimationCurve{{0, -150}, {0.5f, -145}, {1.0f, -150}});
  auto take = std::make_shared<AnimationClip>("Take", 0.5f, false);
  take->SetCurve("Arm", AnimatedProperty::RotationX(), AnimationCurve{{0, -150}, {0.25f, -40}, {0.5f, -150}});
  take->SetCurve("Arm", AnimatedProperty::RotationZ(), AnimationCurve{{0, 0}, {0.25f, -60}, {0.5f, 0}});
  // The arm is furthest out at 0.25 s, so both events fall on its way back, in this order. Their
  // names are plain strings, so the compiler won't notice a renamed handler.
  take->AddEvent(0.30f, "TookIt");
  take->AddEvent(0.32f, "SetFakeBallVisible");
  auto shoot = std::make_shared<AnimationClip>("Shoot", 0.6f, false);
  shoot->SetCurve("Arm", AnimatedProperty::RotationX(), AnimationCurve{{0, -150}, {0.2f, -120}, {0.3f, -175}, {0.6f, -150}});
  // Matches the curve's −175 key at 0.3 s, the peak of the swing; if one moves, the other has to
  // follow.
  shoot->AddEvent(0.30f, "Shooted");

  auto controller = std::make_shared<AnimatorController>();
  controller->AddTrigger(CharacterAnimationController::TAKE_TRIGGER);
  controller->AddTrigger(CharacterAnimationController::SHOOT_TRIGGER);
  AnimatorLayer& base = controller->AddLayer("Base Layer");
  AnimatorState& idleState = base.AddState("Idle", idle);
  AnimatorState& takeState = base.AddState("Take", take);
  AnimatorState& shootState = base.AddState("Shoot", shoot);
  // Take is tested first, so a release during a take is shot after the ball is in the hand.
  idleState.AddTransition(takeState).When(CharacterAnimationController::TAKE_TRIGGER);
  // For example, a shoot trigger set 0.1 s into a take waits for Take to end at 0.5 s, so Shooted
  // comes no sooner than 0.8 s after the take began.
  idleState.AddTransition(shootState).When(CharacterAnimationController::SHOOT_TRIGGER);
  // Nothing interrupts a clip: both return to Idle only at their ends.
  takeState.AddTransition(idleState).ExitTime(1.0f);
  shootState.AddTransition(idleState).ExitTime(1.0f);
  return controller;
}

Player* BuildCharacter(const ContestLayout& layout, const Palette& p) {
  GameObject* character = GameObject::Create("Player");
  Transform* tr = character->GetTransform();
  // Position 0 of 1 has the angle −60 + 120 × 0.5 / 1 = 0 degrees, so the character starts
  // straight in front of the hoop.
  const PositionPose start = layout.Position(0, 1);
  tr->SetPosition(start.player);
  tr->SetRotation(start.playerRotation);

  Visual("Body", tr, Primitives::Capsule(0.25f, 1.8f), p.shirt)->GetTransform()->SetLocalPosition({0, 0.9f, 0});
  Visual("Head", tr, Primitives::Sphere(0.14f), p.skin)->GetTransform()->SetLocalPosition({0, 1.95f, 0});
  // The shooting arm: a pivot at the right shoulder, the arm hanging from it.
  GameObject* arm = GameObject::Create("Arm", tr);
  arm->GetTransform()->SetLocalPosition({0.28f, 1.55f, 0});
  // The mesh hangs 0.3 below its pivot, so turning Arm swings it around the shoulder instead of
  // spinning it about its own middle.
  Visual("ArmMesh", arm->GetTransform(), Primitives::Capsule(0.06f, 0.65f), p.skin)->GetTransform()->SetLocalPosition({0, -0.3f, 0});

  GameObject* launch = GameObject::Create("LaunchPosition", tr);
  launch->GetTransform()->SetLocalPosition({0, layout.launchHeight, layout.launchForward});

  // The hand ball: drawn only. A collider at the launch point would push the real ball off its arc.
  GameObject* hand = Visual("FakeBall", tr, Primitives::Sphere(layout.ballRadius), p.ball);
  // Same offset as LaunchPosition, so the hand ball is seen where a shot starts. Change both
  // together.
  hand->GetTransform()->SetLocalPosition({0, layout.launchHeight, layout.launchForward});
  hand->GetComponent<MeshRenderer>()->SetEnabled(false);
  auto* fake = hand->AddComponent<Ball>();

  auto* animator = character->AddComponent<Animator>();
  animator->SetController(CharacterController());
  character->AddComponent<CharacterAnimationController>();
  auto* player = character->AddComponent<Player>();
  player->fakeBall = fake;
  player->launchPosition = launch->GetTransform();
  return player;
}

CameraController* BuildCamera(const ContestLayout& layout) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  // An overview until the first position's pose is taken (outside the Diamond).
  cameraObject->GetTransform()->SetPosition({0, layout.cameraY, -layout.radius - layout.cameraBack});
  // Needs the position set first, because the direction is taken from where the camera stands, by
  // default (0, 2.6, −10.25).
  cameraObject->GetTransform()->LookAt(layout.cameraLookAt);
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetBackgroundColor(Color(0.12f, 0.14f, 0.2f, 1));
  // Moved by its transform: a kinematic body, so its trigger meets the static Diamond.
  auto* body = cameraObject->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* sphere = cameraObject->AddComponent<SphereCollider>();
  sphere->SetRadius(layout.cameraTrigger);
  sphere->SetIsTrigger(true);
  auto* controller = cameraObject->AddComponent<CameraController>();
  controller->cameraOffset = layout.cameraOffset;
  controller->cameraFollowDistanceLerp = layout.cameraFollowDistanceLerp;
  return controller;
}

// The size is relative to the anchors. With both anchors at one point it is absolute, as for the
// 56 × 56 slots; with stretched anchors it is added to the parent's size, so {-12, -12} makes a 44
// × 44 check.
RectTransform& Rect(GameObject* object, Vector2 anchorMin, Vector2 anchorMax, Vector2 size, Vector2 position = {}) {
  RectTransform& rect = RectTransform::Of(*object);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

Image* Panel(const std::string& name, Transform* parent, const Color& color) {
  GameObject* object = GameObject::Create(name, parent);
  auto* image = object->AddComponent<Image>();
  image->SetColor(color);
  // These images are drawn over the full-screen touch area and would otherwise take touches meant
  // for it.
  image->SetRaycastTarget(false);
  return image;
}

// A vertical bar on the right edge, inactive until GUIManager shows it.
GameObject* BuildBar(const std::string& name, Transform* canvas, MTouchType type) {
  // The bar is still inactive when PowerBar gets its type below, so code that runs on activation
  // already finds the right type.
  GameObject* bar = GameObject::Create(name, canvas, false);
  Rect(bar, {1, 0.5f}, {1, 0.5f}, {60, 600}, {-80, 0});
  auto* background = bar->AddComponent<Image>();
  background->SetColor(Color(0, 0, 0, 0.45f));
  background->SetRaycastTarget(false);
  Image* fill = Panel("Fill", bar->GetTransform(), type == MTouchType::Swipe ? Color(0.2f, 0.9f, 0.4f, 1) : Color(1, 0.75f, 0.1f, 1));
  Rect(fill->GetGameObject(), {0, 0}, {1, 0}, {-12, 0});
  auto* slider = bar->AddComponent<Slider>();
  slider->SetDirection(Slider::Direction::BottomToTop);
  slider->SetFillRect(&RectTransform::Of(*fill->GetGameObject()));
  // The bar is a display, so a touch must not drag its value.
  slider->SetInteractable(false);
  auto* power = bar->AddComponent<PowerBar>();
  power->type = type;
  return bar;
}

Animator* BuildTutorialHand(const std::string& name, Transform* canvas, bool swipe) {
  GameObject* hand = Brisko::AimedShot::BuildTutorialMarker(canvas, name, {0.5f, 0.3f}, {150, 150}, nullptr,
                                                            Brisko::AimedShot::TUTORIAL_MARKER_YELLOW, /*active*/ false);
  auto controller = std::make_shared<AnimatorController>();
  // Declared here because GameManager sets this bool when it shows and hides the marker.
  controller->AddBool(GameManager::NOT_TOUCHED);
  AnimatorLayer& base = controller->AddLayer("Base Layer");
  if (swipe) {
    base.AddState("Swipe", LoopClip("Swipe", 1.0f, "", AnimatedProperty::PositionY(),
                                    AnimationCurve{{0, -150}, {0.6f, 150}, {1.0f, -150}}));
  } else {
    base.AddState("Hold", LoopClip("Hold", 0.9f, "", AnimatedProperty::ScaleX(), AnimationCurve{{0, 1}, {0.45f, 0.8f}, {0.9f, 1}}));
  }
  auto* animator = hand->AddComponent<Animator>();
  animator->SetController(controller);
  // Unscaled time keeps the marker moving even at a time scale of 0.
  animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  return animator;
}

// The manager must already exist, since the last two lines hand it the tutorial animators it will
// show and hide.
void BuildUi(GameManager* manager) {
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  Transform* canvas = canvasObject->GetTransform();

  // The full-screen receiver, relayed to the controller of the level.
  auto* receiver = Base::AddTouchArea(canvas);
  GameObject* inputObject = GameObject::Create("InputManager");
  inputObject->AddComponent<InputManager>()->inputReceiver = receiver;

  GameObject* gui = GameObject::Create("GUIManager");
  auto* guiManager = gui->AddComponent<GUIManager>();
  guiManager->SwipePowerBar = BuildBar("SwipePowerBar", canvas, MTouchType::Swipe);
  guiManager->HoldAndReleasePowerBar = BuildBar("HoldAndReleasePowerBar", canvas, MTouchType::HoldAndRelease);

  // The top bar: five check images, off until shown.
  GameObject* top = GameObject::Create("TopBar", canvas);
  Rect(top, {0.5f, 1}, {0.5f, 1}, {5 * 70, 70}, {0, -150});
  auto* topBar = top->AddComponent<TopBarController>();
  for (int i = 0; i < 5; ++i) {
    Image* slot = Panel("Slot " + std::to_string(i), top->GetTransform(), Color(1, 1, 1, 0.25f));
    // The centres run from 35, half of the 70 pitch, to 35 + 70 × 4 = 315, which spreads five
    // slots evenly over the 350 wide bar. A different slot count also needs a new bar width.
    Rect(slot->GetGameObject(), {0, 0.5f}, {0, 0.5f}, {56, 56}, {35.0f + 70.0f * static_cast<float>(i), 0});
    Image* check = Panel("Check", slot->GetTransform(), Color(0.25f, 0.85f, 0.35f, 1));
    Rect(check->GetGameObject(), {0, 0}, {1, 1}, {-12, -12});
    check->SetEnabled(false);
    topBar->checkImages.emplace_back(check);
  }

  manager->holdTutorialAnimation = BuildTutorialHand("HoldTutorial", canvas, false);
  manager->swipeTutorialAnimation = BuildTutorialHand("SwipeTutorial", canvas, true);
}

// The position is in world space. Name, material, layer, type and score all follow the one money
// flag, so they can't disagree; by default a money ball pays 4 coins and a normal one 2.
Ball* BuildRackBall(const ContestLayout& layout, const Palette& p, Transform* parent, const Vector3& position,
                    const Quaternion& rotation, bool money, int ballLayer, int moneyLayer) {
  GameObject* object = Visual(money ? "MoneyBall" : "Ball", parent, Primitives::Sphere(layout.ballRadius), money ? p.moneyBall : p.ball);
  object->GetTransform()->SetPosition(position);
  object->GetTransform()->SetRotation(rotation);
  object->SetLayer(money ? moneyLayer : ballLayer);
  object->AddComponent<SphereCollider>()->SetRadius(layout.ballRadius);
  auto* body = object->AddComponent<Rigidbody>();
  body->SetMass(layout.ballMass);
  // A kinematic body without gravity stays in its place on the rack until other code frees it for
  // the shot.
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* ball = object->AddComponent<Ball>();
  ball->ballType = money ? BallTypes::MONEY_BALL : BallTypes::DEFAULT;
  ball->score = money ? layout.moneyCoins : layout.ballCoins;
  return ball;
}

// The index must be valid for layout.levels; names count from 1, so index 0 becomes "Level 1". The
// root is inactive, which keeps everything below it inactive too, so all levels can occupy the
// same court without their racks getting in each other's way.
GameObject* BuildLevel(const ContestLayout& layout, const Palette& p, int index, Hoop* hoop, int ballLayer, int moneyLayer) {
  const LevelLayout& level = layout.levels[static_cast<size_t>(index)];
  GameObject* levelObject = GameObject::Create("Level " + std::to_string(index + 1), nullptr, false);
  Transform* levelTr = levelObject->GetTransform();
  auto* controller = levelObject->AddComponent<ThreePointContestController>();
  controller->Height = layout.height;
  controller->gravity = layout.gravity;
  controller->currentHoop = hoop;

  for (int i = 0; i < level.racks; ++i) {
    // Spreads the racks over the arc: three racks get the angles −40, 0 and 40 degrees. The pose
    // is in world space, hence SetPosition below although the objects have parents.
    const PositionPose pose = layout.Position(i, level.racks);
    GameObject* position = GameObject::Create("Position " + std::to_string(i + 1), levelTr);
    auto* group = position->AddComponent<StandAndPositionsGroup>();

    GameObject* playerTr = GameObject::Create("PlayerTransform", position->GetTransform());
    playerTr->GetTransform()->SetPosition(pose.player);
    playerTr->GetTransform()->SetRotation(pose.playerRotation);
    GameObject* cameraTr = GameObject::Create("CameraTransform", position->GetTransform());
    cameraTr->GetTransform()->SetPosition(pose.camera);
    cameraTr->GetTransform()->SetRotation(pose.cameraRotation);
    GameObject* cameraEnd = GameObject::Create("CameraEndTransform", position->GetTransform());
    // The end point is the same for each rack, by default (0, 2.5, 0) + (0, 1, −2.5) = (0, 3.5,
    // −2.5). This lies inside the Diamond box (y 0 to 6, z −4 to −2), so a camera arriving there
    // has met the end-of-follow trigger.
    cameraEnd->GetTransform()->SetPosition(layout.cameraLookAt + layout.cameraOffset);
    group->playerTransform = playerTr->GetTransform();
    group->cameraTransform = cameraTr->GetTransform();
    group->cameraEndTransform = cameraEnd->GetTransform();

    GameObject* standObject = GameObject::Create("BallStand", position->GetTransform());
    standObject->GetTransform()->SetPosition(pose.stand);
    // The table is placed in the stand's local space but the balls along pose.right, so they line
    // up as long as pose.right is this rotation's x axis.
    standObject->GetTransform()->SetRotation(pose.playerRotation);
    auto* stand = standObject->AddComponent<BallStand>();
    const int n = level.ballsPerRack;
    const float rowLength = layout.ballSpacing * static_cast<float>(n - 1);
    GameObject* table = Visual("Rack", standObject->GetTransform(), Primitives::Box({rowLength + 0.35f, layout.standHeight, 0.35f}), p.rack);
    // The stand's origin is the centre of the first ball. For five balls the row is 0.27 × 4 =
    // 1.08 long, so the table's centre is at x 0.54. Going down 0.12 + 0.45 = 0.57 puts its top at
    // −0.12, level with the balls' undersides.
    table->GetTransform()->SetLocalPosition({rowLength / 2, -layout.ballRadius - layout.standHeight / 2, 0});
    for (int j = 0; j < n; ++j) {
      // The last ball of a rack is the money ball, so a rack of one holds just that.
      const bool money = j == n - 1;
      stand->balls.emplace_back(BuildRackBall(layout, p, standObject->GetTransform(),
                                              pose.stand + pose.right * (layout.ballSpacing * static_cast<float>(j)),
                                              pose.playerRotation, money, ballLayer, moneyLayer));
    }
    group->ballStand = stand;
    controller->ballStandAndPositionsGroups.emplace_back(group);
  }
  return levelObject;
}

}  // namespace

void BuildContestScene(Scene&, const ContestLayout& layout) {
  const int ballLayer = Base::NamedLayer(BALL_LAYER, BALL_LAYER_INDEX);
  const int moneyLayer = Base::NamedLayer(SELECTED_BALL_LAYER, SELECTED_BALL_LAYER_INDEX);
  const Palette palette;

  // The camera first: the hoop looks the main camera up when it is created.
  BuildCamera(layout);
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({50, -30, 0});
  light->AddComponent<Light>();

  GameObject* managers = GameObject::Create("GameManager");
  auto* manager = managers->AddComponent<GameManager>();
  manager->goal = layout.goal;
  manager->shadowDistance = layout.shadowDistance;
  GameObject::Create("EventManager")->AddComponent<EventManager>();

  BuildCourt(palette);
  // Must come before the levels, because each level's controller stores this pointer as its hoop.
  Hoop* hoop = BuildHoop(layout, palette);

  GameObject* diamond = GameObject::Create("Diamond");
  diamond->SetTag(DIAMOND_TAG);
  diamond->GetTransform()->SetPosition(layout.diamondCentre);
  auto* diamondBox = diamond->AddComponent<BoxCollider>();
  diamondBox->SetSize(layout.diamondSize);
  diamondBox->SetIsTrigger(true);

  BuildCharacter(layout, palette);
  BuildUi(manager);

  auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
  // Keeps the table's order, so entry i of the manager's list is built from layout.levels[i].
  for (int i = 0; i < static_cast<int>(layout.levels.size()); ++i) {
    levels->levels.emplace_back(BuildLevel(layout, palette, i, hoop, ballLayer, moneyLayer));
  }
}

}  // namespace Basketball::ThreePointContest

void AddThreePointContestScenes(engine::Content& content) {
  using namespace Basketball::ThreePointContest;
  Basketball::Base::AddSceneLayers(content, "ThreePointContest");
  for (const ContestLayout* layout : {&ClassicLayout(), &V2Layout()}) {
    // Nothing is built yet; the lambda runs when the scene loads. It copies the pointer because
    // the loop variable is gone by then, and it relies on both layout functions returning
    // references to long-lived objects.
    content.AddScene(layout->sceneName, [layout](engine::Scene& scene) { BuildContestScene(scene, *layout); });
  }
}
