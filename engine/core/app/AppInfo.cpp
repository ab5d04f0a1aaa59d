/*
 * Describes the desktop host and starts the program that handles outgoing links. FromHost reads
 * uname and LANG, and LanguageFromLocale turns the locale into a language name. Open checks the
 * link's scheme, spawns the handler directly and leaves a detached thread to collect its exit
 * status, so the caller does not wait.
 */
#include "engine/core/app/AppInfo.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/log/Logger.h"

// POSIX leaves this declaration to the program; passing it on gives the handler the game's
// environment.
extern char** environ;

namespace engine {

std::string AppInfo::LanguageFromLocale(std::string_view locale) {
  struct Language {
    std::string_view code;
    const char* name;
  };
  static constexpr Language languages[] = {
      {"en", "English"}, {"de", "German"},     {"fr", "French"},  {"es", "Spanish"},
      {"it", "Italian"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"ja", "Japanese"},
      {"ko", "Korean"},  {"zh", "Chinese"},    {"tr", "Turkish"},
  };
  // The language code ends at the territory, codeset or modifier: "pt_BR.UTF-8@euro" -> "pt".
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  // The whole code must match: "kok_IN" gives "kok", which is not "ko". A locale without a
  // separator is compared in full.
  for (const Language& language : languages) {
    if (code == language.code) {
      return language.name;
    }
  }
  return "English";
}

AppInfo AppInfo::FromHost(std::string deviceUniqueId) {
  AppInfo info;
  info.deviceModel = "Desktop";
  info.deviceUniqueId = std::move(deviceUniqueId);
  utsname host;
  // When uname fails, osDescription stays empty.
  if (::uname(&host) == 0) {
    info.osDescription = std::string(host.sysname) + " " + host.release + " " + host.machine;
  }
  const char* lang = std::getenv("LANG");
  // getenv returns null for an unset variable, and a string_view must not be built from null.
  info.systemLanguage = LanguageFromLocale(lang != nullptr ? lang : "");
  return info;
}

namespace {

// Folds ASCII letters of the text but not of the prefix, so the prefix must be lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) {
    return false;
  }
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
    if (c != prefix[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool DesktopUrlOpener::IsAllowedUrl(const std::string& url) {
  for (const std::string_view scheme : {"http://", "https://", "mailto:"}) {
    if (StartsWithIgnoringCase(url, scheme) && url.size() > scheme.size()) {
      return true;
    }
  }
  return false;
}

bool DesktopUrlOpener::Open(const std::string& url) {
  if (!IsAllowedUrl(url)) {
    Log::Warning("UrlOpener: refusing to open '" + url + "': only http, https and mailto links are opened");
    return false;
  }
  // argv takes pointers to mutable characters, hence the local copies.
  std::string program = program_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number instead of setting errno.
  if (error != 0) {
    Log::Error("UrlOpener: cannot start '" + program_ + "': " + std::generic_category().message(error));
    return false;
  }
  // The handler may keep running (some start the browser in the foreground): reap it off the caller's thread.
  std::thread([child] {
    // A signal can interrupt the wait, so EINTR is retried; without the wait the ended child would
    // stay a zombie.
    int status;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace engine
