#pragma once
#include <memory>
#include <string_view>
#include <typeindex>

#include "engine/core/assets/Prefab.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class GameObject;
class Object;
class Transform;

// Named assets of the world's content: object templates and shared configuration instances.
struct Assets {
  // The one shared instance of a named asset; logs an error and returns null when unknown.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(LoadRaw(name, std::type_index(typeid(T)), true));
  }
  // The same, silent when the asset is absent (for optional configuration).
  template <class T>
  static std::shared_ptr<T> TryLoad(std::string_view name) {
    return std::static_pointer_cast<T>(LoadRaw(name, std::type_index(typeid(T)), false));
  }
  // An object template by name; logs an error and returns null when unknown.
  static PrefabRef Prefab(std::string_view name);

 private:
  static std::shared_ptr<void> LoadRaw(std::string_view name, std::type_index type, bool logMissing);
};

// Copies of object templates. An active copy has run its creation and enable handlers when the
// call returns; an inactive one runs them when first activated.
GameObject* Instantiate(const PrefabRef& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const PrefabRef& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* InstantiateInactive(const PrefabRef& prefab, Transform* parent = nullptr);
// By asset name; null (and a logged error) when the name is unknown.
GameObject* Instantiate(std::string_view prefabName, Transform* parent = nullptr);

// Destroys an object (with its children) or one component at the end of the frame, or after
// `delay` scaled seconds.
void Destroy(Object* object, float delay = 0);

}  // namespace engine
