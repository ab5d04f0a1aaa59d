#pragma once
#include <functional>
#include <string>

#include "engine/core/app/AppInfo.h"
#include "engine/core/event/Event.h"

namespace engine {

enum class Reachability;

// The running application: its facts, its notices and the seams to the platform.
struct Application {
  static bool IsPlaying();
  static bool IsPaused();
  static bool IsFocused();
  static bool IsQuitting();
  // Asks the main loop to stop after this frame.
  static void Quit();

  static const AppInfo& Info();
  static const std::string& Version();
  static const std::string& Identifier();
  static const std::string& ProductName();
  static const std::string& EngineVersion();
  static const std::string& PlatformName();
  static bool IsAndroid();
  static bool IsIPhone();
  static bool IsMobilePlatform();
  static const std::string& SystemLanguage();
  static const std::string& DeviceModel();
  static const std::string& DeviceUniqueIdentifier();
  static const std::string& OperatingSystem();
  // The data folder for save files; empty when the world keeps nothing on disk.
  static const std::string& PersistentDataPath();
  static Reachability InternetReachability();

  // Through the world's URL seam; false when there is none or it refused.
  static bool OpenURL(const std::string& url);

  static Event<bool>& Paused();
  static Event<bool>& FocusChanged();
  static Event<>& Quitting();
};

}  // namespace engine
