/*
 * Builds the whole level in code and registers it with the content under its scene name.
 * AddMod15Scene stores a builder holding its own copy of the layout; when that runs,
 * BuildMod15Scene makes the camera, ball, ramp, catch floor, courses and interface, then the
 * controller that points at them. The helpers above it turn layout numbers into drawn and solid
 * objects, with the palette's materials shared between them. Order matters: the interface is
 * placed by projecting the ball through the finished camera, and the controller is switched on
 * after its fields are filled.
 */
#include "minigames/aimed/Mod15/Mod15Scene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/device/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/aimed/Mod15/BallMod15.h"
#include "minigames/aimed/Mod15/CircleColliderGenerator.h"
#include "minigames/aimed/Mod15/Mod15.h"
#include "minigames/aimed/Mod15/PunchMod15.h"
#include "minigames/aimed/Mod15/RollerMod15.h"
#include "minigames/aimed/Mod15/RotatingCylinder.h"
#include "minigames/aimed/kit/HoopMod15.h"
#include "minigames/aimed/kit/SceneParts.h"
#include "minigames/aimed/kit/TutorialMarker.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"

namespace Brisko::BasketballMod15 {

using namespace engine;
using Basketball::Base::Flat;
using Basketball::Base::TubeRingMesh;
using Basketball::Base::Visual;

namespace {

// One palette is made per scene build and passed down by reference, so objects of the same kind
// share one material. Changing such a material later would recolour the others that use it, such
// as the terraces of different courses.
struct Palette {
  std::shared_ptr<Material> ball = Flat(Color(0.95f, 0.5f, 0.12f, 1));
  std::shared_ptr<Material> ring = Flat(Color(0.9f, 0.12f, 0.12f, 1));
  std::shared_ptr<Material> net = Flat(Color(1, 1, 1, 1));
  std::shared_ptr<Material> terrace = Flat(Color(0.25f, 0.65f, 0.3f, 1));
  std::shared_ptr<Material> grey = Flat(Color(0.55f, 0.55f, 0.58f, 1));
  std::shared_ptr<Material> obstacle = Flat(Color(0.35f, 0.35f, 0.4f, 1));
  std::shared_ptr<Material> finish = Flat(Color(0.95f, 0.95f, 0.95f, 1));
  std::shared_ptr<Material> marker = Flat(Color(1.0f, 0.85f, 0.3f, 1));
};

const Color kSky(0.5f, 0.75f, 0.98f, 1);

int ObstacleLayer() { return Basketball::Base::NamedLayer(OBSTACLE_LAYER, OBSTACLE_LAYER_INDEX); }
int BallLayer() { return Basketball::Base::NamedLayer(BALL_LAYER, BALL_LAYER_INDEX); }

// A drawn, solid box.
GameObject* SolidBox(const std::string& name, Transform* parent, const Vector3& position, const Vector3& size,
                     const std::shared_ptr<Material>& material) {
  GameObject* box = Visual(name, parent, Primitives::Box(size), material);
  box->GetTransform()->SetPosition(position);
  // Mesh and collider take the same size, so what is drawn is what the ball hits. The position
  // given is the centre of the box, which is why callers subtract half a thickness from a top
  // height.
  box->AddComponent<BoxCollider>()->SetSize(size);
  return box;
}

// A box whose top face runs from (zFrom, yFrom) to (zTo, yTo) across x, `thickness` thick below it.
GameObject* SlopeBox(const std::string& name, Transform* parent, float width, float thickness, float zFrom, float yFrom,
                     float zTo, float yTo, const std::shared_ptr<Material>& material) {
  const float dz = zTo - zFrom;
  const float dy = yTo - yFrom;
  const float length = std::sqrt(dz * dz + dy * dy);
  const Vector3 size{width, thickness, length};
  GameObject* box = Visual(name, parent, Primitives::Box(size), material);
  // The unit vector along the slope becomes the box's z axis, so the two end points must differ or
  // the length would be zero.
  const Vector3 along = Vector3(0, dy, dz) / length;
  // The top face's normal: along turned a quarter up.
  Vector3 up{0, along.z, -along.y};
  // A slope running towards −z gives a normal that points down. For the ramp's slope, dz is −1.4
  // and dy −1.45, so up starts near (0, −0.69, 0.72) and is flipped; without that the box would
  // lie above the line and not below it.
  if (up.y < 0) up = up * -1.0f;
  box->GetTransform()->SetRotation(Quaternion::LookRotation(along, up));
  // The midpoint of the line lies on the top face, so the centre is half a thickness further in,
  // against the normal.
  box->GetTransform()->SetPosition(Vector3(0, (yFrom + yTo) / 2, (zFrom + zTo) / 2) - up * (thickness / 2));
  box->AddComponent<BoxCollider>()->SetSize(size);
  return box;
}

// Finish surfaces keep the ball: no bounce whatever the ball's own material asks.
void MakeFinish(GameObject* surface) {
  // The surface must already have a BoxCollider, as SolidBox gives it, because the lookup below is
  // used without a check.
  surface->SetTag("Finish");
  PhysicMaterial& material = surface->GetComponent<BoxCollider>()->Material();
  material.bounciness = 0;
  // Minimum takes the smaller of the two bounciness values, here 0 against the ball's 0.3.
  material.bounceCombine = PhysicMaterialCombine::Minimum;
}

// An upright round collider: the convex hull of a prism of `segments` sides.
void AddRoundCollider(GameObject* object, float radius, float height, int segments = 24) {
  ColliderMesh mesh;
  // Vertices go in as bottom and top pairs around the axis, centred on the object's origin: 24
  // segments give 48 points. That is why callers raise the object by half its height.
  for (int i = 0; i < segments; ++i) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    mesh.vertices.push_back({radius * std::cos(a), -height / 2, radius * std::sin(a)});
    mesh.vertices.push_back({radius * std::cos(a), height / 2, radius * std::sin(a)});
  }
  // A plain fan from vertex 0 gives the mesh triangles but does not follow the prism's sides. The
  // shape relies on the collider being convex, where the hull of the points counts.
  for (int i = 1; i + 1 < static_cast<int>(mesh.vertices.size()); ++i) mesh.triangles.insert(mesh.triangles.end(), {0, i, i + 1});
  auto* collider = object->AddComponent<MeshCollider>();
  collider->SetConvex(true);
  collider->SetMesh(std::move(mesh));
  auto* generator = object->AddComponent<CircleColliderGenerator>();
  // These repeat the numbers the mesh was made from, so they have to change together with it.
  generator->radius = radius;
  generator->height = height;
  generator->segments = segments;
}

// For bodies moved by their own scripts: the ball can hit them, but neither its push nor gravity
// moves them.
Rigidbody* Kinematic(GameObject* object) {
  auto* body = object->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  return body;
}

void BuildHoop(const Mod15Layout& layout, Transform* course, int k, const HoopLayout& hoopLayout, const Vector3& centre,
               const Palette& palette) {
  GameObject* hoop = GameObject::Create("Hoop " + std::to_string(k), course);
  hoop->GetTransform()->SetPosition(centre);
  // The body and the moving component sit on the hoop's root, so ring, net, trigger and particles
  // slide as one. Ring and net get no collider here; the trigger is the hoop's one physics shape.
  Kinematic(hoop);
  Visual("Ring", hoop->GetTransform(), TubeRingMesh(layout.ringRadius, layout.ringTube), palette.ring);
  GameObject* net = Visual("Net", hoop->GetTransform(),
                           AimedShot::NetMesh(layout.netTopRadius, layout.netBottomRadius, layout.netHeight), palette.net);
  net->AddComponent<Cloth>();

  GameObject* trigger = GameObject::Create("HoopTrigger", hoop->GetTransform());
  trigger->SetTag("Hoop");
  trigger->GetTransform()->SetLocalPosition({0, -layout.hoopTriggerBelow, 0});
  auto* box = trigger->AddComponent<BoxCollider>();
  // The box is narrower than the ring on purpose of scoring: its half diagonal is about 0.283, so
  // a ball of radius 0.15 touching it has its centre within 0.433 of the axis, inside the ring's
  // opening of 0.5 − 0.03 = 0.47.
  box->SetSize(layout.hoopTriggerSize);
  box->SetIsTrigger(true);

  GameObject* burst = GameObject::Create("ScoreParticles", hoop->GetTransform());
  auto* particles = burst->AddComponent<ParticleSystem>();
  // Nothing is emitted until the system is played; then the whole burst of 20 comes at time 0,
  // since the steady rate is zero.
  particles->main.playOnAwake = false;
  particles->main.looping = false;
  particles->main.startLifetime = 0.8f;
  particles->main.startSpeed = 2.0f;
  particles->main.startSize = 0.08f;
  particles->main.duration = 0.5f;
  particles->main.startColor = Color(1.0f, 0.85f, 0.2f, 1);
  particles->emission.rateOverTime = 0.0f;
  particles->emission.bursts = {{0.0f, layout.scoreBurst}};

  auto* component = hoop->AddComponent<HoopMod15>();
  // The course root stays at the origin, so these limits around 0 mean the same in world and
  // course space.
  component->minX = -hoopLayout.xRange;
  component->maxX = hoopLayout.xRange;
  component->speed = hoopLayout.speed;
  component->scoreParticles = particles;
}

void BuildObstacle(const Mod15Layout& layout, Transform* course, const ObstacleLayout& o, int n, const Palette& palette) {
  // Obstacle heights are measured from the top of their own terrace. A roller on terrace 3 has top
  // −2 and height 0.6, so its centre is at y −1.7.
  const float top = layout.TerraceTop(o.terrace);
  const int obstacle = ObstacleLayer();
  switch (o.kind) {
    case ObstacleKind::Roller: {
      GameObject* roller = Visual("Roller " + std::to_string(n), course, Primitives::Cylinder(layout.rollerRadius, layout.rollerHeight),
                                  palette.obstacle);
      roller->GetTransform()->SetPosition({0, top + layout.rollerHeight / 2, o.z});
      roller->SetLayer(obstacle);
      Kinematic(roller);
      AddRoundCollider(roller, layout.rollerRadius, layout.rollerHeight);
      auto* component = roller->AddComponent<RollerMod15>();
      component->minX = -layout.rollerXRange;
      component->maxX = layout.rollerXRange;
      component->speed = layout.rollerSpeed;
      break;
    }
    case ObstacleKind::Piston: {
      // The piston starts sunk into the terrace with its top just under the surface. On terrace 2
      // the top is −1, so the centre is at −1 − 0.05 − 0.25 = −1.3 and the piston's top at −1.05.
      const Vector3 at{0, top - layout.pistonTopBelowSurface - layout.pistonSize.y / 2, o.z};
      GameObject* piston = SolidBox("Piston " + std::to_string(n), course, at, layout.pistonSize, palette.obstacle);
      piston->SetLayer(obstacle);
      Kinematic(piston);
      auto* component = piston->AddComponent<PunchMod15>();
      component->moveZAxis = false;
      component->punchAmount = layout.punchAmount;
      component->speed = layout.punchSpeed;
      component->hiddenWaitTime = layout.punchHiddenWait;
      component->exposedWaitTime = layout.punchExposedWait;
      break;
    }
    case ObstacleKind::Spinner: {
      GameObject* spinner = Visual("Spinner " + std::to_string(n), course,
                                   Primitives::Cylinder(layout.spinnerRadius, layout.spinnerHeight), palette.obstacle);
      spinner->GetTransform()->SetPosition({0, top + layout.spinnerHeight / 2, o.z});
      spinner->SetLayer(obstacle);
      Kinematic(spinner);
      AddRoundCollider(spinner, layout.spinnerRadius, layout.spinnerHeight);
      GameObject* bar = Visual("Bar", spinner->GetTransform(), Primitives::Box(layout.spinnerBarSize), palette.grey);
      // The bar height is given from the terrace surface, but the spinner's origin is at half its
      // height, hence the subtraction. With 0.3 and 0.6 the bar sits at local y 0.
      bar->GetTransform()->SetLocalPosition({0, layout.spinnerBarHeight - layout.spinnerHeight / 2, 0});
      // The bar has no body of its own, so its collider belongs to the spinner's kinematic body
      // and turns with it. It reaches 0.8 to either side, well past the 0.2 radius of the post.
      bar->AddComponent<BoxCollider>()->SetSize(layout.spinnerBarSize);
      bar->SetLayer(obstacle);
      spinner->AddComponent<RotatingCylinder>()->rotation = layout.spinnerRotation;
      break;
    }
  }
}

GameObject* BuildCourse(const Mod15Layout& layout, int index, const Palette& palette) {
  const CourseLayout& course = layout.courses[static_cast<size_t>(index)];
  // The root is created inactive and goes to the controller that way, so the courses can share the
  // same space around the origin without being in play together.
  GameObject* root = GameObject::Create("Course " + std::to_string(index + 1), nullptr, false);
  Transform* parent = root->GetTransform();
  const float halfWidth = layout.terraceWidth / 2;
  const int terraces = static_cast<int>(course.terraceEnds.size());
  for (int k = 1; k <= terraces; ++k) {
    // A terrace starts where the one before it ends, one drop lower. In course 2 the first runs
    // from −2.5 to 11 at y 0 and the second from 11 to 19 at y −1.
    const float start = layout.TerraceStart(course, k);
    const float end = course.terraceEnds[static_cast<size_t>(k - 1)];
    const float top = layout.TerraceTop(k);
    const float length = end - start;
    SolidBox("Terrace " + std::to_string(k), parent, {0, top - layout.terraceThickness / 2, (start + end) / 2},
             {layout.terraceWidth, layout.terraceThickness, length}, palette.terrace);
    // A wall covers the side of the terrace as well as rising above it: 0.5 + 0.5 = 1, from the
    // underside to 0.5 over the top. Its inner face is flush with the terrace edge at x ±2.2.
    const float wallSpan = layout.terraceThickness + layout.wallHeight;
    for (float side : {-1.0f, 1.0f}) {
      SolidBox("Wall " + std::to_string(k), parent,
               {side * (halfWidth + layout.wallThickness / 2), top + layout.wallHeight - wallSpan / 2, (start + end) / 2},
               {layout.wallThickness, wallSpan, length}, palette.grey);
    }
  }
  // A course without terraces gets no finish wall; back() on an empty list would be undefined.
  if (terraces > 0) {
    const float end = course.terraceEnds.back();
    const float top = layout.TerraceTop(terraces);
    // The wall stands on the last terrace with its far face on the end edge. In course 1 it fills
    // z 13.8 to 14.
    GameObject* wall = SolidBox("FinishWall", parent,
                                {0, top + layout.finishWallSize.y / 2, end - layout.finishWallSize.z / 2},
                                layout.finishWallSize, palette.finish);
    MakeFinish(wall);
  }
  // Hoops are numbered from 1, as HoopCentre expects, while the list counts from 0. Obstacle names
  // below start at 0.
  for (int k = 1; k <= static_cast<int>(course.hoops.size()); ++k) {
    BuildHoop(layout, parent, k, course.hoops[static_cast<size_t>(k - 1)], layout.HoopCentre(course, k), palette);
  }
  int n = 0;
  for (const ObstacleLayout& o : course.obstacles) BuildObstacle(layout, parent, o, n++, palette);
  return root;
}

ClipPtr DragDownClip() {
  auto clip = std::make_shared<AnimationClip>("DragDown", 1.2f, true);
  // The curve drives just the anchored y; the setter reads x back first so that the sideways
  // position survives.
  auto get = [](GameObject& o) { return RectTransform::Of(o).AnchoredPosition().y; };
  auto set = [](GameObject& o, float y) {
    RectTransform& rect = RectTransform::Of(o);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
  };
  // The hand goes down 240 units by 0.8 s, then rests there until 1.2 s to show the end of the
  // drag.
  clip->SetCurve("", AnimatedProperty::Custom("AnchoredY", get, set), AnimationCurve{{0, 0}, {0.8f, -240}, {1.2f, -240}});
  return clip;
}

}  // namespace

void BuildMod15Scene(Scene&, const Mod15Layout& layout) {
  const Palette palette;

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition(layout.cameraPosition);
  cameraObject->GetTransform()->LookAt(layout.cameraLookAt);
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(layout.cameraFieldOfView);
  camera->SetBackgroundColor(kSky);
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({50, -30, 0});
  light->AddComponent<Light>();

  // The ball, resting kinematic on the ramp's front edge.
  GameObject* ballObject = Visual("Ball", nullptr, Primitives::Sphere(layout.ballRadius), palette.ball);
  // The rest height is the ramp top plus the ball's radius, 1.45 + 0.15 = 1.6. Changing one of
  // these alone leaves the ball floating or sunk in the ramp.
  ballObject->GetTransform()->SetPosition(layout.ballRest);
  ballObject->SetLayer(BallLayer());
  auto* sphere = ballObject->AddComponent<SphereCollider>();
  sphere->SetRadius(layout.ballRadius);
  PhysicMaterial& ballMaterial = sphere->Material();
  ballMaterial.name = "Ball";
  ballMaterial.bounciness = layout.ballBounciness;
  ballMaterial.dynamicFriction = layout.ballDynamicFriction;
  auto* ball = ballObject->AddComponent<Rigidbody>();
  ball->SetMass(layout.ballMass);
  ball->SetDrag(layout.ballDrag);
  ball->SetAngularDrag(layout.ballAngularDrag);
  // At radius 0.15 the shipped limit of 50 rad/s allows rolling at up to 7.5 m/s.
  ball->SetMaxAngularVelocity(layout.ballMaxAngularVelocity);
  ball->SetIsKinematic(true);
  ballObject->AddComponent<BallMod15>();

  GameObject* direction = GameObject::Create("BallLaunchDirection");
  direction->GetTransform()->SetPosition(layout.ballRest);
  // The object's forward is the launch direction; at 35 degrees it is about (0, 0.57, 0.82).
  direction->GetTransform()->SetRotation(Quaternion::LookRotation(layout.LaunchForward(), Vector3::Up()));

  // The ramp: a flat top whose front edge is under the ball, a slope behind it down to terrace 1,
  // and a front face leaning back under the edge so that a ball falling off it falls clear.
  GameObject* ramp = GameObject::Create("Ramp");
  const Vector3 top = layout.rampTopSize;
  // The ramp's top follows the ball's z, but the slope's foot is a fixed z of the layout. It has
  // to stay behind the top's back edge, here −2 against −0.6, and on terrace 1, which starts at
  // −2.5.
  const float edgeZ = layout.ballRest.z;
  SolidBox("RampTop", ramp->GetTransform(), {0, layout.rampTopY - top.y / 2, edgeZ - top.z / 2}, top, palette.grey);
  SlopeBox("RampSlope", ramp->GetTransform(), top.x, top.y, edgeZ - top.z, layout.rampTopY, layout.slopeFootZ,
           layout.TerraceTop(1), palette.grey);
  SlopeBox("RampFront", ramp->GetTransform(), top.x, top.y, edgeZ - top.z, layout.TerraceTop(1), edgeZ - 0.05f,
           layout.rampTopY - top.y, palette.grey);

  GameObject* zone = GameObject::Create("LaunchZone");
  zone->SetTag("Respawn");
  zone->GetTransform()->SetPosition(layout.ballRest);
  auto* zoneBox = zone->AddComponent<BoxCollider>();
  // At 4.4 wide the zone reaches x ±2.2, which covers the ball across its range of ±1.8 plus its
  // radius. As a trigger it does not block the launch.
  zoneBox->SetSize(layout.launchZoneSize);
  zoneBox->SetIsTrigger(true);

  // The floor lies under the whole level, from z −25 to 55 with its top at −8, while the lowest
  // shipped terrace top is −3. A ball that leaves the course therefore still reaches a Finish
  // surface.
  GameObject* floor = SolidBox("CatchFloor", nullptr, {0, layout.catchFloorTop - layout.catchFloorSize.y / 2, 15},
                               layout.catchFloorSize, palette.grey);
  MakeFinish(floor);

  std::vector<Ref<GameObject>> courses;
  for (int i = 0; i < static_cast<int>(layout.courses.size()); ++i) courses.emplace_back(BuildCourse(layout, i, palette));

  // The user interface: the power bar above the ball and the tutorial hand over it.
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  // Anchored at the ball's place on the screen (as a fraction of it), so any screen size fits.
  const Vector3 ballOnScreen = camera->WorldToScreenPoint(layout.ballRest);
  // The projection above needs the camera's position, aim and field of view to be set already. The
  // lower bound of 1 avoids dividing by zero when the screen reports no size.
  const float screenWidth = static_cast<float>(std::max(1, Screen::Width()));
  const float screenHeight = static_cast<float>(std::max(1, Screen::Height()));
  const Vector2 ballAnchor{ballOnScreen.x / screenWidth, ballOnScreen.y / screenHeight};

  GameObject* barObject = GameObject::Create("PowerBar", canvasObject->GetTransform());
  RectTransform& barRect = RectTransform::Of(*barObject);
  // Equal anchors make a single point, so the size delta below is the bar's actual size. With the
  // pivot at the bottom centre, the bar's lower end stays 80 above the ball.
  barRect.SetAnchors(ballAnchor, ballAnchor);
  barRect.SetPivot({0.5f, 0});
  barRect.SetSizeDelta(layout.powerBarSize);
  barRect.SetAnchoredPosition({0, layout.powerBarAbove});
  auto* bar = barObject->AddComponent<Image>();
  bar->SetColor(Color(1.0f, 0.8f, 0.1f, 1));
  // The bar lets pointer events through, so it does not catch a drag that begins on it.
  bar->SetRaycastTarget(false);

  GameObject* tutorialObject = GameObject::Create("Tutorial", canvasObject->GetTransform(), false);
  RectTransform& tutorialRect = RectTransform::Of(*tutorialObject);
  tutorialRect.SetAnchors(ballAnchor, ballAnchor);
  tutorialRect.SetSizeDelta({120, 120});
  AimedShot::BuildTutorialMarker(tutorialObject->GetTransform(), "Hand", {0.5f, 0.5f}, {120, 120}, DragDownClip());

  // The controller last, once everything it points at exists.
  GameObject* controllerObject = GameObject::Create("Mod15", nullptr, false);
  auto* game = controllerObject->AddComponent<Mod15>();
  // The list is moved, so courses must not be used after this line.
  game->levels = std::move(courses);
  game->ramp = ramp->GetTransform();
  game->ball = ball;
  game->ballLaunchDirection = direction->GetTransform();
  game->ballXRange = layout.ballXRange;
  game->xDeterminesLaunchAngle = layout.xDeterminesLaunchAngle;
  game->gravity = layout.gravity;
  game->ballConstantForce = layout.ballConstantForce;
  game->ballMinimumSpeedForConstantForce = layout.ballMinimumSpeedForConstantForce;
  // The swipe limits and the force share a unit, reference pixels, and replace class defaults of a
  // very different scale, so they belong together. A drag of 500 at 0.014 per pixel comes to a
  // speed of 7, one of 60 to 0.84.
  game->minSwipeAmount = layout.minSwipeAmount;
  game->maxSwipeAmount = layout.maxSwipeAmount;
  game->forceAmount = layout.forceAmount;
  game->horizontalForceMultiplier = layout.horizontalForceMultiplier;
  game->follow.cameraOffset = layout.cameraOffset;
  game->powerBar = bar;
  game->tutorial = tutorialObject;
  // Has to stay last: fields set after this could be missed by the controller's startup.
  controllerObject->SetActive(true);
}

}  // namespace Brisko::BasketballMod15

namespace {
std::string Mod15SceneName() {
  // The registry's first scene name for this game wins; the constant stands in when the registry
  // has no row.
  const ILevelManager* row = Brisko::Minigames::LevelManager(Brisko::GameType::Mod15);
  return row ? row->GetScene(0) : std::string(Brisko::BasketballMod15::SCENE_NAME);
}
}  // namespace

void AddMod15Scene(engine::Content& content) { AddMod15Scene(content, Brisko::BasketballMod15::ShippedLayout()); }

void AddMod15Scene(engine::Content& content, const Brisko::BasketballMod15::Mod15Layout& layout) {
  Basketball::Base::AddSceneLayers(content, Brisko::BasketballMod15::SCENE_NAME);
  // The layout is captured by value because the builder can run after the caller's layout is gone.
  content.AddScene(Mod15SceneName(), [layout](engine::Scene& scene) { Brisko::BasketballMod15::BuildMod15Scene(scene, layout); });
}
