#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world/Subsystem.h"

namespace services {

// Opens links in the system's browser or mail program. Every address comes from server text, so
// only "https" and "mailto" are opened; anything else is refused with a warning. The store page
// has its own call, which builds the only "market" address that is ever opened.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  // Opens an "https" or "mailto" address; returns false (and warns) for anything else.
  bool OpenUrl(const std::string& url);
  // Opens "market://details?id=" + packageId when the id has the package-name form.
  bool OpenStorePage(const std::string& packageId);

  // "https:" or "mailto:" (scheme case-insensitive), no control characters or spaces, and none of
  // the shell's metacharacters ` $ ; | < > " ' \ (a well-formed link escapes them).
  static bool IsSafeWebUrl(const std::string& url);
  // [A-Za-z0-9_]+(\.[A-Za-z0-9_]+)*
  static bool IsPackageId(const std::string& id);
  static std::string StorePageUrl(const std::string& packageId) { return "market://details?id=" + packageId; }

  // The opener of the current world: the desktop one unless a test installed another.
  static UrlOpener& Current();
  static void Install(std::shared_ptr<UrlOpener> opener);

 protected:
  // Hands a checked address to the platform.
  virtual void Launch(const std::string& url) = 0;
};

// Starts "xdg-open <url>" with posix_spawnp and an argument vector: the address never reaches a shell.
class DesktopUrlOpener : public UrlOpener {
 protected:
  void Launch(const std::string& url) override;
};

// Records what would have been opened.
class FakeUrlOpener : public UrlOpener {
 public:
  std::vector<std::string> opened;

 protected:
  void Launch(const std::string& url) override { opened.push_back(url); }
};

// The world's slot for the opener (engine::World::Get<UrlOpenerSlot>()).
struct UrlOpenerSlot : engine::Service {
  std::shared_ptr<UrlOpener> opener;
};

}  // namespace services
