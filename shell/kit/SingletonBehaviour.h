#pragma once
#include "engine/core/assets/Assets.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/world/Subsystem.h"
#include "engine/core/world/World.h"

namespace Basketball::Base {

// Where the instance of one singleton type lives: a world service, so a fresh world starts empty.
template <class T>
struct SingletonSlot : engine::Service {
  engine::Ref<T> instance;
};

// The kit's scene singleton base, written once:
//   class LevelManager : public SingletonBehaviour<LevelManager> { ... };
// The first instance created while none is present becomes Instance; a later one destroys its own
// component (its object and the object's other components stay). Unlike the template's base it
// keeps no level registry and clears Instance when its instance is destroyed.
template <class T>
class SingletonBehaviour : public engine::Component {
 public:
  static engine::Ref<T> Instance() { return Slot().instance; }
  // Present by the engine's presence test: never set, cleared and destroyed all read false.
  static bool IsInstanceExists() { return static_cast<bool>(Slot().instance); }

  // Derived classes that override these call the base first.
  void Awake() override {
    if (IsInstanceExists()) {
      if (Slot().instance.Get() != static_cast<T*>(this)) engine::Destroy(this);
      return;
    }
    Slot().instance = engine::Ref<T>(static_cast<T*>(this));
  }
  void OnDestroy() override {
    auto& slot = Slot();
    // Compare by address: by now our own handle may already read absent.
    if (slot.instance.Get() == static_cast<T*>(this) || !slot.instance) slot.instance.Reset();
  }

 private:
  static SingletonSlot<T>& Slot() { return engine::World::Current().template Get<SingletonSlot<T>>(); }
};

}  // namespace Basketball::Base

// The namespaces that carried their own copy of the base share this one.
namespace Basketball::FlappyDunk { template <class T> using SingletonBehaviour = Basketball::Base::SingletonBehaviour<T>; }
namespace Basketball::Mod16 { template <class T> using SingletonBehaviour = Basketball::Base::SingletonBehaviour<T>; }
namespace Basketball::Mod17 { template <class T> using SingletonBehaviour = Basketball::Base::SingletonBehaviour<T>; }
namespace Basketball::JumpBall { template <class T> using SingletonBehaviour = Basketball::Base::SingletonBehaviour<T>; }
namespace Basketball::SortIt { template <class T> using SingletonBehaviour = Basketball::Base::SingletonBehaviour<T>; }
namespace Basketball::BasketballSort3D { template <class T> using SingletonBehaviour = Basketball::Base::SingletonBehaviour<T>; }
namespace Basketball::CardMatching { template <class T> using SingletonBehaviour = Basketball::Base::SingletonBehaviour<T>; }
