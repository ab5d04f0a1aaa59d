#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/app/AppInfo.h"

namespace engine {

class Clock;
class UrlOpener;

struct WorldConfig {
  uint64_t seed = 1;
  bool headless = true;
  // Folder for preferences, save files and local configuration. Empty: nothing touches the disk
  // and preferences live in memory.
  std::string dataDir;
  std::shared_ptr<Clock> clock;          // null: the system clock
  std::shared_ptr<UrlOpener> urlOpener;  // null: URLs are logged and reported as not opened
  AppInfo app;
  bool echoLog = true;
};

}  // namespace engine
