#pragma once
#include <typeindex>
#include <vector>

#include "engine/core/assets/Assets.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "template/core/TemplateState.h"

// The scene singleton base of the template:
//   class Playframe : public SingletonBehaviour<Playframe> { ... };
// SingletonBehaviour<> (T = void) is the non-generic base that holds the level-lifecycle registry:
// every live first instance of every SingletonBehaviour<T>, in creation order, hears the four level
// broadcasts.
template <class T = void>
class SingletonBehaviour;

template <>
class SingletonBehaviour<void> : public engine::Component {
 public:
  virtual void OnLevelInitialized() {}
  virtual void OnLevelStarted() {}
  virtual void OnLevelFinished(bool /*success*/) {}
  virtual void OnLevelClosed() {}

  // Each calls its operation on every registered singleton, walking by index and re-reading the
  // count, so entries registered during the walk are reached too. Removals come only from
  // destruction handlers, which the engine runs at the end of the frame, so none is skipped. One
  // that throws is logged and the walk goes on.
  static void TriggerLevelInitialized();
  static void TriggerLevelStarted();
  static void TriggerLevelFinished(bool success);
  static void TriggerLevelClosed();

  // The registry, first registered first.
  static const std::vector<engine::Ref<SingletonBehaviour<>>>& Registered();

 protected:
  void Register();
  void Unregister();
};

// The first instance created while no live one exists becomes Instance and joins the registry; one
// created while a live instance exists destroys itself (the component only: its object and the
// object's other components stay) and never joins. Instance is a weak handle: after its component
// is destroyed it reads absent until the next instance takes over.
template <class T>
class SingletonBehaviour : public SingletonBehaviour<void> {
 public:
  static engine::Ref<T> Instance() {
    auto& instances = TemplateState::Current().instances;
    auto it = instances.find(std::type_index(typeid(T)));
    if (it == instances.end()) return {};
    return engine::Ref<T>(static_cast<T*>(it->second.Get()));
  }

  // Derived classes that override these call the base first.
  void Awake() override {
    auto& slot = TemplateState::Current().instances[std::type_index(typeid(T))];
    // One already being destroyed counts as none, so a replacement made in the same frame takes over.
    if (!slot || slot->IsDestroyPending()) {
      slot = engine::Ref<SingletonBehaviour<>>(this);
      Register();
    } else if (slot.Get() != this) {
      engine::Destroy(this);
    }
  }
  void OnDestroy() override { Unregister(); }

  // False for a duplicate that is removing itself.
  bool IsInstance() const { return Instance().Get() == static_cast<const T*>(this); }
};
