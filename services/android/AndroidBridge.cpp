/*
 * Answers platform calls on a desktop: the locale fixed at construction supplies the country, the
 * background send becomes a log line, and the other calls throw BridgeError through one helper.
 * Callers must expect the exception even from a yes-or-no question such as IsAppInstalled.
 */
#include "services/android/AndroidBridge.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/log/Logger.h"

namespace services {

namespace {
std::string ProcessLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable wins even when it names no country: LC_ALL=C hides
    // LANG=de_AT.UTF-8, and GetDefaultLocaleCountry then throws.
    if (value && *value) return value;
  }
  return {};
}

// Being noreturn lets callers with a result type end without a return statement.
[[noreturn]] void AndroidOnly(const std::string& call) {
  throw BridgeError(call + " needs Android; this is a desktop build");
}
}  // namespace

DesktopAndroidBridge::DesktopAndroidBridge(std::string locale)
    : locale_(locale.empty() ? ProcessLocale() : std::move(locale)) {}

std::string DesktopAndroidBridge::CountryOfLocale(const std::string& locale) {
  // language[_territory][.codeset][@modifier]
  size_t underscore = locale.find('_');
  if (underscore == std::string::npos) return {};
  size_t end = locale.find_first_of(".@", underscore + 1);
  // In "de_AT.UTF-8" the underscore is at 2 and the dot at 5, so 5 - 2 - 1 = 2 characters are
  // taken.
  std::string country = locale.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
  for (char c : country) {
    // One non-letter rejects the whole part: "es_419" gives no country. The cast matters because
    // isalpha is undefined for negative char values.
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
  }
  return country;
}

int64_t DesktopAndroidBridge::GetPackageLongVersionCode(const std::string&) { AndroidOnly("getPackageInfo"); }

std::string DesktopAndroidBridge::GetDefaultLocaleCountry() {
  std::string country = CountryOfLocale(locale_);
  if (country.empty()) throw BridgeError("the process locale '" + locale_ + "' names no country");
  return country;
}

std::string DesktopAndroidBridge::GetSimOperatorName() { AndroidOnly("getSimOperatorName"); }

void DesktopAndroidBridge::StartServiceHelper(const std::string& url, const std::string& body) {
  // The body carries user identifiers: only its length goes to the log.
  engine::Log::Info("android bridge (desktop): background send to " + url + " not made (" +
                    std::to_string(body.size()) + " characters)");
}

bool DesktopAndroidBridge::IsAppInstalled(const std::string&) { AndroidOnly("IsAppInstalled"); }

void DesktopAndroidBridge::InitWaterfallConfiguration(const std::string&, bool) { AndroidOnly("waterfall init"); }

}  // namespace services
