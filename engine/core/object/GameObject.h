#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/MethodArg.h"
#include "engine/core/object/Object.h"
#include "engine/core/scene/SceneId.h"

namespace engine {

class Transform;

template <class T>
constexpr int ExecutionOrderOf() {
  if constexpr (requires { T::executionOrder; }) {
    return T::executionOrder;
  } else {
    return 0;
  }
}

// A named node of a scene: a transform, a list of components, a tag, a layer and an active flag.
class GameObject final : public Object {
 public:
  // A new active root object in the active scene.
  static GameObject* Create(std::string name = "GameObject");
  // A new object under `parent` (local pose zero), active unless asked otherwise.
  static GameObject* Create(std::string name, Transform* parent, bool active = true);

  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool CompareName(std::string_view name) const { return name_ == name; }

  Transform* GetTransform() const { return transform_; }

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  SceneId Scene() const { return scene_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), ExecutionOrderOf<T>());
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (c->IsDestroyPending()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_) {
      if (c->IsDestroyPending()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
  }
  // Depth first, the object itself first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
  }
  // The object itself, then its parent and ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Calls the named method on every component of this object that registered it, enabled or not.
  // Returns how many received it.
  int SendMessage(std::string_view method, const MethodArg& arg = {});

  // Calls visit(object) on this object and its subtree, depth first with the parent first, skipping
  // inactive subtrees unless asked; stops early when visit returns false.
  template <class F>
  bool VisitDepthFirst(F&& visit, bool includeInactive) const;

  // Active objects only, in scene order.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Transform;
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component, int order);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  SceneId scene_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
  size_t worldIndex_ = 0;                               // slot in the world's object table
};

}  // namespace engine

#include "engine/core/object/Transform.h"

namespace engine {

template <class F>
bool GameObject::VisitDepthFirst(F&& visit, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return true;
  if (!visit(const_cast<GameObject*>(this))) return false;
  for (Transform* child : transform_->Children()) {
    if (!child->GetGameObject()->VisitDepthFirst(visit, includeInactive)) return false;
  }
  return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitDepthFirst(
      [&](GameObject* go) {
        found = go->GetComponent<T>();
        return found == nullptr;
      },
      includeInactive);
  return found;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  VisitDepthFirst(
      [&](GameObject* go) {
        go->GetComponents(out);
        return true;
      },
      includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->Parent()) {
    GameObject* go = t->GetGameObject();
    if (!includeInactive && !go->ActiveInHierarchy()) continue;
    if (T* found = go->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  for (const Transform* t = transform_; t; t = t->Parent()) {
    GameObject* go = t->GetGameObject();
    if (!includeInactive && !go->ActiveInHierarchy()) continue;
    go->GetComponents(out);
  }
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return owner_->GetComponentInParent<T>(includeInactive);
}

// Scene-wide lookups over the loaded scenes (the active one and the persistent one), in scene order.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

void ForEachRoot(const std::function<bool(GameObject*)>& visit);

template <class T>
T* FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  ForEachRoot([&](GameObject* root) {
    found = root->GetComponentInChildren<T>(includeInactive);
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  ForEachRoot([&](GameObject* root) {
    root->GetComponentsInChildren(out, includeInactive);
    return true;
  });
  return out;
}

}  // namespace engine
