/*
 * Builds the swipe game's scene in code from one layout: camera, shooter, manager, hoops, floor,
 * icons, tutorial, ball pool and hoop changer. Registration stores a copy of the layout with the
 * build function, which runs when the scene loads. The manager is the hub: hoops, nets and icons
 * are pushed into its lists as they are made, so it has to exist before them. Objects whose
 * components read their fields at creation are made inactive, filled, then switched on. At the end
 * the manager is activated before the pool, whose balls register with it.
 */
#include "minigames/aimed/Mod8Swipe/Mod8SwipeScene.h"

#include <memory>
#include <string>

#include "engine/core/assets/Prefab.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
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
#include "minigames/aimed/Mod8Swipe/GameManager.h"
#include "minigames/aimed/Mod8Swipe/HoopChanger.h"
#include "minigames/aimed/Mod8Swipe/InputManager.h"
#include "minigames/aimed/Mod8Swipe/ScoreManager.h"
#include "minigames/aimed/kit/SceneParts.h"
#include "minigames/aimed/kit/ShooterRig.h"
#include "shell/kit/SceneParts.h"

namespace Basketball::Mod8Swipe {

using namespace engine;

namespace {

using Base::Flat;
using Base::TubeRingMesh;
using Base::Visual;

// The demo test searches the picture for rim pixels with red above 150, green below 110 and blue
// below 90, so a shift in this colour can fail it.
const Color kRimColour(0.95f, 0.3f, 0.15f, 1);
// The demo test expects red and green below 60 and blue below 70; these values come to about 38,
// 38 and 46 of 255.
const Color kDarkIcon(0.15f, 0.15f, 0.18f, 1);
const Color kGreenIcon(0.2f, 0.85f, 0.3f, 1);

// The prefab's function captures radius, mass and material by value, so it can run for later
// copies without needing the layout. The ball tag set here is what both hoop triggers test, so a
// ball without it would neither arm nor score.
PrefabRef BallTemplate(const Mod8SwipeLayout& layout, std::shared_ptr<Material> material) {
  const float radius = layout.ballRadius;
  const float mass = layout.ballMass;
  return MakePrefab("Mod8SwipeBall", [radius, mass, material](GameObject& root) {
    Brisko::AimedShot::AddShooterBall(root, TagControl::ball, BALL_LAYER_INDEX, radius, mass, material);
    root.AddComponent<ThrowScriptTest>();
  });
}

// One shot of `count` particles at time zero and no steady emission. Looping and play-on-awake are
// off, so it stays quiet until the score trigger calls Play; the particle limit equals `count`,
// which lets the whole shot appear.
void BasketBurst(ParticleSystem& burst, int count) {
  burst.main.duration = 0.5f;
  burst.main.looping = false;
  burst.main.playOnAwake = false;
  burst.main.startLifetime = MinMax(0.4f, 0.7f);
  burst.main.startSpeed = MinMax(1.0f, 2.5f);
  burst.main.startSize = MinMax(0.04f, 0.08f);
  burst.main.startColor = kGreenIcon;
  burst.main.gravityModifier = 0.5f;
  burst.main.maxParticles = count;
  burst.emission.rateOverTime = 0.0f;
  burst.emission.bursts = {ParticleSystem::Burst{0.0f, count}};
  burst.shape.shape = ParticleShape::Sphere;
  burst.shape.radius = 0.2f;
}

// Raycasts are off here and on the icons, so a swipe that starts on top of them is not caught by
// the picture or text.
RichText* Label(const std::string& name, Transform* parent, float size, const Color& color) {
  GameObject* object = GameObject::Create(name, parent);
  RectTransform::Of(*object).SetSizeDelta({500, 80});
  auto* text = object->AddComponent<RichText>();
  text->SetFontSize(size);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetColor(color);
  text->SetRaycastTarget(false);
  return text;
}

Image* Icon(const std::string& name, Transform* parent, Vector2 at, const Color& color) {
  GameObject* object = GameObject::Create(name, parent);
  RectTransform& rect = RectTransform::Of(*object);
  rect.SetSizeDelta({64, 64});
  rect.SetAnchoredPosition(at);
  auto* image = object->AddComponent<Image>();
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

// A row of `count` green icons, each under its dark one, across a panel anchored at the top centre.
GameObject* IconRow(const std::string& name, Transform* canvas, int count, float y, std::vector<Ref<Image>>& dark,
                    std::vector<Ref<Image>>* green) {
  GameObject* panel = GameObject::Create(name, canvas);
  RectTransform& rect = RectTransform::Of(*panel);
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetAnchoredPosition({0, y});
  rect.SetSizeDelta({90.0f * static_cast<float>(count), 80});
  for (int i = 0; i < count; ++i) {
    // Centres the row on the panel with a step of 90: six icons run from -225 to 225, three sit at
    // -90, 0 and 90.
    const Vector2 at{90.0f * (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)), 0};
    // Green is created before dark at the same place, because later siblings draw on top. Hiding
    // the dark one is then enough to reveal the green. A null `green` list still makes the icons
    // but keeps no references to them.
    Image* g = Icon(name + " green " + std::to_string(i), panel->GetTransform(), at, kGreenIcon);
    if (green) green->emplace_back(g);
    dark.emplace_back(Icon(name + " dark " + std::to_string(i), panel->GetTransform(), at, kDarkIcon));
  }
  return panel;
}

// The two handles the scene needs from a finished hoop: the root for the list that level indices
// point into, the component for the manager's row lists. Neither pointer owns its object.
struct BuiltHoop {
  GameObject* root = nullptr;
  Hoop* hoop = nullptr;
};

// Stacks the hoop's parts by height around the ring. For T1, with its ring at y 3.4, the arming
// box is centred at 3.75, the score box at 3.2 and the aim point at 3.14, so a falling ball meets
// the arming box first. The manager must already exist, since the net's cloth is added to its
// list.
BuiltHoop BuildHoop(const Mod8SwipeLayout& layout, const HoopLayout& data, Transform* parent, GameManager* manager,
                    const std::shared_ptr<Material>& netMaterial) {
  // Built switched off and filled, then switched on: the hoop's cone and the arming trigger read
  // their fields at creation.
  GameObject* root = GameObject::Create(data.name, parent, false);
  root->SetTag(TagControl::Hoop);
  root->GetTransform()->SetPosition(data.ring);
  root->AddComponent<Rigidbody>()->SetIsKinematic(true);

  GameObject* targetPoint = GameObject::Create("TargetPoint", root->GetTransform());
  targetPoint->GetTransform()->SetLocalPosition({0, -layout.targetBelowRing, 0});
  auto* hoop = root->AddComponent<Hoop>();
  hoop->_targetPoint = targetPoint->GetTransform();
  // The apex counts from the launcher's height. T1's ring is 1.6 above the launcher and its apex
  // 3.0, which leaves 1.4 of descent into the ring. The layout test demands more than 0.3, so
  // raise this along with the ring.
  hoop->Height = data.height;
  hoop->TargetRadius = layout.targetRadius;
  hoop->_cornerAngle = layout.cornerAngle;

  // The ring sits in a model scaled 0.01 and undoes it, so its parts are in metres while its
  // turned place is given in the model's units.
  GameObject* model = GameObject::Create("Model", root->GetTransform());
  model->GetTransform()->SetLocalScale(Vector3::One() * layout.modelScale);
  GameObject* ring = Visual("Ring", model->GetTransform(), TubeRingMesh(layout.ringRadius, layout.tubeRadius), Flat(kRimColour));
  // 0.01 times 100 gives 1, so the 0.35 radius stays 0.35 m in the world, while a local x of -45
  // on the ring means 0.45 m. Changing the model scale therefore also changes how far a scored
  // ring moves aside.
  ring->GetTransform()->SetLocalScale(Vector3::One() / layout.modelScale);
  ring->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Base::AddCapsuleRim(ring->GetTransform(), layout.ringRadius, layout.tubeRadius, layout.rimCapsules);
  auto* listen = ring->AddComponent<TriggerListen>();

  GameObject* net = Visual("Net", root->GetTransform(), Brisko::AimedShot::NetMesh(layout.netTop, layout.netBottom, layout.netHeight),
                           netMaterial);
  auto* cloth = net->AddComponent<Cloth>();
  // The net hangs as a plain mesh until a basket; the score trigger then runs the cloth for half a
  // second.
  cloth->SetEnabled(false);
  manager->_cloth.emplace_back(cloth);

  // The arming trigger finds this object by its name among the root's direct children, so it must
  // keep both the name and the parent. Its collider starts disabled: a ball coming from below
  // passes without scoring.
  GameObject* trigger = GameObject::Create(ScoreTriggerEnabler::SCORE_TRIGGER_NAME, root->GetTransform());
  trigger->GetTransform()->SetLocalPosition({0, -layout.scoreBoxBelow, 0});
  auto* box = trigger->AddComponent<BoxCollider>();
  box->SetSize(layout.scoreBoxSize);
  box->SetIsTrigger(true);
  box->SetEnabled(false);
  auto* burst = trigger->AddComponent<ParticleSystem>();
  BasketBurst(*burst, layout.burstParticles);
  auto* scorer = trigger->AddComponent<ScoreManager>();
  scorer->parent = root;
  scorer->ring = ring;
  scorer->scoreParticle = burst;
  scorer->_cloth = cloth;
  // The event lives in the component it calls, so the captured pointer is not used after the
  // component is gone.
  scorer->TurnHoop.Add([scorer] { scorer->TurnHoopAround(); });

  GameObject* arming = GameObject::Create("ScoreTriggerEnabler", root->GetTransform());
  arming->GetTransform()->SetLocalPosition({0, layout.enablerAbove, 0});
  auto* armingBox = arming->AddComponent<BoxCollider>();
  armingBox->SetSize(layout.enablerBoxSize);
  armingBox->SetIsTrigger(true);
  auto* enabler = arming->AddComponent<ScoreTriggerEnabler>();
  // Must be set before the root is switched on, because Awake uses it once to look up the score
  // trigger.
  enabler->_parent = root;
  enabler->ScoreTriggerEnablerAndDisabler.Add([enabler] { enabler->ScoreTriggerEnablerDisabler(); });

  root->AddComponent<HoopShake>()->_surfaceTriggers = listen;
  root->SetActive(true);
  return {root, hoop};
}

// The four hoops share one ring mesh and differ only in colour. They are display pieces without
// colliders or triggers of their own added here, so they take no part in scoring.
void BuildHoopChanger(const Mod8SwipeLayout& layout) {
  GameObject* object = GameObject::Create("HoopChanger", nullptr, false);
  object->GetTransform()->SetPosition(layout.changerPosition);
  auto* changer = object->AddComponent<HoopChanger>();
  const auto ring = TubeRingMesh(layout.ringRadius, layout.tubeRadius);
  auto hoop = [&](const char* name, const Color& colour, bool shown) {
    GameObject* h = Visual(name, object->GetTransform(), ring, Flat(colour));
    h->SetActive(shown);
    return h;
  };
  changer->_goldenHoop = hoop("GoldenHoop", Color(1.0f, 0.78f, 0.1f, 1), true);
  changer->_yellowHoop = hoop("YellowHoop", Color(1.0f, 0.95f, 0.2f, 1), false);
  changer->_purpleHoop = hoop("PurpleHoop", Color(0.6f, 0.25f, 0.85f, 1), false);
  changer->_greenHoop = hoop("GreenHoop", Color(0.2f, 0.8f, 0.3f, 1), false);
  // Made inactive in its own right, so switching the changer on leaves the smoke off until the
  // change routine shows it.
  GameObject* smoke = GameObject::Create("Smoke", object->GetTransform(), false);
  auto* particles = smoke->AddComponent<ParticleSystem>();
  particles->main.startColor = Color(0.85f, 0.85f, 0.85f, 0.8f);
  particles->main.maxParticles = 30;
  changer->_smokeParticle = smoke;
  object->SetActive(true);
}

}  // namespace

void BuildMod8SwipeScene(Scene&, const Mod8SwipeLayout& layout) {
  // Shared by the rig's ball and the pooled balls, so the ball in the hand looks like the one
  // thrown. The demo test looks for this orange in flight.
  auto ballMaterial = Flat(Color(0.95f, 0.5f, 0.15f, 1));
  auto netMaterial = Flat(Color(1, 1, 1, 1));

  Base::AddCameraAndLight(layout.cameraPosition, layout.cameraLookAt, layout.fieldOfView, Color(0.22f, 0.3f, 0.45f, 1), {50, -30, 0});

  Transform* canvas = Base::AddTouchRelay<InputManager>();

  Brisko::AimedShot::ShooterRigLayout rigLayout;
  rigLayout.position = layout.shooterPosition;
  rigLayout.radius = layout.shooterRadius;
  rigLayout.height = layout.shooterHeight;
  rigLayout.ballRadius = layout.ballRadius;
  // The same point serves the rig's hand ball, the launch object, the hand object and the pool
  // item below. Keep them equal, or the ball would jump between hand and throw.
  rigLayout.handBall = layout.launcherPosition;
  rigLayout.shootLength = layout.shootClipLength;
  rigLayout.releaseTime = layout.releaseTime;
  const Brisko::AimedShot::ShooterRig rig = Brisko::AimedShot::BuildShooterRig(rigLayout, ballMaterial);

  GameObject* launch = GameObject::Create("LauncherPosition");
  launch->GetTransform()->SetPosition(layout.launcherPosition);
  GameObject* hand = GameObject::Create("BallTransform");
  hand->GetTransform()->SetPosition(layout.launcherPosition);
  GameObject* ballParent = GameObject::Create("Balls");

  // The manager is made inactive and filled, then switched on (its creation reads its fields).
  GameObject* managerObject = GameObject::Create("GameManager", nullptr, false);
  auto* manager = managerObject->AddComponent<GameManager>();
  auto* launcher = managerObject->AddComponent<BallLauncher>();
  manager->_player = rig.player->GetTransform();
  manager->fakeBall = rig.fakeBall;
  manager->_launcherPosition = launch->GetTransform();
  manager->ballTransform = hand->GetTransform();
  manager->_ballParent = ballParent;
  manager->_ballLauncher = launcher;
  manager->Gravity = layout.gravity;
  manager->GameOver.Add([manager] { manager->FinishGame(); });

  GameObject* hoopParent = GameObject::Create("Hoops");
  manager->hoopParent = hoopParent->GetTransform();
  // Gathers the roots top row first, then bottom row, which is the numbering that the layout's
  // level indices use. Swapping the two loops would make those indices name other hoops.
  std::vector<Transform*> all;
  for (const HoopLayout& data : layout.topRow) {
    const BuiltHoop built = BuildHoop(layout, data, hoopParent->GetTransform(), manager, netMaterial);
    manager->_topRowhoops.emplace_back(built.hoop);
    all.push_back(built.root->GetTransform());
  }
  for (const HoopLayout& data : layout.bottomRow) {
    const BuiltHoop built = BuildHoop(layout, data, hoopParent->GetTransform(), manager, netMaterial);
    manager->_bottomRowHoops.emplace_back(built.hoop);
    all.push_back(built.root->GetTransform());
  }
  // Indices outside the built hoops are skipped, so a test layout with fewer hoops still builds.
  // The default 0, 1, 2, 3, 5 gives T0, T1, T2, B0 and B2, and leaves out B1.
  for (int index : layout.levelHoops) {
    if (index >= 0 && index < static_cast<int>(all.size())) manager->levelHoops.emplace_back(all[index]);
  }

  GameObject* floor = Visual("Floor", nullptr, Primitives::Box({30, 0.2f, 30}), Flat(Color(0.3f, 0.45f, 0.35f, 1)));
  // The box is 0.2 thick and placed by its centre, so lowering it by 0.1 puts its top exactly at
  // floorY. In depth it spans z -7 to 23, under the shooter and all the default hoops.
  floor->GetTransform()->SetPosition({0, layout.floorY - 0.1f, 8});
  floor->AddComponent<BoxCollider>()->SetSize({30, 0.2f, 30});
  // The ball's script recognises the floor by this tag.
  floor->SetTag(Brisko::AimedShot::ThrowScriptTest::RESPAWN_TAG);

  // Progress: one icon per hoop at the top; level 0 shows its own panel of three.
  IconRow("HoopIcons", canvas, layout.rowIcons, -420, manager->darkImageUI, &manager->greenImageUI);
  // Only the dark icons of this panel go to the manager. The green list ends with this function,
  // but the images stay in the scene under their panel.
  std::vector<Ref<Image>> levelOneGreen;
  GameObject* levelOne = IconRow("LevelOneIcons", canvas, layout.levelOneIcons, -420, manager->darkImageUILevelOne, &levelOneGreen);
  levelOne->SetActive(false);
  manager->levelOneUiIcon = levelOne;

  GameObject* tutorial = GameObject::Create("Tutorial", canvas);
  RectTransform& tutorialRect = RectTransform::Of(*tutorial);
  // Equal minimum and maximum anchors pin the panel to a point a quarter of the way up the canvas,
  // so the size set next is its real size.
  tutorialRect.SetAnchors({0.5f, 0.25f}, {0.5f, 0.25f});
  tutorialRect.SetSizeDelta({400, 300});
  GameObject* handIcon = GameObject::Create("Hand", tutorial->GetTransform());
  RectTransform::Of(*handIcon).SetSizeDelta({140, 140});
  auto* handImage = handIcon->AddComponent<Image>();
  handImage->SetColor(Color(1.0f, 0.85f, 0.2f, 0.9f));
  handImage->SetRaycastTarget(false);
  RichText* hint = Label("SwipeToShoot", tutorial->GetTransform(), 56, Color(1, 1, 1, 1));
  RectTransform::Of(*hint->GetGameObject()).SetAnchoredPosition({0, -120});
  hint->SetText("SWIPE TO SHOOT");
  manager->tutorial = tutorial;

  // The pool: made after the manager so its copies join the manager's list; it starts first.
  GameObject* poolObject = GameObject::Create("ObjectPooler", nullptr, false);
  auto* pool = poolObject->AddComponent<ObjectPooler>();
  pool->ballParent = ballParent->GetTransform();
  pool->itemsToPool.push_back(ObjectPoolItem{BallTemplate(layout, ballMaterial), layout.poolSize, layout.poolExpands, layout.launcherPosition});
  // The order matters: the pooled copies are appended to the manager's ball list, so the manager
  // has to be awake when the pool comes on.
  managerObject->SetActive(true);
  poolObject->SetActive(true);

  BuildHoopChanger(layout);
}

}  // namespace Basketball::Mod8Swipe

void AddMod8SwipeScene(engine::Content& content) { AddMod8SwipeScene(content, Basketball::Mod8Swipe::Mod8SwipeLayout{}); }

void AddMod8SwipeScene(engine::Content& content, const Basketball::Mod8Swipe::Mod8SwipeLayout& layout) {
  Basketball::Base::AddSceneLayers(content, Basketball::Mod8Swipe::SCENE_NAME);
  // The layout is captured by value because the function runs at scene load, when the caller's
  // layout, such as the temporary made by the overload above, may be gone.
  content.AddScene(Basketball::Mod8Swipe::SCENE_NAME,
                   [layout](engine::Scene& scene) { Basketball::Mod8Swipe::BuildMod8SwipeScene(scene, layout); });
}
