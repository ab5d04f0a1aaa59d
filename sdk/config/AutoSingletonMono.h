#pragma once
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/app/Application.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/core/world/Subsystem.h"
#include "sdk/config/ZorvatComponent.h"

namespace zorvat {

namespace detail {
// The registered component of each singleton class in one world.
class MonoSingletonTable : public engine::Service {
 public:
  engine::Component* Find(std::type_index type) const;
  void Set(std::type_index type, engine::Component* component);

 private:
  std::vector<std::pair<std::type_index, engine::Ref<engine::Component>>> entries_;
};

// Null when no world exists.
MonoSingletonTable* CurrentMonoTable();
// The class name without its namespaces: "zorvat::RequestRunner" gives "RequestRunner".
std::string ShortClassName(const std::type_info& type);
}  // namespace detail

// Base of the SDK's component singletons: `class RequestRunner : public AutoSingletonMono<RequestRunner>`.
// The first component of the class to be created registers; a destroyed one counts as absent.
template <class T>
class AutoSingletonMono : public ZorvatComponent {
 public:
  // The registered component; when there is none and the application runs, a new object
  // "_Zorvat_<class>" with a T on it. Null outside a running application.
  static T* Instance() {
    if (T* existing = Registered()) return existing;
    if (!engine::Application::IsPlaying()) return nullptr;
    engine::GameObject* object = engine::GameObject::Create("_Zorvat_" + detail::ShortClassName(typeid(T)));
    T* made = object->AddComponent<T>();
    // Inside a scene build the creation handler waits for the batch: register now, so a second
    // read in the meantime does not make another one.
    if (!Registered()) detail::CurrentMonoTable()->Set(typeid(T), made);
    return Registered();
  }
  // The registered component without creating one.
  static T* Registered() {
    detail::MonoSingletonTable* table = detail::CurrentMonoTable();
    if (!table) return nullptr;
    engine::Component* found = table->Find(typeid(T));
    if (!found || found->IsDestroyPending()) return nullptr;
    return static_cast<T*>(found);
  }
  // Forgets the registered component (tests).
  static void ResetInstance() {
    if (detail::MonoSingletonTable* table = detail::CurrentMonoTable()) table->Set(typeid(T), nullptr);
  }

  // Registers this component unless a live one is registered already. Subclasses that override it
  // call it first.
  void Awake() override {
    if (!Registered()) detail::CurrentMonoTable()->Set(typeid(T), this);
  }
  void OnApplicationQuit() override {
    if (Registered() == this) ResetInstance();
  }
};

}  // namespace zorvat
