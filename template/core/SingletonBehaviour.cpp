/*
 * Keeps the ordered registry of live singletons and sends the four level events through it. The
 * public triggers differ only in the handler they name, and Broadcast does the walk for each.
 * Register and Unregister are called from the creation and destruction handlers of the typed base.
 */
#include "template/core/SingletonBehaviour.h"

#include <algorithm>

#include "engine/core/world/World.h"

namespace {

template <class F>
void Broadcast(const char* what, F&& call) {
  auto& registry = TemplateState::Current().singletons;
  engine::World& world = engine::World::Current();
  // An iterator would become invalid if a handler registered a new singleton and the vector grew.
  for (size_t i = 0; i < registry.size(); ++i) {
    SingletonBehaviour<>* entry = registry[i].Get();
    if (!entry) continue;
    world.Guard(*entry, what, [&] { call(*entry); });
  }
}

}  // namespace

void SingletonBehaviour<void>::TriggerLevelInitialized() {
  Broadcast("OnLevelInitialized", [](SingletonBehaviour<>& s) { s.OnLevelInitialized(); });
}
void SingletonBehaviour<void>::TriggerLevelStarted() {
  Broadcast("OnLevelStarted", [](SingletonBehaviour<>& s) { s.OnLevelStarted(); });
}
void SingletonBehaviour<void>::TriggerLevelFinished(bool success) {
  Broadcast("OnLevelFinished", [success](SingletonBehaviour<>& s) { s.OnLevelFinished(success); });
}
void SingletonBehaviour<void>::TriggerLevelClosed() {
  Broadcast("OnLevelClosed", [](SingletonBehaviour<>& s) { s.OnLevelClosed(); });
}

const std::vector<engine::Ref<SingletonBehaviour<>>>& SingletonBehaviour<void>::Registered() {
  return TemplateState::Current().singletons;
}

void SingletonBehaviour<void>::Register() { TemplateState::Current().singletons.emplace_back(this); }

// Erasing keeps the order of the rest. A duplicate that never registered is not found, so its
// destruction changes nothing.
void SingletonBehaviour<void>::Unregister() {
  auto& registry = TemplateState::Current().singletons;
  auto it = std::find_if(registry.begin(), registry.end(), [this](const auto& r) { return r.Get() == this; });
  if (it != registry.end()) registry.erase(it);
}
