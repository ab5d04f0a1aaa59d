/*
 * Applies a numeric reachability code to the current world; an unknown code is logged and changes
 * nothing.
 */
#include "engine/device/Connectivity.h"

#include <string>

namespace engine {

void Connectivity::SetCode(int code) {
  if (code < 0 || code > 2) {
    World::Current().Log().Error("Connectivity::SetCode: " + std::to_string(code) + " is not 0, 1 or 2");
    return;
  }
  Set(static_cast<Reachability>(code));
}

}  // namespace engine
