#pragma once
#include <string>

#include "engine/core/math/Color.h"
#include "sdk/config/LogLevel.h"

namespace zorvat {

enum class AttributionEnvironment : int { Sandbox = 0, Production = 1 };

// The SDK's settings asset, registered by the game as "ZorvatSettings"
// (`content.AddAsset<zorvat::Settings>("ZorvatSettings", ...)`). Without one, a blank object is used.
struct Settings {
  static constexpr const char* kAssetName = "ZorvatSettings";

  std::string VeskGameId;
  std::string VeskGameIdChina;
  std::string GameName;
  int HTTPRequestTimeout = 0;
  bool DisableAutoInit = false;
  bool DebugMode = false;
  bool DevelopmentMode = false;
  bool UsePushNotifications = false;
  bool GDPRTestMode = false;
  bool UseCrossPromotion = false;
  bool UseCloudBuild = false;
  bool UseChinaBuild = false;
  std::string AndroidKeystorePath;
  std::string iosProvisionProfile;
  std::string iOSTeamId;
  std::string CloudBuildEngineVersion;
  zorvat::LogLevel LogLevel = zorvat::LogLevel::Error;
  engine::Color BannerBackgroundColor{0, 0, 0, 0};
  std::string AndroidBannerAdUnitId;
  std::string AndroidInterstitialAdUnitId;
  std::string AndroidRewardedVideoAdUnitId;
  std::string iOSBannerAdUnitId;
  std::string iOSInterstitialAdUnitId;
  std::string iOSRewardedVideoAdUnitId;
  std::string iOSAdMobBannerAdUnitId;
  std::string iOSAdMobInterstitialAdUnitId;
  std::string iOSAdMobRewardedVideoAdUnitId;
  std::string AndroidAdMobBannerAdUnitId;
  std::string AndroidAdMobInterstitialAdUnitId;
  std::string AndroidAdMobRewardedVideoAdUnitId;
  std::string SocialKitAppId;
  std::string AttributionAppToken;
  zorvat::AttributionEnvironment AttributionEnvironment = zorvat::AttributionEnvironment::Sandbox;
  std::string AttributionInterstitialClickEvent;
  std::string AttributionInterstitialImpressionEvent;
  std::string AttributionRewardedImpressionEvent;
  std::string AttributionBannerImpressionEvent;
  std::string AdMobAndroidAppId;
  std::string ApplovinSDKKey;
  std::string TikTokAndroidAppId;
  std::string IronAndroidKey;
  std::string VungleAndroidAppId;
  std::string FyberAndroidAppId;
  std::string EngineNetworkAndroidGameId;
  std::string AdMobIosAppId;
  std::string TikTokIosAppId;
  std::string IronIosKey;
  std::string VungleIosAppId;
  std::string FyberIosAppId;
  std::string EngineNetworkIosGameId;
  // The stepback answer's "send_<analytics kit>_events" key, named after the kit the build uses.
  std::string StepbackKitEventsKey = "send_kit_events";

  // The loaded asset, or the blank one that stands in for a missing asset for the rest of the world.
  static Settings& Instance();
  // The loaded asset, or null when there is none.
  static Settings* NullableInstance();
};

}  // namespace zorvat
