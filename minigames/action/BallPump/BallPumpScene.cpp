/*
 * Builds the whole pump level in code from a BallPumpLayout: camera, floor, ball, pump, bar and
 * hint. AddBallPumpScene registers a builder under the scene's name, and BuildBallPumpScene runs
 * when that scene is made. The manager and the pump are created inactive, given their settings and
 * references, and switched on at the very end, so their components start with everything in place.
 * The ball's mesh and burst pieces are generated here too and share the first level's material.
 */
#include "minigames/action/BallPump/BallPumpScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/assets/Prefab.h"
#include "engine/core/log/Logger.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "minigames/action/BallPump/Ball.h"
#include "minigames/action/BallPump/Bar.h"
#include "minigames/action/BallPump/GameManager.h"
#include "minigames/action/BallPump/LevelManager.h"
#include "minigames/action/BallPump/Pump.h"
#include "minigames/action/BallPump/PumpController.h"
#include "shell/kit/SceneParts.h"

namespace Basketball::BallPump {

using namespace engine;

namespace {

using Base::Flat;
using Base::Visual;

// The ball's sphere with its blend shapes: all empty but `flattenIndex`, which pulls every vertex
// `flattenAmount` of the way down to the ball's bottom.
std::shared_ptr<Mesh> BallMesh(const BallPumpLayout& l) {
  // Works on its own copy, so the blend shapes are not added to the primitive's mesh.
  auto mesh = std::make_shared<Mesh>(*Primitives::Sphere(l.ballRadius));
  mesh->name = "BallMesh";
  mesh->MarkDynamic();
  const std::vector<Vector3>& vertices = mesh->Vertices();
  const std::vector<Vector3> none(vertices.size());
  std::vector<Vector3> flatten(vertices.size());
  // Offsets grow with height above the bottom. With radius 0.45 and amount 0.85 the top vertex
  // moves by -0.9 * 0.85 = -0.765, from 0.45 to -0.315, while the bottom one stays put.
  for (size_t i = 0; i < vertices.size(); ++i) flatten[i] = {0, -(vertices[i].y + l.ballRadius) * l.flattenAmount, 0};
  // Ball addresses the shape by index, so the empty ones hold the places before it. flattenIndex
  // must be below blendShapeCount, or no shape flattens the ball.
  for (int i = 0; i < l.blendShapeCount; ++i) {
    if (i == l.flattenIndex) mesh->AddBlendShapeFrame("Flatten", 100, flatten);
    else mesh->AddBlendShapeFrame("Shape" + std::to_string(i), 100, none);
  }
  return mesh;
}

// The burst's pieces: flat boxes tangent to the sphere, spread evenly over it, each held kinematic
// until the burst throws it.
PrefabRef FragmentsTemplate(const BallPumpLayout& l, std::shared_ptr<Material> material) {
  // Layout and material are captured by value because the prefab keeps this function after the
  // call has returned.
  return MakePrefab("BallFragments", [l, material](GameObject& root) {
    auto box = Primitives::Box(l.fragmentSize);
    // The golden angle, about 2.4 radians. Turning by it from piece to piece keeps neighbours from
    // lining up in columns.
    const float golden = 3.14159265f * (3 - std::sqrt(5.0f));
    for (int i = 0; i < l.fragmentCount; ++i) {
      // Heights are evenly spaced, which gives equal areas on a sphere. The half step keeps pieces
      // off the poles: 14 pieces run from 0.929 to -0.929.
      const float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(l.fragmentCount);
      // Rounding could make the difference slightly negative, and its root would be NaN.
      const float r = std::sqrt(std::fmax(0.0f, 1 - y * y));
      const float phi = golden * static_cast<float>(i);
      const Vector3 normal{r * std::cos(phi), y, r * std::sin(phi)};
      GameObject* piece = Visual("Fragment " + std::to_string(i), root.GetTransform(), box, material);
      // Half the thickness is added so that the inner face touches the sphere: 0.45 + 0.02 = 0.47
      // from the centre.
      piece->GetTransform()->SetLocalPosition(normal * (l.ballRadius + l.fragmentSize.z / 2));
      // Looking along the up vector leaves the roll undefined, so a piece near a pole takes
      // Forward instead. That needs more than 100 pieces; the default 14 all use Up.
      piece->GetTransform()->SetLocalRotation(Quaternion::LookRotation(normal, std::fabs(y) > 0.99f ? Vector3::Forward() : Vector3::Up()));
      piece->AddComponent<BoxCollider>()->SetSize(l.fragmentSize);
      auto* body = piece->AddComponent<Rigidbody>();
      body->SetMass(l.fragmentMass);
      body->SetIsKinematic(true);
    }
  });
}

// Size is the anchors' size delta: the full size where the anchors meet, but an amount added to
// the stretched size where they are apart.
RectTransform& Rect(GameObject* object, Vector2 anchorMin, Vector2 anchorMax, Vector2 size, Vector2 position = {}) {
  RectTransform& rect = RectTransform::Of(*object);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

Image* Panel(const std::string& name, Transform* parent, const Color& color) {
  auto* image = GameObject::Create(name, parent)->AddComponent<Image>();
  image->SetColor(color);
  // Panels are only drawn and must not swallow the touches meant for pumping.
  image->SetRaycastTarget(false);
  return image;
}

// The vertical power bar at the right edge: the open band behind it (wider, so the fill never hides
// it), then the fill the slider drives.
Bar* BuildBar(const BallPumpLayout& l, Transform* canvas) {
  GameObject* root = GameObject::Create("Bar", canvas);
  Rect(root, {1, 0.5f}, {1, 0.5f}, l.barSize, {-l.barInset, 0});
  auto* back = root->AddComponent<Image>();
  back->SetColor(l.barBack);
  back->SetRaycastTarget(false);
  Image* band = Panel("Band", root->GetTransform(), l.band);
  // Anchored to the band's share of the bar, so it follows barSize. At 600 high it covers 300 to
  // 450, and the 30 added to the width makes it 90 against the bar's 60.
  Rect(band->GetGameObject(), {0, l.bandLow}, {1, l.bandHigh}, {30, 0});
  Image* fill = Panel("Fill", root->GetTransform(), l.barFill);
  // Starts with no height; the slider stretches it upwards. It is 16 narrower than the bar.
  Rect(fill->GetGameObject(), {0, 0}, {1, 0}, {-16, 0});
  auto* slider = root->AddComponent<Slider>();
  slider->SetDirection(Slider::Direction::BottomToTop);
  slider->SetFillRect(&RectTransform::Of(*fill->GetGameObject()));
  // The slider only shows a value, so the player must not be able to drag it into the band.
  slider->SetInteractable(false);
  auto* bar = root->AddComponent<Bar>();
  bar->indicatorSpeed = l.indicatorSpeed;
  bar->_sliderBar = slider;
  return bar;
}

// The hint: a flat hand marker with "HOLD", pressing in a loop on unscaled time; inactive until
// the game manager shows it.
Animator* BuildHint(const BallPumpLayout& l, Transform* canvas) {
  GameObject* hand = GameObject::Create("TutorialHand", canvas, false);
  Rect(hand, l.hintAnchor, l.hintAnchor, {150, 150});
  auto* image = hand->AddComponent<Image>();
  image->SetColor(Color(1.0f, 0.85f, 0.3f, 0.85f));
  image->SetRaycastTarget(false);
  GameObject* label = GameObject::Create("Text", hand->GetTransform());
  Rect(label, {0.5f, 1}, {0.5f, 1}, {300, 80}, {0, 60});
  auto* text = label->AddComponent<RichText>();
  text->SetText("HOLD");
  text->SetFontSize(64);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetColor(Color::White());
  text->SetRaycastTarget(false);

  const float length = 0.8f;
  auto clip = std::make_shared<AnimationClip>("Press", length, true);
  // Shrinks to 0.8 at 0.4 s and is back at 1 by 0.8 s. Equal end values keep the loop from
  // jumping.
  const AnimationCurve press{{0, 1}, {length / 2, 0.8f}, {length, 1}};
  clip->SetCurve("", AnimatedProperty::ScaleX(), press);
  clip->SetCurve("", AnimatedProperty::ScaleY(), press);
  auto controller = std::make_shared<AnimatorController>();
  // The name comes from the manager's constant so that the two cannot drift apart. The single
  // state has no transition that depends on it.
  controller->AddBool(GameManager::NOT_TOUCHED);
  controller->AddLayer("Base Layer").AddState(clip->Name(), clip);
  auto* animator = hand->AddComponent<Animator>();
  animator->SetController(controller);
  animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  // Activating the hand alone does not start the press; the animator has to be enabled as well.
  animator->SetEnabled(false);
  return animator;
}

}  // namespace

void BuildBallPumpScene(Scene&, const BallPumpLayout& layout) {
  // Inactive until the last line of this function, because its references to ball, bar and pump do
  // not exist yet.
  GameObject* managerObject = GameObject::Create("GameManager", nullptr, false);
  auto* manager = managerObject->AddComponent<GameManager>();
  manager->shadowDistance = layout.shadowDistance;
  manager->targetFPS = layout.targetFPS;

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition(layout.cameraPosition);
  cameraObject->GetTransform()->SetEulerAngles(layout.cameraEuler);
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(layout.fieldOfView);
  camera->SetBackgroundColor(layout.backdrop);
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({50, -30, 0});
  light->AddComponent<Light>();

  GameObject* floor = Visual("Floor", nullptr, Primitives::Box(layout.floorSize), Flat(layout.floor));
  // Lowered by half its thickness so that the top surface lies at y 0, the height the pump and
  // hose are placed from.
  floor->GetTransform()->SetPosition({0, -layout.floorSize.y / 2, 0});
  floor->AddComponent<BoxCollider>()->SetSize(layout.floorSize);

  if (layout.levelColours.empty()) Log::Error("BallPump: the layout has no level colours");
  // An empty colour list is logged, and the ball falls back to white so that the scene can still
  // be built.
  auto firstColour = Flat(layout.levelColours.empty() ? Color::White() : layout.levelColours.front());

  // The ball: its first child is the visible mesh, which the burst hides.
  GameObject* ballObject = GameObject::Create("Ball");
  ballObject->GetTransform()->SetPosition(layout.ballPosition);
  // This is the scale the ball grows from and compares with BurstThreshold, so it has to start
  // below it: 1 against 1.1 by default.
  ballObject->GetTransform()->SetLocalScale({layout.ballScale, layout.ballScale, layout.ballScale});
  GameObject* meshObject = GameObject::Create("BallMesh", ballObject->GetTransform());
  // The renderer is attached before Ball, whose Awake looks for it among the children.
  auto* skinned = meshObject->AddComponent<SkinnedMeshRenderer>();
  skinned->SetSharedMesh(BallMesh(layout));
  skinned->SetSharedMaterial(firstColour);
  skinned->localBounds = skinned->SharedMesh()->GetBounds();
  auto* ball = ballObject->AddComponent<Ball>();
  ball->ballWeightIndex = layout.flattenIndex;
  ball->BurstThreshold = layout.burstThreshold;
  ball->burstPower = layout.burstPower;
  ball->BallFragmentsTemplate = FragmentsTemplate(layout, firstColour);
  // Goes through the ball as well as the renderer, because the burst paints its pieces with the
  // material remembered here.
  ball->ChangeMaterial(firstColour);

  // The pump at world y 0 with unit scale: Body at its origin, the handle its first child.
  auto pumpMaterial = Flat(layout.pumpColour);
  auto handleMaterial = Flat(layout.handleColour);
  // Inactive while its heights and pump settings are filled in below.
  GameObject* pumpObject = GameObject::Create("Pump", nullptr, false);
  pumpObject->GetTransform()->SetPosition(layout.pumpPosition);
  GameObject* body = GameObject::Create("Body", pumpObject->GetTransform());
  GameObject* handle = GameObject::Create("Handle", body->GetTransform());
  handle->GetTransform()->SetLocalPosition({0, layout.handleMax, 0});
  GameObject* rod = Visual("Rod", handle->GetTransform(), Primitives::Cylinder(0.015f, layout.handleMax), handleMaterial);
  // The rod hangs from the handle and reaches down to the body's origin when the handle is at the
  // top: its centre is 0.25 below a handle at 0.5.
  rod->GetTransform()->SetLocalPosition({0, -layout.handleMax / 2, 0});
  Visual("Grip", handle->GetTransform(), Primitives::Box({0.36f, 0.04f, 0.05f}), handleMaterial);
  GameObject* barrel = Visual("Barrel", body->GetTransform(), Primitives::Cylinder(layout.pumpRadius, layout.pumpHeight), pumpMaterial);
  barrel->GetTransform()->SetLocalPosition({0, layout.pumpHeight / 2, 0});
  Visual("Foot", body->GetTransform(), Primitives::Box({0.36f, 0.03f, 0.14f}), pumpMaterial)
      ->GetTransform()
      ->SetLocalPosition({0, 0.015f, 0});
  // The hose along the floor from the pump's foot to under the ball.
  const float hoseStart = layout.pumpPosition.x + layout.pumpRadius;
  // Ends under the ball rather than at its edge. By default the hose runs from -0.51 to 0.23, so
  // it is 0.74 long with its centre at -0.14. The ball must stay far enough to the right to keep
  // that length positive.
  const float hoseEnd = layout.ballPosition.x - layout.ballRadius * 0.6f;
  GameObject* hose = Visual("Hose", nullptr, Primitives::Box({hoseEnd - hoseStart, 0.03f, 0.03f}), Flat(layout.hoseColour));
  hose->GetTransform()->SetPosition({(hoseStart + hoseEnd) / 2, 0.03f, 0});
  auto* pump = pumpObject->AddComponent<Pump>();
  pump->maxHeight = layout.handleMax;
  pump->minHeight = layout.handleMin;
  auto* controller = pumpObject->AddComponent<PumpController>();
  controller->minForce = layout.minForce;
  controller->maxPumpAmount = layout.maxPumpAmount;
  controller->pumpSpeed = layout.pumpSpeed;

  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  Bar* bar = BuildBar(layout, canvasObject->GetTransform());

  manager->ball = ball;
  manager->bar = bar;
  manager->pumpController = controller;
  manager->TutorialAnimation = BuildHint(layout, canvasObject->GetTransform());

  auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
  // One material per colour, in the layout's order. With no colours the list stays empty.
  for (const Color& c : layout.levelColours) levels->Levels_Materials.push_back(Flat(c));

  // The pump goes first, so the controller the manager refers to is already active when the
  // manager starts.
  pumpObject->SetActive(true);
  managerObject->SetActive(true);
}

}  // namespace Basketball::BallPump

void AddBallPumpScene(engine::Content& content) { AddBallPumpScene(content, Basketball::BallPump::BallPumpLayout{}); }

void AddBallPumpScene(engine::Content& content, const Basketball::BallPump::BallPumpLayout& layout) {
  // The builder runs after this call, so it keeps its own copy of the layout. Later changes to the
  // caller's layout have no effect on the scene.
  content.AddScene(Basketball::Base::RegistrySceneName(Brisko::GameType::BallPump, Basketball::BallPump::SCENE_NAME),
                   [layout](engine::Scene& scene) { Basketball::BallPump::BuildBallPumpScene(scene, layout); });
}
