#pragma once
#include <functional>
#include <string>

namespace zorvat {

struct ScreenFacts {
  float width = 0;   // pixels
  float height = 0;  // pixels
  float dpi = 0;     // 0 when unknown
};

// Android helpers; calls into platform classes go through the Android bridge kit.
struct DeviceUtils {
  // Where screen size and density come from (the device layer sets it); the current world keeps it.
  // Unset, the screen reads as 0 × 0 at 0 dpi.
  static void SetScreenSource(std::function<ScreenFacts()> source);
  static ScreenFacts Screen();

  static bool IsTablet();
  // Longer side at least 800 px, Android or iPhone, and a diagonal of at least 6.5 inches; an unknown
  // density (0 or less) is no tablet.
  static bool IsTablet(const ScreenFacts& screen, bool mobilePlatform);
  static std::string GetLocale();
  static std::string GetCarrier();
  // Hands an already encrypted body to the background sender; failures are swallowed.
  static void StartZorvatService(const std::string& url, const std::string& data);
  static bool IsVeskAppInstalled(const std::string& appId);
  static void LaunchAppStore(const std::string&) {}
  static double GetFreeDiskspace() { return -1; }
  static double GetTotalDiskspace() { return -1; }
  static bool HasUserAllowedPushNotifications() { return false; }
};

struct InternetConnectionUtils {
  static bool IsConnected();
};

struct NetworkUtils {
  static bool IsConnectedViaWifi();
  static bool IsConnectedViaCarrier();
};

// The iOS bridge exists on Android only as constants.
struct iOSExterns {
  static void InitStepback(bool, bool, const std::string&) {}
  static double GetFreeDiskspace() { return 0; }
  static double GetTotalDiskspace() { return 0; }
  static bool HasUserAllowedPushNotifications() { return false; }
  static std::string GetBuildNumber() { return "0"; }
};

}  // namespace zorvat
