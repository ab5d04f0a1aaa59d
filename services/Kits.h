#pragma once
#include <memory>

#include "engine/core/world/Subsystem.h"
#include "services/advertising/AdvertisingId.h"
#include "services/analytics/AnalyticsKit.h"
#include "services/android/AndroidBridge.h"
#include "services/attribution/Attribution.h"
#include "services/debugpanel/DebugPanel.h"
#include "services/mediation/Mediation.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "services/review/StoreReview.h"
#include "services/social/SocialKit.h"

namespace services {

// The outside kits of the current world. Each getter makes the desktop stand-in on first use;
// tests install fakes with the setters before the code under test first reaches a kit.
class Kits : public engine::Service {
 public:
  // The file the desktop remote configuration reads, in the world's data folder.
  static constexpr const char* kRemoteConfigFile = "remote_config.json";

  static Kits& Current();

  AdvertisingIdService& AdvertisingId();
  AttributionKit& Attribution();
  AnalyticsKit& Analytics();
  SocialKit& Social();
  StoreReview& Review();
  AndroidBridge& Android();
  DebugPanel& Debug();
  MediationKit& Mediation();
  RemoteConfigService& RemoteConfig();

  void SetAdvertisingId(std::shared_ptr<AdvertisingIdService> kit) { advertisingId_ = std::move(kit); }
  void SetAttribution(std::shared_ptr<AttributionKit> kit) { attribution_ = std::move(kit); }
  void SetAnalytics(std::shared_ptr<AnalyticsKit> kit) { analytics_ = std::move(kit); }
  void SetSocial(std::shared_ptr<SocialKit> kit) { social_ = std::move(kit); }
  void SetReview(std::shared_ptr<StoreReview> kit) { review_ = std::move(kit); }
  void SetAndroid(std::shared_ptr<AndroidBridge> kit) { android_ = std::move(kit); }
  void SetDebug(std::shared_ptr<DebugPanel> kit) { debug_ = std::move(kit); }
  void SetMediation(std::shared_ptr<MediationKit> kit) { mediation_ = std::move(kit); }
  void SetRemoteConfig(std::shared_ptr<RemoteConfigService> kit) { remoteConfig_ = std::move(kit); }

 private:
  std::shared_ptr<AdvertisingIdService> advertisingId_;
  std::shared_ptr<AttributionKit> attribution_;
  std::shared_ptr<AnalyticsKit> analytics_;
  std::shared_ptr<SocialKit> social_;
  std::shared_ptr<StoreReview> review_;
  std::shared_ptr<AndroidBridge> android_;
  std::shared_ptr<DebugPanel> debug_;
  std::shared_ptr<MediationKit> mediation_;
  std::shared_ptr<RemoteConfigService> remoteConfig_;
};

}  // namespace services
