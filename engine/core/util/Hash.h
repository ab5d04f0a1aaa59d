#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// FNV-1a, 32-bit, over the bytes of name (UTF-8). Stable across runs and platforms, so the value
// can be stored in assets and computed at compile time for switch labels and lookups.
constexpr std::uint32_t NameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace engine
