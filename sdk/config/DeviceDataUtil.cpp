/*
 * Gathers the device, application and SDK values from the engine, the settings and the Android
 * bridge, reading them anew on each call.
 */
#include "sdk/config/DeviceDataUtil.h"

#include <exception>

#include "engine/core/app/Application.h"
#include "sdk/config/Log.h"
#include "sdk/config/Settings.h"
#include "sdk/config/Version.h"
#include "services/Kits.h"

namespace zorvat {

using engine::Application;

std::string DeviceDataUtil::BundleId() { return Application::Identifier(); }
std::string DeviceDataUtil::DeviceId() { return Application::DeviceUniqueIdentifier(); }
std::string DeviceDataUtil::AppVersion() { return Application::Version(); }
std::string DeviceDataUtil::EngineVersion() { return Application::EngineVersion(); }
std::string DeviceDataUtil::OperatingSystem() { return Application::OperatingSystem(); }
std::string DeviceDataUtil::OsVersion() { return OsVersionOf(Application::OperatingSystem()); }
std::string DeviceDataUtil::SDKVersion() { return Version::Number; }
std::string DeviceDataUtil::GameId() { return Settings::Instance().VeskGameId; }

// Keeps only the last word, ignoring trailing spaces: in "Android OS 14 / API-34" it starts at
// index 16, giving "Android API-34". A single word is used whole; empty or all-space text comes
// back unchanged.
std::string DeviceDataUtil::OsVersionOf(const std::string& operatingSystem) {
  size_t end = operatingSystem.find_last_not_of(' ');
  if (end == std::string::npos) return operatingSystem;
  size_t start = operatingSystem.rfind(' ', end);
  start = start == std::string::npos ? 0 : start + 1;
  return "Android " + operatingSystem.substr(start, end - start + 1);
}

std::string DeviceDataUtil::BuildNumber() {
  // A failing bridge call is logged and reported as "0", so callers get a number as text and no
  // std::exception.
  try {
    return std::to_string(services::Kits::Current().Android().GetPackageLongVersionCode(BundleId()));
  } catch (const std::exception& e) {
    Log::Error(std::string("Reading the package version code failed: ") + e.what(), "BuildNumber");
    return "0";
  }
}

}  // namespace zorvat
