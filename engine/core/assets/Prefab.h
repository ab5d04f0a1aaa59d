#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

// An object template: a builder that fills a fresh, still inactive root object with components and
// children. Instantiating runs the builder, then places and activates the copy.
struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
};

using PrefabRef = std::shared_ptr<const Prefab>;

inline PrefabRef MakePrefab(std::string name, std::function<void(GameObject&)> build) {
  return std::make_shared<const Prefab>(Prefab{std::move(name), std::move(build)});
}

}  // namespace engine
