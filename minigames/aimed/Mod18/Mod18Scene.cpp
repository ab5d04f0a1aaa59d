#include "minigames/aimed/Mod18/Mod18Scene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/assets/Assets.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Projector.h"
#include "engine/tween/BezierSpline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/aimed/Mod18/BallMod18.h"
#include "minigames/aimed/Mod18/BallMod18v2.h"
#include "minigames/aimed/Mod18/Mod18v2Path.h"
#include "minigames/aimed/Mod18/RenderCameraToRT.h"
#include "minigames/aimed/Mod18/BallProjectileDrawer.h"
#include "minigames/aimed/Mod18/Mod18.h"
#include "minigames/aimed/Mod18/Mod18Projectile.h"
#include "minigames/aimed/Mod18/ObstacleMod18.h"
#include "minigames/aimed/Mod18/SlingshotMod18.h"
#include "minigames/aimed/kit/HoopMod15.h"
#include "minigames/aimed/kit/SceneParts.h"
#include "minigames/aimed/kit/TutorialMarker.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"
#include "shell/registry/Minigames.h"

namespace Brisko::BasketballMod18 {

using namespace engine;
using Basketball::Base::Flat;
using Basketball::Base::Visual;

namespace {

struct Palette {
  std::shared_ptr<Material> ball = Flat(Color(0.95f, 0.45f, 0.1f, 1));
  std::shared_ptr<Material> rim = Flat(Color(0.9f, 0.1f, 0.1f, 1));
  std::shared_ptr<Material> white = Flat(Color(0.97f, 0.97f, 0.97f, 1));
  std::shared_ptr<Material> floor = Flat(Color(0.25f, 0.6f, 0.3f, 1));
  std::shared_ptr<Material> dark = Flat(Color(0.22f, 0.22f, 0.24f, 1));
  std::shared_ptr<Material> arrow = Flat(Color(0.6f, 0.9f, 0.2f, 1));
  std::shared_ptr<Material> leather = Flat(Color(0.45f, 0.28f, 0.15f, 1));
  std::shared_ptr<Material> board = Flat(Color(0.3f, 0.4f, 0.85f, 1));
  std::shared_ptr<Material> rail = Flat(Color(0.98f, 0.85f, 0.1f, 1));
  std::shared_ptr<Material> frame = Flat(Color(0.2f, 0.2f, 0.2f, 1));
};

const Color kSky(0.55f, 0.75f, 0.95f, 1);

GameObject* Empty(const std::string& name, Transform* parent, const Vector3& position, bool active = true) {
  GameObject* object = GameObject::Create(name, parent, active);
  object->GetTransform()->SetPosition(position);
  return object;
}

GameObject* At(GameObject* object, const Vector3& position) {
  object->GetTransform()->SetPosition(position);
  return object;
}

PrefabRef BallTemplate(const Mod18Layout& layout, std::shared_ptr<Material> material) {
  const float radius = layout.ballRadius;
  const float mass = layout.ballMass;
  auto surface = std::make_shared<PhysicMaterial>();
  surface->name = "Ball";
  surface->bounciness = layout.ballBounciness;
  surface->dynamicFriction = surface->staticFriction = layout.ballFriction;
  const bool railBall = layout.rail.present;
  const Vector2 speeds = layout.locomotionSpeedRange;
  const float maxAngle = layout.locomotionMaxAngle;
  return MakePrefab("Mod18Ball", [radius, mass, material, surface, railBall, speeds, maxAngle](GameObject& root) {
    root.AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Sphere(radius));
    root.AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    auto* sphere = root.AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetSharedMaterial(surface);
    auto* body = root.AddComponent<Rigidbody>();
    body->SetMass(mass);
    // Seated on the pouch until the launch makes it dynamic.
    body->SetIsKinematic(true);
    if (railBall) {
      auto* ball = root.AddComponent<BallMod18v2>();
      ball->locomotionSpeedRange = speeds;
      ball->locomotionMaxAngle = maxAngle;
    } else {
      root.AddComponent<BallMod18>();
    }
  });
}

void BuildCourt(const Mod18Layout& layout, const Palette& p) {
  GameObject* floor = Visual("Floor", nullptr, Primitives::Box(layout.floorSize), p.floor);
  floor->GetTransform()->SetPosition({0, -layout.floorSize.y / 2, layout.floorSize.z / 2 - 5});
  floor->SetTag("Finish");
  auto* box = floor->AddComponent<BoxCollider>();
  box->SetSize(layout.floorSize);
  // No bounce, whatever the ball asks: a ball that lands stays on, so its first touch is reported.
  auto surface = std::make_shared<PhysicMaterial>();
  surface->name = "Court";
  surface->bounciness = 0;
  surface->bounceCombine = PhysicMaterialCombine::Minimum;
  box->SetSharedMaterial(surface);
}

BasketballMod15::HoopMod15* BuildHoop(const Mod18Layout& layout, const Palette& p) {
  GameObject* hoopObject = GameObject::Create("Hoop", nullptr, false);
  Transform* tr = hoopObject->GetTransform();
  tr->SetPosition(layout.hoopStart);
  auto* body = hoopObject->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);

  Visual("RimVisual", tr, Basketball::Base::TubeRingMesh(layout.ringRadius, layout.rimRadius), p.rim);
  const int n = layout.rimSegments;
  const float chord = 2.0f * layout.ringRadius * std::sin(Mathf::PI / static_cast<float>(n));
  for (int i = 0; i < n; ++i) {
    const float a = 2.0f * Mathf::PI * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    GameObject* piece = GameObject::Create("Rim " + std::to_string(i), tr);
    piece->GetTransform()->SetLocalPosition({layout.ringRadius * std::cos(a), 0, layout.ringRadius * std::sin(a)});
    piece->GetTransform()->SetLocalEulerAngles({0, -(a * Mathf::Rad2Deg + 90.0f), 0});
    auto* capsule = piece->AddComponent<CapsuleCollider>();
    capsule->SetDirection(0);
    capsule->SetRadius(layout.rimRadius);
    capsule->SetHeight(chord + 2.0f * layout.rimRadius);
  }
  GameObject* board = Visual("Backboard", tr, Primitives::Box(layout.backboardSize), p.white);
  board->GetTransform()->SetPosition(layout.backboardCentre);
  board->AddComponent<BoxCollider>()->SetSize(layout.backboardSize);

  GameObject* net = Visual("Net", tr, AimedShot::NetMesh(layout.netTop, layout.netBottom, layout.netHeight), p.white);
  net->AddComponent<Cloth>();

  GameObject* trigger = GameObject::Create("HoopTrigger", tr);
  trigger->SetTag("Hoop");
  trigger->GetTransform()->SetLocalPosition({0, -layout.triggerBelowRing, 0});
  auto* box = trigger->AddComponent<BoxCollider>();
  box->SetSize(layout.triggerSize);
  box->SetIsTrigger(true);

  GameObject* burst = GameObject::Create("ScoreParticles", tr);
  auto* particles = burst->AddComponent<ParticleSystem>();
  particles->main.looping = false;
  particles->main.playOnAwake = false;
  particles->main.duration = 0.5f;
  particles->main.startLifetime = 0.6f;
  particles->main.startSpeed = 2.0f;
  particles->main.startSize = 0.08f;
  particles->main.startColor = Color(1, 0.85f, 0.2f, 1);
  particles->emission.rateOverTime = 0.0f;
  particles->emission.bursts = {{0.0f, 25}};
  particles->SetSharedMaterial(p.arrow);

  auto* hoop = hoopObject->AddComponent<BasketballMod15::HoopMod15>();
  hoop->minX = layout.hoopStart.x - layout.hoopXRange;
  hoop->maxX = layout.hoopStart.x + layout.hoopXRange;
  hoop->speed = layout.hoopSpeed;
  hoop->scoreParticles = particles;
  hoopObject->SetActive(true);
  return hoop;
}

// The leather: a quad of three columns whose one blend shape moves the middle column back.
std::shared_ptr<Mesh> LeatherMesh(float halfWidth, float halfHeight, float back) {
  auto mesh = std::make_shared<Mesh>();
  std::vector<Vector3> vertices;
  for (float x : {-halfWidth, 0.0f, halfWidth}) {
    vertices.push_back({x, -halfHeight, 0});
    vertices.push_back({x, halfHeight, 0});
  }
  mesh->SetVertices(vertices);
  mesh->SetTriangles(std::vector<uint32_t>{0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5});
  mesh->RecalculateNormals();
  std::vector<Vector3> deltas(vertices.size());
  deltas[2] = deltas[3] = {0, 0, -back};
  mesh->AddBlendShapeFrame("Pull", 100, deltas);
  return mesh;
}

GameObject* Band(const std::string& name, Transform* parent, const Mod18Layout& layout, const Palette& p) {
  // Half-height 1: a local y scale of half the span reaches both anchors.
  return Visual(name, parent, Primitives::Cylinder(layout.bandRadius, 2.0f), p.dark);
}

SlingshotMod18* BuildSlingshot(const Mod18Layout& layout, const SlingshotLayout& s, int index, const Palette& p) {
  const float x = s.x;
  GameObject* root = Empty("Slingshot " + std::to_string(index), nullptr, {x, 0, 0}, false);
  Transform* tr = root->GetTransform();
  for (float side : {-1.0f, 1.0f}) {
    At(Visual(side < 0 ? "PostLeft" : "PostRight", tr, Primitives::Cylinder(layout.postRadius, layout.postHeight), p.dark),
       {x + side * layout.postSide, layout.postHeight / 2, 0});
  }
  GameObject* launch = Empty("BallLaunchPoint", tr, {x, layout.launchHeight, 0});
  launch->GetTransform()->SetEulerAngles({-layout.launchPitch, 0, 0});

  GameObject* pouch = Visual("BallLauncher", tr, Primitives::Box(layout.pouchSize), p.leather);
  pouch->GetTransform()->SetPosition({x, layout.launchHeight, -layout.pouchBack});
  GameObject* sit = Empty("BallSitPoint", pouch->GetTransform(), pouch->GetTransform()->Position());
  pouch->GetTransform()->ReserveChildren(2);  // the sit point and a seated ball: no growth at a seat

  GameObject* leather = GameObject::Create("Leather", tr);
  leather->GetTransform()->SetPosition({x, layout.launchHeight, -layout.pouchBack});
  auto* skinned = leather->AddComponent<SkinnedMeshRenderer>();
  skinned->SetSharedMesh(LeatherMesh(layout.bandSide, layout.pouchSize.y, layout.leatherBack));
  skinned->SetSharedMaterial(p.leather);

  auto* sling = root->AddComponent<SlingshotMod18>();
  sling->velocityXRange = s.velocityXRange;
  sling->velocityZRange = layout.velocityZRange;
  sling->launcherStretchAmount = layout.launcherStretchAmount;
  sling->ballLauncher = pouch->GetTransform();
  sling->ballLaunchPoint = launch->GetTransform();
  sling->ballSitPoint = sit->GetTransform();
  sling->_renderer = skinned;

  for (float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    const std::string name = left ? "Left" : "Right";
    Transform* rest = Empty(name + "RopeStart", tr, {x + side * layout.bandSide, layout.launchHeight, -layout.pouchBack})->GetTransform();
    Transform* stretched =
        Empty(name + "RopeStartStretched", tr, {x + side * layout.bandSide, layout.stretchedStart.y, layout.stretchedStart.z})->GetTransform();
    Transform* end = Empty(name + "RopeEnd", tr, {x + side * layout.postSide, layout.postHeight, 0})->GetTransform();
    Transform* band = Band(name + "Rope", tr, layout, p)->GetTransform();
    Transform* tip = Visual(name + "RopeTip", tr, Primitives::Sphere(layout.bandRadius * 2), p.dark)->GetTransform();
    (left ? sling->leftRope : sling->rightRope) = band;
    (left ? sling->leftRopeTip : sling->rightRopeTip) = tip;
    (left ? sling->leftRopeStart : sling->rightRopeStart) = rest;
    (left ? sling->leftRopeStartStretched : sling->rightRopeStartStretched) = stretched;
    (left ? sling->leftRopeEnd : sling->rightRopeEnd) = end;
  }

  GameObject* camera = Empty("CameraPosition", tr, {layout.cameraSideFactor * x, layout.cameraAt.y, layout.cameraAt.z});
  camera->GetTransform()->LookAt({layout.lookSideFactor * x, layout.lookAt.y, layout.lookAt.z});
  sling->cameraPosition = camera->GetTransform();
  root->SetActive(s.active);
  return sling;
}

void BuildArrow(const Mod18Layout& layout, const SlingshotLayout& centre, const Palette& p) {
  GameObject* manager = GameObject::Create("Mod18Projectile");
  auto* projectile = manager->AddComponent<Mod18Projectile>();
  GameObject* pivot = Empty("ArrowPivot", nullptr, {centre.x, layout.launchHeight - layout.arrowBelowLaunch, 0}, false);
  GameObject* arrow = GameObject::Create("Arrow", pivot->GetTransform());
  arrow->GetTransform()->SetLocalPosition({});
  // The shaft starts at the pivot, so the scale grows it forward.
  Visual("Shaft", arrow->GetTransform(), Primitives::Box(layout.arrowSize), p.arrow)
      ->GetTransform()
      ->SetLocalPosition({0, 0, layout.arrowSize.z / 2});
  GameObject* tip = Visual("Tip", arrow->GetTransform(), Primitives::Cylinder(0.0f, 0.01f, 3), p.arrow);
  tip->GetTransform()->SetLocalPosition({0, 0, layout.arrowSize.z + 0.1f});
  tip->GetTransform()->SetLocalScale({18, 2, 20});
  arrow->GetTransform()->SetLocalScale(Vector3::Zero());
  projectile->arrowPivot = pivot->GetTransform();
  projectile->arrow = arrow->GetTransform();
}

void BuildArcDrawer(const Mod18Layout& layout, const Palette& p) {
  GameObject* object = GameObject::Create("BallProjectileDrawer", nullptr, false);
  auto* drawer = object->AddComponent<BallProjectileDrawer>();
  drawer->Iteration = layout.arcSpheres;
  const float r = layout.arcSphereRadius;
  auto material = p.white;
  drawer->sphereTemplate = MakePrefab("Mod18ArcSphere", [r, material](GameObject& root) {
    root.AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Sphere(r, 12, 8));
    root.AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  });
  drawer->_sphereParent = GameObject::Create("ArcSpheres", nullptr, false);
  GameObject* projector = GameObject::Create("ShadowProjector");
  projector->GetTransform()->SetEulerAngles({90, 0, 0});
  projector->AddComponent<Projector>()->nearClipPlane = layout.projectorNearClip;
  drawer->_shadowProjector = projector->GetTransform();
  drawer->_shadowProjectorTargetPosition = Empty("ShadowProjectorTarget", nullptr, layout.hoopStart)->GetTransform();
  object->SetActive(true);
}

ObstacleMod18* BuildObstacle(const Mod18Layout& layout, const ObstacleLayout& o, Transform* level, int index, const Palette& p) {
  GameObject* path = GameObject::Create("ObstaclePath " + std::to_string(index), level);
  auto* spline = path->AddComponent<BezierSpline>();
  for (size_t i = 0; i < o.points.size(); ++i) {
    const Quaternion q = Quaternion::Euler(i < o.tilts.size() ? o.tilts[i] : Vector3{});
    spline->AddPoint(o.points[i], {q.x, q.y, q.z, q.w});
  }
  spline->SetLoop(true);
  spline->AutoConstructHandles();

  GameObject* board = Visual("Obstacle " + std::to_string(index), level, Primitives::Box(layout.obstacleSize), p.board);
  board->GetTransform()->SetPosition(spline->GetPoint(o.normalizedT));
  board->AddComponent<BoxCollider>()->SetSize(layout.obstacleSize);
  auto* body = board->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* obstacle = board->AddComponent<ObstacleMod18>();
  obstacle->spline = spline;
  obstacle->speed = o.speed;
  obstacle->normalizedT = o.normalizedT;
  return obstacle;
}

RectTransform& Rect(GameObject* object, Vector2 anchor, Vector2 size, Vector2 position) {
  RectTransform& rect = RectTransform::Of(*object);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

Image* Icon(const std::string& name, Transform* parent, const Color& color) {
  GameObject* object = GameObject::Create(name, parent);
  auto* image = object->AddComponent<Image>();
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

ClipPtr DragDownClip() {
  auto clip = std::make_shared<AnimationClip>("DragDown", 1.2f, true);
  clip->SetCurve("", AnimatedProperty::PositionY(), AnimationCurve{{0, 0}, {0.8f, -220}, {1.2f, -220}});
  return clip;
}

void BuildUi(const Mod18Layout& layout, Mod18& controller) {
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  Transform* canvas = canvasObject->GetTransform();
  for (int i = 0; i < layout.ballIcons; ++i) {
    Image* icon = Icon("BallIcon " + std::to_string(i), canvas, Color(0.95f, 0.45f, 0.1f, 1));
    Rect(icon->GetGameObject(), {0, 0}, {60, 60}, {60.0f + 75.0f * static_cast<float>(i), 80});
    controller.ballIcons.emplace_back(icon);
  }
  for (int i = 0; i < layout.scoreIcons; ++i) {
    Image* icon = Icon("ScoreIcon " + std::to_string(i), canvas, Color(0.25f, 0.85f, 0.35f, 1));
    Rect(icon->GetGameObject(), {0.5f, 1}, {70, 70}, {(static_cast<float>(i) - 1.0f) * 90.0f, -160});
    icon->SetEnabled(false);
    controller.scoreIcons.emplace_back(icon);
  }
  controller.tutorial = AimedShot::BuildTutorialMarker(canvas, "Tutorial", {0.5f, 0.4f}, {150, 150}, DragDownClip(),
                                                       AimedShot::TUTORIAL_MARKER_YELLOW, /*active*/ false);
}

// Smooth tangents: the slope between the neighbours inside, one-sided at the ends.
AnimationCurve SmoothCurve(const std::vector<PathKey>& keys, int axis) {
  std::vector<Keyframe> frames;
  const auto value = [&](size_t i) { return keys[i].position[axis]; };
  for (size_t i = 0; i < keys.size(); ++i) {
    const size_t a = i == 0 ? 0 : i - 1;
    const size_t b = i + 1 < keys.size() ? i + 1 : i;
    const float span = keys[b].time - keys[a].time;
    const float slope = span > 0 ? (value(b) - value(a)) / span : 0.0f;
    frames.push_back({keys[i].time, value(i), slope, slope});
  }
  return AnimationCurve(std::move(frames));
}

// The trough: a floor `floorBelowPath` under the path with a wall on each side, as rings of four
// points (left wall top, left floor, right floor, right wall top).
ColliderMesh TroughMesh(const RailLayout& rail, const std::vector<Vector3>& centreLine) {
  ColliderMesh mesh;
  const size_t n = centreLine.size();
  for (size_t i = 0; i < n; ++i) {
    const Vector3 tangent = (centreLine[std::min(i + 1, n - 1)] - centreLine[i == 0 ? 0 : i - 1]).Normalized();
    const Vector3 side = Vector3::Cross(Vector3::Up(), tangent).Normalized();
    const Vector3 normal = Vector3::Cross(tangent, side).Normalized();
    const Vector3 floor = centreLine[i] - normal * rail.floorBelowPath;
    const Vector3 half = side * (rail.width / 2);
    const Vector3 wall = normal * rail.wallHeight;
    mesh.vertices.insert(mesh.vertices.end(), {floor - half + wall, floor - half, floor + half, floor + half + wall});
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    const int a = static_cast<int>(4 * i), b = a + 4;
    for (int k = 0; k < 3; ++k) {
      mesh.triangles.insert(mesh.triangles.end(), {a + k, b + k, a + k + 1, a + k + 1, b + k, b + k + 1});
    }
  }
  return mesh;
}

void BuildRail(const Mod18Layout& layout, const Palette& p) {
  const RailLayout& rail = layout.rail;
  if (!rail.present || rail.keys.size() < 2) return;
  auto clip = std::make_shared<AnimationClip>("Path", rail.clipLength, false);
  const AnimationCurve curves[3] = {SmoothCurve(rail.keys, 0), SmoothCurve(rail.keys, 1), SmoothCurve(rail.keys, 2)};
  clip->SetCurve("ReferenceBall", AnimatedProperty::PositionX(), curves[0]);
  clip->SetCurve("ReferenceBall", AnimatedProperty::PositionY(), curves[1]);
  clip->SetCurve("ReferenceBall", AnimatedProperty::PositionZ(), curves[2]);
  const auto pathAt = [&](float t) { return Vector3{curves[0].Evaluate(t), curves[1].Evaluate(t), curves[2].Evaluate(t)}; };

  // The path object sits at the origin, so the clip's local positions are world positions.
  GameObject* pathObject = GameObject::Create("RailPath", nullptr, false);
  GameObject* reference = Empty("ReferenceBall", pathObject->GetTransform(), rail.keys.front().position);
  GameObject* exit = Empty("ExitVelocityReference", pathObject->GetTransform(), rail.keys.back().position);
  exit->GetTransform()->LookAt(rail.keys.back().position + rail.exitForward);
  auto controller = std::make_shared<AnimatorController>();
  AnimatorLayer& base = controller->AddLayer("Base Layer");
  base.AddState("Idle");
  base.AddState("Path", clip);
  auto* animator = pathObject->AddComponent<Animator>();
  animator->SetController(controller);
  animator->SetUpdateMode(AnimatorUpdateMode::AnimatePhysics);
  auto* path = pathObject->AddComponent<Mod18v2Path>();
  path->Animator = animator;
  path->AnimationClip = clip;
  path->ReferenceBall = reference->GetTransform();
  path->ExitVelocityReference = exit->GetTransform();
  path->ExitVelocity = rail.exitVelocity;
  path->ExitAngularVelocity = rail.exitAngularVelocity;
  pathObject->SetActive(true);

  // The centre line: straight on for leadIn before the first key, then the path to its last key.
  std::vector<Vector3> line;
  const Vector3 start = pathAt(0);
  const Vector3 lead = (start - pathAt(0.02f)).Normalized() * rail.leadIn;
  line.push_back(start + lead);
  const int segments = std::max(rail.segments, 2);
  for (int i = 0; i <= segments; ++i) line.push_back(pathAt(rail.clipLength * static_cast<float>(i) / static_cast<float>(segments)));
  ColliderMesh trough = TroughMesh(rail, line);

  auto visual = std::make_shared<Mesh>();
  // Drawn from both sides (the player sees the trough from below, the aim view from above): a
  // second copy of the vertices with the triangles turned, so each side keeps its own normals.
  std::vector<Vector3> vertices = trough.vertices;
  vertices.insert(vertices.end(), trough.vertices.begin(), trough.vertices.end());
  const auto back = static_cast<uint32_t>(trough.vertices.size());
  std::vector<uint32_t> triangles;
  for (int index : trough.triangles) triangles.push_back(static_cast<uint32_t>(index));
  for (size_t i = 0; i < trough.triangles.size(); i += 3) {
    triangles.insert(triangles.end(), {back + static_cast<uint32_t>(trough.triangles[i]), back + static_cast<uint32_t>(trough.triangles[i + 2]),
                                       back + static_cast<uint32_t>(trough.triangles[i + 1])});
  }
  visual->SetVertices(vertices);
  visual->SetTriangles(triangles);
  visual->RecalculateNormals();
  GameObject* railObject = Visual("Rail", nullptr, visual, p.rail);
  railObject->SetTag("Respawn");
  auto* collider = railObject->AddComponent<MeshCollider>();
  collider->SetMesh(std::move(trough));
  // No bounce: the first touch stays a contact and is reported.
  auto surface = std::make_shared<PhysicMaterial>();
  surface->name = "Rail";
  surface->bounciness = 0;
  surface->bounceCombine = PhysicMaterialCombine::Minimum;
  collider->SetSharedMaterial(surface);
}

// The aim view: a camera looking down on the hoop's track, shown on a framed monitor.
std::vector<GameObject*> BuildAimView(const Mod18Layout& layout, const Palette& p, const Vector3& viewer) {
  const AimViewLayout& view = layout.aimView;
  GameObject* cameraObject = Empty("AimCamera", nullptr, layout.hoopStart + Vector3{0, view.heightAboveHoop, 0});
  cameraObject->GetTransform()->SetEulerAngles({90, 0, 0});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(view.orthographicSize);
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.25f, 0.6f, 0.3f, 1));
  camera->SetEnabled(false);  // the view turns it on once it has a texture

  GameObject* monitor = GameObject::Create("Monitor", nullptr, false);
  Transform* tr = monitor->GetTransform();
  tr->SetPosition(view.monitorCentre);
  // The quad faces −z: its forward points away from the viewer.
  tr->LookAt(view.monitorCentre * 2.0f - viewer);
  auto screen = std::make_shared<Material>("Unlit");
  GameObject* quad = Visual("Screen", tr, Primitives::Quad(view.monitorSize), screen);
  quad->GetTransform()->SetLocalPosition({});
  const float outer = view.monitorSize + 2 * view.frameBorder;
  GameObject* frame = Visual("Frame", tr, Primitives::Box({outer, outer, 0.04f}), p.frame);
  frame->GetTransform()->SetLocalPosition({0, 0, 0.03f});
  auto* rt = monitor->AddComponent<RenderCameraToRT>();
  rt->_camera = camera;
  rt->resolution = {view.resolution, view.resolution};
  rt->target = quad->GetComponent<MeshRenderer>();
  monitor->SetActive(true);
  return {cameraObject, monitor};
}

}  // namespace

void BuildMod18Scene(Scene&, const Mod18Layout& layout) {
  const Palette palette;
  const SlingshotLayout centre = layout.slingshots.empty() ? SlingshotLayout{} : layout.slingshots.front();

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition({layout.cameraSideFactor * centre.x, layout.cameraAt.y, layout.cameraAt.z});
  cameraObject->GetTransform()->LookAt({layout.lookSideFactor * centre.x, layout.lookAt.y, layout.lookAt.z});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(kSky);
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({50, -30, 0});
  light->AddComponent<Light>();

  BuildCourt(layout, palette);
  BuildHoop(layout, palette);
  BuildArrow(layout, centre, palette);
  BuildArcDrawer(layout, palette);

  std::vector<SlingshotMod18*> slings;
  for (size_t i = 0; i < layout.slingshots.size(); ++i) {
    slings.push_back(BuildSlingshot(layout, layout.slingshots[i], static_cast<int>(i), palette));
  }

  BuildRail(layout, palette);
  std::vector<GameObject*> aimAssist;
  if (layout.aimView.present) {
    aimAssist = BuildAimView(layout, palette, cameraObject->GetTransform()->Position());
  } else {
    // The aim-assist guide: a thin line on the floor from the centre slingshot toward the hoop.
    GameObject* guide = Visual("AimAssist", nullptr, Primitives::Box({0.03f, 0.005f, layout.hoopStart.z}), palette.white);
    guide->GetTransform()->SetPosition({centre.x, 0.003f, layout.hoopStart.z / 2});
    aimAssist.push_back(guide);
  }

  // The waiting balls beside the single slingshot: drawn only.
  GameObject* holder = GameObject::Create("DummyBalls");
  std::vector<GameObject*> dummies;
  for (int i = 0; i < layout.dummyBalls; ++i) {
    dummies.push_back(At(Visual("DummyBall " + std::to_string(i), holder->GetTransform(), Primitives::Sphere(layout.ballRadius), palette.ball),
                         {centre.x + 0.6f + 0.3f * static_cast<float>(i), layout.ballRadius, -0.4f}));
  }

  // The first ball, seated on the centre slingshot by the controller.
  PrefabRef ballTemplate = BallTemplate(layout, palette.ball);
  GameObject* firstBall = Instantiate(ballTemplate, {centre.x, layout.launchHeight, -layout.pouchBack}, Quaternion::Identity());

  std::vector<GameObject*> levelObjects;
  for (size_t i = 0; i < layout.levels.size(); ++i) {
    GameObject* level = GameObject::Create("Level " + std::to_string(i + 1), nullptr, false);
    const auto& obstacles = layout.levels[i].obstacles;
    for (size_t k = 0; k < obstacles.size(); ++k) BuildObstacle(layout, obstacles[k], level->GetTransform(), static_cast<int>(k), palette);
    levelObjects.push_back(level);
  }

  // The controller last, inactive while its fields are set: it reads them all when it is created.
  GameObject* managerObject = GameObject::Create("Mod18", nullptr, false);
  auto* controller = managerObject->AddComponent<Mod18>();
  controller->gravity = layout.gravity;
  controller->shadowDistance = layout.shadowDistance;
  controller->basketPredictionSteps = layout.basketPredictionSteps;
  controller->showAimAssistCamera = layout.showAimAssistCamera;
  controller->cameraOffset = layout.cameraOffset;
  controller->ball = firstBall->GetComponent<Rigidbody>();
  controller->ballTemplate = ballTemplate;
  for (SlingshotMod18* s : slings) controller->slingshots.emplace_back(s);
  for (GameObject* o : aimAssist) controller->aimAssistObjects.emplace_back(o);
  for (GameObject* d : dummies) controller->dummyBalls.emplace_back(d);
  controller->dummyBallHolder = holder;
  for (size_t i = 0; i < levelObjects.size(); ++i) {
    controller->levels.push_back({levelObjects[i], layout.levels[i].multipleSlingshots, layout.levels[i].cameraOffset});
  }
  BuildUi(layout, *controller);
  managerObject->SetActive(true);
}

}  // namespace Brisko::BasketballMod18

void AddMod18Scenes(engine::Content& content) {
  using namespace Brisko;
  for (const auto& [type, table] : {std::pair{GameType::Mod18, &BasketballMod18::Mod18Table()},
                                    std::pair{GameType::Mod18v2, &BasketballMod18::Mod18v2Table()}}) {
    const ILevelManager* row = Minigames::LevelManager(type);
    BasketballMod18::Mod18Layout layout = *table;
    if (row) layout.sceneName = row->GetScene(0);
    AddMod18Scenes(content, layout);
  }
}

void AddMod18Scenes(engine::Content& content, const Brisko::BasketballMod18::Mod18Layout& layout) {
  content.AddScene(layout.sceneName, [layout](engine::Scene& built) { Brisko::BasketballMod18::BuildMod18Scene(built, layout); });
}
