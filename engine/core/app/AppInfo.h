#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// What the game knows about itself and the device it runs on.
struct AppInfo {
  enum class PlatformKind { Desktop, Android, IPhone };

  std::string appVersion = "1.0.0";
  std::string bundleId = "com.brisko.game";
  std::string productName = "Brisko";
  std::string engineVersion = "1.0";
  std::string platformName = "Linux";
  PlatformKind platformKind = PlatformKind::Desktop;
  std::string osDescription;
  std::string deviceModel;
  std::string deviceUniqueId;
  std::string systemLanguage = "English";

  bool IsAndroid() const { return platformKind == PlatformKind::Android; }
  bool IsIPhone() const { return platformKind == PlatformKind::IPhone; }
  bool IsMobile() const { return IsAndroid() || IsIPhone(); }

  // Describes this desktop host: OS from uname, language from LANG.
  static AppInfo FromHost(std::string deviceUniqueId);
  // Language name for a POSIX locale such as "de_DE.UTF-8"; "English" when unknown.
  static std::string LanguageFromLocale(std::string_view locale);
};

// Opens a link outside the game (browser, mail client).
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool Open(const std::string& url) = 0;
};

// Records the links instead of opening them.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }

  std::vector<std::string> opened;
};

// Hands http, https and mailto links to the desktop's handler. The URL is passed as one argument,
// never through a shell, so it cannot run commands. Returns whether the handler was started.
class DesktopUrlOpener : public UrlOpener {
 public:
  // The program is looked up on PATH; tests substitute a stand-in for xdg-open.
  explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

  bool Open(const std::string& url) override;
  static bool IsAllowedUrl(const std::string& url);

 private:
  std::string program_;
};

}  // namespace engine
