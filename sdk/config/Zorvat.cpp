#include "sdk/config/Zorvat.h"

#include <stdexcept>

#include "engine/core/scene/SceneManager.h"
#include "sdk/config/Constants.h"
#include "sdk/config/Log.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/config/Settings.h"
#include "sdk/config/ZorvatGameConfig.h"

namespace zorvat {

void Zorvat::Awake() {
  AutoSingletonMono::Awake();
  engine::DontDestroyOnLoad(GetGameObject());
  GetGameObject()->SetName(kObjectName);

  PreferencesStorage& storage = PreferencesStorage::Instance();
  if (storage.HasKey(Constants::ConfigLogLevel)) {
    // A value stored in another type reads as 0.
    Log::SetLogLevel(static_cast<LogLevel>(storage.GetInt(Constants::ConfigLogLevel, 0)));
  } else {
    Log::SetLogLevel(Settings::Instance().LogLevel);
  }

  ZorvatGameConfig::Instance().Init();
}

std::string Zorvat::GetAdUnitId(MediationMode mode, AdUnitType unit) const {
  const Settings& settings = Settings::Instance();
  bool kit = mode == MediationMode::MediationKit;
  switch (unit) {
    case AdUnitType::Banner: return kit ? settings.AndroidBannerAdUnitId : settings.AndroidAdMobBannerAdUnitId;
    case AdUnitType::Interstitial:
      return kit ? settings.AndroidInterstitialAdUnitId : settings.AndroidAdMobInterstitialAdUnitId;
    case AdUnitType::Rewarded:
      return kit ? settings.AndroidRewardedVideoAdUnitId : settings.AndroidAdMobRewardedVideoAdUnitId;
  }
  throw std::invalid_argument("Invalid Ad Unit");
}

}  // namespace zorvat
