/*
 * Simulates the social kit by logging, with initialisation finished in a task posted to the main
 * thread.
 */
#include "services/social/SocialKit.h"

#include "engine/core/dispatch/MainThread.h"
#include "engine/core/log/Logger.h"

namespace services {

void DesktopSocialKit::Init(std::function<void()> onInitComplete) {
  engine::MainThread::Post([this, onInitComplete = std::move(onInitComplete)] {
    // Set before the callback runs, so that code inside it already sees IsInitialized() return
    // true.
    initialized_ = true;
    engine::Log::Info("social kit (desktop): initialised");
    if (onInitComplete) onInitComplete();
  });
}

void DesktopSocialKit::ActivateApp() { engine::Log::Info("social kit (desktop): app activated"); }

}  // namespace services
