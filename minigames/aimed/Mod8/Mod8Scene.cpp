/*
 * Assembles the round in code when the scene loads: camera, touch relay, shooter, two rows of
 * hoops, floor, texts and ball pool. AddMod8Scene registers a builder, and BuildMod8Scene then
 * creates the objects and wires their references by hand. BuildHoop runs once for each colour in a
 * row and joins a ring, net, trigger and two texts to one ScoreManager. The order matters: the
 * canvas and the manager must exist before the hoops, and the manager is switched on only after
 * its fields are set, with the pool after it.
 */
#include "minigames/aimed/Mod8/Mod8Scene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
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
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "minigames/aimed/Mod8/FPSDisplay.h"
#include "minigames/aimed/Mod8/GameManager.h"
#include "minigames/aimed/Mod8/InputManager.h"
#include "minigames/aimed/Mod8/ScoreManager.h"
#include "minigames/aimed/kit/SceneParts.h"
#include "minigames/aimed/kit/ShooterRig.h"
#include "minigames/aimed/kit/WorldLabel.h"
#include "shell/kit/SceneParts.h"

namespace Basketball::Mod8 {

using namespace engine;

namespace {

using Base::Flat;
using Base::TubeRingMesh;
using Base::Visual;

// One tint serves the ring, the burst and the pop-up of a hoop, so they match.
Color ColourOf(HoopTypeControl type) {
  switch (type) {
    case HoopTypeControl::GoldHoop: return Color(1.0f, 0.78f, 0.1f, 1);
    case HoopTypeControl::PurpleHoop: return Color(0.6f, 0.25f, 0.85f, 1);
    case HoopTypeControl::YellowHoop: return Color(1.0f, 0.95f, 0.2f, 1);
    case HoopTypeControl::GreenHoop: return Color(0.2f, 0.8f, 0.3f, 1);
  }
  // Reached only by a value outside the enumeration, which is drawn grey and for which
  // ScoreControl::For gives 0 points.
  return Color(0.5f, 0.5f, 0.5f, 1);
}

// The lambda keeps its own radius, mass and a share of the material rather than the layout
// reference, so it can still make copies after that reference is gone.
PrefabRef BallTemplate(const Mod8Layout& layout, std::shared_ptr<Material> material) {
  const float radius = layout.ballRadius;
  const float mass = layout.ballMass;
  return MakePrefab("Mod8Ball", [radius, mass, material](GameObject& root) {
    Brisko::AimedShot::AddShooterBall(root, TagControl::ball, BALL_LAYER_INDEX, radius, mass, material);
    root.AddComponent<ThrowScriptTest>();
  });
}

// A short burst of small sparks in the hoop's colour, played by each basket.
void BasketBurst(ParticleSystem& burst, const Color& tint, int count) {
  burst.main.duration = 0.5f;
  burst.main.looping = false;
  // Stays silent until ScoreManager::OnTriggerEnter plays it.
  burst.main.playOnAwake = false;
  burst.main.startLifetime = MinMax(0.4f, 0.7f);
  burst.main.startSpeed = MinMax(1.0f, 2.5f);
  burst.main.startSize = MinMax(0.04f, 0.08f);
  burst.main.startColor = tint;
  burst.main.gravityModifier = 0.5f;
  // The cap equals the burst's size, 20 in the shipped layout. If the burst grew without the cap,
  // the extra sparks would not appear.
  burst.main.maxParticles = count;
  // No steady stream: the particles all come from the single burst at time 0.
  burst.emission.rateOverTime = 0.0f;
  burst.emission.bursts = {ParticleSystem::Burst{0.0f, count}};
  burst.shape.shape = ParticleShape::Sphere;
  burst.shape.radius = 0.2f;
}

// Makes a centred text in a 160 by 70 box; callers that need more room, such as the timer and the
// hint, set their own size afterwards.
RichText* Label(const std::string& name, Transform* parent, float size, const Color& color) {
  GameObject* object = GameObject::Create(name, parent);
  RectTransform& rect = RectTransform::Of(*object);
  rect.SetSizeDelta({160, 70});
  auto* text = object->AddComponent<RichText>();
  text->SetFontSize(size);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetColor(color);
  // Text must not catch the pointer, since a tap anywhere on the screen is meant to throw.
  text->SetRaycastTarget(false);
  return text;
}

// The solid parts hang under the hoop and the hoop under its row, so sliding the row carries them
// together. The two texts go on the canvas instead and follow the ring through WorldLabel. The
// manager is only appended to here, so it can still be inactive.
void BuildHoop(const Mod8Layout& layout, Transform* row, int k, HoopTypeControl colour, Transform* canvas,
               GameManager* manager, const std::shared_ptr<Material>& netMaterial) {
  GameObject* hoop = GameObject::Create("Hoop " + std::to_string(k), row);
  // The position is local to the row: hoop 2 of the shipped layout sits at -8.45 + 2 · 1.3 = -5.85
  // from the root.
  hoop->GetTransform()->SetLocalPosition({layout.firstHoopX + layout.hoopSpacing * static_cast<float>(k), 0, 0});
  auto* body = hoop->AddComponent<Rigidbody>();
  // Kinematic, so gravity and ball hits do not push the hoop off its row.
  body->SetIsKinematic(true);
  hoop->AddComponent<HoopType>()->hoopType = colour;
  const Color tint = ColourOf(colour);

  GameObject* ring = Visual("Ring", hoop->GetTransform(), TubeRingMesh(layout.ringRadius, layout.tubeRadius), Flat(tint));
  // The ring has a body of its own beside the hoop's, also kinematic, and the rim capsules and the
  // TriggerListen that HoopShake uses belong to it.
  auto* ringBody = ring->AddComponent<Rigidbody>();
  ringBody->SetIsKinematic(true);
  Base::AddCapsuleRim(ring->GetTransform(), layout.ringRadius, layout.tubeRadius, layout.rimCapsules);
  auto* listen = ring->AddComponent<TriggerListen>();

  GameObject* net = Visual("Net", hoop->GetTransform(), Brisko::AimedShot::NetMesh(layout.netTop, layout.netBottom, layout.netHeight),
                           netMaterial);
  auto* cloth = net->AddComponent<Cloth>();
  // The net's simulation is off until a basket; ScoreManager::ClothWindow switches it on for a few
  // seconds.
  cloth->SetEnabled(false);
  // The list fills in build order, the top row's nets first and then the bottom row's.
  manager->_cloth.emplace_back(cloth);

  GameObject* trigger = GameObject::Create("ScoreTrigger", hoop->GetTransform());
  // With the shipped numbers the box spans 0.15 to 0.25 below the hoop's centre, so a ball
  // dropping through the ring meets it just after the rim.
  trigger->GetTransform()->SetLocalPosition({0, -layout.scoreBoxBelow, 0});
  auto* box = trigger->AddComponent<BoxCollider>();
  box->SetSize(layout.scoreBoxSize);
  // A trigger reports the ball without stopping it.
  box->SetIsTrigger(true);
  auto* burst = trigger->AddComponent<ParticleSystem>();
  BasketBurst(*burst, tint, layout.burstParticles);
  auto* scorer = trigger->AddComponent<ScoreManager>();
  // Points() reads the colour through this reference and gives 0 if it is empty.
  scorer->parent = hoop->GetComponent<HoopType>();
  scorer->scoreParticle = burst;
  scorer->_cloth = cloth;

  // The hoop's fixed label and its pop-up, pinned above the ring.
  RichText* label = Label("HoopPoints " + std::to_string(k), canvas, 40, Color(1, 1, 1, 1));
  auto* pinLabel = label->GetGameObject()->AddComponent<Brisko::AimedShot::WorldLabel>();
  pinLabel->target = ring->GetTransform();
  pinLabel->offset = {0, layout.hoopLabelAbove, 0};
  scorer->hoopPointText = label;
  RichText* popUp = Label("PointPopUp " + std::to_string(k), canvas, 64, tint);
  auto* pinPopUp = popUp->GetGameObject()->AddComponent<Brisko::AimedShot::WorldLabel>();
  pinPopUp->target = ring->GetTransform();
  pinPopUp->offset = {0, layout.popUpAbove, 0};
  // Hidden until the first basket; ScoreManager::PopUp shows it and hides it again.
  popUp->GetGameObject()->SetActive(false);
  // Both references lead to the same pop-up: the text to write the points, the object to switch it
  // on and off.
  scorer->pointScoreText = popUp;
  scorer->_pointText = popUp->GetGameObject();
  // The hoop's basket pays through its own two listeners.
  scorer->score.Add([scorer] {
    scorer->AddScore();
    scorer->ShowPointEvent();
  });

  auto* shake = hoop->AddComponent<HoopShake>();
  shake->_surfaceTriggers = listen;
}

}  // namespace

void BuildMod8Scene(Scene&, const Mod8Layout& layout) {
  auto ballMaterial = Flat(Color(0.95f, 0.5f, 0.15f, 1));
  auto netMaterial = Flat(Color(1, 1, 1, 1));

  Base::AddCameraAndLight(layout.cameraPosition, layout.cameraLookAt, layout.fieldOfView, Color(0.2f, 0.22f, 0.35f, 1), {50, -30, 0});

  // The returned canvas is the parent of the hoop labels, the timer and the tutorial, so it is
  // made before them.
  Transform* canvas = Base::AddTouchRelay<InputManager>();

  Brisko::AimedShot::ShooterRigLayout rigLayout;
  rigLayout.position = layout.shooterPosition;
  rigLayout.radius = layout.shooterRadius;
  rigLayout.height = layout.shooterHeight;
  rigLayout.ballRadius = layout.ballRadius;
  // The held ball and LaunchPosition come from the same layout value, so they stay together when
  // it changes.
  rigLayout.handBall = layout.launchPosition;
  rigLayout.shootLength = layout.shootClipLength;
  rigLayout.releaseTime = layout.releaseTime;
  const Brisko::AimedShot::ShooterRig rig = Brisko::AimedShot::BuildShooterRig(rigLayout, ballMaterial);
  GameObject* player = rig.player;
  GameObject* fakeBall = rig.fakeBall;

  GameObject* launch = GameObject::Create("LaunchPosition");
  launch->GetTransform()->SetPosition(layout.launchPosition);
  GameObject* target = GameObject::Create("Target");
  target->GetTransform()->SetPosition(layout.target);
  GameObject* ballParent = GameObject::Create("Balls");

  // The manager is made inactive and filled, then switched on (its creation reads its fields).
  GameObject* managerObject = GameObject::Create("GameManager", nullptr, false);
  // BuildHoop appends to this component's _cloth, so it is needed before the rows are built.
  auto* manager = managerObject->AddComponent<GameManager>();
  auto* launcher = managerObject->AddComponent<BallLauncher>();
  manager->_player = player;
  manager->fakeBall = fakeBall;
  manager->_launchPosition = launch->GetTransform();
  manager->target = target->GetTransform();
  manager->_launcher = launcher;
  manager->_height = layout.height;
  manager->Gravity = layout.gravity;
  manager->hoopMovementSpeed = layout.hoopMovementSpeed;

  GameObject* top = GameObject::Create("TopRow");
  top->GetTransform()->SetPosition(layout.topRow.root);
  GameObject* bottom = GameObject::Create("BottomRow");
  bottom->GetTransform()->SetPosition(layout.bottomRow.root);
  manager->topRow = top->GetTransform();
  manager->bottomRow = bottom->GetTransform();
  // Both rows count from 0, so names such as "Hoop 0" and "HoopPoints 0" occur once in each row
  // and do not identify a hoop on their own.
  for (int k = 0; k < static_cast<int>(layout.topRow.colours.size()); ++k)
    BuildHoop(layout, top->GetTransform(), k, layout.topRow.colours[k], canvas, manager, netMaterial);
  for (int k = 0; k < static_cast<int>(layout.bottomRow.colours.size()); ++k)
    BuildHoop(layout, bottom->GetTransform(), k, layout.bottomRow.colours[k], canvas, manager, netMaterial);

  GameObject* floor = Visual("Floor", nullptr, Primitives::Box({40, 0.2f, 40}), Flat(Color(0.3f, 0.5f, 0.35f, 1)));
  // The slab is 0.2 thick, so lowering its centre by 0.1 puts its top surface at floorY.
  floor->GetTransform()->SetPosition({0, layout.floorY - 0.1f, 8});
  floor->AddComponent<BoxCollider>()->SetSize({40, 0.2f, 40});
  // Taking the tag from the ball script's own constant keeps the floor and the script in
  // agreement.
  floor->SetTag(Brisko::AimedShot::ThrowScriptTest::RESPAWN_TAG);

  // Texts: the time left at the top centre, and the tutorial hint.
  RichText* timer = Label("ScoreText", canvas, 96, Color(1, 1, 1, 1));
  RectTransform& timerRect = RectTransform::Of(*timer->GetGameObject());
  // Both anchors are the middle of the top edge, so the -140 below is a distance down from that
  // edge.
  timerRect.SetAnchors({0.5f, 1}, {0.5f, 1});
  timerRect.SetAnchoredPosition({0, -140});
  timerRect.SetSizeDelta({300, 120});
  manager->scoreText = timer;

  GameObject* tutorial = GameObject::Create("Tutorial", canvas);
  RectTransform& tutorialRect = RectTransform::Of(*tutorial);
  tutorialRect.SetAnchors({0.5f, 0.3f}, {0.5f, 0.3f});
  tutorialRect.SetSizeDelta({400, 300});
  GameObject* hand = GameObject::Create("Hand", tutorial->GetTransform());
  RectTransform::Of(*hand).SetSizeDelta({140, 140});
  auto* handImage = hand->AddComponent<Image>();
  handImage->SetColor(Color(1.0f, 0.85f, 0.2f, 0.9f));
  handImage->SetRaycastTarget(false);
  RichText* hint = Label("TapToShoot", tutorial->GetTransform(), 56, Color(1, 1, 1, 1));
  RectTransform::Of(*hint->GetGameObject()).SetAnchoredPosition({0, -120});
  RectTransform::Of(*hint->GetGameObject()).SetSizeDelta({500, 80});
  hint->SetText("TAP TO SHOOT");
  manager->tutorial = tutorial;

  // The pool: made after the manager so its copies join the manager's list; it starts first.
  GameObject* poolObject = GameObject::Create("ObjectPooler", nullptr, false);
  auto* pool = poolObject->AddComponent<ObjectPooler>();
  pool->ballParent = ballParent->GetTransform();
  // The item starts with 8 balls and does not grow in the shipped layout, so a larger need has to
  // be met through poolSize or poolExpands.
  pool->itemsToPool.push_back(ObjectPoolItem{BallTemplate(layout, ballMaterial), layout.poolSize, layout.poolExpands, layout.launchPosition});
  // The manager is activated first, yet the pool starts ahead of it because of ObjectPooler's
  // executionOrder of -10.
  managerObject->SetActive(true);
  poolObject->SetActive(true);

  // A debug overlay that no level switches on.
  if (layout.withFpsDisplay) {
    GameObject* fps = GameObject::Create("FPSDisplay", nullptr, false);
    fps->AddComponent<FPSDisplay>();
  }
}

}  // namespace Basketball::Mod8

void AddMod8Scene(engine::Content& content) { AddMod8Scene(content, Basketball::Mod8::Mod8Layout{}); }

void AddMod8Scene(engine::Content& content, const Basketball::Mod8::Mod8Layout& layout) {
  Basketball::Base::AddSceneLayers(content, Basketball::Mod8::SCENE_NAME);
  // The layout is captured by value because the builder runs when the scene loads, possibly after
  // the caller's layout is gone.
  content.AddScene(Basketball::Mod8::SCENE_NAME, [layout](engine::Scene& scene) { Basketball::Mod8::BuildMod8Scene(scene, layout); });
}
