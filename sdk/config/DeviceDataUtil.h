#pragma once
#include <string>

namespace zorvat {

// The device and application facts that requests and events carry.
struct DeviceDataUtil {
  static std::string BundleId();
  static std::string DeviceId();
  static std::string Platform() { return "android"; }
  static std::string AppVersion();
  static std::string EngineVersion();
  static std::string OperatingSystem();
  // "Android " and the last blank-separated word of the description; the description itself when
  // it has no word.
  static std::string OsVersion();
  static std::string OsVersionOf(const std::string& operatingSystem);
  static std::string SDKVersion();
  static std::string GameId();
  // The installed package's long version code; "0" with an error line when the bridge fails (a
  // desktop has no package manager, and the start-up chain must go on).
  static std::string BuildNumber();
};

}  // namespace zorvat
