/*
 * Answers questions about the device by two routes: screen facts come from a callback kept in the
 * current world, while locale, carrier, installed apps and the background sender go through the
 * Android bridge. Each bridge call catches std::exception and falls back to a fixed answer or to
 * doing nothing, so callers need no handler for it. The connection checks read the engine's
 * reachability at the moment of the call and store nothing.
 */
#include "sdk/config/DeviceUtils.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/app/Application.h"
#include "engine/core/world/World.h"
#include "sdk/config/Log.h"
#include "services/Kits.h"

namespace zorvat {

namespace {
struct ScreenSeam : engine::Service {
  std::function<ScreenFacts()> source;
};

services::AndroidBridge& Bridge() { return services::Kits::Current().Android(); }
}  // namespace

void DeviceUtils::SetScreenSource(std::function<ScreenFacts()> source) {
  engine::World::Current().Get<ScreenSeam>().source = std::move(source);
}

ScreenFacts DeviceUtils::Screen() {
  auto& seam = engine::World::Current().Get<ScreenSeam>();
  return seam.source ? seam.source() : ScreenFacts{};
}

bool DeviceUtils::IsTablet() {
  return IsTablet(Screen(), engine::Application::IsAndroid() || engine::Application::IsIPhone());
}

bool DeviceUtils::IsTablet(const ScreenFacts& screen, bool mobilePlatform) {
  if (std::max(screen.width, screen.height) < 800) return false;
  // The density test has to come before the divisions below.
  if (!mobilePlatform || screen.dpi <= 0) return false;
  // Pixels over dots per inch give inches: 1920 × 1200 at 240 dpi is 8 × 5 with a diagonal of
  // about 9.4, a tablet; 1920 × 1080 at 400 dpi is 4.8 × 2.7, about 5.5, not one.
  double width = screen.width / screen.dpi;
  double height = screen.height / screen.dpi;
  return std::sqrt(width * width + height * height) >= 6.5;
}

std::string DeviceUtils::GetLocale() {
  try {
    return Bridge().GetDefaultLocaleCountry();
  } catch (const std::exception&) {
    return "unknown";
  }
}

std::string DeviceUtils::GetCarrier() {
  try {
    return Bridge().GetSimOperatorName();
  } catch (const std::exception&) {
    return "unknown";
  }
}

void DeviceUtils::StartZorvatService(const std::string& url, const std::string& data) {
  try {
    Bridge().StartServiceHelper(url, data);
  } catch (const std::exception&) {
  }
}

bool DeviceUtils::IsVeskAppInstalled(const std::string& appId) {
  try {
    return Bridge().IsAppInstalled(appId);
  } catch (const std::exception&) {
    return false;
  }
}

bool InternetConnectionUtils::IsConnected() {
  return engine::Application::InternetReachability() != engine::Reachability::NotReachable;
}

bool NetworkUtils::IsConnectedViaWifi() {
  return engine::Application::InternetReachability() == engine::Reachability::ViaLocalArea;
}

bool NetworkUtils::IsConnectedViaCarrier() {
  return engine::Application::InternetReachability() == engine::Reachability::ViaCarrier;
}

}  // namespace zorvat
