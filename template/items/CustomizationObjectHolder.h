#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/assets/Assets.h"
#include "engine/core/assets/Prefab.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"

namespace PlayframeNamespace {

// A reference to an asset (material, texture, mesh, object template...), a scene object or a
// component: direct, or by the name it is registered under in the content.
//   auto hat = CustomizationObjectHolder::Direct(capTemplate);        // PrefabRef
//   auto tex = CustomizationObjectHolder::Direct<engine::Texture>(stripes);
//   engine::PrefabRef model = hat.GetObject<engine::Prefab>();
class CustomizationObjectHolder {
 public:
  // Scene objects and components are held weakly; assets are shared.
  template <class T>
  using Result = std::conditional_t<std::is_base_of_v<engine::Object, T>, T*,
                                    std::conditional_t<std::is_same_v<T, engine::Prefab>, engine::PrefabRef, std::shared_ptr<T>>>;

  CustomizationObjectHolder() = default;

  template <class T>
  static CustomizationObjectHolder Direct(std::shared_ptr<T> asset) {
    CustomizationObjectHolder holder;
    holder.directAssetType = std::type_index(typeid(T));
    holder.directAsset = std::move(asset);
    return holder;
  }
  static CustomizationObjectHolder Direct(engine::Object* sceneObject) {
    CustomizationObjectHolder holder;
    holder.directObject = sceneObject;
    return holder;
  }
  static CustomizationObjectHolder FromPath(std::string path) {
    CustomizationObjectHolder holder;
    holder.resourcesPath = std::move(path);
    return holder;
  }

  bool HasDirectReference() const { return directAsset != nullptr || directObject.Get() != nullptr; }

  // The reference as a T, or none: a direct T; a scene object's component T; a component's scene
  // object; or, with no direct reference, the asset of type T registered under the path.
  template <class T>
  Result<T> GetObject() const {
    if constexpr (std::is_base_of_v<engine::Object, T>) {
      engine::Object* object = directObject.Get();
      if (!object) {
        if (!resourcesPath.empty()) {
          engine::Log::Error("CustomizationObjectHolder: scene objects cannot be loaded by path ('" + resourcesPath + "')");
        }
        return nullptr;
      }
      if (T* direct = dynamic_cast<T*>(object)) return direct;
      if constexpr (std::is_base_of_v<engine::Component, T>) {
        if (auto* gameObject = dynamic_cast<engine::GameObject*>(object)) return gameObject->GetComponent<T>();
      }
      if constexpr (std::is_same_v<T, engine::GameObject>) {
        if (auto* component = dynamic_cast<engine::Component*>(object)) return component->GetGameObject();
      }
      return nullptr;
    } else {
      if (!HasDirectReference()) {
        if (resourcesPath.empty()) return nullptr;
        if constexpr (std::is_same_v<T, engine::Prefab>) {
          return engine::Assets::Prefab(resourcesPath);
        } else {
          return engine::Assets::Load<T>(resourcesPath);
        }
      }
      if (directAsset && directAssetType == std::type_index(typeid(T))) {
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(directAsset));
      }
      return nullptr;
    }
  }

  std::shared_ptr<const void> directAsset;
  std::type_index directAssetType = std::type_index(typeid(void));
  engine::Ref<engine::Object> directObject;
  std::string resourcesPath;
};

}  // namespace PlayframeNamespace
