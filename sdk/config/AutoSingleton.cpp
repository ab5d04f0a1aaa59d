#include "sdk/config/AutoSingleton.h"

#include "engine/core/world/World.h"

namespace zorvat::detail {

namespace {
// A cache of the current world's table, so that lookups from worker threads never walk the world's
// service list. Cleared by the table itself when its world goes.
const engine::World* gCachedWorld = nullptr;
SingletonTable* gCachedTable = nullptr;
}  // namespace

std::recursive_mutex& SingletonMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

SingletonTable& CurrentSingletonTable() {
  engine::World& world = engine::World::Current();
  if (gCachedWorld != &world || !gCachedTable) {
    gCachedTable = &world.Get<SingletonTable>();
    gCachedWorld = &world;
  }
  return *gCachedTable;
}

SingletonTable::~SingletonTable() {
  {
    std::lock_guard lock(SingletonMutex());
    if (gCachedTable == this) {
      gCachedTable = nullptr;
      gCachedWorld = nullptr;
    }
  }
  while (!entries_.empty()) entries_.pop_back();
}

void* SingletonTable::Find(std::type_index type) const {
  for (auto& [key, instance] : entries_) {
    if (key == type) return instance.get();
  }
  return nullptr;
}

void* SingletonTable::Insert(std::type_index type, std::shared_ptr<void> instance) {
  entries_.emplace_back(type, std::move(instance));
  return entries_.back().second.get();
}

}  // namespace zorvat::detail
