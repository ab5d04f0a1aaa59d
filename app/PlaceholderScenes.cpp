#include "app/PlaceholderScenes.h"

#include "engine/core/Engine.h"

namespace brisko {

namespace {
using namespace engine;

// Kept across loads; counts the scenes it has seen.
struct Heartbeat : Component {
  int scenesSeen = 0;
  ListenerId listener;
  void Awake() override {
    listener = SceneManager::ActiveSceneChanged().Add([this](const Scene&, const Scene& to) {
      ++scenesSeen;
      Log::Info("scene " + to.Name() + " (" + std::to_string(scenesSeen) + ")");
    });
  }
  void OnDestroy() override { SceneManager::ActiveSceneChanged().Remove(listener); }
};

// Moves to the other scene after a second, spinning a little on the way.
struct SceneSwapper : Component {
  std::string next;
  explicit SceneSwapper(std::string n) : next(std::move(n)) {}
  void Start() override {
    StartRoutine([](SceneSwapper* self) -> Routine {
      co_await WaitSeconds(1.0f);
      SceneManager::LoadScene(self->next);
    }(this));
  }
  void Update() override { GetTransform()->Rotate(Vector3(0, Random::Range(30.0f, 90.0f) * Time::DeltaTime(), 0)); }
};
}  // namespace

void AddPlaceholderScenes(Content& content) {
  content.BeforeFirstScene("heartbeat", [] {
    GameObject* beat = GameObject::Create("Heartbeat");
    beat->AddComponent<Heartbeat>();
    DontDestroyOnLoad(beat);
  });
  content.AddScene("Placeholder", [](Scene&) { GameObject::Create("Spinner")->AddComponent<SceneSwapper>("PlaceholderB"); });
  content.AddScene("PlaceholderB", [](Scene&) { GameObject::Create("Spinner")->AddComponent<SceneSwapper>("Placeholder"); });
}

}  // namespace brisko
