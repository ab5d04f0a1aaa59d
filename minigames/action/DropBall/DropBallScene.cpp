/*
 * Builds the claw-drop scene in code from the layout's numbers and registers it with its ball
 * prefab. AddDropBallScene is the way in; the callback it registers runs BuildDropBallScene, which
 * makes the field, input relay, claw, hoop and levels through the local builders. Objects whose
 * components need their fields on waking are created inactive, filled and only then switched on.
 * The game manager is created first, because BuildHoop writes into it, and activated last, when
 * its references are in place.
 */
#include "minigames/action/DropBall/DropBallScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/assets/Assets.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "minigames/action/DropBall/Basketball.h"
#include "minigames/action/DropBall/ColorChanger.h"
#include "minigames/action/DropBall/GameManager.h"
#include "minigames/action/DropBall/Hook.h"
#include "minigames/action/DropBall/Hoop.h"
#include "minigames/action/DropBall/HoopController.h"
#include "minigames/action/DropBall/InputManager.h"
#include "minigames/action/DropBall/LevelManager.h"
#include "minigames/action/DropBall/Pods.h"
#include "minigames/action/DropBall/ScoreTriggerActivator.h"
#include "minigames/action/DropBall/WorldLabel.h"
#include "minigames/action/kit/TutorialHand.h"
#include "minigames/aimed/kit/SceneParts.h"
#include "shell/kit/InputReceiver.h"
#include "shell/kit/SceneParts.h"

namespace Basketball::DropBall {

using namespace engine;

// A score without a colour of its own falls back to grey, so a new score in the layout still
// draws.
Color PodColour(int baseScore) {
  switch (baseScore) {
    case 10: return {0.2f, 0.45f, 0.95f, 1};
    case 20: return {0.2f, 0.75f, 0.3f, 1};
    case 50: return {0.6f, 0.3f, 0.85f, 1};
    case 100: return {0.95f, 0.8f, 0.2f, 1};
    default: return {0.6f, 0.6f, 0.6f, 1};
  }
}

namespace {

using ::Basketball::Base::Flat;
using ::Basketball::Base::Visual;

// Scales the channels towards black and keeps alpha: 0.5 darkened by 0.4 gives 0.3.
Color Darkened(const Color& c, float by) { return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a}; }
// Moves the channels towards 1 by a share of what is left: 0.2 lightened by 0.3 gives 0.2 + 0.8 *
// 0.3 = 0.44.
Color Lightened(const Color& c, float by) { return {c.r + (1 - c.r) * by, c.g + (1 - c.g) * by, c.b + (1 - c.b) * by, c.a}; }

// A solid box with its drawing.
GameObject* SolidBox(const std::string& name, Transform* parent, const Vector3& position, const Vector3& size,
                     const std::shared_ptr<Material>& material) {
  // Without a material the box gets no mesh, only its collider, which makes an invisible wall.
  GameObject* box = material ? Visual(name, parent, Primitives::Box(size), material) : GameObject::Create(name, parent);
  box->GetTransform()->SetLocalPosition(position);
  box->AddComponent<BoxCollider>()->SetSize(size);
  return box;
}

BoxCollider* Trigger(GameObject* object, const Vector3& size, const Vector3& centre = {}) {
  auto* box = object->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetCenter(centre);
  box->SetIsTrigger(true);
  return box;
}

// The pod's front lip: the top strip (sub-mesh 0, the line colour) over the rest (sub-mesh 1).
std::shared_ptr<Mesh> LipMesh(const DropBallLayout& l) {
  const float line = l.podLineHeight;
  const Vector3 strip{l.podSideSize.x, line, l.podSideSize.z};
  const Vector3 rest{l.podSideSize.x, l.podSideSize.y - line, l.podSideSize.z};
  auto top = Primitives::Box(strip);
  auto bottom = Primitives::Box(rest);
  std::vector<Vector3> vertices;
  std::vector<uint32_t> first, second;
  // Lifts the strip to the top of the lip: with a height of 0.3 and a line of 0.05 its centre is
  // at 0.275, so it spans 0.25 to 0.3.
  for (Vector3 v : top->Vertices()) vertices.push_back({v.x, v.y + l.podSideSize.y - line / 2, v.z});
  for (uint32_t t : top->Triangles()) first.push_back(t);
  // The second box's indices start from 0 again, so they are shifted by the number of vertices
  // already stored.
  const uint32_t base = static_cast<uint32_t>(vertices.size());
  // The rest is 0.25 high and stands on y 0, so it meets the strip's lower edge without
  // overlapping it.
  for (Vector3 v : bottom->Vertices()) vertices.push_back({v.x, v.y + rest.y / 2, v.z});
  for (uint32_t t : bottom->Triangles()) second.push_back(base + t);
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "PodLip";
  mesh->SetVertices(vertices);
  // Two sub-meshes let one renderer carry two materials, in the slot order ColorChanger expects.
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles(first, 0);
  mesh->SetTriangles(second, 1);
  mesh->RecalculateNormals();
  return mesh;
}

// Sets up a one-shot burst that waits to be played: no looping, no play on awake, no steady
// emission, just one burst at time 0. The particle cap equals the burst's count, so the whole
// burst fits.
void PodBurst(ParticleSystem& burst, const Color& tint, int count) {
  burst.main.duration = 0.5f;
  burst.main.looping = false;
  burst.main.playOnAwake = false;
  burst.main.startLifetime = MinMax(0.4f, 0.7f);
  burst.main.startSpeed = MinMax(1.0f, 2.5f);
  burst.main.startSize = MinMax(0.05f, 0.1f);
  burst.main.startColor = tint;
  burst.main.gravityModifier = 0.5f;
  burst.main.maxParticles = count;
  burst.emission.rateOverTime = 0.0f;
  burst.emission.bursts = {ParticleSystem::Burst{0.0f, count}};
  burst.shape.shape = ParticleShape::Sphere;
  burst.shape.radius = 0.2f;
}

void BuildPod(const DropBallLayout& l, Transform* level, int k, int baseScore, Transform* canvas) {
  // Centres the five pods on x 0: with a spacing of 1.12, k = 0 stands at -2.24, k = 2 at 0 and k
  // = 4 at 2.24.
  const float x = (static_cast<float>(k) - 2) * l.podSpacing;
  GameObject* pod = GameObject::Create("Pod " + std::to_string(k), level);
  pod->GetTransform()->SetLocalPosition({x, 0, 0});
  Trigger(pod, l.podTriggerSize, {0, l.podTriggerY, 0});
  // Has to be made before the pod's other children to keep that index.
  GameObject* origin = GameObject::Create("CoinOrigin", pod->GetTransform());  // child 0
  origin->GetTransform()->SetLocalPosition(l.coinOrigin);

  const Color colour = PodColour(baseScore);
  WorldLabel* label = WorldLabel::Create("PodLabel", pod->GetTransform(), canvas, l.labelFontSize, Color(1, 1, 1, 1));
  label->GetTransform()->SetLocalPosition({0, l.podLabelY, 0});

  GameObject* sparks = GameObject::Create("Particles", pod->GetTransform());
  sparks->GetTransform()->SetLocalPosition({0, l.podTriggerY, 0});
  auto* burst = sparks->AddComponent<ParticleSystem>();
  PodBurst(*burst, colour, l.podParticles);

  // Inactive while it is assembled, so ColorChanger cannot wake before its meshes and colours are
  // set.
  GameObject* model = GameObject::Create("Model", pod->GetTransform(), false);
  GameObject* bottom = Visual("Bottom", model->GetTransform(), Primitives::Box(l.podBottomSize), Flat(Color(1, 1, 1, 1)));
  bottom->GetTransform()->SetLocalPosition({0, l.podBottomSize.y / 2, 0});
  GameObject* side = GameObject::Create("Side", model->GetTransform());
  side->GetTransform()->SetLocalPosition({0, 0, l.podSideZ});
  side->AddComponent<MeshFilter>()->SetSharedMesh(LipMesh(l));
  // Both slots start white; ColorChanger gives them the line and side colours when the model
  // wakes.
  side->AddComponent<MeshRenderer>()->SetSharedMaterials({Flat(Color(1, 1, 1, 1)), Flat(Color(1, 1, 1, 1))});
  auto* colours = model->AddComponent<ColorChanger>();
  colours->_bottomMesh = bottom->GetComponent<MeshRenderer>();
  colours->_sideMesh = side->GetComponent<MeshRenderer>();
  // One pod colour gives three shades: a darker line, the plain side and a lighter bottom.
  colours->_lineColor = Darkened(colour, 0.4f);
  colours->_sideColor = colour;
  colours->_bottomColor = Lightened(colour, 0.3f);
  model->SetActive(true);

  // The level above the pod is still inactive here, so these fields are filled before the
  // component wakes.
  auto* pods = pod->AddComponent<Pods>();
  pods->baseScore = baseScore;
  pods->scoreParticles = burst;
  pods->txtPoint = label;
}

// The claw's two clips: Closed (nothing moves) and Open (the arms swing out and back), back to
// Closed at Open's end; the trigger "OpenArms" starts Open.
std::shared_ptr<AnimatorController> ClawController(const DropBallLayout& l) {
  auto open = std::make_shared<AnimationClip>("Open", l.clawOpenLength, false);
  const float a = l.clawOpenAngle;
  // The arms turn by opposite angles, so they part: with the default layout -35 and 35 degrees at
  // 0.2 s, and both back at 0 by 0.6 s.
  open->SetCurve("ArmL", AnimatedProperty::RotationZ(), AnimationCurve{{0, 0}, {l.clawOpenBy, -a}, {l.clawOpenLength, 0}});
  open->SetCurve("ArmR", AnimatedProperty::RotationZ(), AnimationCurve{{0, 0}, {l.clawOpenBy, a}, {l.clawOpenLength, 0}});
  auto closed = std::make_shared<AnimationClip>("Closed", 1.0f, true);
  // Flat keys hold both arms at 0 for the length of the loop.
  closed->SetCurve("ArmL", AnimatedProperty::RotationZ(), AnimationCurve{{0, 0}, {1, 0}});
  closed->SetCurve("ArmR", AnimatedProperty::RotationZ(), AnimationCurve{{0, 0}, {1, 0}});

  auto controller = std::make_shared<AnimatorController>();
  controller->AddTrigger(Hook::OPEN_ARMS);
  AnimatorLayer& layer = controller->AddLayer("Base Layer");
  AnimatorState& closedState = layer.AddState("Closed", closed);
  AnimatorState& openState = layer.AddState("Open", open);
  closedState.AddTransition(openState).When(Hook::OPEN_ARMS);
  openState.AddTransition(closedState).ExitTime(1.0f);
  return controller;
}

void BuildClaw(const DropBallLayout& l) {
  // Stays inactive until the animator has its controller and the hook its holder and release mode.
  GameObject* claw = GameObject::Create("Hook", nullptr, false);
  claw->GetTransform()->SetPosition(l.clawPosition);
  auto grey = Flat(l.clawColour);
  Visual("ClawBody", claw->GetTransform(), Primitives::Box(l.clawSize), grey);
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? -1.0f : 1.0f;
    // The pivot names must match the ones the clips' curves address, or the arms would not move.
    GameObject* pivot = GameObject::Create(side == 0 ? "ArmL" : "ArmR", claw->GetTransform());
    pivot->GetTransform()->SetLocalPosition({sign * l.clawArmPivotX, l.clawArmPivotY, 0});
    GameObject* arm = Visual("Arm", pivot->GetTransform(), Primitives::Box(l.clawArmSize), grey);
    // Hangs the box by its upper end, half its length below the pivot, so turning the pivot swings
    // the arm instead of spinning it about its middle.
    arm->GetTransform()->SetLocalPosition({0, -l.clawArmSize.y / 2, 0});
  }
  GameObject* holder = GameObject::Create("BallHolder", claw->GetTransform());
  holder->GetTransform()->SetLocalPosition(l.ballHolder);
  auto* animator = claw->AddComponent<Animator>();
  animator->SetController(ClawController(l));
  auto* hook = claw->AddComponent<Hook>();
  hook->ballHolder = holder->GetTransform();
  hook->manualRelease = l.manualClaw;
  claw->SetActive(true);
}

void BuildField(const DropBallLayout& l) {
  GameObject* field = GameObject::Create("Field");
  Transform* f = field->GetTransform();
  // The box is placed by its centre, so half its thickness below 0 puts the top face at y 0.
  SolidBox("Floor", f, {0, -l.floorSize.y / 2, 0}, l.floorSize, Flat(l.floorColour));
  // 9 / 2 - 0.2 = 4.3 is the wall's centre, so it rises from the floor's underside at -0.2 to 8.8
  // and leaves no gap at the floor.
  SolidBox("BackWall", f, {0, l.backWallSize.y / 2 - l.floorSize.y, l.backWallZ}, l.backWallSize, Flat(l.backWallColour));
  // Not drawn: the camera looks through it.
  SolidBox("FrontWall", f, {0, l.backWallSize.y / 2 - l.floorSize.y, l.frontWallZ}, l.backWallSize, nullptr);
  // Adds half the wall's thickness, 2.8 + 0.05 = 2.85, so that the inner faces stand at exactly
  // 2.8.
  const float sideX = l.sideWallInner + l.sideWallSize.x / 2;
  auto sideColour = Flat(l.sideWallColour);
  SolidBox("LeftWall", f, {-sideX, l.sideWallSize.y / 2 - l.floorSize.y, 0}, l.sideWallSize, sideColour);
  SolidBox("RightWall", f, {sideX, l.sideWallSize.y / 2 - l.floorSize.y, 0}, l.sideWallSize, sideColour);
}

void BuildHoop(const DropBallLayout& l, GameManager* manager, Transform* canvas) {
  GameObject* rig = GameObject::Create("HoopRig");
  rig->GetTransform()->SetPosition(l.hoopRigPosition);
  rig->GetTransform()->SetEulerAngles({0, 180, 0});

  GameObject* hoop = GameObject::Create("Hoop", rig->GetTransform(), false);
  // A local x is mirrored by the rig's half turn: a hoop placed at 1 stands at world x -1.
  hoop->GetTransform()->SetLocalPosition({l.placeHoop ? l.placedHoopLocalX : 0, 0, 0});
  // Kinematic, so the hoop goes where code moves it and balls cannot push it away.
  hoop->AddComponent<Rigidbody>()->SetIsKinematic(true);

  GameObject* rim = Visual("Rim", hoop->GetTransform(), ::Basketball::Base::TubeRingMesh(l.rimRadius, l.rimTube), Flat(l.rimColour));
  ::Basketball::Base::AddCapsuleRim(rim->GetTransform(), l.rimRadius, l.rimTube, l.rimCapsules);
  // A collision reports the collider that was struck, and the ball's OnCollisionEnter checks that
  // collider's tag, so the tag belongs on the capsules and not just on the hoop.
  for (Transform* capsule : rim->GetTransform()->Children()) capsule->GetGameObject()->SetTag("Hoop");

  GameObject* net = Visual("Net", hoop->GetTransform(), Brisko::AimedShot::NetMesh(l.netTop, l.netBottom, l.netDepth), Flat(l.netColour));
  // Needs the game manager to exist already, though it is still inactive.
  manager->netCloth = net->AddComponent<Cloth>();

  GameObject* zone = GameObject::Create("ScoreZone", hoop->GetTransform());
  zone->GetTransform()->SetLocalPosition({0, l.scoreZoneY, 0});
  BoxCollider* scoreBox = Trigger(zone, l.scoreZoneSize);
  // The score zone starts switched off and is handed to the activator. With the default layout the
  // activator spans y -0.05 to 0.45 and the zone -0.3 to -0.1, so a ball falling from above meets
  // the activator first.
  scoreBox->SetEnabled(false);
  auto* scorer = zone->AddComponent<Hoop>();
  scorer->Hoop_ScoreMultiplier = l.hoopScoreMultiplier;

  GameObject* activatorObject = GameObject::Create("Activator", hoop->GetTransform());
  activatorObject->GetTransform()->SetLocalPosition({0, l.activatorY, 0});
  Trigger(activatorObject, l.activatorSize);
  activatorObject->AddComponent<ScoreTriggerActivator>()->scoreTrigger = scoreBox;

  WorldLabel* label = WorldLabel::Create("MultiplierLabel", hoop->GetTransform(), canvas, l.labelFontSize, Color(1, 0.9f, 0.3f, 1));
  label->GetTransform()->SetLocalPosition({0, l.labelY, 0});
  scorer->MultiplierUI = label;

  hoop->AddComponent<HoopController>()->speed = l.hoopSpeed;
  // Switched on only when its scorer, activator, label and controller are all in place.
  hoop->SetActive(true);
}

}  // namespace

void BuildDropBallScene(Scene&, const DropBallLayout& layout) {
  // The manager is made inactive and filled, then switched on (its creation reads its fields).
  GameObject* managerObject = GameObject::Create("GameManager", nullptr, false);
  auto* manager = managerObject->AddComponent<GameManager>();
  manager->maxBalls = layout.maxBalls;
  manager->ReleaseMinTime = layout.releaseMinTime;
  manager->ReleaseMaxTime = layout.releaseMaxTime;
  // Looks the ball up by name, so the prefab must already be in the content; AddDropBallScene adds
  // it before the scene.
  manager->ballTemplate = Assets::Prefab(GameManager::BALL_TEMPLATE);

  ::Basketball::Base::AddCameraAndLight(layout.cameraPosition, layout.cameraPosition + Vector3(0, 0, 1), layout.fieldOfView,
                                        layout.background, {50, -30, 0});
  BuildField(layout);

  // The relay's object comes before the hoop's, so the hoop finds it when it is enabled.
  ::Basketball::Base::InputReceiver* receiver = nullptr;
  // Fills in the receiver that the relay is bound to. The canvas must come before the tutorial
  // hand, the hoop and the pods, which take it as a parameter.
  Transform* canvas = ::Basketball::Base::AddTouchCanvas(receiver);
  if (layout.withRelay) {
    // Created inactive and switched on once bound, so its creation step finds the receiver.
    GameObject* relay = GameObject::Create("InputManager", nullptr, false);
    relay->AddComponent<InputManager>()->inputReceiver = receiver;
    relay->SetActive(true);
  }
  manager->TutorialAnimation =
      Brisko::Action::BuildTutorialHand(canvas, Brisko::Action::HandMotion::Drag, layout.tutorialAnchor).animator;

  BuildClaw(layout);
  BuildHoop(layout, manager, canvas);

  // Held inactive until its list of levels is complete.
  auto* levels = GameObject::Create("LevelManager", nullptr, false)->AddComponent<LevelManager>();
  for (size_t n = 0; n < layout.levels.size(); ++n) {
    // All levels are built up front and left inactive here; the level manager gets them in layout
    // order.
    GameObject* level = GameObject::Create("Level " + std::to_string(n + 1), nullptr, false);
    Transform* t = level->GetTransform();
    auto divider = Flat(layout.dividerColour);
    // Half steps put the dividers midway between neighbouring pods: 1.5 * 1.12 = 1.68 lies between
    // the pods at 1.12 and 2.24.
    for (float x : {-1.5f, -0.5f, 0.5f, 1.5f}) {
      SolidBox("Divider", t, {x * layout.podSpacing, layout.dividerSize.y / 2, 0}, layout.dividerSize, divider);
    }
    for (int k = 0; k < 5; ++k) BuildPod(layout, t, k, layout.levels[n].baseScores[k], canvas);
    levels->Levels.emplace_back(level);
  }
  levels->GetGameObject()->SetActive(true);
  // Comes last, when the net, the tutorial animator and the levels the game needs have been made.
  managerObject->SetActive(true);
}

}  // namespace Basketball::DropBall

namespace {

// The three values are copied into the callback, so the prefab does not hold on to the layout
// reference.
engine::PrefabRef BallTemplate(const Basketball::DropBall::DropBallLayout& layout) {
  const float radius = layout.ballRadius;
  const float mass = layout.ballMass;
  const engine::Color colour = layout.ballColour;
  return engine::MakePrefab(Basketball::DropBall::GameManager::BALL_TEMPLATE, [radius, mass, colour](engine::GameObject& root) {
    using namespace engine;
    root.SetTag("Ball");
    root.AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Sphere(radius));
    root.AddComponent<MeshRenderer>()->SetSharedMaterial(Basketball::Base::Flat(colour));
    root.AddComponent<SphereCollider>()->SetRadius(radius);
    auto* body = root.AddComponent<Rigidbody>();
    body->SetMass(mass);
    // A new ball starts kinematic, so it does not fall until its body is made dynamic.
    body->SetIsKinematic(true);
    // Sweeps the ball's path between steps, so a fast one does not skip through thin shapes such
    // as the rim's capsules.
    body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    root.AddComponent<Basketball::DropBall::Basketball>();
  });
}

}  // namespace

// Registers the default layout; tests and variants pass their own to the overload below.
void AddDropBallScene(engine::Content& content) { AddDropBallScene(content, Basketball::DropBall::DropBallLayout{}); }

void AddDropBallScene(engine::Content& content, const Basketball::DropBall::DropBallLayout& layout) {
  content.AddPrefab(BallTemplate(layout));
  // The scene is registered under the name looked up for this game type, not directly under
  // SCENE_NAME.
  const std::string name = Basketball::Base::RegistrySceneName(Brisko::GameType::DropBall, Basketball::DropBall::SCENE_NAME);
  // The callback keeps its own copy of the layout, because it can run after the caller's has gone.
  content.AddScene(name, [layout](engine::Scene& scene) { Basketball::DropBall::BuildDropBallScene(scene, layout); });
}
