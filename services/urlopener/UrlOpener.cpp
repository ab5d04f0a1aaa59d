/*
 * Checks addresses and passes the accepted ones to the system. OpenUrl and OpenStorePage each
 * apply their own check and then call the virtual Launch, which does no checking itself, so a new
 * entry point has to check first. The desktop Launch starts a child process and leaves waiting for
 * it to a separate thread. The opener in use is kept in the current world.
 */
#include "services/urlopener/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/log/Logger.h"
#include "engine/core/world/World.h"

extern char** environ;

namespace services {

namespace {

// Only the text is lowered, so the prefix has to be given in lower case.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  size_t n = std::strlen(prefix);
  if (text.size() < n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool UrlOpener::IsSafeWebUrl(const std::string& url) {
  bool https = StartsWithNoCase(url, "https://") && url.size() > 8;
  bool mailto = StartsWithNoCase(url, "mailto:") && url.size() > 7;
  if (!https && !mailto) return false;
  for (unsigned char c : url) {
    // Spaces and control characters never belong in an address, and a link that carries shell
    // syntax is hostile even though no shell reads it here (the platform's handler might).
    // A leading "-" cannot occur after the scheme check, so xdg-open never reads an option.
    if (c <= 0x20 || c == 0x7f) return false;
    // strchr would also match a zero byte, as the end of its list, but the line above has already
    // refused that.
    if (std::strchr("`$;|<>\"'\\", c)) return false;
  }
  return true;
}

bool UrlOpener::IsPackageId(const std::string& id) {
  if (id.empty() || id.front() == '.' || id.back() == '.') return false;
  // Starting as if after a dot lets one comparison catch empty parts: in "com..x" the second dot
  // follows a dot and is refused.
  char previous = '.';
  for (char c : id) {
    bool word = std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    if (!word && c != '.') return false;
    if (c == '.' && previous == '.') return false;
    previous = c;
  }
  return true;
}

bool UrlOpener::OpenUrl(const std::string& url) {
  if (!IsSafeWebUrl(url)) {
    engine::Log::Warning("UrlOpener: refused to open \"" + url + "\" (only https and mailto links are opened)");
    return false;
  }
  // The result means that the address was accepted. A failure to start the program is only logged
  // by Launch.
  Launch(url);
  return true;
}

bool UrlOpener::OpenStorePage(const std::string& packageId) {
  if (!IsPackageId(packageId)) {
    engine::Log::Warning("UrlOpener: refused to open the store page of \"" + packageId + "\" (not a package id)");
    return false;
  }
  Launch(StorePageUrl(packageId));
  return true;
}

UrlOpener& UrlOpener::Current() {
  auto& slot = engine::World::Current().Get<UrlOpenerSlot>();
  // Created on first use, so a world in which a test installs its own opener first never builds
  // the desktop one.
  if (!slot.opener) slot.opener = std::make_shared<DesktopUrlOpener>();
  return *slot.opener;
}

void UrlOpener::Install(std::shared_ptr<UrlOpener> opener) {
  engine::World::Current().Get<UrlOpenerSlot>().opener = std::move(opener);
}

void DesktopUrlOpener::Launch(const std::string& url) {
  // The argument vector takes pointers to writable characters, hence the local copies. They only
  // have to last until the spawn call returns.
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so rc and not errno goes to strerror.
  int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (rc != 0) {
    engine::Log::Warning(std::string("UrlOpener: could not start xdg-open: ") + std::strerror(rc));
    return;
  }
  engine::Log::Info("UrlOpener: opening " + url);
  // Reap the child without blocking the frame.
  std::thread([pid] {
    // A finished child stays a zombie until it is waited for. The loop repeats only when a signal
    // interrupted the wait.
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace services
