/*
 * Keeps one shared slot per kind of kit, so a kit put there by a setter wins and an empty slot is
 * filled once and then reused. Callers get a plain reference while the slot holds its share, so
 * installing another kit later can destroy the object behind a reference fetched earlier.
 */
#include "services/Kits.h"

#include "engine/core/app/Application.h"
#include "engine/core/storage/FileSystem.h"
#include "engine/core/world/World.h"

namespace services {

namespace {
template <class Interface, class Desktop, class... Args>
Interface& OrDesktop(std::shared_ptr<Interface>& slot, Args&&... args) {
  // A setter given null empties the slot, and the next getter call builds a new desktop kit here.
  if (!slot) slot = std::make_shared<Desktop>(std::forward<Args>(args)...);
  return *slot;
}
}  // namespace

Kits& Kits::Current() { return engine::World::Current().Get<Kits>(); }

AdvertisingIdService& Kits::AdvertisingId() { return OrDesktop<AdvertisingIdService, DesktopAdvertisingId>(advertisingId_); }
AttributionKit& Kits::Attribution() { return OrDesktop<AttributionKit, DesktopAttribution>(attribution_); }
AnalyticsKit& Kits::Analytics() { return OrDesktop<AnalyticsKit, DesktopAnalyticsKit>(analytics_); }
SocialKit& Kits::Social() { return OrDesktop<SocialKit, DesktopSocialKit>(social_); }
StoreReview& Kits::Review() { return OrDesktop<StoreReview, DesktopStoreReview>(review_); }
AndroidBridge& Kits::Android() { return OrDesktop<AndroidBridge, DesktopAndroidBridge>(android_); }
DebugPanel& Kits::Debug() { return OrDesktop<DebugPanel, DesktopDebugPanel>(debug_); }
MediationKit& Kits::Mediation() { return OrDesktop<MediationKit, DesktopMediation>(mediation_); }

RemoteConfigService& Kits::RemoteConfig() {
  // OrDesktop would need the path as an argument on every call; here it is worked out only when
  // the kit is built.
  if (!remoteConfig_) {
    const std::string& dir = engine::Application::PersistentDataPath();
    remoteConfig_ = std::make_shared<DesktopRemoteConfig>(
        dir.empty() ? std::string() : engine::FileSystem::PathJoin(dir, kRemoteConfigFile));
  }
  return *remoteConfig_;
}

}  // namespace services
