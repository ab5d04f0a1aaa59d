/*
 * Builds a whole puzzle scene in code from one layout: camera, manager, props, a rope rig for
 * every x in the layout, and a pair of hands. The manager, the solver and the hands are created
 * inactive, so their fields and references can be filled in first; the end of the build switches
 * them on in the order manager, hands, solver. The cable rigs hang under the solver object and
 * reach the manager as a list in layout order. Nets are finished in a second pass, because each
 * needs the path of the cable after its own. The closing functions register the builder as a named
 * scene.
 */
#include "minigames/puzzle/NetKnots/NetKnotsScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeAttachment.h"
#include "engine/rope/RopeBlueprint.h"
#include "engine/rope/RopePath.h"
#include "engine/rope/RopeRenderer.h"
#include "engine/rope/RopeSolver.h"
#include "minigames/puzzle/NetKnots/CableHandle.h"
#include "minigames/puzzle/NetKnots/GameManager.h"
#include "minigames/puzzle/NetKnots/MommyHandsIK.h"
#include "minigames/puzzle/NetKnots/RopeRiders.h"
#include "minigames/puzzle/kit/SceneParts.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"

namespace Brisko::NetKnotsGame {

using namespace engine;
using Basketball::Base::Flat;
using Basketball::Base::Visual;

namespace {

Transform* Point(const std::string& name, const Vector3& at, Transform* parent = nullptr) {
  GameObject* object = GameObject::Create(name, parent);
  object->GetTransform()->SetLocalPosition(at);
  return object->GetTransform();
}

std::shared_ptr<const RopeBlueprint> CableBlueprint(const NetKnotsLayout& layout) {
  const float length = layout.spacing * static_cast<float>(layout.particles - 1);
  // restForward is a share of the length and must stay within -1 to 1, or the square root below
  // gets a negative number and the end point becomes NaN.
  const float forward = layout.restForward * length;
  const Vector3 end(0, -std::sqrt(length * length - forward * forward), -forward);
  return std::make_shared<const RopeBlueprint>(RopeBlueprint::Straight({0, 0, 0}, end, layout.particles, layout.radius, 0.1f));
}

}  // namespace

void BuildNetKnotsScene(Scene&, const NetKnotsLayout& layout) {
  // The camera, then the manager: its creation lays out the row and moves the camera before any
  // rope joins.
  Basketball::Puzzle::AddCameraAndLight(layout.cameraPos23, layout.cameraPos23 + Vector3(0, 0, 1), layout.fieldOfView,
                                        Color(0.9f, 0.92f, 0.95f, 1));
  GameObject* managerObject = GameObject::Create("GameManager", nullptr, false);
  auto* manager = managerObject->AddComponent<GameManager>();
  manager->handlesXRange = layout.handlesXRange;
  manager->handlesInitialDistance = layout.handlesInitialDistance;
  for (const NetKnotsLevel& level : layout.levels) {
    GameManager::LevelData data;
    data.cableCount = level.cableCount;
    // Levels without the flag keep the field's default, so stored positions travel only with a
    // oneCrossing level.
    if (level.oneCrossing) data.cablePositions = layout.OneCrossing();
    manager->levels.push_back(std::move(data));
  }

  const Quaternion forward = Quaternion::LookRotation(Vector3(0, 0, 1));
  // The poses for two and three cables share the point where the camera is created; the pose for
  // four has its own.
  Transform* pose2 = Point("CameraPos2Cables", layout.cameraPos23);
  Transform* pose3 = Point("CameraPos3Cables", layout.cameraPos23);
  Transform* pose4 = Point("CameraPos4Cables", layout.cameraPos4);
  for (Transform* pose : {pose2, pose3, pose4}) pose->SetRotation(forward);
  manager->cameraPos2Cables = Ref<Transform>(pose2);
  manager->cameraPos3Cables = Ref<Transform>(pose3);
  manager->cameraPos4Cables = Ref<Transform>(pose4);
  manager->wireRestZone = Ref<Transform>(Point("WireRestZone", layout.wireRestZone));
  manager->wireMovementZone = Ref<Transform>(Point("WireMovementZone", layout.wireMovementZone));
  manager->cablesCenter = Ref<Transform>(Point("CablesCenter", layout.cablesCenter));

  // Props.
  GameObject* strip = Visual("RestStrip", nullptr, Primitives::Box(layout.stripSize), Flat(Color(0.35f, 0.35f, 0.38f, 1)));
  // The box is placed by its centre, so half its height is taken off to bring the top face to
  // stripTop: a top at 0.1 with a height of 0.2 gives a centre at y 0.
  strip->GetTransform()->SetPosition({0, layout.stripTop - 0.5f * layout.stripSize.y, 0});
  GameObject* beam = Visual("TopBeam", nullptr, Primitives::Box(layout.beamSize), Flat(Color(0.3f, 0.3f, 0.32f, 1)));
  beam->GetTransform()->SetPosition(layout.beamCentre);
  GameObject* wall = Visual("BackWall", nullptr, Primitives::Box({14, 10, 0.1f}), Flat(Color(0.16f, 0.17f, 0.2f, 1)));
  wall->GetTransform()->SetPosition({0, 2, layout.backWallZ});

  // The solver at the identity, so solver space is world space; switched on after the manager.
  GameObject* solverObject = GameObject::Create("RopeSolver", nullptr, false);
  solverObject->AddComponent<RopeSolver>();
  // One constant blueprint serves all the cables; they differ in where their own transform stands.
  const auto blueprint = CableBlueprint(layout);
  const auto white = Flat(Color(1, 1, 1, 1));
  const auto grey = Flat(Color(0.55f, 0.55f, 0.58f, 1));
  const auto netMaterial = Flat(Color(1, 1, 1, 0.45f));
  const auto switchOn = Flat(Color(0.2f, 0.8f, 0.3f, 1));
  std::vector<RopePath*> paths;
  std::vector<ProceduralNet*> nets;
  for (size_t k = 0; k < layout.cableX.size(); ++k) {
    // Colours wrap round when there are more cables than colours: with three colours, k 3 takes
    // the first again. The list needs at least one entry, because the modulo divides by its size.
    const Color colour = layout.colours[k % layout.colours.size()];
    const auto material = Flat(colour);
    GameObject* cable = GameObject::Create("Cable " + std::to_string(k + 1), solverObject->GetTransform());
    cable->GetTransform()->SetPosition({layout.cableX[k], layout.cableY, 0});
    Rope* rope = cable->AddComponent<Rope>();
    rope->SetBlueprint(blueprint);
    // Ties particle 0, the blueprint's origin, to the cable's own transform, so the rope hangs
    // from cableX and cableY.
    auto* top = cable->AddComponent<RopeAttachment>();
    top->rope = Ref<Rope>(rope);
    top->target = Ref<Transform>(cable->GetTransform());
    top->particleIndex = 0;
    cable->AddComponent<MeshFilter>();
    cable->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    cable->AddComponent<RopeRenderer>();
    // A component added above may already have brought a path along. Looking first keeps the clip
    // and the nets on that same path instead of a second one.
    RopePath* path = cable->GetComponent<RopePath>();
    if (!path) path = cable->AddComponent<RopePath>();
    paths.push_back(path);

    GameObject* plugObject = Visual("CableHandle", cable->GetTransform(), Primitives::Box(layout.plugSize), material);
    plugObject->GetTransform()->SetLocalPosition(layout.plugLocal);
    GameObject* centre = Visual("HandleCenter", plugObject->GetTransform(), Primitives::Sphere(layout.handleCenterRadius), white);
    centre->GetTransform()->SetLocalPosition(layout.handleCenterLocal);
    auto* plug = plugObject->AddComponent<CableHandle>();
    plug->handleCenter = Ref<Transform>(centre->GetTransform());
    plug->cableStartPos = Ref<Transform>(Point("CableStartPos", Vector3::Zero(), cable->GetTransform()));

    GameObject* clip = GameObject::Create("Clip", cable->GetTransform());
    // The box has to be the clip's first child: MoveWithRope::Awake takes child 0 as the part it
    // keeps upright.
    Visual("ClipBox", clip->GetTransform(), Primitives::Box(layout.clipSize), grey);
    auto* rider = clip->AddComponent<MoveWithRope>();
    rider->normalizedCoord = layout.clipCoord;
    rider->path = Ref<RopePath>(path);

    GameObject* socketObject = Visual("Socket", cable->GetTransform(), Primitives::Box(layout.socketSize), grey);
    socketObject->GetTransform()->SetLocalPosition(layout.socketLocal);
    GameObject* switchObject = Visual("Switch", socketObject->GetTransform(), Primitives::Box(layout.switchSize), Flat(Color(0.2f, 0.2f, 0.2f, 1)));
    switchObject->GetTransform()->SetLocalPosition({0, 0, -0.05f});
    // The lamp starts inactive; Socket::EnableSwitch finds it below the switch with a search that
    // includes inactive objects and turns it on.
    GameObject* lamp = GameObject::Create("SwitchLight", switchObject->GetTransform(), false);
    auto* light = lamp->AddComponent<Light>();
    light->type = LightType::Point;
    auto* socket = socketObject->AddComponent<Socket>();
    socket->_switch = Ref<Transform>(switchObject->GetTransform());
    socket->switchOnRotation = layout.switchOnRotation;
    socket->switchOnMaterial = switchOn;

    // A net spans this cable and the next, so the last cable has none, and k < 3 caps the nets at
    // three. With four cables, k 0, 1 and 2 get one. The net object is left inactive here, and
    // rope2 is still empty until the pass after this loop.
    if (k + 1 < layout.cableX.size() && k < 3) {
      GameObject* netObject = GameObject::Create("ProceduralNet", cable->GetTransform(), false);
      netObject->AddComponent<MeshFilter>();
      netObject->AddComponent<MeshRenderer>()->SetSharedMaterial(netMaterial);
      auto* net = netObject->AddComponent<ProceduralNet>();
      net->rope1 = Ref<RopePath>(path);
      plug->proceduralNet = Ref<ProceduralNet>(net);
      nets.push_back(net);
    } else {
      // The empty entry keeps nets in step with paths, so nets[k] belongs to the cable of
      // paths[k].
      nets.push_back(nullptr);
    }
    manager->cables.emplace_back(cable);
  }
  // Written as k + 1 < size because size - 1 would wrap to a huge unsigned number for an empty
  // list.
  for (size_t k = 0; k + 1 < paths.size(); ++k) {
    if (nets[k]) nets[k]->rope2 = Ref<RopePath>(paths[k + 1]);
  }

  // The hands: two boxes moved by the animator's hand goals, sharing one faded material.
  GameObject* handsObject = GameObject::Create("MommyHands", nullptr, false);
  GameObject* left = Visual("LeftHand", handsObject->GetTransform(), Primitives::Box(layout.handSize), Flat(layout.skin));
  GameObject* right = Visual("RightHand", handsObject->GetTransform(), Primitives::Box(layout.handSize), Flat(layout.skin));
  auto controller = std::make_shared<AnimatorController>();
  AnimatorLayer& base = controller->AddLayer("Base Layer");
  // The hand boxes are moved by IK goals, so the layer has its IK pass switched on.
  base.ikPass = true;
  base.AddState("Idle");
  auto* animator = handsObject->AddComponent<Animator>();
  animator->SetController(controller);
  animator->SetIKBone(AvatarIKGoal::LeftHand, left->GetTransform());
  animator->SetIKBone(AvatarIKGoal::RightHand, right->GetTransform());
  auto* leftRenderer = left->GetComponent<MeshRenderer>();
  auto* handsIK = handsObject->AddComponent<MommyHandsIK>();
  // Only the left renderer is handed over. A fade reaches the right hand through the material the
  // two share once the hands are active.
  handsIK->_renderer = leftRenderer;
  handsIK->leftHandOffset = layout.leftHandOffset;
  handsIK->rightHandOffset = layout.rightHandOffset;
  manager->hands = Ref<GameObject>(handsObject);

  managerObject->SetActive(true);
  handsObject->SetActive(true);
  // The hands' creation made the left renderer's own material; the right hand shares it.
  right->GetComponent<MeshRenderer>()->SetMaterial(leftRenderer->GetMaterial());
  solverObject->SetActive(true);
}

}  // namespace Brisko::NetKnotsGame

void AddNetKnotsScene(engine::Content& content) { AddNetKnotsScene(content, Brisko::NetKnotsGame::NetKnotsLayout{}); }

// The lambda keeps its own copy of the layout, because it can run after this call has returned,
// and the overload above passes a temporary.
void AddNetKnotsScene(engine::Content& content, const Brisko::NetKnotsGame::NetKnotsLayout& layout) {
  content.AddScene(Basketball::Puzzle::RegistrySceneName(Brisko::GameType::NetKnots, Brisko::NetKnotsGame::SCENE_NAME),
                   [layout](engine::Scene& scene) { Brisko::NetKnotsGame::BuildNetKnotsScene(scene, layout); });
}
