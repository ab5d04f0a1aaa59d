/*
 * Builds the catch scene from a layout and registers it as content, to be built when the scene
 * loads. The set, player, ball, crowd, camera rig and power bar come first, then the controller
 * that refers to them, and last the director that plays the show. That show moves the ball, raises
 * the player's arms and signals the controller. Objects whose behaviours read fields on waking
 * stay inactive until those fields are filled, so the order inside the builder matters.
 */
#include "minigames/action/BallCloseCall/BallCloseCallScene.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/VirtualCamera.h"
#include "engine/anim/timeline/PlayableDirector.h"
#include "engine/anim/timeline/TimelineAsset.h"
#include "engine/anim/timeline/Tracks.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "minigames/action/BallCloseCall/FanCustomization.h"
#include "minigames/action/BallCloseCall/RagdollCharacter.h"
#include "minigames/action/BallCloseCall/RagdollPlayer.h"
#include "minigames/action/BallCloseCall/TimelineDisableRootMotion.h"
#include "minigames/action/BallCloseCall/YetAnotherCPI.h"
#include "minigames/action/kit/Figure.h"
#include "minigames/action/kit/FigureRagdoll.h"
#include "minigames/action/kit/LinearCurve.h"
#include "minigames/action/kit/NeedleBar.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"

namespace Brisko::YetAnotherCPI {

using namespace engine;

namespace {

using Action::LinearCurve;
using Basketball::Base::Flat;
using Basketball::Base::Visual;

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop) { return std::make_shared<AnimationClip>(name, length, loop); }

// "Ready" sways the root, which the root-motion handler holds still.
std::shared_ptr<AnimatorController> PlayerController(const BallCloseCallLayout& l) {
  auto ready = Clip("Ready", l.readyLength, true);
  // A quarter of the loop. With a length of 1.2 and a sway of 0.2, x is 0.1 at 0.3 s, -0.1 at 0.9
  // s and 0 again at 1.2 s; equal first and last keys keep the loop from jumping.
  const float q = l.readyLength / 4;
  ready->SetCurve("", AnimatedProperty::PositionX(), LinearCurve({{0, 0}, {q, l.readySway / 2}, {3 * q, -l.readySway / 2}, {l.readyLength, 0}}));
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base Layer").AddState("Ready", ready);
  return c;
}

// The state names are the ones the layout's crowdIdle entries ask for through
// RagdollCharacter::IdleName, so a rename must be made in both places. Curve paths are relative to
// the figure's root.
std::shared_ptr<AnimatorController> CrowdController() {
  auto idle = Clip("Idle", 1.0f, true);
  idle->SetCurve("Body/ArmL", AnimatedProperty::RotationX(), LinearCurve({{0, 0}, {1.0f, 0}}));
  auto cheer = Clip("Cheer", 0.8f, true);
  for (const char* arm : {"Body/ArmL", "Body/ArmR"}) {
    cheer->SetCurve(arm, AnimatedProperty::RotationX(), LinearCurve({{0, -150}, {0.4f, -175}, {0.8f, -150}}));
  }
  auto clap = Clip("Clap", 0.5f, true);
  // The two arms mirror each other: yaw swings from -20 to 10 on the left and from 20 to -10 on
  // the right, then back, while the constant pitch of -70 keeps both arms lifted.
  clap->SetCurve("Body/ArmL", AnimatedProperty::RotationY(), LinearCurve({{0, -20}, {0.25f, 10}, {0.5f, -20}}));
  clap->SetCurve("Body/ArmR", AnimatedProperty::RotationY(), LinearCurve({{0, 20}, {0.25f, -10}, {0.5f, 20}}));
  clap->SetCurve("Body/ArmL", AnimatedProperty::RotationX(), LinearCurve({{0, -70}, {0.5f, -70}}));
  clap->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), LinearCurve({{0, -70}, {0.5f, -70}}));
  auto c = std::make_shared<AnimatorController>();
  AnimatorLayer& base = c->AddLayer("Base Layer");
  base.AddState("Idle", idle);
  base.AddState("Cheer", cheer);
  base.AddState("Clap", clap);
  return c;
}

// Builds the timeline whose tracks the scene builder later looks up by name to bind them; a
// renamed track has to be renamed there too. Key times inside a clip count from the clip's own
// start, not from the start of the show.
std::shared_ptr<TimelineAsset> Show(const BallCloseCallLayout& l) {
  auto show = std::make_shared<TimelineAsset>(SHOW_NAME);
  show->fixedDuration = l.showLength;
  auto flight = Clip("BallFlight", l.ballArrives, false);
  flight->SetCurve("", AnimatedProperty::PositionX(), LinearCurve({{0, l.ballFrom.x}, {l.ballArrives, l.ballTo.x}}));
  flight->SetCurve("", AnimatedProperty::PositionY(), LinearCurve({{0, l.ballFrom.y}, {l.ballArrives, l.ballTo.y}}));
  flight->SetCurve("", AnimatedProperty::PositionZ(), LinearCurve({{0, l.ballFrom.z}, {l.ballArrives, l.ballTo.z}}));
  // The flight lasts 4 s by default and does not loop, but its place on the track spans the full 5
  // s show, so the track still covers the ball during the second after it arrives.
  show->AddTrack<AnimationTrack>("Ball").AddAnimation(flight, 0, l.showLength);
  // With the defaults the reach takes 3.9 - 3.2 = 0.7 s, so the arms are up 0.1 s before the ball
  // arrives at 4.0 s.
  const float reach = l.armsTo - l.armsFrom;
  auto arms = Clip("Catch", reach, false);
  arms->SetCurve("Body/ArmL", AnimatedProperty::RotationX(), LinearCurve({{0, 0}, {reach, -80}}));
  arms->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), LinearCurve({{0, 0}, {reach, -80}}));
  show->AddTrack<AnimationTrack>("PlayerArms").AddAnimation(arms, l.armsFrom, reach);
  auto& signals = show->AddTrack<SignalTrack>("ControllerSignals");
  // By default the bar shows at 1.6 s, hides at 3.6 s and the level finishes at 4.0 s, the moment
  // the ball arrives. These times are separate layout fields: changing ballArrives does not move
  // them.
  signals.AddSignal(l.showPowerBar, "ShowPowerBar");
  signals.AddSignal(l.hidePowerBar, "HidePowerBar");
  signals.AddSignal(l.finishLevel, "FinishLevel");
  return show;
}

template <class T>
std::vector<Ref<T>> Refs(const std::vector<T*>& items) {
  // Keeps the order, which matters: the ragdoll behaviours treat the first body as the one to push
  // or throw.
  return std::vector<Ref<T>>(items.begin(), items.end());
}

// Places one fan for each row and column, 4 x 4 = 16. Materials and the animator controller are
// made once and shared. The idle depends on the column alone, so in each row the last fan gets the
// empty name and is not told to play a state.
void Crowd(const BallCloseCallLayout& l, const std::shared_ptr<AnimatorController>& controller) {
  std::vector<std::shared_ptr<Material>> heads, shirts;
  for (const Color& c : l.heads) heads.push_back(Flat(c));
  for (const Color& c : l.shirts) shirts.push_back(Flat(c));
  // Each trigger overlaps its own fan's parts: without this every step tests them all.
  const int partsLayer = Basketball::Base::NamedLayer(l.crowdLayer, l.crowdLayerIndex);
  const int triggerLayer = Basketball::Base::NamedLayer(l.crowdTriggerLayer, l.crowdTriggerLayerIndex);
  // Just these two pairs are switched off. Other layers still meet the triggers, which
  // RagdollCharacter needs in order to notice the player.
  Physics::IgnoreLayerCollision(partsLayer, triggerLayer);
  Physics::IgnoreLayerCollision(triggerLayer, triggerLayer);
  for (size_t row = 0; row < l.stepZ.size(); ++row) {
    for (size_t column = 0; column < l.crowdX.size(); ++column) {
      Action::FigureStyle style;
      style.scale = l.crowdScale;
      style.layer = partsLayer;
      const std::string name = "Fan" + std::to_string(row) + std::to_string(column);
      Action::FigureParts f = Action::BuildFigure(name, nullptr, style);
      f.root->SetActive(false);  // its behaviours wake with their fields set
      Transform* root = f.root->GetTransform();
      // The root sits on top of its step: Fan12 stands at x 0.5, y 0.4, z 5.7.
      root->SetPosition({l.crowdX[column], l.stepTops[row], l.stepZ[row]});
      // Turns the fan to face -z, where the ball comes from. FanCustomization later shifts it
      // along this facing.
      root->SetEulerAngles({0, 180, 0});
      Action::FigureRagdoll ragdoll = Action::AddFigureRagdoll(f);
      // This body is not in the ragdoll's list, so it stays kinematic when RagdollCharacter
      // releases the parts.
      auto* rootBody = f.root->AddComponent<Rigidbody>();
      rootBody->SetIsKinematic(true);
      auto* trigger = f.root->AddComponent<BoxCollider>();
      trigger->SetSize(l.crowdTrigger);
      // Raised by half its height: a box 1.9 high is centred at 0.95 and so starts at the fan's
      // feet.
      trigger->SetCenter({0, l.crowdTrigger.y / 2, 0});
      trigger->SetIsTrigger(true);
      // The trigger box sits on the root, so the root leaves the layer the figure was built with.
      // Left on the parts' layer, the box would be tested against the parts of every fan.
      f.root->SetLayer(triggerLayer);
      f.root->AddComponent<Animator>()->SetController(controller);
      auto* fan = f.root->AddComponent<RagdollCharacter>();
      fan->_rigidbodies = Refs(ragdoll.bodies);
      fan->IdleName = l.crowdIdle[column];
      auto* looks = f.root->AddComponent<FanCustomization>();
      looks->_renderer = f.torsoRenderer;
      looks->heads = heads;
      looks->bodies = shirts;
      looks->xOffset = l.xOffset;
      looks->jumpAmount = {l.jumpMin, l.jumpMax};
      looks->jumpSpeed = {l.jumpSpeedMin, l.jumpSpeedMax};
      f.root->SetActive(true);
    }
  }
}

}  // namespace

// The scene parameter is unnamed because objects come from GameObject::Create, which is not given
// a scene. Later steps use pointers from earlier ones: the rig needs the camera and the player's
// chest, the controller needs the player, rig and bar, and the director needs them bound before it
// starts.
void BuildBallCloseCallScene(Scene&, const BallCloseCallLayout& layout) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(layout.fieldOfView);
  camera->SetBackgroundColor(Color(0.1f, 0.12f, 0.2f, 1));
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({50, -60, 0});
  light->AddComponent<Light>();

  // Floor, stands, back wall: static colliders the ragdolls land on.
  GameObject* floor = Visual("Floor", nullptr, Primitives::Box(layout.floorSize), Flat(layout.floorColour));
  // Lowered by half its thickness, 0.1 for a floor 0.2 thick, so that its top lies at y = 0 where
  // the player stands.
  floor->GetTransform()->SetPosition({0, -layout.floorSize.y / 2, 0});
  floor->AddComponent<BoxCollider>()->SetSize(layout.floorSize);
  for (size_t i = 0; i < layout.stepTops.size(); ++i) {
    // Each step is a solid block from the floor up: a top at 0.8 gives a box 0.8 high centred at
    // 0.4.
    const Vector3 size{layout.stepWidth, layout.stepTops[i], layout.stepDepth};
    GameObject* step = Visual("Step" + std::to_string(i), nullptr, Primitives::Box(size), Flat(layout.stepColour));
    step->GetTransform()->SetPosition({0, layout.stepTops[i] / 2, layout.stepZ[i]});
    step->AddComponent<BoxCollider>()->SetSize(size);
  }
  GameObject* wall = Visual("BackWall", nullptr, Primitives::Box(layout.wallSize), Flat(layout.stepColour));
  wall->GetTransform()->SetPosition({0, layout.wallSize.y / 2, layout.wallZ});
  wall->AddComponent<BoxCollider>()->SetSize(layout.wallSize);

  // The player: a ragdoll posed by its animator until a miss flings it.
  Action::FigureStyle style;
  style.shirt = layout.playerShirt;
  // The fans' triggers compare this tag; without it a flung player would knock nobody over.
  style.tag = RagdollCharacter::PLAYER_TAG;
  Action::FigureParts figure = Action::BuildFigure("Player", nullptr, style);
  figure.root->SetActive(false);
  Transform* root = figure.root->GetTransform();
  root->SetEulerAngles({0, 180, 0});
  Action::FigureRagdoll ragdoll = Action::AddFigureRagdoll(figure);
  // A miss throws this body at 55 units a second, about 0.9 in a sixtieth of a second and three
  // times the depth of the back wall. Continuous detection keeps it from skipping through between
  // steps.
  ragdoll.bodies.front()->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
  // Separate from the ragdoll's colliders, so RagdollPlayer does not turn it off on waking. The
  // controller receives it below as playerRagdollCollider.
  auto* collider = figure.root->AddComponent<CapsuleCollider>();
  collider->SetRadius(layout.colliderRadius);
  collider->SetHeight(layout.colliderHeight);
  collider->SetCenter({0, layout.colliderHeight / 2, 0});
  auto* animator = figure.root->AddComponent<Animator>();
  animator->SetController(PlayerController(layout));
  animator->SetApplyRootMotion(true);
  figure.root->AddComponent<TimelineDisableRootMotion>();
  auto* player = figure.root->AddComponent<RagdollPlayer>();
  player->_rigidbodies = Refs(ragdoll.bodies);
  player->_colliders = Refs(ragdoll.colliders);
  // Waking runs RagdollPlayer::Awake, which freezes the listed bodies and disables the listed
  // colliders. Had the lists still been empty, it would have touched none of them.
  figure.root->SetActive(true);

  GameObject* ball = Visual("IncomingBall", nullptr, Primitives::Sphere(layout.ballRadius), Flat(layout.ballColour));
  // The same point as the flight's first key, so the ball does not jump when the show starts.
  ball->GetTransform()->SetPosition(layout.ballFrom);

  Crowd(layout, CrowdController());

  GameObject* rig = GameObject::Create("PlayerVirtualCam");
  rig->GetTransform()->SetEulerAngles(layout.cameraRotation);
  auto* virtualCamera = rig->AddComponent<VirtualCamera>();
  // YetAnotherCPI::Fling checks for this mode before it moves trackedObjectOffset; with another
  // mode that part of the camera's move is skipped.
  virtualCamera->body = CameraBody::Framing;
  virtualCamera->follow = figure.chest;
  virtualCamera->cameraDistance = layout.cameraDistance;
  virtualCamera->trackedObjectOffset = layout.trackedObjectOffset;
  virtualCamera->output = cameraObject->GetTransform();

  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  Action::NeedleBarLayout barLayout;
  // The controller gets the same limit in UsePowerBar below, so the bar and the controller work
  // with one range.
  barLayout.limit = layout.limit;
  barLayout.animatorOnRoot = false;
  barLayout.canvasGroup = true;
  Action::NeedleBarParts bar = Action::BuildNeedleBar(canvasObject->GetTransform(), barLayout);
  bar.group->SetAlpha(0);
  bar.root->SetActive(false);

  GameObject* controllerObject = GameObject::Create("YetAnotherCPI", nullptr, false);
  auto* controller = controllerObject->AddComponent<YetAnotherCPI>();
  controller->isCPIScene = true;
  controller->player = root;
  controller->playerRagdoll = player;
  controller->playerRagdollCollider = collider;
  controller->playerVirtualCam = rig->GetTransform();
  controller->UsePowerBar(bar, layout.powerBarSpeed, layout.limit);
  controller->shadowDistance = layout.shadowDistance;
  controllerObject->SetActive(true);

  // Created inactive because playOnAwake starts the show on activation: the asset and all three
  // bindings must be in place by then, and the controller that receives the signals is already
  // active.
  GameObject* showObject = GameObject::Create(SHOW_NAME, nullptr, false);
  auto* director = showObject->AddComponent<PlayableDirector>();
  auto asset = Show(layout);
  director->SetAsset(asset);
  director->playOnAwake = true;
  // After the last frame the ball and the arms keep their final pose instead of returning to the
  // start.
  director->extrapolationMode = DirectorWrapMode::Hold;
  director->timeUpdateMode = DirectorUpdateMode::GameTime;
  director->SetGenericBinding(asset->FindTrack("Ball"), ball);
  director->SetGenericBinding(asset->FindTrack("PlayerArms"), figure.root);
  director->SetGenericBinding(asset->FindTrack("ControllerSignals"), controllerObject);
  showObject->SetActive(true);
}

}  // namespace Brisko::YetAnotherCPI

namespace {
// Prefers the first scene name in the registry's row for this game type and falls back to
// SCENE_NAME when there is no row.
std::string BallCloseCallSceneName() {
  const ILevelManager* row = Brisko::Minigames::LevelManager(Brisko::GameType::BallCloseCall);
  return row ? row->GetScene(0) : std::string(Brisko::YetAnotherCPI::SCENE_NAME);
}
}  // namespace

void AddBallCloseCallScene(engine::Content& content) { AddBallCloseCallScene(content, Brisko::YetAnotherCPI::BallCloseCallLayout{}); }

void AddBallCloseCallScene(engine::Content& content, const Brisko::YetAnotherCPI::BallCloseCallLayout& layout) {
  Basketball::Base::AddSceneLayers(content, Brisko::YetAnotherCPI::SCENE_NAME);
  // The layout is captured by value because the scene is built later, when the caller's layout may
  // be gone.
  content.AddScene(BallCloseCallSceneName(),
                   [layout](engine::Scene& scene) { Brisko::YetAnotherCPI::BuildBallCloseCallScene(scene, layout); });
}
