/*
 * Builds the spin-ball scene in code from a Mod20Layout and registers that builder under the
 * game's scene name. Registration only stores the builder with its own copy of the layout; the
 * objects are made when the scene loads. The builder creates the manager first, then the camera,
 * ball, arm, meter and level list, and wires each part to the components that use it as soon as
 * both exist. The manager's ball and tutorial references are therefore filled in part by part and
 * are complete only once the builder has returned.
 */
#include "minigames/action/Mod20/Mod20Scene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/action/Mod20/BallControls.h"
#include "minigames/action/Mod20/Bar.h"
#include "minigames/action/Mod20/GameManager.h"
#include "minigames/action/Mod20/LevelManager.h"
#include "minigames/action/kit/TutorialHand.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"

namespace Basketball::Mod20 {

using namespace engine;

namespace {

using Base::Flat;
using Base::Visual;

// Four finger boxes in one mesh; blend shape i curls finger i (its top down and in).
std::shared_ptr<Mesh> FingerMesh(const Mod20Layout& l) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Fingers";
  std::vector<Vector3> vertices;
  std::vector<uint32_t> triangles;
  auto box = Primitives::Box(l.fingerSize);
  const float lengths[4] = {1.0f, 0.85f, 0.8f, 0.65f};
  std::vector<int> firstVertex;
  for (int i = 0; i < 4; ++i) {
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    firstVertex.push_back(static_cast<int>(base));
    // With a spacing of 0.026 the fingers stand at x -0.013, 0.013, 0.039 and 0.065.
    const float x = (static_cast<float>(i) - 0.5f) * l.fingerSpacing;
    for (Vector3 v : box->Vertices()) {
      // Moves the box's bottom to y 0 before scaling, so that shorter fingers still start at the
      // hand: finger 0 is 0.08 high, finger 3 0.052.
      v.y = (v.y + l.fingerSize.y / 2) * lengths[i];
      vertices.push_back({v.x + x, v.y, v.z});
    }
    // The box's indexes count from 0; base moves them past the vertices of the fingers before it.
    for (uint32_t t : box->Triangles()) triangles.push_back(base + t);
  }
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->RecalculateNormals();
  const int perBox = box->VertexCount();
  for (int i = 0; i < 4; ++i) {
    // A blend shape needs one delta for each vertex of the whole mesh, so the other fingers get
    // zeros.
    std::vector<Vector3> delta(vertices.size());
    for (int v = firstVertex[i]; v < firstVertex[i] + perBox; ++v) {
      // The limit is 0.024, above the bottom vertices at 0 and below the shortest finger's top at
      // 0.052, so only the tips move.
      if (vertices[v].y > l.fingerSize.y / 2 * 0.6f) delta[v] = {0, -l.fingerCurl, l.fingerCurl};
    }
    mesh->AddBlendShapeFrame("Curl" + std::to_string(i), 100, delta);
  }
  return mesh;
}

// With equal anchors `size` is the rect's own size; with stretched anchors it is added to the
// parent's size.
RectTransform& Rect(GameObject* object, Vector2 anchorMin, Vector2 anchorMax, Vector2 size, Vector2 position = {}) {
  RectTransform& rect = RectTransform::Of(*object);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

}  // namespace

void BuildMod20Scene(Scene&, const Mod20Layout& layout) {
  auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
  manager->endscreenCamPos = layout.endscreenCamPos;

  GameObject* cameraObject = GameObject::Create("Main Camera");
  // GameManager::Start finds this camera through Camera::Main(), which goes by the tag.
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition(layout.cameraPosition);
  cameraObject->GetTransform()->LookAt(layout.cameraLookAt);
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(layout.fieldOfView);
  camera->SetBackgroundColor(layout.backdrop);
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({50, -30, 0});
  light->AddComponent<Light>();

  GameObject* back = Visual("Backdrop", nullptr, Primitives::Quad(layout.backdropSize), Flat(layout.backdrop));
  // A size of 6 puts the centre at y 2, so the backdrop reaches from -1 to 5 and covers the view
  // below the floor line too.
  back->GetTransform()->SetPosition({0, layout.backdropSize / 2 - 1, layout.backdropZ});
  back->GetTransform()->SetEulerAngles({0, 180, 0});
  Visual("Floor", nullptr, Primitives::Plane(layout.backdropSize, 1), Flat(layout.floor));

  // The ball: its own renderer first (the level material goes there), then the seams.
  GameObject* ball = Visual("Basketball", nullptr, Primitives::Sphere(layout.ballRadius), Flat(layout.levelColours.front()));
  ball->GetTransform()->SetPosition(layout.ballPosition);
  ball->AddComponent<SphereCollider>()->SetRadius(layout.ballRadius);
  auto* body = ball->AddComponent<Rigidbody>();
  body->SetMass(layout.ballMass);
  body->SetUseGravity(false);
  // Only the position is frozen: a torque turns the ball on the spot, and the bounce at the end
  // moves it through its Transform instead.
  body->SetConstraints(RigidbodyConstraints::FreezePosition);
  body->SetAngularDrag(layout.angularDrag);
  auto seams = Flat(layout.seam);
  // The ring's radius of 0.121 lies just outside the ball's 0.12, so the seams are not buried in
  // the surface. Both seams share one mesh and one material.
  auto ring = Base::TubeRingMesh(layout.seamRadius, layout.seamTube);
  Visual("Seam", ball->GetTransform(), ring, seams)->GetTransform()->SetLocalEulerAngles({90, 0, 0});
  Visual("Seam", ball->GetTransform(), ring, seams)->GetTransform()->SetLocalEulerAngles({0, 0, 90});
  auto* controls = ball->AddComponent<BallControls>();
  if (layout.topSpeed > 0) {
    controls->MaxRotationPerSecond = layout.topSpeed;
    // The body has a speed limit of its own, so raising only the controls' limit would still leave
    // the spin clamped.
    body->SetMaxAngularVelocity(layout.topSpeed);
  }
  manager->Basketball = ball;

  // The arm: forearm, then child 0 "Hand" with child 0 "Palm" and child 1 "Fingers".
  auto skin = Flat(layout.skin);
  GameObject* arm = GameObject::Create("Arm");
  arm->GetTransform()->SetPosition(layout.armPosition);
  GameObject* hand = GameObject::Create("Hand", arm->GetTransform());
  hand->GetTransform()->SetLocalPosition(layout.handPosition);
  GameObject* palm = Visual("Palm", hand->GetTransform(), Primitives::Box(layout.palmSize), skin);
  // Half the palm's height down, so its top is level with the hand's origin, where the fingers
  // begin. That is y 0.8 in the world, and finger 0 ends at 0.88, under the ball.
  palm->GetTransform()->SetLocalPosition({0, -layout.palmSize.y / 2, 0});
  GameObject* fingers = GameObject::Create("Fingers", hand->GetTransform());
  auto* fingerMesh = fingers->AddComponent<SkinnedMeshRenderer>();
  fingerMesh->SetSharedMesh(FingerMesh(layout));
  fingerMesh->SetSharedMaterial(skin);
  fingerMesh->localBounds = fingerMesh->SharedMesh()->GetBounds();
  // Made after the hand, so that Hand keeps child index 0 of the arm.
  GameObject* forearm = Visual("Forearm", arm->GetTransform(), Primitives::Capsule(layout.forearmRadius, layout.forearmLength), skin);
  // 0.5 - 0.1 - 0.225 = 0.175: half the forearm's length above this centre is 0.4, the bottom of
  // the palm.
  forearm->GetTransform()->SetLocalPosition({0, layout.handPosition.y - layout.palmSize.y - layout.forearmLength / 2, 0});
  controls->arm = arm->GetTransform();

  // Overlay: the meter (frame, then its fill) and the tutorial marker.
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  GameObject* meter = GameObject::Create("SpinMeter", canvasObject->GetTransform());
  Rect(meter, layout.meterAnchor, layout.meterAnchor, layout.meterSize);
  GameObject* frame = GameObject::Create("Frame", meter->GetTransform());
  Rect(frame, {0, 0}, {1, 1}, {0, 0});
  auto* frameImage = frame->AddComponent<Image>();
  frameImage->SetColor(layout.meterFrame);
  // Neither meter image takes pointer hits, so a swipe that crosses the meter is not caught by it.
  frameImage->SetRaycastTarget(false);
  GameObject* fill = GameObject::Create("Fill", frame->GetTransform());
  // Stretched over the frame and 10 units smaller each way, which leaves a border of 5: 690 by 46
  // inside 700 by 56.
  Rect(fill, {0, 0}, {1, 1}, {-10, -10});
  auto* fillImage = fill->AddComponent<Image>();
  fillImage->SetColor(layout.meterFill);
  fillImage->SetRaycastTarget(false);
  // Only a Filled image heeds the fill amount; a plain one would be drawn whole whatever the meter
  // says.
  fillImage->SetType(ImageType::Filled);
  fillImage->SetFillMethod(FillMethod::Horizontal);
  fillImage->SetFillOrigin(0);
  fillImage->SetFillAmount(0);
  meter->AddComponent<Bar>()->ballRb = body;
  manager->TutorialAnimation =
      Brisko::Action::BuildTutorialHand(canvasObject->GetTransform(), Brisko::Action::HandMotion::Swipe, layout.tutorialAnchor).animator;

  auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
  // The order of the colours is the order of the levels, one material each.
  for (const Color& c : layout.levelColours) levels->Levels_Materials.push_back(Flat(c));
}

}  // namespace Basketball::Mod20

namespace {
// The registry's name wins; SCENE_NAME serves only when the registry has no row for the game.
std::string Mod20SceneName() {
  const ILevelManager* row = Brisko::Minigames::LevelManager(Brisko::GameType::Mod20);
  return row ? row->GetScene(0) : std::string(Basketball::Mod20::SCENE_NAME);
}
}  // namespace

void AddMod20Scene(engine::Content& content) { AddMod20Scene(content, Basketball::Mod20::Mod20Layout{}); }

void AddMod20Scene(engine::Content& content, const Basketball::Mod20::Mod20Layout& layout) {
  // The layout is captured by value because the builder runs at scene load, when the caller's
  // layout may be gone.
  content.AddScene(Mod20SceneName(), [layout](engine::Scene& scene) { Basketball::Mod20::BuildMod20Scene(scene, layout); });
}
