/*
 * Keeps one map of remote values per world, reached through the world's service lookup. Find hands
 * out a pointer into that map, so it must not be used after its key is removed.
 */
#include "shell/remote/RemoteConfigs.h"

#include "engine/core/world/World.h"

namespace shell {

RemoteConfigs& RemoteConfigs::Current() { return engine::World::Current().Get<RemoteConfigs>(); }

void RemoteConfigs::Set(std::string key, RemoteValue value) { values_.insert_or_assign(std::move(key), std::move(value)); }

const RemoteValue* RemoteConfigs::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void RemoteConfigs::Remove(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

}  // namespace shell
