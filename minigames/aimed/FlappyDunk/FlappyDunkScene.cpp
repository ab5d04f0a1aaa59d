/*
 * Builds the whole playfield in code: camera, ball, trail, floor, canvas, input relay and the two
 * managers, sized from one FlappyDunkLayout. AddFlappyDunkScene registers a builder under the
 * scene name, and BuildFlappyDunkScene does the work when that builder runs. The ball is made
 * early because the camera follow, GameManager and LevelManager hold references to it. Hoops are
 * not placed here: HoopTemplate makes a prefab that LevelManager copies into its pool. The relay
 * and the managers are created inactive, given their fields and then switched on, since the
 * managers' Awake reads those fields.
 */
#include "minigames/aimed/FlappyDunk/FlappyDunkScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets/Prefab.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "minigames/aimed/FlappyDunk/BottomKillArea.h"
#include "minigames/aimed/FlappyDunk/CameraFollow.h"
#include "minigames/aimed/FlappyDunk/GameManager.h"
#include "minigames/aimed/FlappyDunk/InputManager.h"
#include "minigames/aimed/FlappyDunk/LevelManager.h"
#include "minigames/aimed/FlappyDunk/ScoreTrigger.h"
#include "minigames/aimed/FlappyDunk/ScoreTriggerEnabler.h"
#include "minigames/aimed/kit/SceneParts.h"
#include "shell/kit/InputReceiver.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"

namespace Basketball::FlappyDunk {

using namespace engine;

namespace {

using Base::Flat;
using Base::TubeRingMesh;
using Base::Visual;

// HoopTemplate and BuildFlappyDunkScene both ask here, so the layer the hoop parts get is the one
// told not to collide with itself.
int HoopLayer() { return Base::NamedLayer(HOOP_LAYER, HOOP_LAYER_INDEX); }

void SetLayerOfTree(Transform* root, int layer) {
  root->GetGameObject()->SetLayer(layer);
  for (Transform* child : root->Children()) SetLayerOfTree(child, layer);
}

// White on the "Lit" shader, whose main colour is "_BaseColor": the fade of a scored hoop tweens it.
std::shared_ptr<Material> LitWhite() {
  auto material = std::make_shared<Material>("Lit");
  material->SetColor(Color(1, 1, 1, 1));
  return material;
}

// Copies a render mesh into collider form, so the board's contact shape is built from the corners
// that are drawn. Indices turn from unsigned to int, which holds for values below 2^31.
ColliderMesh BoxHull(const std::shared_ptr<Mesh>& mesh) {
  ColliderMesh hull;
  hull.vertices = mesh->Vertices();
  for (uint32_t index : mesh->Triangles()) hull.triangles.push_back(static_cast<int>(index));
  return hull;
}

// The materials are made once, outside the builder, and captured by it, so hoops built from this
// template are handed the same two material objects. The layout is captured by value because the
// builder can run after the caller's layout is gone.
PrefabRef HoopTemplate(const FlappyDunkLayout& layout) {
  auto ringMaterial = Flat(Color(0.95f, 0.3f, 0.15f, 1));
  auto white = LitWhite();
  return MakePrefab("FlappyDunkHoop", [layout, ringMaterial, white](GameObject& root) {
    Transform* self = root.GetTransform();
    root.AddComponent<Rigidbody>()->SetIsKinematic(true);

    Visual("Ring", self, TubeRingMesh(layout.ringRadius, layout.rimRadius), ringMaterial);
    // Two bars, at x -0.45 and 0.45 by default, are the rim the ball meets in side-on play. The
    // gap between them is 2 × (0.45 - 0.03) = 0.84, wide enough for a ball 0.4 across.
    for (float side : {-1.0f, 1.0f}) {
      GameObject* rim = GameObject::Create(side < 0 ? "RimFront" : "RimBack", self);
      rim->GetTransform()->SetLocalPosition({side * layout.ringRadius, 0, 0});
      auto* capsule = rim->AddComponent<CapsuleCollider>();
      capsule->SetRadius(layout.rimRadius);
      capsule->SetHeight(layout.rimLength);
      capsule->SetDirection(2);
    }

    auto boardMesh = Primitives::Box(layout.boardSize);
    GameObject* board = Visual("Board", self, boardMesh, white);
    board->GetTransform()->SetLocalPosition(layout.boardCentre);
    auto* boardCollider = board->AddComponent<MeshCollider>();
    boardCollider->SetConvex(true);
    boardCollider->SetMesh(BoxHull(boardMesh));

    GameObject* net = Visual("Net", self, Brisko::AimedShot::NetMesh(layout.netTopRadius, layout.netBottomRadius, layout.netHeight), white);
    auto* cloth = net->AddComponent<Cloth>();
    // The net's cloth starts disabled; LevelManager::Start later gives the copies' cloths the
    // ball's sphere to react to.
    cloth->SetEnabled(false);

    GameObject* score = GameObject::Create("ScoreTrigger", self);
    // By default this box spans y -0.15 to -0.05, below the ring centre, while the enabler spans
    // 0.2 to 0.5 above it, so a ball falling through meets the enabler first and one rising from
    // below meets this box while it is still off.
    score->GetTransform()->SetLocalPosition(layout.scoreTriggerCentre);
    auto* scoreBox = score->AddComponent<BoxCollider>();
    scoreBox->SetSize(layout.scoreTriggerSize);
    scoreBox->SetIsTrigger(true);
    // Off until the enabler arms it: the first basket through a hoop also comes from above.
    scoreBox->SetEnabled(false);
    auto* trigger = score->AddComponent<ScoreTrigger>();
    trigger->_cloth = cloth;
    trigger->paign = board->GetComponent<MeshRenderer>();
    trigger->net = net->GetComponent<MeshRenderer>();
    trigger->paignCollider = boardCollider;

    GameObject* enablerObject = GameObject::Create("ScoreTriggerEnabler", self);
    enablerObject->GetTransform()->SetLocalPosition(layout.enablerCentre);
    auto* enablerBox = enablerObject->AddComponent<BoxCollider>();
    enablerBox->SetSize(layout.enablerSize);
    enablerBox->SetIsTrigger(true);
    enablerObject->AddComponent<ScoreTriggerEnabler>()->scoreTrigger = scoreBox;
    // Done after the last part is attached, so that none is left on another layer.
    SetLayerOfTree(self, HoopLayer());
  });
}

// Creates the ball that both managers, the camera and the trail work from. The "Ball" tag is what
// BottomKillArea tests, so without it a floor touch would not fail the level.
GameObject* BuildBall(const FlappyDunkLayout& layout) {
  GameObject* ball = Visual("Ball", nullptr, Primitives::Sphere(layout.ballRadius), Flat(Color(0.95f, 0.5f, 0.15f, 1)));
  ball->SetTag("Ball");
  ball->GetTransform()->SetPosition(layout.ballStart);
  auto* sphere = ball->AddComponent<SphereCollider>();
  sphere->SetRadius(layout.ballRadius);
  sphere->Material().bounciness = layout.ballBounciness;
  auto* body = ball->AddComponent<Rigidbody>();
  body->SetMass(layout.ballMass);
  // Resting until the first tap.
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  // Side-on play: the ball stays in the hoops' plane whatever its spin meets.
  body->SetConstraints(RigidbodyConstraints::FreezePositionZ);
  return ball;
}

// The trail is a root object rather than a child of the ball, so the ball's spin does not turn it;
// GameManager::Update copies the ball's position to it each frame.
ParticleSystem* BuildTrail(const FlappyDunkLayout& layout) {
  GameObject* trailObject = GameObject::Create("BallTrail");
  trailObject->GetTransform()->SetPosition(layout.ballStart);
  auto* trail = trailObject->AddComponent<ParticleSystem>();
  trail->main.startLifetime = 0.4f;
  trail->main.startSpeed = 0.1f;
  trail->main.startSize = 0.08f;
  trail->main.startColor = Color(1, 1, 1, 0.8f);
  // World space leaves emitted particles behind while the emitter moves on.
  trail->main.simulationSpace = ParticleSimulationSpace::World;
  // At 30 per second and a 0.4 s life about 12 particles are alive at once, well under this cap.
  trail->main.maxParticles = 32;
  trail->emission.rateOverTime = 30.0f;
  trail->shape.shape = ParticleShape::Sphere;
  trail->shape.radius = 0.5f * layout.ballRadius;
  trail->sizeOverLifetime.enabled = true;
  trail->sizeOverLifetime.end = 0.2f;
  trail->SetSharedMaterial(std::make_shared<Material>("Particle"));
  return trail;
}

void BuildFloor(const FlappyDunkLayout& layout) {
  GameObject* floor = Visual("Floor", nullptr, Primitives::Box(layout.floorSize), Flat(Color(0.3f, 0.65f, 0.3f, 1)));
  // The position is the box's centre, worked out from its left edge and top face: x = -20 + 150 =
  // 130 and y = -2.5 - 0.5 = -3, so the floor runs from x -20 to 280.
  floor->GetTransform()->SetPosition({layout.floorMinX + 0.5f * layout.floorSize.x, layout.floorTop - 0.5f * layout.floorSize.y, 0});
  auto* box = floor->AddComponent<BoxCollider>();
  box->SetSize(layout.floorSize);
  // No bounce whatever the ball's material: the ball stays on the floor, whose first touch fails.
  PhysicMaterial& surface = box->Material();
  surface.bounciness = 0;
  surface.bounceCombine = PhysicMaterialCombine::Minimum;
  floor->AddComponent<BottomKillArea>();
}

}  // namespace

void BuildFlappyDunkScene(Scene&, const FlappyDunkLayout& layout) {
  const int hoopLayer = HoopLayer();
  Physics::IgnoreLayerCollision(hoopLayer, hoopLayer);
  // The camera has to exist before GameManager is switched on, whose Awake reads Camera::Main().
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition(layout.cameraPosition);
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(layout.fieldOfView);
  camera->SetBackgroundColor(Color(0.55f, 0.78f, 0.96f, 1));
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({40, -20, 0});
  light->AddComponent<Light>();

  GameObject* ball = BuildBall(layout);
  auto* follow = cameraObject->AddComponent<CameraFollow>();
  follow->target = ball->GetTransform();
  // With an offset of -2.5 the camera settles 2.5 ahead of the ball; it also starts at x 2.5 with
  // the ball at 0, so play opens without a slide.
  follow->target_Offset = layout.cameraTargetOffset;
  follow->speed = layout.cameraSpeed;
  ParticleSystem* trail = BuildTrail(layout);
  BuildFloor(layout);

  // The canvas: the score label at the top centre and the full-screen receiver.
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  auto* receiver = Base::AddTouchArea(canvasObject->GetTransform());
  GameObject* label = GameObject::Create("ScoreText", canvasObject->GetTransform());
  RectTransform& labelRect = RectTransform::Of(*label);
  labelRect.SetAnchors({0.5f, 1}, {0.5f, 1});
  labelRect.SetPivot({0.5f, 1});
  labelRect.SetAnchoredPosition({0, -420});
  labelRect.SetSizeDelta({600, 140});
  auto* scoreText = label->AddComponent<RichText>();
  scoreText->SetFontSize(96);
  scoreText->SetAlignment(TextAnchor::MiddleCenter);
  // The label lies over the full-screen touch area and must not take the taps meant for it.
  scoreText->SetRaycastTarget(false);

  // The relay before the game manager: it is bound when the manager's enable assigns its handlers.
  GameObject* inputObject = GameObject::Create("InputManager", nullptr, false);
  inputObject->AddComponent<InputManager>()->inputReceiver = receiver;
  inputObject->SetActive(true);

  GameObject* managerObject = GameObject::Create("GameManager", nullptr, false);
  // Stays inactive until its fields are set: Awake applies newGravity at once, and a value
  // assigned later would have no effect.
  auto* manager = managerObject->AddComponent<GameManager>();
  manager->_ball = ball->GetComponent<Rigidbody>();
  manager->_ballTransform = ball->GetTransform();
  manager->upForce = layout.upForce;
  manager->topBound = layout.topBound;
  manager->ballXMovement = layout.ballXMovement;
  manager->disspearDuration = layout.disappearDuration;
  manager->trailBall = trail;
  manager->newGravity = layout.newGravity;
  managerObject->SetActive(true);

  GameObject* levelObject = GameObject::Create("LevelManager", nullptr, false);
  auto* levels = levelObject->AddComponent<LevelManager>();
  levels->amountOfHoopsEachLevel = layout.hoopsPerLevel;
  levels->amountOfBasketsRequired = layout.basketsRequired;
  levels->hoop = HoopTemplate(layout);
  levels->_ball = ball;
  levels->_ballRB = ball->GetComponent<Rigidbody>();
  levels->scoreText = scoreText;
  levels->hoopGoesInvis = layout.hoopGoesInvis;
  levelObject->SetActive(true);
}

}  // namespace Basketball::FlappyDunk

namespace {
// The registry's own scene name comes first; SCENE_NAME is used when the registry has no row for
// this game.
std::string FlappyDunkSceneName() {
  const ILevelManager* row = Brisko::Minigames::LevelManager(Brisko::GameType::FlappyDunk);
  return row ? row->GetScene(0) : std::string(Basketball::FlappyDunk::SCENE_NAME);
}
}  // namespace

void AddFlappyDunkScene(engine::Content& content) { AddFlappyDunkScene(content, Basketball::FlappyDunk::FlappyDunkLayout{}); }

void AddFlappyDunkScene(engine::Content& content, const Basketball::FlappyDunk::FlappyDunkLayout& layout) {
  Basketball::Base::AddSceneLayers(content, Basketball::FlappyDunk::SCENE_NAME);
  content.AddScene(FlappyDunkSceneName(), [layout](engine::Scene& scene) { Basketball::FlappyDunk::BuildFlappyDunkScene(scene, layout); });
}
