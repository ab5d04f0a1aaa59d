#pragma once
#include <string>
#include <string_view>

#include "engine/core/event/Event.h"
#include "engine/core/scene/Scene.h"

namespace engine {

class GameObject;

// The build list and the active scene. Loads are deferred to the end of the frame.
struct SceneManager {
  static int SceneCountInBuildSettings();
  // Empty for an index outside the build list.
  static std::string GetSceneNameByBuildIndex(int index);
  static std::string GetScenePathByBuildIndex(int index);
  // -1 when the name is not in the build list.
  static int GetBuildIndexByName(std::string_view name);

  // Requests a load at the end of this frame. Unknown names and indices log an error, change
  // nothing and return false. A later request in the same frame replaces an earlier one.
  static bool LoadScene(std::string_view name);
  static bool LoadScene(int buildIndex);
  static bool IsLoadPending();

  static const Scene& GetActiveScene();
  static const Scene& PersistentScene();

  // Raised after the old scene's objects were destroyed, with the old scene.
  static Event<const Scene&>& SceneUnloaded();
  // Raised once the new scene's objects got their creation and enable handlers (also for the first scene).
  static Event<const Scene&, const Scene&>& ActiveSceneChanged();
};

// Keeps the object's whole hierarchy across scene loads: a non-root object keeps its root.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
