#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/world/Subsystem.h"

namespace shell {

// A remote value as stored: the start-up loader stores text; numbers are accepted too.
using RemoteValue = std::variant<std::string, int32_t, float>;

// The remote values of the launch, kept per world (a fresh world starts empty).
class RemoteConfigs : public engine::Service {
 public:
  using Table = std::map<std::string, RemoteValue, std::less<>>;

  // The current world's table.
  static RemoteConfigs& Current();

  // Stores or replaces the key's value.
  void Set(std::string key, RemoteValue value);
  // Null when the key is absent.
  const RemoteValue* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  void Remove(std::string_view key);
  void Clear() { values_.clear(); }
  size_t Size() const { return values_.size(); }
  const Table& Values() const { return values_; }

 private:
  Table values_;
};

}  // namespace shell
