/*
 * Builds the swinging-ball scene from a layout: camera, ground, two walls, one shared hoop, and an
 * inactive object per level row with its own anchor, hinged ball, rope line and controller. The
 * walls and hoop exist once; each level's controller holds references to them and writes its own
 * numbers into them when it starts. Rows are checked before they are built, and a failing one gets
 * substitute numbers so the level count still matches the layout.
 */
#include "minigames/action/BasketRope/BasketRopeScene.h"

#include <cmath>
#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Primitives.h"
#include "minigames/action/BasketRope/LevelController.h"
#include "minigames/action/BasketRope/Listeners.h"
#include "minigames/action/BasketRope/PendulumController.h"
#include "minigames/aimed/kit/SceneParts.h"
#include "shell/kit/LevelManager.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"

namespace Basketball::BasketballRope {

using namespace engine;

namespace {

using Base::Flat;
using Base::Visual;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// One size feeds both the mesh and the collider, so what is drawn is what the ball hits. The
// position is the box's middle, so callers add half a thickness to line up a face.
GameObject* Block(const char* name, const Vector3& centre, const Vector3& size, const Color& colour) {
  GameObject* block = Visual(name, nullptr, Primitives::Box(size), Flat(colour));
  block->GetTransform()->SetPosition(centre);
  block->AddComponent<BoxCollider>()->SetSize(size);
  return block;
}

// The level's rope: the anchor, the hinged ball with its inner ball, the line, the controller.
void BuildLevel(Transform* level, const BasketRopeLevelRow& row, const BasketRopeLayout& l, Transform* hoop,
                const std::vector<Ref<ForceWallCollision>>& walls) {
  GameObject* anchor = Visual("Anchor", level, Primitives::Sphere(l.anchorRadius), Flat(l.anchorColour));
  anchor->GetTransform()->SetPosition(l.pivot);
  anchor->AddComponent<SphereCollider>()->SetRadius(l.anchorRadius);
  auto* anchorBody = anchor->AddComponent<Rigidbody>();
  // Kinematic, so gravity and the ball's pull leave the hinge's fixed end at the pivot.
  anchorBody->SetIsKinematic(true);

  const float a = row.startAngle * Mathf::Deg2Rad;
  GameObject* ball = GameObject::Create("Ball", level);
  ball->SetTag("Ball");
  // Angle 0 hangs straight below the pivot and positive angles lean to +x. For 60 degrees and
  // length 2.5 the offset is (2.17, -1.25), which puts the ball at (2.17, 6.75) under a pivot at
  // height 8.
  ball->GetTransform()->SetPosition(l.pivot + Vector3{std::sin(a), -std::cos(a), 0} * row.length);
  // Turning the ball by the same angle points its local +y at the pivot, so the hinge anchor at
  // local (0, length, 0) lands exactly on the anchor body. Changing one without the other would
  // start the joint pulled apart.
  ball->GetTransform()->SetRotation(Quaternion::Euler(0, 0, row.startAngle));
  ball->AddComponent<SphereCollider>()->SetRadius(l.ballRadius);
  auto* body = ball->AddComponent<Rigidbody>();
  body->SetMass(l.ballMass);
  // With both drags at zero, damping takes nothing from the swing.
  body->SetDrag(0);
  body->SetAngularDrag(0);
  auto* hinge = ball->AddComponent<HingeJoint>();
  hinge->SetAxis({0, 0, 1});
  hinge->SetAnchor({0, row.length, 0});
  hinge->SetConnectedBody(anchorBody);

  // The visible ball is a child of the body, so it can be turned without touching the body's
  // rotation, which carries the swing angle.
  GameObject* inside = Visual("InsideBall", ball->GetTransform(), Primitives::Sphere(l.ballRadius), Flat(l.ballColour));
  // A band round the x axis: seen along z it is a bar through the centre that turns with the spin.
  GameObject* band = Visual("Band", inside->GetTransform(), Primitives::Cylinder(l.ballRadius * 1.03f, 0.05f), Flat(l.bandColour));
  band->GetTransform()->SetLocalEulerAngles({0, 0, 90});

  GameObject* rope = GameObject::Create("Rope", level);
  auto* line = rope->AddComponent<LineRenderer>();
  // The rope's points are world positions, so the Rope object's own transform does not shift them.
  line->useWorldSpace = true;
  line->startWidth = line->endWidth = l.ropeWidth;
  line->startColor = line->endColor = l.ropeColour;
  line->SetMaterial(Flat(l.ropeColour));
  line->ReservePositions(2);

  auto* pendulum = ball->AddComponent<PendulumController>();
  pendulum->_lineRenderer = Ref<LineRenderer>(line);
  pendulum->_insideBall = Ref<Transform>(inside->GetTransform());
  pendulum->_rotateDelta = l.rotateDelta;
  ball->AddComponent<CollisionListener>();

  auto* controller = level->GetGameObject()->AddComponent<LevelController>();
  controller->_pendulumController = Ref<PendulumController>(pendulum);
  controller->_walls = walls;
  controller->_hoop = Ref<Transform>(hoop);
  // The values are matched by position. The last vector packs the two kick limits in x and y and
  // the rope length in z, for example (0.3, -0.3, 2.5), and LevelController::Start unpacks it that
  // way.
  controller->_currentLevelParams = {row.hoop, row.wallForce, row.velocity, {row.range.x, row.range.y, row.length}, row.gravity};
}

}  // namespace

bool ValidRow(const BasketRopeLevelRow& r, const BasketRopeLayout& l) {
  // Finiteness is tested first because comparisons with NaN are false: a NaN length would pass the
  // length <= 0 test below.
  if (!std::isfinite(r.length) || !std::isfinite(r.startAngle) || !std::isfinite(r.velocity) || !std::isfinite(r.range.x) ||
      !std::isfinite(r.range.y) || !std::isfinite(r.wallForce) || !Finite(r.hoop) || !Finite(r.gravity)) {
    return false;
  }
  if (r.length <= 0 || !(r.range.x > 0 && 0 > r.range.y) || r.gravity.SqrMagnitude() <= 0) return false;
  // Only the starting position is checked, against both walls through the absolute value. Length
  // 2.5 at 60 degrees gives 2.17 + 0.18 = 2.35, inside 3.3; length 4 would give 3.64 and be
  // refused.
  const float x = l.pivot.x + r.length * std::sin(r.startAngle * Mathf::Deg2Rad);
  return std::fabs(x) + l.ballRadius < l.wallInnerX;
}

void BuildBasketRopeScene(Scene&, const BasketRopeLayout& l) {
  GameObject* cameraObject = GameObject::Create("Main Camera", nullptr, false);
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition(l.cameraPosition);
  cameraObject->GetTransform()->SetEulerAngles(l.cameraEuler);
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(l.fieldOfView);
  camera->SetBackgroundColor(l.skyColour);
  cameraObject->SetActive(true);
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({40, 20, 0});
  light->AddComponent<Light>();

  GameObject* ground = Block("Ground", {0, -l.groundSize.y / 2, 0}, l.groundSize, l.groundColour);
  ground->SetTag("Ground");
  std::vector<Ref<ForceWallCollision>> walls;
  for (const float side : {-1.0f, 1.0f}) {
    // Half the thickness is added so the inner face, not the centre, sits at wallInnerX: 3.3 + 0.1
    // = 3.4. Half the height puts the foot at y 0.
    GameObject* wall = Block(side < 0 ? "WallLeft" : "WallRight", {side * (l.wallInnerX + l.wallSize.x / 2), l.wallSize.y / 2, 0},
                             l.wallSize, l.wallColour);
    walls.emplace_back(wall->AddComponent<ForceWallCollision>());
  }

  // The shared hoop, placed by each level: the rim drawn only, the net, the scoring box under it.
  GameObject* hoopParent = GameObject::Create("HoopRoot");
  // Rim, net and scoring box are children of this object, so a level moves them all by setting its
  // local position.
  GameObject* hoop = GameObject::Create("Hoop", hoopParent->GetTransform());
  Visual("Rim", hoop->GetTransform(), Base::TubeRingMesh(l.rimRadius, l.rimTube), Flat(l.rimColour));
  Visual("Net", hoop->GetTransform(), Brisko::AimedShot::NetMesh(l.rimRadius, l.rimRadius * 0.55f, l.netHeight), Flat(l.netColour));
  GameObject* score = GameObject::Create("ScoreBox", hoop->GetTransform());
  // With a box 0.3 high, a centre 0.15 below the rim puts the box's top level with the rim.
  score->GetTransform()->SetLocalPosition({0, -l.scoreBoxBelowRim, 0});
  score->AddComponent<BoxCollider>()->SetSize(l.scoreBoxSize);
  score->AddComponent<HoopScoreListener>();

  GameObject* levelsRoot = GameObject::Create("Levels");
  // Kept inactive until the loop has filled _levels, so the manager does not become active with a
  // partial list.
  GameObject* managerObject = GameObject::Create("LevelManager", nullptr, false);
  auto* manager = managerObject->AddComponent<Base::LevelManager>();
  // Held by value because the built-in row lives in a temporary layout that is gone after this
  // statement. That row is used when the given first level is absent or invalid.
  const BasketRopeLevelRow fallback = l.levels.empty() || !ValidRow(l.levels[0], l) ? BasketRopeLayout{}.levels[0] : l.levels[0];
  for (size_t n = 0; n < l.levels.size(); ++n) {
    const bool valid = ValidRow(l.levels[n], l);
    if (!valid) Log::Error("BasketRope: level " + std::to_string(n + 1) + " has unplayable numbers; it plays level 1's");
    GameObject* level = GameObject::Create("Level" + std::to_string(n + 1), levelsRoot->GetTransform());
    // Switched off before its parts are added, so the controller has its references and numbers
    // before the level can run.
    level->SetActive(false);
    BuildLevel(level->GetTransform(), valid ? l.levels[n] : fallback, l, hoop->GetTransform(), walls);
    manager->_levels.emplace_back(level);
  }
  managerObject->SetActive(true);
}

}  // namespace Basketball::BasketballRope

namespace {
// Scene 0 of the registry row names the scene; the constant serves when there is no row.
std::string BasketRopeSceneName() {
  const ILevelManager* row = Brisko::Minigames::LevelManager(Brisko::GameType::BasketRope);
  return row ? row->GetScene(0) : std::string(Basketball::BasketballRope::SCENE_NAME);
}
}  // namespace

void AddBasketRopeScene(engine::Content& content) { AddBasketRopeScene(content, Basketball::BasketballRope::BasketRopeLayout{}); }

void AddBasketRopeScene(engine::Content& content, const Basketball::BasketballRope::BasketRopeLayout& layout) {
  // The layout is captured by copy, since the builder can run after the caller's object is gone,
  // as with the temporary passed by the overload above.
  content.AddScene(BasketRopeSceneName(), [layout](engine::Scene& scene) { Basketball::BasketballRope::BuildBasketRopeScene(scene, layout); });
}
