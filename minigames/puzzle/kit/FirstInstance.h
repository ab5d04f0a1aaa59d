#pragma once
#include "engine/core/object/Ref.h"
#include "engine/core/world/Subsystem.h"
#include "engine/core/world/World.h"

namespace Basketball::Puzzle {

// A per-world slot that keeps the first component claiming it: a later claim changes nothing and
// destroys nothing, and the slot is never cleared. A destroyed component reads as empty, so the
// next claim after it takes the slot.
//   void Awake() override { Puzzle::FirstInstance<GameManager>::Claim(this); }
//   auto manager = Puzzle::FirstInstance<GameManager>::Get();
template <class T>
struct FirstInstance : engine::Service {
  engine::Ref<T> instance;

  // True when `component` holds the slot afterwards.
  static bool Claim(T* component) {
    auto& slot = Slot();
    if (!slot.instance) slot.instance = engine::Ref<T>(component);
    return slot.instance.Get() == component;
  }
  static engine::Ref<T> Get() { return Slot().instance; }

 private:
  static FirstInstance& Slot() { return engine::World::Current().template Get<FirstInstance<T>>(); }
};

}  // namespace Basketball::Puzzle
