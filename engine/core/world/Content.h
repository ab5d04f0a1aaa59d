#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/assets/Prefab.h"

namespace engine {

class Scene;
class World;

// Everything a game brings to a world: the build list of scenes, object templates, named assets,
// layer names and start-up hooks. Each layer adds its own entries; the app (or a test) composes them.
struct Content {
  struct SceneEntry {
    std::string name;
    std::string path;
    std::function<void(Scene&)> build;
  };
  struct AssetEntry {
    std::string name;
    std::type_index type;
    std::function<std::shared_ptr<void>()> create;
  };
  struct Hook {
    std::string name;
    std::function<void()> run;
  };

  std::vector<SceneEntry> scenes;  // build order: index 0 loads first
  std::vector<PrefabRef> prefabs;
  std::vector<AssetEntry> assets;
  std::vector<std::pair<int, std::string>> layers;  // user layer names (index 0..31)
  std::vector<Hook> beforeFirstScene;
  std::vector<Hook> afterFirstScene;
  // World services made with the world, so that none misses an early frame (input, UI events).
  std::vector<std::function<void(World&)>> services;

  Content& AddScene(std::string name, std::function<void(Scene&)> build) {
    std::string path = "scenes/" + name;
    scenes.push_back({std::move(name), std::move(path), std::move(build)});
    return *this;
  }
  Content& AddPrefab(PrefabRef prefab) {
    prefabs.push_back(std::move(prefab));
    return *this;
  }
  Content& AddPrefab(std::string name, std::function<void(GameObject&)> build) {
    return AddPrefab(MakePrefab(std::move(name), std::move(build)));
  }
  // One shared instance per world, created on first load.
  template <class T>
  Content& AddAsset(std::string name, std::function<std::shared_ptr<T>()> create) {
    assets.push_back({std::move(name), std::type_index(typeid(T)),
                      [create = std::move(create)]() -> std::shared_ptr<void> { return create(); }});
    return *this;
  }
  template <class T>
  Content& AddAsset(std::string name) {
    return AddAsset<T>(std::move(name), [] { return std::make_shared<T>(); });
  }
  Content& AddLayer(int index, std::string name) {
    layers.emplace_back(index, std::move(name));
    return *this;
  }
  Content& BeforeFirstScene(std::string name, std::function<void()> run) {
    beforeFirstScene.push_back({std::move(name), std::move(run)});
    return *this;
  }
  Content& AfterFirstScene(std::string name, std::function<void()> run) {
    afterFirstScene.push_back({std::move(name), std::move(run)});
    return *this;
  }
  // Defined in World.h (include it to use this).
  template <class T>
  Content& AddService();
  // Appends another content's entries after this one's.
  Content& Merge(const Content& other);
};

}  // namespace engine
