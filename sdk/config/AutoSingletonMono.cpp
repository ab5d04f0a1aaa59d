/*
 * Keeps one component per class in a table owned by the world. AutoSingletonMono reads and fills
 * it, and names new objects through ShortClassName.
 */
#include "sdk/config/AutoSingletonMono.h"

#include "engine/core/util/TypeName.h"
#include "engine/core/world/World.h"

namespace zorvat::detail {

engine::Component* MonoSingletonTable::Find(std::type_index type) const {
  for (auto& [key, component] : entries_) {
    if (key == type) return component.Get();
  }
  return nullptr;
}

// Replaces an existing entry, so each type has at most one. Setting null keeps the entry but makes
// Find return null.
void MonoSingletonTable::Set(std::type_index type, engine::Component* component) {
  for (auto& [key, registered] : entries_) {
    if (key == type) {
      registered = component;
      return;
    }
  }
  entries_.emplace_back(type, component);
}

MonoSingletonTable* CurrentMonoTable() {
  engine::World* world = engine::World::TryCurrent();
  return world ? &world->Get<MonoSingletonTable>() : nullptr;
}

std::string ShortClassName(const std::type_info& type) {
  std::string name = engine::DemangledName(type);
  size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace zorvat::detail
