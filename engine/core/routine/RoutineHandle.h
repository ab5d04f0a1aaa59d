#pragma once
#include <cstdint>

namespace engine {

// Names one started routine. It stays valid to hold after the routine ends: stopping or waiting on
// a finished routine does nothing.
struct RoutineHandle {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 = no routine
  bool IsValid() const { return generation != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
