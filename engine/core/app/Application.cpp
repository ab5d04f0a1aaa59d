/*
 * Forwards static calls to the current world and keeps no state of its own. Product and device
 * facts come from the world's AppInfo, while run state, notices and the data folder come from the
 * world itself. IsPlaying is the one query that first checks whether a world exists.
 */
#include "engine/core/app/Application.h"

#include "engine/core/world/World.h"

namespace engine {

namespace {
World& W() { return World::Current(); }
}  // namespace

// Without a world this is false, and the && keeps W() from being reached. It also turns false once
// the world is quitting.
bool Application::IsPlaying() { return World::TryCurrent() != nullptr && !W().IsQuitting(); }
bool Application::IsPaused() { return W().IsPaused(); }
bool Application::IsFocused() { return W().IsFocused(); }
bool Application::IsQuitting() { return W().IsQuitting(); }
void Application::Quit() { W().RequestQuit(); }

// These accessors return references, not copies, so copy a value that must outlast the world.
const AppInfo& Application::Info() { return W().App(); }
const std::string& Application::Version() { return W().App().appVersion; }
const std::string& Application::Identifier() { return W().App().bundleId; }
const std::string& Application::ProductName() { return W().App().productName; }
const std::string& Application::EngineVersion() { return W().App().engineVersion; }
const std::string& Application::PlatformName() { return W().App().platformName; }
bool Application::IsAndroid() { return W().App().IsAndroid(); }
bool Application::IsIPhone() { return W().App().IsIPhone(); }
bool Application::IsMobilePlatform() { return W().App().IsMobile(); }
const std::string& Application::SystemLanguage() { return W().App().systemLanguage; }
const std::string& Application::DeviceModel() { return W().App().deviceModel; }
const std::string& Application::DeviceUniqueIdentifier() { return W().App().deviceUniqueId; }
const std::string& Application::OperatingSystem() { return W().App().osDescription; }
const std::string& Application::PersistentDataPath() { return W().DataDir(); }
Reachability Application::InternetReachability() { return W().InternetReachability(); }

// Without an opener the link is logged as information, not as an error, and the caller sees false,
// just as for a refused link.
bool Application::OpenURL(const std::string& url) {
  if (UrlOpener* opener = W().Urls()) return opener->Open(url);
  W().Log().Info("open URL (no opener): " + url);
  return false;
}

Event<bool>& Application::Paused() { return W().Paused(); }
Event<bool>& Application::FocusChanged() { return W().FocusChanged(); }
Event<>& Application::Quitting() { return W().Quitting(); }

}  // namespace engine
