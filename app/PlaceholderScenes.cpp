/*
 * Registers a pair of scenes that load each other in turn, both made by BuildScene with a
 * different tint and target name. Each scene's Spinner carries a SceneSwapper whose routine waits
 * and then loads the other scene, while a Heartbeat object created before the first scene outlives
 * the loads and logs the changes. The HUD has a tap counter and a draggable panel, and the input
 * and event services are added with the scenes.
 */
#include "app/PlaceholderScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/world/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"

namespace brisko {

namespace {
using namespace engine;

// Kept across loads; counts the scenes it has seen.
struct Heartbeat : Component {
  // Counts changes, not distinct scenes: going to PlaceholderB and back adds 2.
  int scenesSeen = 0;
  ListenerId listener;
  void Awake() override {
    // The callback captures this, so the listener id is kept for OnDestroy to remove it; otherwise
    // the event would call into a destroyed component.
    listener = SceneManager::ActiveSceneChanged().Add([this](const Scene&, const Scene& to) {
      ++scenesSeen;
      Log::Info("scene " + to.Name() + " (" + std::to_string(scenesSeen) + ")");
    });
  }
  void OnDestroy() override { SceneManager::ActiveSceneChanged().Remove(listener); }
};

// Moves to the other scene after a few seconds, spinning on the way.
struct SceneSwapper : Component {
  std::string next;
  float seconds;
  SceneSwapper(std::string n, float s) : next(std::move(n)), seconds(s) {}
  void Start() override {
    // The lambda takes self as a parameter instead of capturing this. Coroutine parameters are
    // copied into the coroutine's frame, but captures stay in the lambda object, a temporary that
    // is gone by the time the wait ends.
    StartRoutine([](SceneSwapper* self) -> Routine {
      co_await WaitSeconds(self->seconds);
      SceneManager::LoadScene(self->next);
    }(this));
  }
  // The speed is drawn anew each frame and scaled by the frame time, so five seconds turn the
  // object by 150 to 450 degrees at any frame rate.
  void Update() override { GetTransform()->Rotate(Vector3(0, Random::Range(30.0f, 90.0f) * Time::DeltaTime(), 0)); }
};

// Follows the pointer while dragged.
struct Draggable : Component, DragHandler {
  void OnDrag(PointerEventData& data) override {
    RectTransform& rect = RectTransform::Of(*GetGameObject());
    // The pointer delta is divided by the root canvas scale to get canvas units: at scale 0.5, a
    // 10 pixel drag moves the panel 20 units and it stays under the pointer. A scale of zero or
    // less falls back to 1, which avoids a division by zero.
    float scale = Canvas::Of(*GetGameObject())->RootCanvas()->ScaleFactor();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + data.delta / (scale > 0 ? scale : 1.0f));
  }
};

// The parent is set before the local position, so the position is relative to the parent, or to
// the world when parent is null. Each box gets its own material; recolouring the one the primitive
// came with could affect other objects that share it.
GameObject* Box(const std::string& name, const Vector3& at, const Color& color, Transform* parent) {
  GameObject* go = CreatePrimitive(PrimitiveType::Cube);
  go->SetName(name);
  if (parent) go->GetTransform()->SetParent(parent, false);
  go->GetTransform()->SetLocalPosition(at);
  auto material = std::make_shared<Material>();
  material->SetColor(color);
  go->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
  return go;
}

// Both anchors sit on the same point, so the size delta is the full size and the position is an
// offset from that point. The title, anchored at {0.5, 1} with y = -120, hangs 120 units below the
// middle of the top edge.
RectTransform& Place(GameObject* go, Vector2 anchor, Vector2 position, Vector2 size) {
  RectTransform& rect = RectTransform::Of(*go);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

// Builds the scene from nothing on each load, so no state carries over from the last visit. The
// next argument must be a registered scene name, since SceneSwapper loads it by name.
void BuildScene(const std::string& next, const Color& tint) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.55f, 0.75f, 0.95f));
  cameraObject->GetTransform()->SetPosition({0, 2, -8});
  cameraObject->GetTransform()->LookAt(Vector3(0, 0.5f, 0));
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>();
  sun->GetTransform()->SetRotation(Quaternion::Euler(50, -30, 0));

  Box("Floor", {0, -0.5f, 0}, Color(0.35f, 0.6f, 0.3f), nullptr)->GetTransform()->SetLocalScale({10, 0.2f, 10});
  GameObject* spinner = GameObject::Create("Spinner");
  spinner->AddComponent<SceneSwapper>(next, 5.0f);
  // The ball and the hoop are children of the Spinner and turn with it: the ball sits on the axis
  // and spins in place, while the hoop circles at a distance of 2.
  Box("Ball", {0, 0.8f, 0}, tint, spinner->GetTransform())->GetTransform()->SetLocalScale({1.2f, 1.2f, 1.2f});
  Box("Hoop", {2, 1.5f, 0}, Color(0.9f, 0.3f, 0.2f), spinner->GetTransform())->GetTransform()->SetLocalScale({0.6f, 0.1f, 0.6f});

  GameObject* canvas = GameObject::Create("HUD");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  GameObject* title = GameObject::Create("Title", canvas->GetTransform());
  Place(title, {0.5f, 1}, {0, -120}, {900, 100});
  auto* titleText = title->AddComponent<RichText>();
  titleText->SetFontSize(64);
  titleText->SetAlignment(TextAnchor::MiddleCenter);
  titleText->SetText("<b>" + SceneManager::GetActiveScene().Name() + "</b>");

  GameObject* button = GameObject::Create("TapButton", canvas->GetTransform());
  Place(button, {0.5f, 0}, {0, 220}, {480, 140});
  button->AddComponent<Image>()->SetColor(Color(1, 0.55f, 0.1f));
  auto* tap = button->AddComponent<Button>();
  GameObject* label = GameObject::Create("Label", button->GetTransform());
  RectTransform& labelRect = RectTransform::Of(*label);
  // Anchors on opposite corners with a zero size delta stretch the label over the whole button, so
  // it follows the button's size.
  labelRect.SetAnchors({0, 0}, {1, 1});
  labelRect.SetSizeDelta({0, 0});
  auto* text = label->AddComponent<RichText>();
  text->SetFontSize(56);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetText("Taps: 0");
  // The count is owned by the click handler through the shared pointer, because this function
  // returns long before the first tap. It starts at 0 again on each load.
  auto taps = std::make_shared<int>(0);
  tap->OnClick().Add([text, taps] { text->SetText("Taps: " + std::to_string(++*taps)); });

  GameObject* panel = GameObject::Create("DragPanel", canvas->GetTransform());
  Place(panel, {0, 0.5f}, {200, 0}, {200, 200});
  panel->AddComponent<Image>()->SetColor(Color(0.2f, 0.3f, 0.9f, 0.8f));
  panel->AddComponent<Draggable>();
}
}  // namespace

void AddPlaceholderScenes(Content& content) {
  content.AddService<InputSystem>().AddService<EventSystem>();
  content.BeforeFirstScene("heartbeat", [] {
    GameObject* beat = GameObject::Create("Heartbeat");
    beat->AddComponent<Heartbeat>();
    DontDestroyOnLoad(beat);
  });
  // The target names here must match the registered names crosswise; renaming one scene means
  // changing both lines.
  content.AddScene("Placeholder", [](Scene&) { BuildScene("PlaceholderB", Color(1, 0.6f, 0.1f)); });
  content.AddScene("PlaceholderB", [](Scene&) { BuildScene("Placeholder", Color(0.9f, 0.2f, 0.6f)); });
}

}  // namespace brisko
