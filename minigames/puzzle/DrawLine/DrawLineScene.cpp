/*
 * Turns a DrawLineLayout into the playable scene and registers that builder under the registry's
 * scene name for DrawLine. BuildLevel makes one inactive root per level and hands back a holder
 * with its launch data; the holders go to the ball in level order, so the level index is also the
 * index into the ball's list. The line, the tutorial and the ball are created inactive as well,
 * wired through Refs, and at the end the line and the ball are switched on. The level roots and
 * the tutorial are left inactive by the builder.
 */
#include "minigames/puzzle/DrawLine/DrawLineScene.h"

#include <memory>
#include <string>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "minigames/puzzle/DrawLine/DrawLine2D.h"
#include "minigames/puzzle/DrawLine/DrawLineBall.h"
#include "minigames/puzzle/DrawLine/DrawLineTutorial.h"
#include "minigames/puzzle/kit/SceneParts.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"

namespace Brisko::DrawLine {

using namespace engine;
using Basketball::Base::Flat;
using Basketball::Base::Visual;

namespace {

// A drawn box with a 2D box collider (static: no body), solid or a tagged trigger.
GameObject* Block(const std::string& name, Transform* parent, const Box2& box, const Color& colour, const char* tag,
                  bool trigger) {
  // The collider and the drawn shape take their size from the same box, so what the player sees is
  // what the ball hits; the 0.3 depth exists in the picture alone. A null tag leaves the object
  // untagged.
  GameObject* object = GameObject::Create(name, parent);
  object->GetTransform()->SetPosition({box.centre.x, box.centre.y, 0});
  if (tag) object->SetTag(tag);
  auto* collider = object->AddComponent<BoxCollider2D>();
  collider->SetSize(box.size);
  collider->SetIsTrigger(trigger);
  Visual("Shape", object->GetTransform(), Primitives::Box({box.size.x, box.size.y, 0.3f}), Flat(colour));
  return object;
}

SpriteRenderer* Hand(const std::string& name, Transform* parent, float size, const Color& colour) {
  GameObject* object = GameObject::Create(name, parent);
  auto* sprite = object->AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite::Solid(name, Color::White());
  sprite->color = colour;
  sprite->size = {size, size};
  return sprite;
}

// The index must lie inside layout.levels, since the access is unchecked. Object names count from
// 1, so index 0 becomes "Level 1".
DrawLineBall::LevelHolder BuildLevel(const DrawLineLayout& layout, int index) {
  const DrawLineLevel& data = layout.levels[static_cast<size_t>(index)];
  GameObject* root = GameObject::Create("Level " + std::to_string(index + 1), nullptr, false);
  Transform* parent = root->GetTransform();
  GameObject* launch = GameObject::Create("Ball Launch Point", parent);
  launch->GetTransform()->SetPosition({data.ballLaunchPoint.x, data.ballLaunchPoint.y, 0});

  const Vector2 floor = data.cupFloorCentre;
  // Both walls stand on the underside of the floor and end flush with its sides. With the default
  // sizes a wall is 0.5 * (1.3 - 1.2) = 0.05 thick and its centre is 0.6 + 0.025 = 0.625 from the
  // middle, so its outer face is at 0.65, half the floor's width.
  const float bottom = floor.y - 0.5f * layout.cupFloorSize.y;
  const float wall = 0.5f * (layout.cupFloorSize.x - layout.cupInnerWidth);
  const float wallX = 0.5f * layout.cupInnerWidth + 0.5f * wall;
  // Sign of the backboard's side; the lip takes the opposite one. On the first default level
  // (floor at x 1.6, backboard right) the lip is centred at x 0.975 and the backboard at 2.225.
  const float far = data.backboardRight ? 1.0f : -1.0f;
  Block("Cup Floor", parent, {floor, layout.cupFloorSize}, layout.cupColour, nullptr, false);
  Block("Cup Lip", parent, {{floor.x - far * wallX, bottom + 0.5f * layout.lipHeight}, {wall, layout.lipHeight}},
        layout.cupColour, nullptr, false);
  Block("Backboard", parent, {{floor.x + far * wallX, bottom + 0.5f * layout.backboardHeight}, {wall, layout.backboardHeight}},
        layout.cupColour, nullptr, false);
  GameObject* hoop = GameObject::Create("Hoop", parent);
  hoop->SetTag("Hoop");
  // The trigger hovers inside the cup: by default it covers 0.15 to 0.55 above the floor's centre,
  // and its width of 1.1 leaves 0.05 free to each wall.
  hoop->GetTransform()->SetPosition({floor.x, floor.y + layout.hoopAboveFloor, 0});
  auto* hoopTrigger = hoop->AddComponent<BoxCollider2D>();
  hoopTrigger->SetSize(layout.hoopSize);
  hoopTrigger->SetIsTrigger(true);
  // Spikes carry the same "Finish" tag and trigger flag as the long box at the bottom, so the tag
  // does not tell the two apart.
  for (size_t i = 0; i < data.spikes.size(); ++i) {
    Block("Spikes " + std::to_string(i + 1), parent, data.spikes[i], layout.finishColour, "Finish", true);
  }

  DrawLineBall::LevelHolder holder;
  holder.root = Ref<GameObject>(root);
  holder.ballLaunchPoint = Ref<Transform>(launch->GetTransform());
  holder.ballInitialVelocity = data.ballInitialVelocity;
  return holder;
}

}  // namespace

void BuildDrawLineScene(Scene&, const DrawLineLayout& layout) {
  Basketball::Puzzle::AddCameraAndLight(layout.cameraPosition, layout.cameraPosition + Vector3(0, 0, 1), 60, layout.background);
  if (Camera* camera = Camera::Main()) {
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(layout.orthographicSize);
  }

  Block("Finish", nullptr, layout.finish, layout.finishColour, "Finish", true);

  std::vector<DrawLineBall::LevelHolder> levels;
  for (int i = 0; i < static_cast<int>(layout.levels.size()); ++i) levels.push_back(BuildLevel(layout, i));

  // The line: the drawn stroke and its solid edge on one object at the origin.
  GameObject* lineObject = GameObject::Create("Line", nullptr, false);
  // The object has to stay at the origin: the same stroke coordinates serve as world points for
  // the renderer and as the edge collider's points.
  auto* line = lineObject->AddComponent<LineRenderer>();
  line->useWorldSpace = true;
  line->startWidth = line->endWidth = layout.lineWidth;
  line->startColor = line->endColor = layout.lineColour;
  auto* edge = lineObject->AddComponent<EdgeCollider2D>();
  edge->SetFriction(layout.lineFriction);
  auto* drawer = lineObject->AddComponent<DrawLine2D>();
  drawer->lineRenderer = Ref<LineRenderer>(line);
  drawer->edgeCollider2D = Ref<EdgeCollider2D>(edge);

  // The tutorial: level 1's reference stroke in its line's local space, and the hand.
  GameObject* tutorial = GameObject::Create("Tutorial", nullptr, false);
  tutorial->GetTransform()->SetPosition({0, 0, layout.tutorialZ});
  auto* tutorialLine = tutorial->AddComponent<LineRenderer>();
  // Local space lets the points keep z 0 while the parent's tutorialZ moves the whole
  // demonstration towards the camera.
  tutorialLine->useWorldSpace = false;
  tutorialLine->startWidth = tutorialLine->endWidth = layout.lineWidth;
  tutorialLine->startColor = tutorialLine->endColor = layout.tutorialLineColour;
  // With no levels the line gets no points, and DrawLineTutorial::Start then returns without
  // starting the hand.
  if (!layout.levels.empty()) {
    const DrawLineLevel& first = layout.levels.front();
    tutorialLine->SetPositions({{first.strokeFrom.x, first.strokeFrom.y, 0}, {first.strokeTo.x, first.strokeTo.y, 0}});
  }
  GameObject* pivot = GameObject::Create("Hand Pivot", tutorial->GetTransform());
  auto* demo = tutorial->AddComponent<DrawLineTutorial>();
  demo->line = Ref<LineRenderer>(tutorialLine);
  demo->handPivot = Ref<Transform>(pivot->GetTransform());
  demo->hand = Ref<SpriteRenderer>(Hand("Hand", pivot->GetTransform(), layout.handSize, layout.handColour));
  SpriteRenderer* down = Hand("Hand Down", pivot->GetTransform(), layout.handSize * 0.6f, layout.handDownColour);
  // A hair nearer to the camera than the larger square, so the two do not share a depth. It stays
  // hidden until the demonstration switches it on.
  down->GetTransform()->SetLocalPosition({0, 0, -0.01f});
  down->GetGameObject()->SetActive(false);
  demo->handDownIcon = Ref<SpriteRenderer>(down);

  // The ball: kinematic until the set-up makes it dynamic.
  GameObject* ballObject = GameObject::Create("Ball", nullptr, false);
  ballObject->SetTag("Player");
  auto* circle = ballObject->AddComponent<CircleCollider2D>();
  circle->SetRadius(layout.ballRadius);
  circle->SetBounciness(layout.ballBounciness);
  circle->SetFriction(layout.ballFriction);
  auto* body = ballObject->AddComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Kinematic);
  body->SetMass(layout.ballMass);
  Visual("Sphere", ballObject->GetTransform(), Primitives::Sphere(layout.ballRadius), Flat(layout.ballColour));
  auto* ball = ballObject->AddComponent<DrawLineBall>();
  ball->levels = std::move(levels);
  ball->tutorial = Ref<GameObject>(tutorial);

  // Switched on last, once the references above are filled in, so no component on these objects
  // begins with an empty one.
  lineObject->SetActive(true);
  ballObject->SetActive(true);
}

}  // namespace Brisko::DrawLine

void AddDrawLineScene(engine::Content& content) { AddDrawLineScene(content, Brisko::DrawLine::DrawLineLayout{}); }

// The layout is captured by value because the builder runs when the scene loads, by which time the
// caller's object may be gone.
void AddDrawLineScene(engine::Content& content, const Brisko::DrawLine::DrawLineLayout& layout) {
  content.AddScene(Basketball::Puzzle::RegistrySceneName(Brisko::GameType::DrawLine, Brisko::DrawLine::SCENE_NAME),
                   [layout](engine::Scene& scene) { Brisko::DrawLine::BuildDrawLineScene(scene, layout); });
}
