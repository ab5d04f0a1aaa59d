#pragma once

#include "engine/core/world/World.h"

namespace engine {

// Network reachability as the game reads it: 0 none, 1 carrier data, 2 local network (Wi-Fi or
// cable). The value lives in the world (World::InternetReachability); the platform layer and tests
// set it here.
struct Connectivity {
  static Reachability Current() { return World::Current().InternetReachability(); }
  static int Code() { return static_cast<int>(Current()); }
  static bool IsReachable() { return Current() != Reachability::NotReachable; }
  static void Set(Reachability reachability) { World::Current().SetInternetReachability(reachability); }
  // 0, 1 or 2; anything else is refused (logged).
  static void SetCode(int code);
};

}  // namespace engine
