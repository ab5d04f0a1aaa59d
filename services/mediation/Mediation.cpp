/*
 * Plays the part of an ad mediation kit with no network behind it. Each request posts a task that
 * marks the ad ready and raises its loaded event; showing uses up that readiness and posts the
 * shown, impression and closing events. Since events arrive from posted tasks, callers must wait
 * for the loaded event before showing. Banners skip the show step and report their impression
 * straight after loading.
 */
#include "services/mediation/Mediation.h"

#include <nlohmann/json.hpp>

#include "engine/core/dispatch/MainThread.h"
#include "engine/core/log/Logger.h"

namespace services {

using engine::MainThread;

ImpressionData DesktopMediation::Impression(const std::string& adUnitId, const std::string& format) {
  ImpressionData data;
  data.adUnitFormat = format;
  data.publisherRevenue = 0.0;
  data.networkName = "Desktop";
  data.networkPlacementId = "desktop-" + adUnitId;
  // The text repeats the values given to the struct, so change both together. ordered_json keeps
  // the keys in the order written here, where plain json would sort them.
  nlohmann::ordered_json json = {{"adunit_id", adUnitId}, {"adunit_format", format}, {"network_name", data.networkName},
                                 {"network_placement_id", data.networkPlacementId}, {"publisher_revenue", 0.0}};
  data.jsonRepresentation = json.dump();
  return data;
}

void DesktopMediation::Start(const MediationConfig& config) {
  engine::Log::Info("mediation (desktop): starting with " + std::to_string(config.networks.size()) + " networks");
  // The unit id is copied because config is only a reference and may be gone when the task runs.
  MainThread::Post([this, unit = config.adUnitId] {
    // Set before the event so that handlers already find the kit started.
    started_ = true;
    SdkInitialized.Invoke(unit);
  });
}

void DesktopMediation::GrantConsent() { engine::Log::Info("mediation (desktop): consent granted"); }
void DesktopMediation::RevokeConsent() { engine::Log::Info("mediation (desktop): consent revoked"); }

void DesktopMediation::RequestBanner(const std::string& adUnitId, BannerPosition, int, int) {
  MainThread::Post([this, adUnitId] {
    BannerLoaded.Invoke(adUnitId, kBannerHeight);
    ImpressionTracked.Invoke(adUnitId, Impression(adUnitId, "Banner"));
  });
}

void DesktopMediation::HideBanner(const std::string& adUnitId) { engine::Log::Info("mediation (desktop): hide banner " + adUnitId); }
void DesktopMediation::DestroyBanner(const std::string& adUnitId) {
  engine::Log::Info("mediation (desktop): destroy banner " + adUnitId);
}

void DesktopMediation::RequestInterstitial(const std::string& adUnitId, const std::string&, const std::string&) {
  MainThread::Post([this, adUnitId] {
    // A set holds each unit once: two requests before a show still allow only one show.
    readyInterstitials_.insert(adUnitId);
    InterstitialLoaded.Invoke(adUnitId);
  });
}

void DesktopMediation::ShowInterstitial(const std::string& adUnitId) {
  // Checked at the call, not in the task: a show made right after its request, before the posted
  // load has run, fails. erase returns 1 for a ready ad and 0 otherwise, so the test also consumes
  // the ad.
  if (!readyInterstitials_.erase(adUnitId)) {
    MainThread::Post([this, adUnitId] { InterstitialFailed.Invoke(adUnitId, "no interstitial loaded"); });
    return;
  }
  MainThread::Post([this, adUnitId] {
    InterstitialShown.Invoke(adUnitId);
    ImpressionTracked.Invoke(adUnitId, Impression(adUnitId, "Fullscreen"));
    // Posted from inside the first task, so dismissal follows the shown and impression events.
    MainThread::Post([this, adUnitId] { InterstitialDismissed.Invoke(adUnitId); });
  });
}

void DesktopMediation::RequestRewardedVideo(const std::string& adUnitId, const std::string&, const std::string&,
                                            const std::string&, double, double) {
  MainThread::Post([this, adUnitId] {
    readyRewarded_.insert(adUnitId);
    RewardedLoaded.Invoke(adUnitId);
  });
}

void DesktopMediation::ShowRewardedVideo(const std::string& adUnitId) {
  if (!readyRewarded_.erase(adUnitId)) {
    MainThread::Post([this, adUnitId] { RewardedFailedToPlay.Invoke(adUnitId, "no rewarded video loaded"); });
    return;
  }
  MainThread::Post([this, adUnitId] {
    RewardedShown.Invoke(adUnitId);
    ImpressionTracked.Invoke(adUnitId, Impression(adUnitId, "Rewarded Video"));
    MainThread::Post([this, adUnitId] {
      // The reward comes before the close, so a close handler can already tell whether it was
      // earned.
      RewardedReceivedReward.Invoke(adUnitId, "reward", 1.0f);
      RewardedClosed.Invoke(adUnitId);
    });
  });
}

}  // namespace services
