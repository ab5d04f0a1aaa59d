/*
 * Builds the whole minigame scene in code from one layout and registers it with the content under
 * its scene name. The helpers first make the animation clips and state machines, then the figures,
 * ball and hoop, and BuildRunRunScene joins them by writing straight into component fields.
 * Runners, levels and managers are created inactive, so that their components wake only after the
 * fields set before activation are in place. The runners are switched on last, when the manager,
 * ball and levels exist.
 */
#include "minigames/action/RunRun/RunRunScene.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "minigames/action/RunRun/AnimationEventHandler.h"
#include "minigames/action/RunRun/Ball.h"
#include "minigames/action/RunRun/BallDetector.h"
#include "minigames/action/RunRun/CollisionDetect.h"
#include "minigames/action/RunRun/Dribble.h"
#include "minigames/action/RunRun/Enemy.h"
#include "minigames/action/RunRun/GameManager.h"
#include "minigames/action/RunRun/Hoop.h"
#include "minigames/action/RunRun/LevelManager.h"
#include "minigames/action/RunRun/Player.h"
#include "minigames/action/RunRun/PlayerController.h"
#include "minigames/action/RunRun/RagdollCharacter.h"
#include "minigames/aimed/kit/SceneParts.h"
#include "minigames/action/kit/RagdollRig.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"

namespace Basketball::RunRun {

using namespace engine;

namespace {

using Base::Flat;
using Base::Visual;

// Curve paths start at the object that carries the Animator, so they spell out the full chain of
// bones. Rig lookups further down use the short bone name instead.
constexpr const char* PELVIS = "Pelvis";
constexpr const char* CHEST = "Pelvis/Chest";
constexpr const char* THIGH_L = "Pelvis/Thigh.L";
constexpr const char* THIGH_R = "Pelvis/Thigh.R";
constexpr const char* ARM_L = "Pelvis/Chest/UpperArm.L";
constexpr const char* ARM_R = "Pelvis/Chest/UpperArm.R";
constexpr const char* FOREARM_R = "Pelvis/Chest/UpperArm.R/Forearm.R";

// Layer numbers, looked up once in BuildRunRunScene and passed down to the builders.
struct Layers {
  int body = 0;
  int sensor = 0;
  int ball = 0;
};

// One full swing that starts and ends at 0, so a looped clip has no jump. A length of 0.6 and an
// amplitude of 30 put 30° at 0.15 s and -30° at 0.45 s.
AnimationCurve Swing(float length, float amplitude) {
  return AnimationCurve{{0, 0}, {length / 4, amplitude}, {length * 3 / 4, -amplitude}, {length, 0}};
}

// Legs and arms swing opposite; |30°| keeps the hands 0.37 m from the body's axis.
void AddRunCurves(AnimationClip& clip, float length, bool swingRightArm) {
  clip.SetCurve(THIGH_L, AnimatedProperty::RotationX(), Swing(length, -30));
  clip.SetCurve(THIGH_R, AnimatedProperty::RotationX(), Swing(length, 30));
  clip.SetCurve(ARM_L, AnimatedProperty::RotationX(), Swing(length, 30));
  // Left out for the dribble, because RunClip sets its own curve on the same arm and axis.
  if (swingRightArm) clip.SetCurve(ARM_R, AnimatedProperty::RotationX(), Swing(length, -30));
}

// Both variants last 0.6 s and keep the same leg timing, so the stride matches when the state
// machine moves between them.
std::shared_ptr<AnimationClip> RunClip(const char* name, bool dribbling) {
  auto clip = std::make_shared<AnimationClip>(name, 0.6f, true);
  AddRunCurves(*clip, 0.6f, !dribbling);
  if (dribbling) {
    // The right arm held forward over the bounce.
    clip->SetCurve(ARM_R, AnimatedProperty::RotationX(), AnimationCurve{{0, -35}, {0.3f, -30}, {0.6f, -35}});
  }
  return clip;
}

// side is -1 for a left pass and 1 for a right one. The chest turns 35° that way by 0.12 s and is
// back at 0 by 0.35 s.
std::shared_ptr<AnimationClip> PassClip(const char* name, float side) {
  auto clip = std::make_shared<AnimationClip>(name, 0.35f, false);
  clip->SetCurve(CHEST, AnimatedProperty::RotationY(), AnimationCurve{{0, 0}, {0.12f, side * 35}, {0.35f, 0}});
  // Starts at -35°, the angle at which the dribble clip begins and ends, so the arm moves little
  // when the pass cuts in.
  clip->SetCurve(ARM_R, AnimatedProperty::RotationX(), AnimationCurve{{0, -35}, {0.12f, -50}, {0.35f, 0}});
  // A left pass sweeps the arm in across the body, a right one out (at most 20°).
  clip->SetCurve(ARM_R, AnimatedProperty::RotationZ(), AnimationCurve{{0, 0}, {0.12f, side < 0 ? -20.0f : 20.0f}, {0.35f, 0}});
  // Fires at the peak key of the three curves, when the arm is furthest into the throw. Move the
  // keys and the event together.
  clip->AddEvent(0.12f, THROW_BALL_EVENT);
  return clip;
}

std::shared_ptr<AnimationClip> DunkClip() {
  auto clip = std::make_shared<AnimationClip>("Dunk", 0.9f, false);
  // Both arms straight up, turned about the shoulder (the bone turns about its centre, so it also
  // rises by its length): the right hand ends 1.15 m over the pelvis.
  for (const char* arm : {ARM_L, ARM_R}) {
    // The last two keys are equal, so the arms stay up from 0.3 s to the end of the clip.
    clip->SetCurve(arm, AnimatedProperty::RotationX(), AnimationCurve{{0, 0}, {0.3f, -180}, {0.9f, -180}});
    clip->SetCurve(arm, AnimatedProperty::PositionY(), AnimationCurve{{0, 0.06f}, {0.3f, 0.36f}, {0.9f, 0.36f}});
  }
  return clip;
}

// The state machine shared by the three runners. RUNNING separates idle from movement, HAS_BALL
// picks the plain run or the dribble, and the triggers cut into whatever state is playing. The
// parameters are declared before the transitions that name them.
std::shared_ptr<AnimatorController> RunnerController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddFloat(SPEED_MULTIPLIER, 1);
  c->AddBool(RUNNING);
  c->AddBool(HAS_BALL);
  c->AddTrigger(PASS_LEFT);
  c->AddTrigger(PASS_RIGHT);
  c->AddTrigger(DUNK);
  AnimatorLayer& base = c->AddLayer("Base Layer");
  auto idleClip = std::make_shared<AnimationClip>("Idle", 1.0f, true);
  idleClip->SetCurve(CHEST, AnimatedProperty::RotationZ(), AnimationCurve{{0, 0}, {0.5f, 2}, {1.0f, 0}});
  AnimatorState& idle = base.AddState("Idle", idleClip);
  AnimatorState& run = base.AddState("Run", RunClip("Run", false));
  AnimatorState& dribble = base.AddState("RunDribble", RunClip("RunDribble", true));
  AnimatorState& passLeft = base.AddState("PassLeft", PassClip("PassLeft", -1));
  AnimatorState& passRight = base.AddState("PassRight", PassClip("PassRight", 1));
  AnimatorState& dunk = base.AddState("Dunk", DunkClip());
  // The multiplier scales the passes as well as the run, and the throw event with them: at 2 the
  // ball leaves after 0.06 s instead of 0.12 s. Idle and the dunk keep their own speed.
  for (AnimatorState* s : {&run, &dribble, &passLeft, &passRight}) s->speedParameter = SPEED_MULTIPLIER;
  idle.AddTransition(run).When(RUNNING).When(HAS_BALL, ConditionMode::IfNot);
  idle.AddTransition(dribble).When(RUNNING).When(HAS_BALL);
  // A change of the ball flag alone switches between the two runs, without a stop in idle.
  run.AddTransition(dribble).When(HAS_BALL);
  dribble.AddTransition(run).When(HAS_BALL, ConditionMode::IfNot);
  run.AddTransition(idle).When(RUNNING, ConditionMode::IfNot);
  dribble.AddTransition(idle).When(RUNNING, ConditionMode::IfNot);
  // With self transitions off, a second trigger during the same pass does not restart the clip and
  // throw again.
  base.AddAnyStateTransition(passLeft).When(PASS_LEFT).canTransitionToSelf = false;
  base.AddAnyStateTransition(passRight).When(PASS_RIGHT).canTransitionToSelf = false;
  base.AddAnyStateTransition(dunk).When(DUNK).canTransitionToSelf = false;
  // Exit time counts in clip lengths, so 1 waits for the end of the pass, well after the throw
  // event. The state returns to the plain run, from where HAS_BALL can lead on to the dribble. The
  // dunk has no such way out and holds its last pose.
  passLeft.AddTransition(run).ExitTime(1.0f);
  passRight.AddTransition(run).ExitTime(1.0f);
  return c;
}

// A single lunge: chest and arms reach their angles at 0.3 s and hold them to 0.5 s. wide spreads
// the arms by opposite angles about z, and 0 adds no such curves. Tackle2, with -40, -40 and 20,
// swings both arms by 40° and opens each by 20°.
std::shared_ptr<AnimationClip> TackleClip(const char* name, float leftArm, float rightArm, float wide) {
  auto clip = std::make_shared<AnimationClip>(name, 0.5f, false);
  clip->SetCurve(CHEST, AnimatedProperty::RotationX(), AnimationCurve{{0, 0}, {0.3f, 15}, {0.5f, 15}});
  clip->SetCurve(ARM_L, AnimatedProperty::RotationX(), AnimationCurve{{0, 0}, {0.3f, leftArm}, {0.5f, leftArm}});
  clip->SetCurve(ARM_R, AnimatedProperty::RotationX(), AnimationCurve{{0, 0}, {0.3f, rightArm}, {0.5f, rightArm}});
  if (wide != 0) {
    clip->SetCurve(ARM_L, AnimatedProperty::RotationZ(), AnimationCurve{{0, 0}, {0.3f, -wide}, {0.5f, -wide}});
    clip->SetCurve(ARM_R, AnimatedProperty::RotationZ(), AnimationCurve{{0, 0}, {0.3f, wide}, {0.5f, wide}});
  }
  return clip;
}

// The state machine shared by the defenders. From idle, a stance flag has to be set first, as
// RUNNING alone leads nowhere from there; from either stance it starts the run. A tackle can begin
// in any state and has no transition back, so the figure stays in its final pose.
std::shared_ptr<AnimatorController> DefenderController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("Defense1");
  c->AddBool("Defense2");
  c->AddBool(RUNNING);
  c->AddFloat(SPEED_MULTIPLIER, 1);
  // These strings have to match the trigger names used by the transitions below.
  for (const char* t : {"Tackle1", "Tackle2", "Tackle3"}) c->AddTrigger(t);
  AnimatorLayer& base = c->AddLayer("Base Layer");
  auto idleClip = std::make_shared<AnimationClip>("Idle", 1.0f, true);
  idleClip->SetCurve(CHEST, AnimatedProperty::RotationZ(), AnimationCurve{{0, 0}, {0.5f, 2}, {1.0f, 0}});
  // Crouched (a forward lean) with the arms out by 20°: the hands stay 0.44 m from the axis.
  auto defense1 = std::make_shared<AnimationClip>("Defense1", 0.8f, true);
  defense1->SetCurve(CHEST, AnimatedProperty::RotationX(), AnimationCurve{{0, 12}, {0.4f, 16}, {0.8f, 12}});
  defense1->SetCurve(ARM_L, AnimatedProperty::RotationZ(), AnimationCurve{{0, -20}, {0.4f, -16}, {0.8f, -20}});
  defense1->SetCurve(ARM_R, AnimatedProperty::RotationZ(), AnimationCurve{{0, 20}, {0.4f, 16}, {0.8f, 20}});
  auto defense2 = std::make_shared<AnimationClip>("Defense2", 0.8f, true);
  // The second stance holds both arms almost overhead, moving between -160° and -150°.
  for (const char* arm : {ARM_L, ARM_R}) {
    defense2->SetCurve(arm, AnimatedProperty::RotationX(), AnimationCurve{{0, -160}, {0.4f, -150}, {0.8f, -160}});
  }
  AnimatorState& idle = base.AddState("Idle", idleClip);
  AnimatorState& d1 = base.AddState("Defense1", defense1);
  AnimatorState& d2 = base.AddState("Defense2", defense2);
  AnimatorState& run = base.AddState("Run", RunClip("Run", false));
  AnimatorState& t1 = base.AddState("Tackle1", TackleClip("Tackle1", -70, -70, 0));
  AnimatorState& t2 = base.AddState("Tackle2", TackleClip("Tackle2", -40, -40, 20));
  AnimatorState& t3 = base.AddState("Tackle3", TackleClip("Tackle3", 0, -80, 0));
  // Only the two stances follow the multiplier; the run and the tackles play at their own speed.
  d1.speedParameter = SPEED_MULTIPLIER;
  d2.speedParameter = SPEED_MULTIPLIER;
  idle.AddTransition(d1).When("Defense1");
  idle.AddTransition(d2).When("Defense2");
  d1.AddTransition(run).When(RUNNING).DurationSeconds(0.1f);
  d2.AddTransition(run).When(RUNNING).DurationSeconds(0.1f);
  base.AddAnyStateTransition(t1).When("Tackle1").canTransitionToSelf = false;
  base.AddAnyStateTransition(t2).When("Tackle2").canTransitionToSelf = false;
  base.AddAnyStateTransition(t3).When("Tackle3").canTransitionToSelf = false;
  return c;
}

// A box that reports overlaps without pushing anything. Its centre is left alone, so callers place
// the object itself.
BoxCollider* TriggerBox(GameObject* object, const Vector3& size) {
  auto* box = object->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(true);
  return box;
}

// A trigger box on a child of the bone, so it follows the animated pose. BuildModel hands the
// returned component to the ragdoll, which listens to it.
CollisionDetect* Relay(const char* name, Transform* bone, const Vector3& centre, const Vector3& size, int layer, bool enemy) {
  GameObject* relay = GameObject::Create(name, bone);
  relay->GetTransform()->SetLocalPosition(centre);
  relay->SetLayer(layer);
  // RagdollCharacter looks for this tag on the object touched, so the relay needs it itself and
  // not just the defender's root.
  if (enemy) relay->SetTag(TAG_ENEMY);
  TriggerBox(relay, size);
  return relay->AddComponent<CollisionDetect>();
}

// The figure under a runner's or defender's root: the kit's rig, its capsule, animator and relays.
struct Model {
  GameObject* object = nullptr;
  // Kept after the build because BuildRunner hangs the fake ball on a bone and excludes the rig
  // from the catch zone.
  Brisko::Action::RagdollRig rig;
  RagdollCharacter* ragdoll = nullptr;
  Animator* animator = nullptr;
};

// Builds the same figure for both sides; enemy decides the tags, while the colour and state
// machine come from the caller. The root has to be inactive during the call, so that the ragdoll's
// Awake and OnEnable run with its lists already filled.
Model BuildModel(Transform* root, const RunRunLayout& l, const Layers& layers, const Color& colour, bool enemy,
                 const std::shared_ptr<AnimatorController>& controller) {
  Model m;
  m.object = GameObject::Create("Model", root);
  m.object->GetTransform()->SetLocalPosition({0, l.modelHeight, 0});
  m.object->SetLayer(layers.sensor);
  if (!enemy) m.object->SetTag(TAG_PLAYER);
  Brisko::Action::RagdollRigSpec rigSpec;
  rigSpec.layer = layers.body;
  rigSpec.colour = colour;
  m.rig = Brisko::Action::BuildRagdoll(m.object->GetTransform(), rigSpec);
  auto* capsule = m.object->AddComponent<CapsuleCollider>();
  capsule->SetRadius(l.capsuleRadius);
  capsule->SetHeight(l.capsuleHeight);
  // Direction 1 is the y axis, so the capsule stands upright. With the default layout its centre
  // is at 0.95 - 0.05 = 0.9 m, and its height of 1.8 m spans from the floor to 1.8 m.
  capsule->SetDirection(1);
  capsule->SetCenter(l.capsuleCentre);
  capsule->SetIsTrigger(true);
  m.animator = m.object->AddComponent<Animator>();
  m.animator->SetController(controller);
  m.ragdoll = m.object->AddComponent<RagdollCharacter>();
  m.ragdoll->collisionDetections.emplace_back(
      Relay("PelvisRelay", m.rig.Bone("Pelvis"), Vector3::Zero(), l.pelvisRelaySize, layers.sensor, enemy));
  m.ragdoll->collisionDetections.emplace_back(
      Relay("ChestRelay", m.rig.Bone("Chest"), l.chestRelayCentre, l.chestRelaySize, layers.sensor, enemy));
  // Keep the rig's order: the ragdoll pushes entry 0.
  m.ragdoll->_rigidBodies = m.rig.bodies;
  m.ragdoll->_joints = m.rig.joints;
  // A negative count keeps the full list, and so does one at or above its size. The resize can
  // therefore only shorten the list and never add null joints.
  if (l.modelJointCount >= 0 && static_cast<size_t>(l.modelJointCount) < m.ragdoll->_joints.size()) {
    m.ragdoll->_joints.resize(static_cast<size_t>(l.modelJointCount));
  }
  return m;
}

void IgnoreRig(Collider* collider, const Brisko::Action::RagdollRig& rig) {
  if (!collider || !rig.root) return;
  // The flag includes inactive objects, which matters because the runner is still switched off
  // when this is called.
  for (Collider* part : rig.root->GetComponentsInChildren<Collider>(true)) Physics::IgnoreCollision(collider, part);
}

// Returns an inactive object, so the caller can add components and set fields before they wake.
// The position is in world space, and the kinematic body lets code move the root without forces
// acting on it.
GameObject* KinematicRoot(const std::string& name, Transform* parent, const Vector3& at) {
  GameObject* root = GameObject::Create(name, parent, false);
  root->GetTransform()->SetPosition(at);
  root->AddComponent<Rigidbody>()->SetIsKinematic(true);
  return root;
}

// lane has to be 0, 1 or 2, as it indexes the names and positions unchecked and is cast to the
// player's position. The runner comes back inactive, and BuildRunRunScene switches it on.
Player* BuildRunner(int lane, const RunRunLayout& l, const Layers& layers, Ball* ball,
                    const std::shared_ptr<AnimatorController>& controller) {
  static const char* const kNames[3] = {"RunnerLeft", "RunnerMiddle", "RunnerRight"};
  const float x = l.laneX[lane];
  GameObject* root = KinematicRoot(kNames[lane], nullptr, {x, 0, 0});
  Transform* t = root->GetTransform();

  GameObject* holder = GameObject::Create("BallHolder", t);
  // High and Ground hang under the holder and mark the ends of the bounce: 1.0 m and 0.14 m above
  // the floor. The lower one leaves 0.02 m under a ball of radius 0.12 m.
  holder->GetTransform()->SetLocalPosition(l.ballHolder);
  GameObject* high = GameObject::Create("High", holder->GetTransform());
  high->GetTransform()->SetLocalPosition(l.highPoint);
  GameObject* ground = GameObject::Create("Ground", holder->GetTransform());
  ground->GetTransform()->SetLocalPosition(l.groundPoint);
  GameObject* passTarget = GameObject::Create("PassTarget", t);
  passTarget->GetTransform()->SetLocalPosition(l.passTarget);
  // Not a child of the runner, so it stays in place while the runner moves. At z 200 it lies
  // straight ahead in the lane, far past the end zone at z 51.
  GameObject* target = GameObject::Create(std::string(kNames[lane]) + "Target");
  target->GetTransform()->SetPosition({x, 0, l.targetZ});

  auto* dribble = root->AddComponent<Dribble>();
  // The three runners share this one ball.
  dribble->ball = ball->GetTransform();
  dribble->HighBallPosition = high->GetTransform();
  dribble->GroundBallPosition = ground->GetTransform();
  // Keys are time, value, in slope and out slope. Slopes of 0 and 2 make the curve t squared, as
  // in free fall: halfway through the time the ball has covered a quarter of the drop.
  dribble->DribbleDownCurve = AnimationCurve{{0, 0, 0, 0}, {1, 1, 2, 2}};
  auto* player = root->AddComponent<Player>();
  player->PlayerPosition = static_cast<GameManager::PlayerPositions>(lane);
  player->jumping_UpTime = l.jumpingUpTime;
  player->jumping_DownTime = l.jumpingDownTime;
  player->Dribble_BallHolder = holder->GetTransform();
  player->Target = target;
  player->PassTarget = passTarget->GetTransform();

  Model model = BuildModel(t, l, layers, l.runnerColour, false, controller);
  // Sits on the object with the Animator, because that is where clip events such as the throw are
  // delivered.
  model.object->AddComponent<AnimationEventHandler>();
  player->PlayerAnimController = model.animator;
  // Stands in for the real ball in the right hand. It follows the forearm through the clips and
  // stays hidden until the player shows it.
  GameObject* fake = Visual("FakeBall", model.rig.Bone("Forearm.R"), Primitives::Sphere(l.ballRadius), Flat(l.ballColour));
  fake->GetTransform()->SetLocalPosition(l.fakeBallAtForearm);
  fake->SetActive(false);
  player->fakeBall = fake;

  GameObject* zone = GameObject::Create("CatchZone", t);
  // Centred at 1.1 m with a height of 2.2 m, the zone reaches from the floor to above the head,
  // and it sits 0.2 m ahead of the runner.
  zone->GetTransform()->SetLocalPosition(l.catchZoneCentre);
  BoxCollider* zoneBox = TriggerBox(zone, l.catchZoneSize);
  zone->AddComponent<BallDetector>();
  // The zone always holds its own runner's body parts; it only ever needs the ball and the end zone.
  IgnoreRig(zoneBox, model.rig);
  return player;
}

void BuildDefender(Transform* level, const RunRunDefender& d, int index, const RunRunLayout& l, const Layers& layers,
                   const std::shared_ptr<AnimatorController>& controller) {
  // Clamped so that a bad lane cannot index outside laneX: -1 becomes 0 and 5 becomes 2.
  const int lane = d.lane < 0 ? 0 : (d.lane > 2 ? 2 : d.lane);
  GameObject* root = KinematicRoot("Defender" + std::to_string(index + 1), level, {l.laneX[lane], 0, d.z});
  // Turned round to face the runners, who come along +z.
  root->GetTransform()->SetEulerAngles({0, 180, 0});
  BuildModel(root->GetTransform(), l, layers, l.defenderColour, true, controller);
  root->AddComponent<Enemy>();
  // Sets only the root's own flag. The level above it is inactive, so the defender wakes when its
  // level is switched on.
  root->SetActive(true);
}

Ball* BuildBall(const RunRunLayout& l, const Layers& layers) {
  GameObject* object = Visual("Ball", nullptr, Primitives::Sphere(l.ballRadius), Flat(l.ballColour));
  // Off while the parts are added, so Ball wakes with its collider, body and particles in place.
  object->SetActive(false);
  object->SetTag(TAG_BALL);
  object->SetLayer(layers.ball);
  // The top of the starting runner's bounce. With the default middle lane that is x 0 + 0.35, y
  // 1.0 and z 0.35.
  object->GetTransform()->SetPosition({l.laneX[l.ballStartingLane] + l.ballHolder.x, l.highPoint.y, l.ballHolder.z});
  // One percent wider than the ball, so the ring shows on the surface instead of sinking into it.
  auto seam = Visual("Seam", object->GetTransform(), Base::TubeRingMesh(l.ballRadius * 1.01f, 0.008f), Flat(l.seamColour));
  seam->GetTransform()->SetLocalEulerAngles({0, 0, 90});
  seam->SetLayer(layers.ball);
  object->AddComponent<SphereCollider>()->SetRadius(l.ballRadius);
  auto* body = object->AddComponent<Rigidbody>();
  body->SetMass(l.ballMass);
  // Without gravity the ball waits at its starting point instead of dropping to the floor.
  body->SetUseGravity(false);
  // Sweeps the ball along its path, so a fast throw does not skip through thin shapes such as the
  // rim between two steps.
  body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
  GameObject* particles = GameObject::Create("Particles", object->GetTransform(), false);
  auto* ps = particles->AddComponent<ParticleSystem>();
  ps->main.startLifetime = 0.3f;
  ps->main.startSpeed = 0.2f;
  ps->main.startSize = 0.06f;
  ps->main.startColor = Color(1, 0.8f, 0.3f, 1);
  // World space leaves the particles behind as a trail; in local space they would travel with the
  // ball.
  ps->main.simulationSpace = ParticleSimulationSpace::World;
  // At 60 a second and 0.3 s of life about 18 particles exist at once, well under this limit.
  ps->main.maxParticles = 64;
  ps->emission.rateOverTime = 60.0f;
  ps->shape.shape = ParticleShape::Sphere;
  ps->shape.radius = l.ballRadius;
  auto* ball = object->AddComponent<Ball>();
  ball->particles = particles;
  object->SetActive(true);
  return ball;
}

Hoop* BuildHoop(const RunRunLayout& l) {
  GameObject* hoopObject = GameObject::Create("Hoop");
  GameObject* pole = Visual("Pole", hoopObject->GetTransform(), Primitives::Box(l.poleSize), Flat(l.poleColour));
  pole->GetTransform()->SetPosition(l.polePosition);
  GameObject* board = Visual("Backboard", hoopObject->GetTransform(), Primitives::Box(l.boardSize), Flat(l.boardColour));
  board->GetTransform()->SetPosition(l.boardPosition);
  board->AddComponent<BoxCollider>()->SetSize(l.boardSize);
  GameObject* rim = Visual("Rim", hoopObject->GetTransform(), Base::TubeRingMesh(l.rimRadius, l.rimTube), Flat(l.rimColour));
  rim->GetTransform()->SetPosition(l.rimPosition);
  // A ring of capsules keeps the middle open, so the ball can drop through; one box or sphere
  // would close the hoop.
  Base::AddCapsuleRim(rim->GetTransform(), l.rimRadius, l.rimTube, l.rimSegments);
  GameObject* net = Visual("Net", rim->GetTransform(), Brisko::AimedShot::NetMesh(l.netTop, l.netBottom, l.netHeight), Flat(l.netColour));
  auto* cloth = net->AddComponent<Cloth>();
  // The net starts as a still mesh, and Hoop receives the cloth to control it.
  cloth->SetEnabled(false);
  auto* hoop = hoopObject->AddComponent<Hoop>();
  hoop->Net = cloth;
  return hoop;
}

}  // namespace

// Order matters here: layers come before the objects that use them, the ball before the runners
// that point to it, and the level list before the LevelManager is switched on.
void BuildRunRunScene(Scene&, const RunRunLayout& l) {
  Layers layers;
  layers.body = Base::NamedLayer(BODY_LAYER, l.bodyLayerIndex);
  layers.sensor = Base::NamedLayer(SENSOR_LAYER, l.sensorLayerIndex);
  layers.ball = Base::NamedLayer(BALL_LAYER, l.ballLayerIndex);
  // The body shapes meet only the floor; sensors meet sensors and the ball.
  Physics::IgnoreLayerCollision(layers.body, layers.body);
  Physics::IgnoreLayerCollision(layers.body, layers.sensor);
  Physics::IgnoreLayerCollision(layers.body, layers.ball);
  // Layer 0 holds the floor, the end zone and the catch zones, which are given no layer of their
  // own. Without this line the relays and capsules would report contacts with them.
  Physics::IgnoreLayerCollision(layers.sensor, 0);

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition(l.cameraPosition);
  cameraObject->GetTransform()->SetEulerAngles({l.cameraPitch, 0, 0});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(l.fieldOfView);
  camera->SetBackgroundColor(l.sky);
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({50, -30, 0});
  light->AddComponent<Light>();

  GameObject* floor = Visual("Floor", nullptr, Primitives::Box(l.floorSize), Flat(l.floorColour));
  floor->GetTransform()->SetPosition({0, -l.floorSize.y / 2, l.floorCentreZ});
  floor->SetTag(TAG_GROUND);
  floor->AddComponent<BoxCollider>()->SetSize(l.floorSize);
  for (float x : l.stripeX) {
    GameObject* stripe = Visual("Stripe", nullptr, Primitives::Box({l.stripeWidth, 0.01f, l.floorSize.z}), Flat(l.stripeColour));
    // Half of the 0.01 m thickness, so the stripe rests on the floor, whose top is at y 0.
    stripe->GetTransform()->SetPosition({x, 0.005f, l.floorCentreZ});
  }

  GameObject* managerObject = GameObject::Create("GameManager", nullptr, false);
  auto* manager = managerObject->AddComponent<GameManager>();
  managerObject->AddComponent<PlayerController>();
  manager->BallStartingPosition = static_cast<GameManager::PlayerPositions>(l.ballStartingLane);
  manager->PlayerRunningMultiplier = l.playerRunningMultiplier;
  manager->EnemiesAttackRange = l.enemiesAttackRange;
  manager->EnemiesTackleRange = l.enemiesTackleRange;
  manager->EnemiesRunningSpeed = l.enemiesRunningSpeed;
  manager->HoopOffset = l.hoopOffset;
  manager->HoopJumpOffset = l.hoopJumpOffset;
  GameObject* cameraTarget = GameObject::Create("CameraTarget");
  cameraTarget->GetTransform()->SetPosition(l.cameraTarget);
  manager->cameraTarget = cameraTarget->GetTransform();
  GameObject* hoopTarget = GameObject::Create("HoopTarget");
  hoopTarget->GetTransform()->SetPosition(l.hoopTarget);
  manager->HoopTarget = hoopTarget->GetTransform();
  manager->Hoop = BuildHoop(l);
  // Activated once its settings, camera target and hoop are set. The ball and the runners are
  // handed over below, so code that runs on activation does not find them yet.
  managerObject->SetActive(true);

  Ball* ball = BuildBall(l, layers);
  manager->Ball = ball;

  const auto runner = RunnerController();
  // Lanes are added in order, so an index into Players equals that runner's PlayerPosition.
  for (int lane = 0; lane < 3; ++lane) {
    Player* player = BuildRunner(lane, l, layers, ball, runner);
    manager->Players.emplace_back(player);
  }

  // One inactive root per level, each with the end zone and its defenders.
  const auto defender = DefenderController();
  GameObject* levelsRoot = GameObject::Create("Levels");
  GameObject* levelsObject = GameObject::Create("LevelManager", nullptr, false);
  auto* levels = levelsObject->AddComponent<LevelManager>();
  for (size_t n = 0; n < l.levels.size(); ++n) {
    // Inactive, so the defenders and end zone of a level stay asleep until that level is chosen.
    // Names count from 1: index 0 is "Level1".
    GameObject* level = GameObject::Create("Level" + std::to_string(n + 1), levelsRoot->GetTransform(), false);
    GameObject* zone = GameObject::Create("EndZone", level->GetTransform());
    zone->GetTransform()->SetPosition(l.endZoneCentre);
    zone->SetTag(TAG_PLACED_GARBAGE);
    TriggerBox(zone, l.endZoneSize);
    GameObject* stripe = Visual("EndStripe", level->GetTransform(), Primitives::Box({l.endZoneSize.x, 0.01f, l.endZoneSize.z}),
                                Flat(l.endZoneColour));
    // One millimetre higher than the lane stripes, so the two do not flicker where they cross.
    stripe->GetTransform()->SetPosition({0, 0.006f, l.endZoneCentre.z});
    for (size_t k = 0; k < l.levels[n].defenders.size(); ++k) {
      BuildDefender(level->GetTransform(), l.levels[n].defenders[k], static_cast<int>(k), l, layers, defender);
    }
    levels->Levels.emplace_back(level);
  }
  // Switched on only now, so LevelManager wakes with the full list of levels.
  levelsObject->SetActive(true);
  // Last of all, so a runner's Awake can already reach the manager, the ball and the other
  // runners.
  for (const auto& ref : manager->Players) ref->GetGameObject()->SetActive(true);
}

}  // namespace Basketball::RunRun

// Registers the scene with the default layout; the other overload takes changed numbers, as a test
// may need.
void AddRunRunScene(engine::Content& content) { AddRunRunScene(content, Basketball::RunRun::RunRunLayout{}); }

void AddRunRunScene(engine::Content& content, const Basketball::RunRun::RunRunLayout& layout) {
  const std::string name = Basketball::Base::RegistrySceneName(Brisko::GameType::RunRun, Basketball::RunRun::SCENE_NAME);
  Basketball::Base::AddSceneLayers(content, name);
  // The layout is captured by value because the builder runs later, when the caller's object may
  // be gone.
  content.AddScene(name, [layout](engine::Scene& scene) { Basketball::RunRun::BuildRunRunScene(scene, layout); });
}
