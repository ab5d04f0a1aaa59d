/*
 * Builds the whole PathMaster scene in code from a PathMasterLayout. AddPathMasterScene registers
 * a callback that runs BuildPathMasterScene, which makes the camera, managers, materials, ground,
 * line prefab and two animator controllers, then one level per layout entry for the LevelManager.
 * Within a level, BuildTarget and BuildRunner make the two ends of a stroke, and a StartingPoint
 * on the tile links them and is listed in the level's PathMasterController. Materials, animator
 * controllers and the line prefab are made once and shared by all levels. Object names, tags and
 * layers set here must agree with the animation clips and the pointer code.
 */
#include "minigames/puzzle/PathMaster/PathMasterScene.h"

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/assets/Prefab.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "minigames/puzzle/PathMaster/Ball.h"
#include "minigames/puzzle/PathMaster/EventManager.h"
#include "minigames/puzzle/PathMaster/GameManager.h"
#include "minigames/puzzle/PathMaster/InputManager.h"
#include "minigames/puzzle/PathMaster/LevelManager.h"
#include "minigames/puzzle/PathMaster/PathMasterAnimationController.h"
#include "minigames/puzzle/PathMaster/PathMasterController.h"
#include "minigames/puzzle/PathMaster/PathMasterNames.h"
#include "minigames/puzzle/PathMaster/Player.h"
#include "minigames/puzzle/PathMaster/ScoreCounter.h"
#include "minigames/puzzle/PathMaster/StartingPoint.h"
#include "minigames/puzzle/PathMaster/Target.h"
#include "minigames/puzzle/kit/PuzzleColour.h"
#include "minigames/puzzle/kit/SceneParts.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"

namespace Basketball::PathMaster {

using namespace engine;
using Base::Flat;
using Base::Visual;

namespace {

// The switch has no default; a value outside the four enumerators falls through to white.
Color RunnerColour(ColorEnum c) {
  switch (c) {
    case ColorEnum::BLUE: return Puzzle::PaletteColour(Puzzle::PuzzleColour::Blue);
    case ColorEnum::RED: return Puzzle::PaletteColour(Puzzle::PuzzleColour::Red);
    case ColorEnum::GREEN: return Puzzle::PaletteColour(Puzzle::PuzzleColour::Green);
    case ColorEnum::YELLOW: return Puzzle::PaletteColour(Puzzle::PuzzleColour::Yellow);
  }
  return Color::White();
}

// Used only to build object names such as "Target BLUE"; an unknown value gives "?".
const char* ColourName(ColorEnum c) {
  switch (c) {
    case ColorEnum::BLUE: return "BLUE";
    case ColorEnum::RED: return "RED";
    case ColorEnum::GREEN: return "GREEN";
    case ColorEnum::YELLOW: return "YELLOW";
  }
  return "?";
}

// One size serves both the mesh and the collider, so what is seen is what rays and bodies hit. The
// position is the box's centre in world space, so a box standing on the ground needs y at half its
// height.
GameObject* SolidBox(const std::string& name, Transform* parent, const Vector3& position, const Vector3& size,
                     const std::shared_ptr<Material>& material) {
  GameObject* box = Visual(name, parent, Primitives::Box(size), material);
  box->GetTransform()->SetPosition(position);
  box->AddComponent<BoxCollider>()->SetSize(size);
  return box;
}

// Arm rotations (degrees about x, negative lifts the arm forward) sampled into a clip of both arms.
std::shared_ptr<AnimationClip> ArmClip(const std::string& name, float length, bool loop, AnimationCurve right,
                                       AnimationCurve left) {
  // The curves find the arms by object name, so "ArmR" and "ArmL" must match the limbs made in
  // BuildRunner.
  auto clip = std::make_shared<AnimationClip>(name, length, loop);
  clip->SetCurve("ArmR", AnimatedProperty::RotationX(), std::move(right));
  clip->SetCurve("ArmL", AnimatedProperty::RotationX(), std::move(left));
  return clip;
}

// Makes a damped sideways wobble of the ring, started by the target's play trigger. With 0.4 s and
// 0.06 the ring's x goes 0, 0.06 at 0.1 s, -0.06 at 0.2 s, 0.03 at 0.3 s and 0 at 0.4 s. It starts
// and ends at 0 because BuildTarget places the ring at x 0, so there is no jump on either side.
std::shared_ptr<AnimatorController> HoopAnimatorController(const PathMasterLayout& layout) {
  const float t = layout.ringShakeSeconds;
  const float a = layout.ringShake;
  auto shake = std::make_shared<AnimationClip>("Shake", t, false);
  shake->SetCurve("Ring", AnimatedProperty::PositionX(), AnimationCurve{{0, 0}, {t * 0.25f, a}, {t * 0.5f, -a}, {t * 0.75f, a * 0.5f}, {t, 0}});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddTrigger(Target::PLAY_TRIGGER);
  AnimatorLayer& base = controller->AddLayer("Base Layer");
  AnimatorState& still = base.AddState("Still");
  AnimatorState& shaking = base.AddState("Shake", shake);
  base.AddAnyStateTransition(shaking).When(Target::PLAY_TRIGGER);
  // Exit time 1 lets the clip play to its end before the ring comes to rest.
  shaking.AddTransition(still).ExitTime(1.0f);
  return controller;
}

// The materials shared by all levels. The two arrays are indexed by the integer value of a
// ColorEnum, so each value must lie in 0 to 3; a fifth colour needs larger arrays and a longer
// fill loop in BuildPathMasterScene.
struct Materials {
  std::shared_ptr<Material> ground;
  std::shared_ptr<Material> diamond;
  std::shared_ptr<Material> hoop;
  std::shared_ptr<Material> board;
  std::shared_ptr<Material> ball;
  std::shared_ptr<Material> skin;
  std::shared_ptr<Material> colour[4];
  std::shared_ptr<Material> line[4];
};

// Builds a hoop whose root stands at the hoop base, behind the aiming point. Children are placed
// relative to that root, with negative z pointing back towards the runners.
Target* BuildTarget(const PathMasterLayout& layout, const Materials& m, const RunnerLayout& r, Transform* parent,
                    const std::shared_ptr<AnimatorController>& hoopController, int garbageLayer) {
  const int c = static_cast<int>(r.color);
  GameObject* root = GameObject::Create(std::string("Target ") + ColourName(r.color), parent);
  root->SetTag(PLACEHOLDER_TAG);
  root->GetTransform()->SetPosition(layout.HoopBase(r));
  auto* trigger = root->AddComponent<BoxCollider>();
  trigger->SetSize(layout.targetTriggerSize);
  // Shifts the trigger from the hoop base to the aiming point. By default the root is at z 6 and
  // the offset is -1, so the box is centred on z 5 and reaches from 4.4 to 5.6, and from y 0 to 2.
  trigger->SetCenter({0, layout.targetTriggerUp, -layout.hoopBaseBehind});
  trigger->SetIsTrigger(true);
  Transform* tr = root->GetTransform();

  GameObject* aim = GameObject::Create("TargetObj", tr);
  // Undoes the hoopBaseBehind offset of the root, which brings this empty object back to the
  // layout's TargetObj point.
  aim->GetTransform()->SetLocalPosition({0, 0, -layout.hoopBaseBehind});

  Visual("Pole", tr, Primitives::Cylinder(layout.poleRadius, layout.poleHeight), m.hoop)
      ->GetTransform()
      ->SetLocalPosition({0, layout.poleHeight / 2, 0});
  // The board's back face touches the front of the pole: with radius 0.08 and thickness 0.06 its
  // centre lies at z -0.11.
  Visual("Backboard", tr, Primitives::Box(layout.backboardSize), m.board)
      ->GetTransform()
      ->SetLocalPosition({0, layout.backboardY, -layout.poleRadius - layout.backboardSize.z / 2});

  // The hoop's animator moves the ring; the ring is drawn only.
  GameObject* hoop = GameObject::Create("Hoop", tr);
  // The shake clip addresses "Ring" by name beneath the object with the Animator, so the ring must
  // stay a child of "Hoop" under this name.
  GameObject* ring = Visual("Ring", hoop->GetTransform(), Base::TubeRingMesh(layout.ringRadius, layout.ringTube), m.colour[c]);
  ring->GetTransform()->SetLocalPosition({0, layout.ringY, -layout.ringForward});
  auto* hoopAnimator = hoop->AddComponent<Animator>();
  hoopAnimator->SetController(hoopController);

  GameObject* counter = GameObject::Create("ScoreCounter", tr);
  // The counter shares the ring's x and z and sits below it. By default it fills y 2.4 to 2.6
  // under a ring at 2.9, so a ball dropping straight through the ring crosses it.
  counter->GetTransform()->SetLocalPosition({0, layout.counterY, -layout.ringForward});
  auto* counterBox = counter->AddComponent<BoxCollider>();
  counterBox->SetSize(layout.counterSize);
  counterBox->SetIsTrigger(true);
  counter->AddComponent<ScoreCounter>();

  GameObject* ballObject = Visual("Ball", tr, Primitives::Sphere(layout.hoopBallRadius), m.ball);
  ballObject->GetTransform()->SetLocalPosition({0, layout.hoopBallY, -layout.ringForward});
  ballObject->SetLayer(garbageLayer);
  // The ball starts undrawn and without gravity, so it hangs over the ring, at y 3.4 by default,
  // instead of falling when the level starts. Its radius of 0.15 fits inside the ring's 0.3.
  ballObject->GetComponent<MeshRenderer>()->SetEnabled(false);
  ballObject->AddComponent<SphereCollider>()->SetRadius(layout.hoopBallRadius);
  auto* body = ballObject->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetDrag(0.5f);
  auto* ball = ballObject->AddComponent<Ball>();

  // Target goes on the root, so its own transform is the hoop base while targetObj is the aiming
  // point; PathMasterController::IsNearTheGoal needs both positions.
  auto* target = root->AddComponent<Target>();
  target->color = r.color;
  target->targetObj = aim->GetTransform();
  target->ball = ball;
  target->animatedObj = hoopAnimator;
  return target;
}

// Makes a ragdoll part without a shape; the caller adds the collider and mesh. The body starts
// kinematic so that it follows the animated transform, and the joint to the root body matters once
// SetRagdollActive has the bodies simulated.
GameObject* Limb(const std::string& name, Transform* parent, const Vector3& at, Rigidbody* rootBody) {
  GameObject* limb = GameObject::Create(name, parent);
  limb->GetTransform()->SetLocalPosition(at);
  auto* body = limb->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  auto* joint = limb->AddComponent<CharacterJoint>();
  joint->SetConnectedBody(rootBody);
  return limb;
}

Player* BuildRunner(const PathMasterLayout& layout, const Materials& m, const RunnerLayout& r, Transform* parent,
                    const std::shared_ptr<AnimatorController>& runnerController) {
  const int c = static_cast<int>(r.color);
  GameObject* root = GameObject::Create(std::string("Runner ") + ColourName(r.color), parent);
  Transform* tr = root->GetTransform();
  // The runner's origin is at its feet, placed on the tile's top face: 0.01 + 0.02 / 2 = 0.02 by
  // default. Mesh and capsule are therefore both raised by half the runner's height.
  tr->SetPosition({r.tileX, layout.tileCentreY + layout.tileSize.y / 2, layout.tileZ});
  Visual("Body", tr, Primitives::Capsule(layout.runnerRadius, layout.runnerHeight), m.colour[c])
      ->GetTransform()
      ->SetLocalPosition({0, layout.runnerHeight / 2, 0});
  auto* capsule = root->AddComponent<CapsuleCollider>();
  capsule->SetRadius(layout.runnerRadius);
  capsule->SetHeight(layout.runnerHeight);
  capsule->SetCenter({0, layout.runnerHeight / 2, 0});
  auto* body = root->AddComponent<Rigidbody>();
  body->SetMass(1);
  body->SetUseGravity(false);
  // Until the ragdoll is switched on, the runner is moved by its transform and not by forces.
  // SetRagdollActive drops the constraints set below.
  body->SetIsKinematic(true);
  body->SetConstraints(RigidbodyConstraints::FreezeAll);

  // The ragdoll's limbs: each its own body, jointed to the root.
  GameObject* head = Limb("Head", tr, {0, layout.headY, 0}, body);
  head->AddComponent<SphereCollider>()->SetRadius(layout.headRadius);
  Visual("HeadMesh", head->GetTransform(), Primitives::Sphere(layout.headRadius), m.skin);
  // Moves the joint to the bottom of the head sphere, so the head tips about the neck and not
  // about its own centre.
  head->GetComponent<CharacterJoint>()->SetAnchor({0, -layout.headRadius, 0});
  for (const float side : {1.0f, -1.0f}) {
    // The arm's origin is the shoulder, and collider and mesh hang half an arm's length below it.
    // The clips' rotation about x therefore swings the whole arm from the shoulder.
    GameObject* arm = Limb(side > 0 ? "ArmR" : "ArmL", tr, {side * layout.shoulderX, layout.shoulderY, 0}, body);
    auto* armCapsule = arm->AddComponent<CapsuleCollider>();
    armCapsule->SetRadius(layout.armRadius);
    armCapsule->SetHeight(layout.armLength);
    armCapsule->SetCenter({0, -layout.armLength / 2, 0});
    Visual("ArmMesh", arm->GetTransform(), Primitives::Capsule(layout.armRadius, layout.armLength), m.skin)
        ->GetTransform()
        ->SetLocalPosition({0, -layout.armLength / 2, 0});
  }

  // The hand balls, drawn only.
  const float r13 = layout.handBallRadius;
  GameObject* carried = Visual("CarriedBall", tr, Primitives::Sphere(r13), m.ball);
  carried->GetTransform()->SetLocalPosition(layout.carriedBallAt);
  auto* carriedBall = carried->AddComponent<Ball>();
  GameObject* right = Visual("RightHandBall", tr, Primitives::Sphere(r13), m.ball);
  // Just above the hand of a raised arm: 1.55 + 0.7 + 0.13 = 2.38 by default. The ball is a child
  // of the runner, not of the arm, so it does not follow the swing and only fits the pose the dunk
  // clips hold.
  right->GetTransform()->SetLocalPosition({layout.shoulderX, layout.shoulderY + layout.armLength + r13, 0.1f});
  GameObject* left = Visual("LeftHandBall", tr, Primitives::Sphere(r13), m.ball);
  left->GetTransform()->SetLocalPosition({-layout.shoulderX, layout.shoulderY + layout.armLength + r13, 0.1f});

  auto* animator = root->AddComponent<Animator>();
  animator->SetController(runnerController);
  auto* anim = root->AddComponent<PathMasterAnimationController>();
  // The order is fixed by DunkEvents, which picks balls by position in this list: carried, right,
  // left.
  anim->_balls = {Ref<GameObject>(carried), Ref<GameObject>(right), Ref<GameObject>(left)};
  auto* player = root->AddComponent<Player>();
  player->color = r.color;
  player->ball = carriedBall;
  player->impulsePower = layout.impulsePower;
  player->pathRoom = layout.pathRoom;
  return player;
}

// Builds one level from layout.levels[index]. The index is not checked, so it must be in range;
// object names count from 1, so index 0 becomes "Level 1".
GameObject* BuildLevel(const PathMasterLayout& layout, const Materials& m, int index,
                       const std::shared_ptr<AnimatorController>& runnerController,
                       const std::shared_ptr<AnimatorController>& hoopController, const PrefabRef& lineTemplate,
                       int groundLayer, int garbageLayer) {
  const LevelLayout& data = layout.levels[static_cast<size_t>(index)];
  GameObject* level = GameObject::Create("Level " + std::to_string(index + 1), nullptr, false);
  Transform* tr = level->GetTransform();
  auto* controller = level->AddComponent<PathMasterController>();
  controller->lineTemplate = lineTemplate;
  // Both speeds must be set before the controller's Awake runs, because Awake copies them and the
  // getters return only the copies.
  controller->playerSpeed = layout.playerSpeed;
  controller->playerAnimationSpeedMultiplier = layout.playerAnimationSpeedMultiplier;
  controller->_layerMask = layout.pressMask;

  for (const RunnerLayout& r : data.runners) {
    const int c = static_cast<int>(r.color);
    Target* target = BuildTarget(layout, m, r, tr, hoopController, garbageLayer);
    Player* player = BuildRunner(layout, m, r, tr, runnerController);
    GameObject* tile = SolidBox(std::string("Tile ") + ColourName(r.color), tr, layout.TileCentre(r), layout.tileSize, m.colour[c]);
    tile->SetTag(PLACEHOLDER_TAG);
    // Drags cast against the Ground layer alone, so the tile needs that layer for a stroke to
    // register while the pointer is still over it. The tag set above lets a press pick the tile
    // and a drag accept it.
    tile->SetLayer(groundLayer);
    auto* point = tile->AddComponent<StartingPoint>();
    point->player = player;
    point->target = target;
    point->tilePos = tile->GetTransform();
    point->lineMaterial = m.line[c];
    // The same reserve as the runner's own pathRoom, so the line and the path queue have equal
    // room.
    point->pathRoom = layout.pathRoom;
    // Each entry needs a player with a drawn path before OnPointUp lets anyone run, so a tile
    // listed without a player would hold up the whole level.
    controller->startingPoints.emplace_back(point);
  }
  for (size_t i = 0; i < data.diamonds.size(); ++i) {
    const Vector2 d = data.diamonds[i];
    // The layout stores ground points as (x, z), so d.y is the world z. Half the height as y rests
    // the box on the ground.
    GameObject* diamond = SolidBox("Diamond " + std::to_string(i + 1), tr, {d.x, layout.diamondSize.y / 2, d.y},
                                   layout.diamondSize, m.diamond);
    // The diamond gets a tag but not the ground layer, so the drag ray passes through it and a
    // stroke can be drawn across it.
    diamond->SetTag(DIAMOND_TAG);
  }
  return level;
}

}  // namespace

// Builds the state machine that the runners share. Idle and Run switch on the "run" flag,
// StandWithBall is entered from either of them by trigger, and a dunk can start from any state.
std::shared_ptr<AnimatorController> RunnerAnimatorController() {
  using A = PathMasterAnimationController;
  // Looping clips begin and end on the same angles, so the repeat shows no jump.
  auto idle = ArmClip("Idle", 1.0f, true, AnimationCurve{{0, 0}, {0.5f, -5}, {1, 0}}, AnimationCurve{{0, 0}, {0.5f, -5}, {1, 0}});
  // The arms swing in opposite phase: at 0.25 s the right one is at 35 degrees and the left one at
  // -35.
  auto run = ArmClip("Run", 0.5f, true, AnimationCurve{{0, -35}, {0.25f, 35}, {0.5f, -35}},
                     AnimationCurve{{0, 35}, {0.25f, -35}, {0.5f, 35}});
  auto stand = ArmClip("StandWithBall", 0.3f, false, AnimationCurve{{0, 0}, {0.3f, -60}}, AnimationCurve{{0, 0}, {0.3f, -60}});
  // The three dunks: arms up with a hand ball shown, the release, then the arms come down.
  auto dunk = [](const std::string& name, int first, float release) {
    // The release time is also a curve key, so it must lie between 0.3 and 1 to keep the keys in
    // order, and at most 0.95 for the last event to fall within the clip.
    auto clip = ArmClip(name, 1.0f, false, AnimationCurve{{0, 0}, {0.3f, -170}, {release, -170}, {1, -20}},
                        AnimationCurve{{0, 0}, {0.3f, -170}, {release, -170}, {1, -20}});
    // For Dunk1 the events are DunkEvents(0) at 0.05 s, which shows the right-hand ball,
    // ReleaseBall at 0.55 s, and DunkEvents(1) at 0.6 s. The value 1 matches none of the balls, so
    // that last call just hides them all.
    clip->AddEvent(0.05f, A::DUNK_EVENTS, first);
    clip->AddEvent(release, A::RELEASE_BALL);
    clip->AddEvent(release + 0.05f, A::DUNK_EVENTS, 1);
    return clip;
  };

  auto controller = std::make_shared<AnimatorController>();
  controller->AddBool(A::RUN_BOOL);
  controller->AddBool(A::RESET_BOOL);
  controller->AddFloat(A::SPEED_MULTIPLIER, 1.0f);
  for (const char* trigger : {A::DUNK_ONE, A::DUNK_TWO, A::DUNK_THREE, A::STAND_WITH_BALL}) controller->AddTrigger(trigger);
  AnimatorLayer& base = controller->AddLayer("Base Layer");
  // The returned references are used after further AddState calls, so the layer must keep its
  // states at fixed addresses.
  AnimatorState& idleState = base.AddState(A::IDLE_STATE, idle);
  AnimatorState& runState = base.AddState("Run", run);
  // Run's playback rate follows this parameter, which starts at 1, so the clip plays at its own
  // pace until SetRunAnimSpeedMultiplier changes it.
  runState.speedParameter = A::SPEED_MULTIPLIER;
  AnimatorState& standState = base.AddState(A::STAND_WITH_BALL, stand);
  // The dunk states and StandWithBall have no transition of their own back to Idle. A runner
  // leaves them through a dunk trigger or through Reset, which plays "Idle" directly.
  AnimatorState& dunk1 = base.AddState(A::DUNK_ONE, dunk(A::DUNK_ONE, 0, 0.55f));
  AnimatorState& dunk2 = base.AddState(A::DUNK_TWO, dunk(A::DUNK_TWO, 2, 0.55f));
  AnimatorState& dunk3 = base.AddState(A::DUNK_THREE, dunk(A::DUNK_THREE, 3, 0.6f));
  idleState.AddTransition(standState).When(A::STAND_WITH_BALL);
  // Both conditions must hold. Reset sets "reset" and plays Idle, and without the second condition
  // a "run" flag still set would send the runner straight back into Run.
  idleState.AddTransition(runState).When(A::RUN_BOOL).When(A::RESET_BOOL, ConditionMode::IfNot);
  // The trigger first: StandWithBall also clears "run".
  runState.AddTransition(standState).When(A::STAND_WITH_BALL);
  runState.AddTransition(idleState).When(A::RUN_BOOL, ConditionMode::IfNot);
  for (AnimatorState* d : {&dunk1, &dunk2, &dunk3}) {
    // Each dunk state is named after its trigger, so d->name serves as the condition. Barring
    // self-transitions keeps a repeated trigger from restarting a dunk, and with it the clip's
    // ball events.
    base.AddAnyStateTransition(*d).When(d->name).canTransitionToSelf = false;
  }
  return controller;
}

void BuildPathMasterScene(Scene&, const PathMasterLayout& layout) {
  const int groundLayer = Base::NamedLayer(GROUND_LAYER, GROUND_LAYER_INDEX);
  const int garbageLayer = Base::NamedLayer(GARBAGE_LAYER, GARBAGE_LAYER_INDEX);
  Puzzle::AddCameraAndLight(layout.cameraPosition, layout.cameraLookAt, layout.fieldOfView, layout.background);
  // PathMasterController::OnEnable looks this InputManager up to hook its handlers; without it the
  // levels take no strokes.
  Puzzle::AddTouchRelay<InputManager>();

  auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
  manager->shadowDistance = layout.shadowDistance;
  GameObject::Create("EventManager")->AddComponent<EventManager>();

  Materials m;
  m.ground = Flat(layout.groundColour);
  m.diamond = Flat(layout.diamondColour);
  m.hoop = Flat(layout.hoopColour);
  m.board = Flat(layout.boardColour);
  m.ball = Flat(layout.ballColour);
  m.skin = Flat(layout.skinColour);
  // Fills every slot of both arrays, so the count must stay equal to their size. Runner and line
  // have the same colour but separate material objects.
  for (int c = 0; c < 4; ++c) {
    m.colour[c] = Flat(RunnerColour(static_cast<ColorEnum>(c)));
    m.line[c] = Flat(RunnerColour(static_cast<ColorEnum>(c)));
  }

  // Half the thickness below zero puts the top face at y 0, the level from which tiles, diamonds
  // and hoops are measured. A drag needs both settings that follow: the layer for the ray to hit,
  // the tag for the hit to count.
  GameObject* ground = SolidBox("Ground", nullptr, {0, -layout.groundSize.y / 2, 0}, layout.groundSize, m.ground);
  ground->SetTag(GROUND_TAG);
  ground->SetLayer(groundLayer);

  const float width = layout.lineWidth;
  // The width is captured by value, so the prefab does not depend on the layout still existing
  // when a line is made from it.
  const PrefabRef lineTemplate = MakePrefab("PathLine", [width](GameObject& object) {
    auto* line = object.AddComponent<LineRenderer>();
    line->useWorldSpace = true;
    line->startWidth = line->endWidth = width;
    // A new line has no points and draws nothing; a press on its tile sets the count to 1.
    line->SetPositionCount(0);
  });

  const auto runnerController = RunnerAnimatorController();
  const auto hoopController = HoopAnimatorController(layout);
  auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
  // Levels enter the LevelManager's list in layout order, so its index i is layout.levels[i].
  for (int i = 0; i < static_cast<int>(layout.levels.size()); ++i) {
    levels->levels.emplace_back(
        BuildLevel(layout, m, i, runnerController, hoopController, lineTemplate, groundLayer, garbageLayer));
  }
}

}  // namespace Basketball::PathMaster

void AddPathMasterScene(engine::Content& content) { AddPathMasterScene(content, Basketball::PathMaster::PathMasterLayout{}); }

void AddPathMasterScene(engine::Content& content, const Basketball::PathMaster::PathMasterLayout& layout) {
  using namespace Basketball::PathMaster;
  Basketball::Base::AddSceneLayers(content, SCENE_NAME);
  // The callback holds its own copy of the layout because the scene may be built after the
  // caller's object is gone, as with the temporary passed by the overload above.
  content.AddScene(Basketball::Puzzle::RegistrySceneName(Brisko::GameType::PathMaster, SCENE_NAME),
                   [layout](engine::Scene& scene) { BuildPathMasterScene(scene, layout); });
}
