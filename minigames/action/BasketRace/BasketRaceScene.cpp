/*
 * Turns a BasketRaceLayout into a playable scene: camera, court, one shared hoop, the player, and
 * a root per level with its spots and bots. Objects whose components need outside references are
 * built inactive, wired, and only then switched on, so that they wake with their fields filled.
 * The level manager, the game manager and the player are switched on last, in that order. The ball
 * templates are made here too, but as recipes that build a ball when one is asked for.
 * Registration at the end hands the whole build to the content list as a function run for the
 * scene.
 */
#include "minigames/action/BasketRace/BasketRaceScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/assets/Prefab.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "minigames/action/BasketRace/AIBehaviour.h"
#include "minigames/action/BasketRace/AIManager.h"
#include "minigames/action/BasketRace/BallListener.h"
#include "minigames/action/BasketRace/GameManager.h"
#include "minigames/action/BasketRace/HoopController.h"
#include "minigames/action/BasketRace/PlayerController.h"
#include "minigames/action/BasketRace/State.h"
#include "minigames/action/kit/CharacterAniController.h"
#include "minigames/action/kit/Figure.h"
#include "minigames/aimed/kit/SceneParts.h"
#include "shell/kit/BallLauncher.h"
#include "shell/kit/LevelManager.h"
#include "shell/kit/SceneParts.h"

namespace Basketball::BasketRace {

using namespace engine;

namespace {

using Base::Flat;
using Base::Visual;
using Brisko::Action::FIGURE_HIPS_HEIGHT;

// The mesh and the collider take the same size, so what is seen is what is hit. The centre is
// local to the parent, which makes it a world position when the parent is null.
GameObject* Block(const char* name, Transform* parent, const Vector3& centre, const Vector3& size, const Color& colour,
                  bool collider = true) {
  GameObject* block = Visual(name, parent, Primitives::Box(size), Flat(colour));
  block->GetTransform()->SetLocalPosition(centre);
  if (collider) block->AddComponent<BoxCollider>()->SetSize(size);
  return block;
}

// The shooters' state machine: Idle, Shoot (the release at shootedAt), Backward. The clips turn
// Body/ArmR and Body only, never the root, which the code moves.
std::shared_ptr<AnimatorController> ShooterController(const BasketRaceLayout& l) {
  // The height curves set the body's local y outright rather than adding to it, so each key is
  // given relative to the figure's standing hip height.
  const float hips = FIGURE_HIPS_HEIGHT;
  auto idle = std::make_shared<AnimationClip>("Idle", l.idleLength, true);
  idle->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), AnimationCurve{{0, -40}, {l.idleLength / 2, -45}, {l.idleLength, -40}});
  // A flat curve holds the body at standing height while idle, whatever height the shoot clip last
  // gave it.
  idle->SetCurve("Body", AnimatedProperty::PositionY(), AnimationCurve{{0, hips}, {l.idleLength, hips}});
  // Each clip reports its own RaceCharacterState at time 0, as an int, so the reported state
  // follows the clip that is really playing.
  idle->AddEvent(0, CharacterAniController::STATE_CHANGED_EVENT, static_cast<int>(RaceCharacterState::Idle));
  auto shoot = std::make_shared<AnimationClip>("Shoot", l.shootLength, false);
  // With shootLength 0.8 and shootedAt 0.35 the keys fall at 0, 0.21, 0.35 and 0.8 s, and the arm
  // is at its highest just as the ball leaves. Keep shootedAt between 0 and shootLength, or the
  // keys run out of order and the release event falls outside the clip.
  shoot->SetCurve("Body/ArmR", AnimatedProperty::RotationX(),
                  AnimationCurve{{0, -40}, {l.shootedAt * 0.6f, -120}, {l.shootedAt, -170}, {l.shootLength, -40}});
  // The body dips by 0.1 at 0.175 s, rises to 0.1 above standing at the release, and is back at
  // hip height at the end.
  shoot->SetCurve("Body", AnimatedProperty::PositionY(),
                  AnimationCurve{{0, hips}, {l.shootedAt * 0.5f, hips - 0.1f}, {l.shootedAt, hips + 0.1f}, {l.shootLength, hips}});
  shoot->AddEvent(0, CharacterAniController::STATE_CHANGED_EVENT, static_cast<int>(RaceCharacterState::Shooting));
  shoot->AddEvent(l.shootedAt, CharacterAniController::SHOOTED_EVENT);
  auto back = std::make_shared<AnimationClip>("Backward", l.backwardLength, false);
  // The lean starts and ends at 0 and the arm at -40, the idle pose, so the changes to and from
  // Idle show no jump.
  back->SetCurve("Body", AnimatedProperty::RotationX(), AnimationCurve{{0, 0}, {l.backwardLength / 2, -8}, {l.backwardLength, 0}});
  back->SetCurve("Body/ArmR", AnimatedProperty::RotationX(), AnimationCurve{{0, -40}, {l.backwardLength / 2, -10}, {l.backwardLength, -40}});
  back->AddEvent(0, CharacterAniController::STATE_CHANGED_EVENT, static_cast<int>(RaceCharacterState::Backwarding));

  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger(CharacterAniController::SHOOT_IT_TRIGGER);
  c->AddTrigger(CharacterAniController::BACKWARD_TRIGGER);
  AnimatorLayer& base = c->AddLayer("Base Layer");
  AnimatorState& sIdle = base.AddState("Idle", idle);
  AnimatorState& sShoot = base.AddState("Shoot", shoot);
  AnimatorState& sBack = base.AddState("Backward", back);
  // Shoot and Backward can be entered only from Idle and lead only back to it, so a step back
  // never cuts off a throw halfway.
  sIdle.AddTransition(sShoot).When(CharacterAniController::SHOOT_IT_TRIGGER);
  sIdle.AddTransition(sBack).When(CharacterAniController::BACKWARD_TRIGGER);
  // An exit time of 1 lets the clip play to its end: 0.8 s for Shoot and 1 s for Backward with the
  // default layout.
  sShoot.AddTransition(sIdle).ExitTime(1.0f);
  sBack.AddTransition(sIdle).ExitTime(1.0f);
  return c;
}

// The numbers are copied into locals so that the lambda captures just those, not the layout; it
// can then build balls long after this function has returned. The material is made once, outside
// the lambda, and shared by the balls of this template.
PrefabRef BallTemplate(const char* name, const BasketRaceLayout& l, const Color& colour, int layer) {
  const float radius = l.ballRadius;
  const float mass = l.ballMass;
  const float trailSize = l.trailSize;
  const int particles = l.trailParticles;
  auto material = Flat(colour);
  return MakePrefab(name, [=](GameObject& root) {
    root.SetLayer(layer);
    root.AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Sphere(radius));
    root.AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    root.AddComponent<SphereCollider>()->SetRadius(radius);
    auto* body = root.AddComponent<Rigidbody>();
    body->SetMass(mass);
    // Continuous detection sweeps the ball between physics steps, so a fast one does not skip
    // through a thin wall.
    body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    GameObject* trailObject = GameObject::Create("Trail", root.GetTransform());
    trailObject->SetLayer(layer);
    auto* trail = trailObject->AddComponent<ParticleSystem>();
    trail->main.looping = true;
    // The trail stays silent until ReleaseBall turns it on through the listener.
    trail->main.playOnAwake = false;
    trail->main.startLifetime = 0.3f;
    trail->main.startSpeed = 0.0f;
    trail->main.startSize = trailSize;
    trail->main.startColor = Color(colour.r, colour.g, colour.b, 0.6f);
    // Particles in world space with no speed stay where they were emitted, and that is what draws
    // a trail behind the moving ball.
    trail->main.simulationSpace = ParticleSimulationSpace::World;
    trail->main.maxParticles = particles;
    // At 60 a second and 0.3 s of life about 18 particles are alive at once, well under the
    // default limit of 40. Raising the rate or the lifetime needs a look at trailParticles too.
    trail->emission.rateOverTime = 60.0f;
    trail->shape.shape = ParticleShape::Sphere;
    trail->shape.radius = radius * 0.5f;
    auto* listener = root.AddComponent<BallListener>();
    listener->_particule = Ref<ParticleSystem>(trail);
  });
}

// Sets the scene's gravity when the scene is created, after the level manager (an earlier object)
// kept the gravity it found and will put back.
class SceneGravity : public Component {
 public:
  Vector3 gravity;
  void Awake() override { Physics::SetGravity(gravity); }
};

// A shooter: the kit figure facing +z with its hand ball and launch point, and on the root the
// animator, the controller and the launcher. Built inactive.
struct Shooter {
  GameObject* root = nullptr;
  GameObject* fakeBall = nullptr;
  Transform* launch = nullptr;
};

// Returns the parts a caller has to wire into its own controller, which it adds to the root
// afterwards. The root is still inactive then, and switching it on is left to others: the scene
// build for the player, AIManager::Start for the bots.
Shooter BuildShooter(const char* name, Transform* parent, const Color& shirt, const BasketRaceLayout& l,
                     const std::shared_ptr<AnimatorController>& controller) {
  Brisko::Action::FigureStyle style;
  style.shirt = shirt;
  Brisko::Action::FigureParts f = Brisko::Action::BuildFigure(name, parent, style);
  // Switched off before any component is added, so none of them wakes half wired.
  f.root->SetActive(false);
  Shooter s;
  s.root = f.root;
  // Hanging from the right hand, the ball follows the arm through the clips.
  s.fakeBall = Visual("FakeBall", f.handR, Primitives::Sphere(l.ballRadius), Flat(l.playerBall));
  // The launch point hangs from the root and not from the arm, so the animation does not shift it.
  // For a bot at (3, 0, 0) it is at (3, 2, 0.3).
  GameObject* launch = GameObject::Create("LaunchPosition", f.root->GetTransform());
  launch->GetTransform()->SetLocalPosition(l.launchPoint);
  s.launch = launch->GetTransform();
  f.root->AddComponent<Animator>()->SetController(controller);
  f.root->AddComponent<CharacterAniController>();
  f.root->AddComponent<Basketball::Base::BallLauncher>();
  return s;
}

}  // namespace

// Order matters in three places: the hoop and the wall come before the levels that refer to them,
// the levels are listed before their manager wakes, and the managers wake before the player.
void BuildBasketRaceScene(Scene&, const BasketRaceLayout& l) {
  const int ballLayer = Base::NamedLayer(RACE_BALL_LAYER, RACE_BALL_LAYER_INDEX);
  Physics::IgnoreLayerCollision(ballLayer, ballLayer, true);

  GameObject* cameraObject = GameObject::Create("Main Camera", nullptr, false);
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition(l.cameraPosition);
  cameraObject->GetTransform()->SetEulerAngles(l.cameraEuler);
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(l.fieldOfView);
  camera->SetBackgroundColor(l.sky);
  cameraObject->SetActive(true);
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({45, -25, 0});
  light->AddComponent<Light>();

  // The court: the floor the balls land on, low walls round it.
  GameObject* floor = Block("Ground", nullptr, l.floorCentre, l.floorSize, l.wood);
  floor->SetTag("Ground");
  const float halfX = l.floorSize.x / 2;
  const float halfZ = l.floorSize.z / 2;
  const float h = l.lowWallHeight;
  const float t = l.lowWallThickness;
  const Vector3 c = l.floorCentre;
  // Each wall is pulled in by half its thickness, so its outer face is flush with the floor's
  // edge. On the left that is -8 + 0.1 = -7.9; along z, with the floor centred at -3, the far wall
  // is at 9.9 and the near one at -15.9.
  Block("WallLeft", nullptr, {c.x - halfX + t / 2, h / 2, c.z}, {t, h, l.floorSize.z}, l.lowWallColour);
  Block("WallRight", nullptr, {c.x + halfX - t / 2, h / 2, c.z}, {t, h, l.floorSize.z}, l.lowWallColour);
  Block("WallFar", nullptr, {c.x, h / 2, c.z + halfZ - t / 2}, {l.floorSize.x, h, t}, l.lowWallColour);
  Block("WallNear", nullptr, {c.x, h / 2, c.z - halfZ + t / 2}, {l.floorSize.x, h, t}, l.lowWallColour);

  // The shared hoop, its root at the rim's centre; a kinematic body so a moving hoop carries its trigger.
  GameObject* hoop = GameObject::Create("Hoop");
  Transform* hoopT = hoop->GetTransform();
  hoopT->SetPosition(l.hoopRoot);
  hoop->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Visual("Rim", hoopT, Base::TubeRingMesh(l.rimRadius, l.rimTube), Flat(l.rimColour));
  // The net gets radii 0.3 and 0.165, the second being 0.55 of the rim's.
  GameObject* net = Visual("Net", hoopT, Brisko::AimedShot::NetMesh(l.rimRadius, l.rimRadius * 0.55f, l.netHeight), Flat(l.netColour));
  auto* cloth = net->AddComponent<Cloth>();
  GameObject* score = GameObject::Create("Score", hoopT);
  score->SetTag("Score");
  // With the default sizes the box reaches from 0.045 to 0.195 below the rim's centre and is as
  // wide as the rim's 0.6 diameter.
  score->GetTransform()->SetLocalPosition({0, -l.scoreBelowRim, 0});
  auto* scoreBox = score->AddComponent<BoxCollider>();
  scoreBox->SetSize(l.scoreSize);
  // As a trigger it reports the ball without deflecting it; the entry arrives in
  // BallListener::OnTriggerEnter.
  scoreBox->SetIsTrigger(true);
  Block("Backboard", hoopT, l.backboardAt, l.backboardSize, l.boardColour);
  // The pole runs from the floor to the backboard's centre: 3.05 + 0.4 = 3.45 high. Its own centre
  // is then at local y 0.4 - 1.725 = -1.325, which is 1.725 above the floor. The height is worked
  // out from hoopRoot, and as a child the pole moves with the hoop.
  const float poleHeight = l.hoopRoot.y + l.backboardAt.y;
  GameObject* pole = Visual("Pole", hoopT, Primitives::Cylinder(l.poleRadius, poleHeight), Flat(l.poleColour));
  pole->GetTransform()->SetLocalPosition({0, l.backboardAt.y - poleHeight / 2, l.backboardAt.z + 0.2f});
  // An empty child at the rim's centre is the aim of the player and the bots alike. It moves with
  // the hoop, so a throw that reads its position gets the hoop's place at that moment.
  GameObject* hoopCentre = GameObject::Create("HoopCentre", hoopT);

  // There is one wall for all levels; each level's StateController gets a reference to it and its
  // own hasHugeWall flag.
  GameObject* wall = Block("BackWall", nullptr, l.wallCentre, l.wallSize, l.wallColour);

  // Input: the full-screen receiver the player binds itself to.
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  Base::InputReceiver* receiver = Base::AddTouchArea(canvasObject->GetTransform());

  // The balls' parent, and the two kinds.
  GameObject* container = GameObject::Create("BallContainer");

  // The player and the bots share this one controller, so a change to a clip or a transition
  // affects all of them.
  auto shooters = ShooterController(l);
  Shooter player = BuildShooter("Player", nullptr, l.playerShirt, l, shooters);
  auto* playerController = player.root->AddComponent<PlayerController>();
  playerController->_inputReceiver = Ref<Base::InputReceiver>(receiver);
  playerController->_fakeBall = Ref<GameObject>(player.fakeBall);
  playerController->_targetPosition = Ref<Transform>(hoopCentre->GetTransform());
  playerController->_launchPosition = Ref<Transform>(player.launch);
  playerController->_minFailAngle = l.minFailAngle;
  playerController->_minSwipeActionValue = l.minSwipeActionValue;
  playerController->_hoopRadius = l.playerHoopRadius;
  playerController->_failRadius = l.failRadius;
  playerController->_ballRotationSpeed = l.ballRotationSpeed;

  // The levels: spot markers, the spot list, the hoop's place and the bots.
  GameObject* levelsRoot = GameObject::Create("Levels");
  // Created inactive, so the manager does not wake before its level list is complete.
  GameObject* managerObject = GameObject::Create("LevelManager", nullptr, false);
  auto* levelManager = managerObject->AddComponent<Base::LevelManager>();
  for (size_t n = 0; n < l.levels.size(); ++n) {
    const BasketRaceLevel& row = l.levels[n];
    GameObject* level = GameObject::Create("Level" + std::to_string(n + 1), levelsRoot->GetTransform());
    // The level goes off before anything is added to it, so its spots, hoop controller and bots
    // stay asleep while the loop fills them in.
    level->SetActive(false);
    levelManager->_levels.emplace_back(level);
    // Both checks only log; the level is built all the same.
    if (row.spotZ.empty()) Log::Error("BasketRace: level " + std::to_string(n + 1) + " has no shooting spot");
    if (row.spotX != 0) {
      Log::Error("BasketRace: level " + std::to_string(n + 1) + " has spot markers off x 0; the bots' moves assume x 0");
    }
    auto* states = level->AddComponent<StateController>();
    states->_wall = Ref<GameObject>(wall);
    states->hasHugeWall = row.hasHugeWall;
    for (size_t k = 0; k < row.spotZ.size(); ++k) {
      GameObject* marker = GameObject::Create("Spot" + std::to_string(k + 1), level->GetTransform());
      marker->GetTransform()->SetPosition({row.spotX, 0, row.spotZ[k]});
      auto* spot = marker->AddComponent<State>();
      spot->Height = l.spotHeight;
      spot->Gravity = l.spotGravity;
      spot->CameraFieldView = l.spotFieldView;
      // The offset grows with the spot's index: none at the first, (0, 0.4, -0.6) at the third,
      // (0, 0.8, -1.2) at the fifth.
      spot->CameraOffset = l.spotCameraOffsetStep * static_cast<float>(k);
      // The order of spotZ becomes the order of the race, since shooters look spots up by index.
      // In the first level z goes 0, -1, -2, each step farther from the hoop at 2.5.
      states->_levelStates.emplace_back(spot);
    }
    auto* hoopController = level->AddComponent<HoopController>();
    // Every level points at the same hoop and brings its own position and sweep for it. The last
    // level's hoop sweeps between x -0.25 and 0.25.
    hoopController->_hoop = Ref<Transform>(hoopT);
    hoopController->_position = row.hoopPosition;
    hoopController->_isMotion = row.isMotion;
    hoopController->_lastPosition = row.lastPosition;
    auto* bots = level->AddComponent<AIManager>();
    bots->_targetPosition = Ref<Transform>(hoopCentre->GetTransform());
    bots->_botDifficulty = row.botDifficulty;
    bots->_hoopRadius = row.hoopRadius;
    bots->_waitingTime = row.waitingTime;
    for (int b = 0; b < row.bots; ++b) {
      // Colours repeat when there are more bots than shirts: with two shirts the third bot wears
      // the first again. The test for an empty list also keeps the remainder from dividing by
      // zero.
      const Color shirt = l.botShirts.empty() ? Color(0.9f, 0.1f, 0.1f, 1) : l.botShirts[static_cast<size_t>(b) % l.botShirts.size()];
      Shooter bot = BuildShooter(("Bot" + std::to_string(b + 1)).c_str(), level->GetTransform(), shirt, l, shooters);
      auto* ai = bot.root->AddComponent<AIBehaviour>();
      ai->_launchPosition = Ref<Transform>(bot.launch);
      ai->_fakeBall = Ref<GameObject>(bot.fakeBall);
      ai->_ballRotationSpeed = l.ballRotationSpeed;
      // The place in this list decides on which side AIManager::Start puts the bot.
      bots->_aiBots.emplace_back(ai);
    }
  }

  GameObject* gameObject = GameObject::Create("GameManager", nullptr, false);
  auto* game = gameObject->AddComponent<GameManager>();
  game->_mainCamera = Ref<Camera>(camera);
  game->_ballContainer = Ref<Transform>(container->GetTransform());
  game->_totalBall = l.totalBall;
  game->_playerBallTemplate = BallTemplate("PlayerBall", l, l.playerBall, ballLayer);
  game->_botBallTemplate = BallTemplate("BotBall", l, l.botBall, ballLayer);
  game->_cloth = Ref<Cloth>(cloth);
  // The object is still inactive, so SceneGravity::Awake runs only after this assignment; on an
  // active object it would apply the field before it was set.
  gameObject->AddComponent<SceneGravity>()->gravity = l.gravity;

  // The level manager must wake first to record the gravity from before the race. If the game
  // manager's object woke earlier, SceneGravity would already have replaced it, and the race's own
  // gravity would be recorded and put back.
  managerObject->SetActive(true);
  gameObject->SetActive(true);
  player.root->SetActive(true);
}

}  // namespace Basketball::BasketRace

namespace {
std::string BasketRaceSceneName() {
  return Basketball::Base::RegistrySceneName(Brisko::GameType::BasketRace, Basketball::BasketRace::SCENE_NAME);
}
}  // namespace

void AddBasketRaceScene(engine::Content& content) { AddBasketRaceScene(content, Basketball::BasketRace::BasketRaceLayout{}); }

void AddBasketRaceScene(engine::Content& content, const Basketball::BasketRace::BasketRaceLayout& layout) {
  Basketball::Base::AddSceneLayers(content, Basketball::BasketRace::SCENE_NAME);
  // The layout is captured by value because the build runs later, when the caller's layout may be
  // gone.
  content.AddScene(BasketRaceSceneName(), [layout](engine::Scene& scene) { Basketball::BasketRace::BuildBasketRaceScene(scene, layout); });
}
