/*
 * Assembles two scenes in code from one CatchTheBallLayout: the playable game, and a bare lob
 * harness with neither hoop nor floor. Registering them stores builders that run later, each with
 * its own copy of the layout. A builder creates its manager objects inactive, fills in their
 * references and switches them on afterwards, so the order of creation and activation is part of
 * the wiring. In the game, touches come in through the InputManager relay, the pool supplies balls
 * to the ShootManager, and triggers on the hoop, floor and zone report back to it.
 */
#include "minigames/aimed/CatchTheBall/CatchTheBallScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/assets/Prefab.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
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
#include "engine/ui/RichText.h"
#include "minigames/aimed/CatchTheBall/BallTriggers.h"
#include "minigames/aimed/CatchTheBall/GameManager.h"
#include "minigames/aimed/CatchTheBall/HoopControll.h"
#include "minigames/aimed/CatchTheBall/InputManager.h"
#include "minigames/aimed/CatchTheBall/LaunchManager.h"
#include "minigames/aimed/CatchTheBall/ShootManager.h"
#include "minigames/aimed/CatchTheBall/Types.h"
#include "minigames/aimed/kit/SceneParts.h"
#include "minigames/aimed/kit/ShooterRig.h"
#include "shell/kit/SceneParts.h"

namespace Basketball::CatchTheBall {

using namespace engine;

namespace {

using Base::Flat;
using Base::TubeRingMesh;
using Base::Visual;

// The builder given to MakePrefab captures radius and mass by value, not the layout reference, so
// it can run after the caller's layout is gone. The material is shared by the balls made from it.
PrefabRef BallTemplate(const CatchTheBallLayout& layout, std::shared_ptr<Material> material) {
  const float radius = layout.ballRadius;
  const float mass = layout.ballMass;
  return MakePrefab("CatchBall", [radius, mass, material](GameObject& root) {
    Brisko::AimedShot::AddShooterBall(root, TagControl::ballTag, BALL_LAYER_INDEX, radius, mass, material);
  });
}

// Text is no raycast target, so it does not take touches meant for the input relay on the same
// canvas.
RichText* Label(const std::string& name, Transform* parent, float size) {
  GameObject* object = GameObject::Create(name, parent);
  auto* text = object->AddComponent<RichText>();
  text->SetFontSize(size);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);
  return text;
}

}  // namespace

void BuildCatchTheBallScene(Scene&, const CatchTheBallLayout& layout) {
  auto ballMaterial = Flat(Color(0.95f, 0.5f, 0.15f, 1));
  auto rimMaterial = Flat(Color(0.9f, 0.15f, 0.15f, 1));

  Base::AddCameraAndLight(layout.cameraPosition, layout.cameraLookAt, layout.fieldOfView, Color(0.55f, 0.75f, 0.95f, 1), {50, -30, 0});

  GameObject::Create("TagControl")->AddComponent<TagControl>();

  Transform* canvas = Base::AddTouchRelay<InputManager>();

  // Inactive until its text, tutorial and handlers are set, so the manager does not start with
  // them empty.
  GameObject* managerObject = GameObject::Create("GameManager", nullptr, false);
  auto* manager = managerObject->AddComponent<GameManager>();
  RichText* score = Label("FinalScoreText", canvas, 96);
  RectTransform& scoreRect = RectTransform::Of(*score->GetGameObject());
  scoreRect.SetAnchors({0.5f, 1}, {0.5f, 1});
  // The anchor is the middle of the canvas's top edge, so -480 puts the score 480 units below that
  // edge.
  scoreRect.SetAnchoredPosition({0, -480});
  scoreRect.SetSizeDelta({500, 120});
  manager->finalScoreText = score;
  GameObject* tutorial = GameObject::Create("Tutorial", canvas);
  RectTransform& tutorialRect = RectTransform::Of(*tutorial);
  tutorialRect.SetAnchors({0.5f, 0.25f}, {0.5f, 0.25f});
  tutorialRect.SetSizeDelta({500, 300});
  GameObject* hand = GameObject::Create("Hand", tutorial->GetTransform());
  RectTransform::Of(*hand).SetSizeDelta({140, 140});
  auto* handImage = hand->AddComponent<Image>();
  handImage->SetColor(Color(1.0f, 0.85f, 0.2f, 0.9f));
  // The hand lies where the player drags, so like the labels it must let touches through.
  handImage->SetRaycastTarget(false);
  RichText* drag = Label("Drag", tutorial->GetTransform(), 64);
  RectTransform::Of(*drag->GetGameObject()).SetAnchoredPosition({0, -120});
  RectTransform::Of(*drag->GetGameObject()).SetSizeDelta({400, 90});
  drag->SetText("DRAG");
  manager->tutorial = tutorial;
  // The end checks and the text, every frame, the win check first.
  manager->GameFinished.Add([manager] { manager->FinishGame(); });
  // The handlers hold a bare pointer to the manager. They are stored in that manager's own event,
  // so they go when it goes.
  manager->GameFinished.Add([manager] { manager->FailGame(); });
  manager->GameFinished.Add([manager] { manager->ScoreTextUpdater(); });
  managerObject->SetActive(true);

  // The shots before the pool: the pool's copies join its list at the pool's creation.
  GameObject* shotsObject = GameObject::Create("ShootManager", nullptr, false);
  // Manager and launcher share one object, which stays inactive until the hoop's net exists
  // further down.
  auto* shots = shotsObject->AddComponent<ShootManager>();
  auto* launcher = shotsObject->AddComponent<ShootBall>();
  shots->launcher = launcher;
  shots->_height = layout.height;
  shots->rotationSpeed = layout.rotationSpeed;
  shots->maxScore = layout.maxScore;
  GameObject* launches = GameObject::Create("LaunchPositions");
  launches->GetTransform()->SetPosition(layout.launchParent);
  GameObject* targets = GameObject::Create("TargetPositions");
  targets->GetTransform()->SetPosition(layout.targetParent);
  auto cannon = Flat(Color(0.25f, 0.25f, 0.3f, 1));
  // The order of the points matters: launch i is paired with target i. With the default layout the
  // ball from (-2.4, 2.2, 7) is meant for (-0.7, 0, 0).
  for (size_t i = 0; i < layout.launchPositions.size(); ++i) {
    GameObject* point = GameObject::Create("Launch " + std::to_string(i), launches->GetTransform());
    point->GetTransform()->SetLocalPosition(layout.launchPositions[i]);
    // A short cannon pointing at the hoop.
    GameObject* barrel = Visual("Cannon", point->GetTransform(), Primitives::Cylinder(0.18f, 0.6f), cannon);
    barrel->GetTransform()->SetLocalPosition({0, 0, 0.25f});
    barrel->GetTransform()->SetLocalEulerAngles({60, 0, 0});
    // The list takes the point, not the barrel, so the barrel's offset and tilt are only for show
    // and do not shift the launch.
    shots->_launchPositions.emplace_back(point->GetTransform());
  }
  for (size_t i = 0; i < layout.targetPositions.size(); ++i) {
    GameObject* point = GameObject::Create("Target " + std::to_string(i), targets->GetTransform());
    point->GetTransform()->SetLocalPosition(layout.targetPositions[i]);
    shots->_targetPositions.emplace_back(point->GetTransform());
  }

  // The hoop, on the x axis.
  GameObject* hoop = GameObject::Create("Hoop", nullptr, false);
  hoop->GetTransform()->SetPosition(layout.hoopStart);
  // Kinematic, so gravity and ball hits do not move the hoop; its position is left to script.
  hoop->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* ring = Visual("Ring", hoop->GetTransform(), TubeRingMesh(layout.ringRadius, layout.tubeRadius), rimMaterial);
  // A ring of capsules keeps the middle open for the ball. With the defaults the circumference is
  // about 2.01, so each of the 16 capsules covers about 0.13 of it.
  Base::AddCapsuleRim(ring->GetTransform(), layout.ringRadius, layout.tubeRadius, layout.rimCapsules);
  GameObject* netObject = Visual("Net", hoop->GetTransform(), Brisko::AimedShot::NetMesh(layout.netTop, layout.netBottom, layout.netHeight),
                                 Flat(Color(1, 1, 1, 1)));
  shots->net = netObject->AddComponent<Cloth>();
  GameObject* catchObject = GameObject::Create("ScoreTrigger", hoop->GetTransform());
  // The box is 0.10 high and centred 0.18 below the ring, so it spans 0.13 to 0.23 below it. A
  // ball of radius 0.12 dropping straight down first touches it when its centre is 0.01 under the
  // ring's plane. At 0.40 wide the box also stays inside the ring's opening of about 0.60, so
  // brushing the outside of the rim is no catch.
  catchObject->GetTransform()->SetLocalPosition({0, -layout.catchBoxBelow, 0});
  auto* catchBox = catchObject->AddComponent<BoxCollider>();
  catchBox->SetSize(layout.catchBoxSize);
  catchBox->SetIsTrigger(true);
  catchObject->AddComponent<ScoreTrigger>();
  hoop->AddComponent<HoopControll>();
  // Held back until here because the net was assigned only while the hoop was being built. It also
  // has to come before the pool is switched on.
  shotsObject->SetActive(true);
  hoop->SetActive(true);

  GameObject* poolObject = GameObject::Create("ObjectPooler", nullptr, false);
  auto* pool = poolObject->AddComponent<ObjectPooler>();
  pool->itemsToPool.push_back(ObjectPoolItem{BallTemplate(layout, ballMaterial), layout.poolSize, layout.poolExpands, {}});
  poolObject->SetActive(true);

  GameObject* floor = Visual("Floor", nullptr, Primitives::Box(layout.floorSize), Flat(Color(0.3f, 0.55f, 0.35f, 1)));
  // The layout gives the top surface, so the centre is half the thickness lower: -1.5 - 0.1 =
  // -1.6.
  floor->GetTransform()->SetPosition({0, layout.floorTop - layout.floorSize.y / 2, 0});
  floor->AddComponent<BoxCollider>()->SetSize(layout.floorSize);
  floor->SetTag(TagControl::respawnTag);
  // The floor's collider is solid, so balls arrive through OnCollisionEnter.
  floor->AddComponent<GetNextBall>();
  GameObject* zone = GameObject::Create("FallOutZone");
  // Picks up balls that miss the 12 by 24 floor: the zone is 80 by 80 and its top is at -5.5, 4
  // below the floor's top. As a trigger it reports through OnTriggerEnter instead.
  zone->GetTransform()->SetPosition({0, layout.zoneY, 0});
  auto* zoneBox = zone->AddComponent<BoxCollider>();
  zoneBox->SetSize(layout.zoneSize);
  zoneBox->SetIsTrigger(true);
  zone->AddComponent<GetNextBall>();
}

// Shares the camera, lob height and launch and target points with the game, but has no pool, score
// or input; LaunchManager works from a ball prefab directly.
void BuildCatchTheBallV2Scene(Scene&, const CatchTheBallLayout& layout) {
  Base::AddCameraAndLight(layout.cameraPosition, layout.cameraLookAt, layout.fieldOfView, Color(0.55f, 0.75f, 0.95f, 1), {50, -30, 0});

  GameObject* managerObject = GameObject::Create("LaunchManager", nullptr, false);
  managerObject->AddComponent<CatchTheBallv2::BallLauncher>();
  auto* launches = managerObject->AddComponent<CatchTheBallv2::LaunchManager>();
  launches->_height = layout.height;
  // Gravity comes from the first row of the level table, not from the layout.
  launches->_gravity = kLevelTable[0].gravity;
  // Free bodies from the start: the harness launches them at once.
  const float radius = layout.ballRadius;
  const float mass = layout.ballMass;
  auto ballMaterial = Flat(Color(0.95f, 0.5f, 0.15f, 1));
  // Built from plain parts rather than with AddShooterBall, and given no tag. As in BallTemplate,
  // the values are captured by copy.
  launches->_ball = MakePrefab("HarnessBall", [radius, mass, ballMaterial](GameObject& root) {
    root.AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Sphere(radius));
    root.AddComponent<MeshRenderer>()->SetSharedMaterial(ballMaterial);
    root.AddComponent<SphereCollider>()->SetRadius(radius);
    root.AddComponent<Rigidbody>()->SetMass(mass);
  });
  auto marker = Flat(Color(0.9f, 0.15f, 0.15f, 1));
  for (size_t i = 0; i < layout.launchPositions.size(); ++i) {
    GameObject* point = GameObject::Create("Launch " + std::to_string(i));
    // These points have no parent, so the local position is also the world position. The layout's
    // launchParent and targetParent are not applied here; both default to the origin, so by
    // default the two scenes agree.
    point->GetTransform()->SetLocalPosition(layout.launchPositions[i]);
    launches->_launchPositions.emplace_back(point->GetTransform());
  }
  for (size_t i = 0; i < layout.targetPositions.size(); ++i) {
    // Each target drawn as a flat red disc on the landing plane.
    GameObject* point = Visual("Target " + std::to_string(i), nullptr, Primitives::Cylinder(0.1f, 0.01f), marker);
    point->GetTransform()->SetLocalPosition(layout.targetPositions[i]);
    launches->_targetPositions.emplace_back(point->GetTransform());
  }
  // Switched on last, once the ball prefab and both lists are filled.
  managerObject->SetActive(true);
}

}  // namespace Basketball::CatchTheBall

void AddCatchTheBallScene(engine::Content& content) { AddCatchTheBallScene(content, Basketball::CatchTheBall::CatchTheBallLayout{}); }

// Both builders capture the layout by value, so a caller may pass a temporary, as the overload
// above does. Scene layers are added under the game scene's name only.
void AddCatchTheBallScene(engine::Content& content, const Basketball::CatchTheBall::CatchTheBallLayout& layout) {
  Basketball::Base::AddSceneLayers(content, Basketball::CatchTheBall::SCENE_NAME);
  content.AddScene(Basketball::CatchTheBall::SCENE_NAME,
                   [layout](engine::Scene& scene) { Basketball::CatchTheBall::BuildCatchTheBallScene(scene, layout); });
  // The lob harness: no game type names it; reached by its scene name only.
  content.AddScene(Basketball::CatchTheBall::V2_SCENE_NAME,
                   [layout](engine::Scene& scene) { Basketball::CatchTheBall::BuildCatchTheBallV2Scene(scene, layout); });
}
