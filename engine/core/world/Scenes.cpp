// The build list and scene loading.
#include "engine/core/object/GameObject.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/world/World.h"

namespace engine {

// Matches an entry by name or by path, so either works. With duplicates the lowest index wins, and
// -1 means no match.
int World::BuildIndexOf(std::string_view name) const {
  for (size_t i = 0; i < content_.scenes.size(); ++i) {
    if (content_.scenes[i].name == name || content_.scenes[i].path == name) return static_cast<int>(i);
  }
  return -1;
}

// Only records the request. Frame does the load after its destruction pass, so the caller's scene
// stays in place until then. A second valid request in the same frame replaces the first, while an
// out-of-range index leaves the pending one untouched.
bool World::RequestLoad(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(content_.scenes.size())) {
    logger_.Error("unknown scene build index " + std::to_string(buildIndex));
    return false;
  }
  pendingLoad_ = buildIndex;
  return true;
}

// The index is not checked here. RequestLoad and Boot have already limited it to the build list.
void World::LoadSceneNow(int buildIndex) {
  const Content::SceneEntry& entry = content_.scenes[static_cast<size_t>(buildIndex)];

  // 1. The old scene's objects go, with their disable and destruction handlers.
  for (int guard = 0; guard < 8 && !activeScene_->roots_.empty(); ++guard) {
    // A copy, because destroying objects and running their handlers can change the root list.
    // Handlers may also create new roots, so the pass repeats, at most eight times, to end even if
    // they keep doing so.
    std::vector<GameObject*> roots = activeScene_->roots_;
    for (GameObject* root : roots) Destroy(root, 0);
    DestroyPass();
  }

  auto next = std::make_unique<Scene>();
  next->id_ = SceneId{nextSceneHandle_++};
  next->name_ = entry.name;
  next->path_ = entry.path;
  next->buildIndex_ = buildIndex;
  next->loaded_ = true;
  // The old scene stays alive until this function returns, since the unload and scene-change
  // handlers below receive references to it.
  std::unique_ptr<Scene> old = std::move(activeScene_);
  old->loaded_ = false;
  old->roots_.clear();
  activeScene_ = std::move(next);

  // 2. Unloaded, for a real scene (not the empty one a world starts with).
  if (old->buildIndex_ >= 0) {
    // Subsystems hear of the unload before event listeners do. At this point the new scene is
    // already active but still empty.
    ForEachSubsystem([&](Subsystem& s) { s.OnSceneUnloaded(*old); });
    sceneUnloaded_.Invoke(*old);
  }

  // 3. Build; creation and enable handlers run as one ordered batch when the build closes.
  time_.sceneLoadTime = time_.time;
  BeginBuild();
  // A build that throws a std::exception is logged and the load goes on. EndBuild still runs, so
  // the build scope closes.
  try {
    if (entry.build) entry.build(*activeScene_);
  } catch (const std::exception& e) {
    logger_.Exception(e, "building scene '" + entry.name + "'");
  }
  EndBuild();

  // 4. Active scene changed, also for the first scene. 5. Starts run at the next phase head.
  activeSceneChanged_.Invoke(*old, *activeScene_);
}

// --- the static face ---

int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(World::Current().GetContent().scenes.size()); }

std::string SceneManager::GetSceneNameByBuildIndex(int index) {
  auto& scenes = World::Current().GetContent().scenes;
  // An index out of range gives an empty string and logs nothing.
  if (index < 0 || index >= static_cast<int>(scenes.size())) return {};
  return scenes[static_cast<size_t>(index)].name;
}

std::string SceneManager::GetScenePathByBuildIndex(int index) {
  auto& scenes = World::Current().GetContent().scenes;
  if (index < 0 || index >= static_cast<int>(scenes.size())) return {};
  return scenes[static_cast<size_t>(index)].path;
}

int SceneManager::GetBuildIndexByName(std::string_view name) { return World::Current().BuildIndexOf(name); }

bool SceneManager::LoadScene(std::string_view name) {
  World& world = World::Current();
  int index = world.BuildIndexOf(name);
  // Checked here so that the log shows the requested name. RequestLoad could only report index -1.
  if (index < 0) {
    world.Log().Error("unknown scene '" + std::string(name) + "'");
    return false;
  }
  return world.RequestLoad(index);
}

bool SceneManager::LoadScene(int buildIndex) { return World::Current().RequestLoad(buildIndex); }
bool SceneManager::IsLoadPending() { return World::Current().IsLoadPending(); }
const Scene& SceneManager::GetActiveScene() { return World::Current().ActiveScene(); }
const Scene& SceneManager::PersistentScene() { return World::Current().PersistentScene(); }
Event<const Scene&>& SceneManager::SceneUnloaded() { return World::Current().SceneUnloaded(); }
Event<const Scene&, const Scene&>& SceneManager::ActiveSceneChanged() { return World::Current().ActiveSceneChanged(); }

void DontDestroyOnLoad(GameObject* object) {
  // An object that is no longer alive is ignored without a log entry.
  if (!IsAlive(object)) return;
  World::Current().MakePersistent(*object);
}

// Visits the persistent scene's roots first. When the visitor returns false the whole walk ends,
// not just the current scene's part.
void ForEachRoot(const std::function<bool(GameObject*)>& visit) { World::Current().ForEachRoot(visit); }

}  // namespace engine
