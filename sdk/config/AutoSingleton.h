#pragma once
#include <memory>
#include <mutex>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/world/Subsystem.h"

namespace zorvat {

namespace detail {
// The plain singletons of one world, destroyed with it in reverse order of creation.
class SingletonTable : public engine::Service {
 public:
  ~SingletonTable() override;
  void* Find(std::type_index type) const;
  void* Insert(std::type_index type, std::shared_ptr<void> instance);

 private:
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> entries_;
};

// Serialises every lookup and creation, so racing first reads make one instance. Recursive because
// a constructor may reach another singleton.
std::recursive_mutex& SingletonMutex();
// The current world's table; call with SingletonMutex held.
SingletonTable& CurrentSingletonTable();
}  // namespace detail

// Base of the SDK's plain singletons: `class Log : public AutoSingleton<Log>`. The instance belongs
// to the current world and is created on its first read through T's private constructor (T befriends
// AutoSingleton<T>). Safe to call from any thread; the first read of a world should happen on its
// main thread, since creating the table touches the world's service list.
template <class T>
class AutoSingleton {
 public:
  static T& Instance() {
    std::lock_guard lock(detail::SingletonMutex());
    detail::SingletonTable& table = detail::CurrentSingletonTable();
    if (void* found = table.Find(typeid(T))) return *static_cast<T*>(found);
    std::shared_ptr<T> made(new T());
    return *static_cast<T*>(table.Insert(typeid(T), std::move(made)));
  }

 protected:
  AutoSingleton() = default;
  AutoSingleton(const AutoSingleton&) = delete;
  AutoSingleton& operator=(const AutoSingleton&) = delete;
};

}  // namespace zorvat
