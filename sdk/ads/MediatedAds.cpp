/*
 * Connects the three ad formats to the mediation kit. The constructors load the kit's plugins for
 * the unit and subscribe to its events, Show and Request pass the call on to the kit, and the
 * answers return through filtered handlers to the callbacks of the base classes, which hold the
 * state. The handlers capture this, so UnregisterEvents has to run before an object is freed. The
 * request stamps serve only the load times in the log.
 */
#include "sdk/ads/MediatedAds.h"

#include "engine/core/time/Clock.h"
#include "engine/core/world/World.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/config/Log.h"
#include "sdk/config/Settings.h"
#include "services/Kits.h"

namespace zorvat {

namespace {
std::chrono::system_clock::time_point UtcNow() { return engine::World::Current().WallClock().UtcNow(); }

// Stamps 2500 ms apart give 2.5. Both readings come from the wall clock, so setting it back in
// between makes the result negative.
std::string SecondsSince(std::chrono::system_clock::time_point stamp) {
  return ToText(std::chrono::duration<double>(UtcNow() - stamp).count());
}

// Subscribes a handler that runs only for events of `unit`.
template <class EventT, class Handler>
void Subscribe(std::vector<engine::ListenerId>& ids, EventT& event, const std::string& unit, Handler handler) {
  // The unit is captured by value, so the handler does not depend on the caller's string. A
  // handler for unit "A" ignores an event for "B"; on a match the unit is stripped and the other
  // arguments, such as the banner height, are passed on.
  ids.push_back(event.Add([unit, handler](const std::string& eventUnit, auto&&... rest) {
    if (eventUnit == unit) handler(rest...);
  }));
}

template <class... Events>
void UnsubscribeAll(std::vector<engine::ListenerId>& ids, Events&... events) {
  // An id does not record which event it came from, so Remove is tried on the events in turn and
  // the fold stops at the first one that reports success.
  for (engine::ListenerId id : ids) (events.Remove(id) || ...);
  ids.clear();
}
}  // namespace

// --- banner ---

MediatedBannerAd::MediatedBannerAd(std::string adUnit)
    : BannerAd(std::move(adUnit), false), kit_(services::Kits::Current().Mediation()) {
  kit_.LoadBannerPlugins(_adUnit);
  RegisterEvents();
}

void MediatedBannerAd::Show() {
  // Set before the request goes out, so a Hide or Destroy that comes before the banner has loaded
  // still reaches the kit.
  _isShowing = true;
  _adRequestStartTime = UtcNow();
  kit_.RequestBanner(_adUnit, services::BannerPosition::BottomCenter, 320, 50);
}

void MediatedBannerAd::Hide() {
  if (_isShowing) kit_.HideBanner(_adUnit);
  BannerAd::Hide();
}

void MediatedBannerAd::Destroy() {
  if (_isShowing) kit_.DestroyBanner(_adUnit);
  BannerAd::Destroy();
}

void MediatedBannerAd::RegisterEvents() {
  BannerAd::RegisterEvents();
  Subscribe(subscriptions_, kit_.BannerLoaded, _adUnit, [this](float height) {
    Log::Info("Banner Ad loaded in " + SecondsSince(_adRequestStartTime), "OnBannerLoaded");
    // Restarting the stamp here means that a further load without a new Show is logged with the
    // time since the previous load.
    _adRequestStartTime = UtcNow();
    OnAdLoadedCallback(height);
  });
  Subscribe(subscriptions_, kit_.BannerFailed, _adUnit, [this](const std::string& error) { OnAdFailedCallback(error); });
  Subscribe(subscriptions_, kit_.BannerClicked, _adUnit, [this] { OnAdClickedCallback(); });
}

void MediatedBannerAd::UnregisterEvents() {
  UnsubscribeAll(subscriptions_, kit_.BannerLoaded, kit_.BannerFailed, kit_.BannerClicked);
  BannerAd::UnregisterEvents();
}

// --- interstitial ---

MediatedInterstitialAd::MediatedInterstitialAd(std::string adUnit, bool autoFetch)
    : InterstitialAd(std::move(adUnit), autoFetch), kit_(services::Kits::Current().Mediation()) {
  kit_.LoadInterstitialPlugins(_adUnit);
  RegisterEvents();
  // Comes after RegisterEvents, so the handlers are in place before the first load result can
  // arrive.
  if (_autoFetch) StartBackoff();
}

void MediatedInterstitialAd::Request() {
  InterstitialAd::Request();
  kit_.RequestInterstitial(_adUnit, "", "");
  _adRequestStartTime = UtcNow();
}

void MediatedInterstitialAd::Show() {
  InterstitialAd::Show();
  kit_.ShowInterstitial(_adUnit);
}

// The flag says that a load was reported and not yet used up; the kit is asked as well, because a
// loaded ad may no longer be ready.
bool MediatedInterstitialAd::IsLoaded() const { return _isLoaded && kit_.IsInterstitialReady(_adUnit); }

void MediatedInterstitialAd::RegisterEvents() {
  Subscribe(subscriptions_, kit_.InterstitialShown, _adUnit, [this] { DebugLog("OnInterstitialShown"); });
  Subscribe(subscriptions_, kit_.InterstitialLoaded, _adUnit, [this] {
    Log::Debug("Interstitial loaded in " + SecondsSince(_adRequestStartTime), "OnInterstitialLoaded");
    OnAdLoadedCallback();
  });
  Subscribe(subscriptions_, kit_.InterstitialClicked, _adUnit, [this] {
    OnAdClickedCallback();
    const std::string& token = Settings::Instance().AttributionInterstitialClickEvent;
    // An empty token turns off the attribution event only; the analytics click below is logged
    // either way.
    if (!token.empty()) services::Kits::Current().Attribution().TrackEvent(services::AttributionEvent{token, {}, {}, {}});
    if (ZorvatAnalytics* analytics = ZorvatAnalytics::Instance()) analytics->LogGenericEvent("inter_click");
  });
  Subscribe(subscriptions_, kit_.InterstitialDismissed, _adUnit, [this] { OnAdClosedCallback(); });
  Subscribe(subscriptions_, kit_.InterstitialExpired, _adUnit, [this] { OnAdExpiredCallback(); });
  Subscribe(subscriptions_, kit_.InterstitialFailed, _adUnit, [this](const std::string&) { OnAdFailedCallback(); });
}

void MediatedInterstitialAd::UnregisterEvents() {
  UnsubscribeAll(subscriptions_, kit_.InterstitialShown, kit_.InterstitialLoaded, kit_.InterstitialClicked,
                 kit_.InterstitialDismissed, kit_.InterstitialExpired, kit_.InterstitialFailed);
  InterstitialAd::UnregisterEvents();
}

// --- rewarded ---

MediatedRewardedAd::MediatedRewardedAd(std::string adUnit, bool autoFetch)
    : RewardedAd(std::move(adUnit), autoFetch), kit_(services::Kits::Current().Mediation()) {
  kit_.LoadRewardedPlugins(_adUnit);
  RegisterEvents();
  AutoRequest();
}

void MediatedRewardedAd::Request() {
  // Keeps one request in flight at a time and does not replace a video that is ready. IsFetching
  // is cleared by the loaded and failed callbacks, so a retry after a failure gets through.
  if (IsFetching || IsLoaded()) return;
  RewardedAd::Request();
  _adRequestStartTime = UtcNow();
  // 99999: the kit's value for a location that is not given.
  kit_.RequestRewardedVideo(_adUnit, "", "", "", 99999, 99999);
}

void MediatedRewardedAd::Show() {
  RewardedAd::Show();
  kit_.ShowRewardedVideo(_adUnit);
}

// The kit alone decides here; the base class's flag is not consulted.
bool MediatedRewardedAd::IsLoaded() const { return kit_.HasRewardedVideo(_adUnit); }

void MediatedRewardedAd::RegisterEvents() {
  RewardedAd::RegisterEvents();
  Subscribe(subscriptions_, kit_.RewardedLoaded, _adUnit, [this] {
    Log::Debug("Rewarded Ad loaded in " + SecondsSince(_adRequestStartTime), "OnRewardedLoaded");
    OnAdLoadedCallback();
  });
  Subscribe(subscriptions_, kit_.RewardedFailed, _adUnit, [this](const std::string& error) { OnAdFailedCallback(error); });
  Subscribe(subscriptions_, kit_.RewardedFailedToPlay, _adUnit,
            [this](const std::string& error) { OnAdFailedToPlayCallback(error); });
  Subscribe(subscriptions_, kit_.RewardedExpired, _adUnit, [this] { OnAdExpiredCallback(); });
  Subscribe(subscriptions_, kit_.RewardedReceivedReward, _adUnit,
            [this](const std::string&, float) { OnAdReceivedRewardCallback(); });
  Subscribe(subscriptions_, kit_.RewardedClosed, _adUnit, [this] { OnAdClosedCallback(); });
  Subscribe(subscriptions_, kit_.RewardedShown, _adUnit, [this] { DebugLog("OnRewardedShown"); });
  Subscribe(subscriptions_, kit_.RewardedClicked, _adUnit, [this] { DebugLog("OnRewardedClicked"); });
  Subscribe(subscriptions_, kit_.RewardedLeavingApplication, _adUnit, [this] { DebugLog("OnRewardedLeavingApplication"); });
}

void MediatedRewardedAd::UnregisterEvents() {
  // Has to name each event that RegisterEvents subscribes to. One left out would keep a handler
  // that points to a freed object.
  UnsubscribeAll(subscriptions_, kit_.RewardedLoaded, kit_.RewardedFailed, kit_.RewardedFailedToPlay,
                 kit_.RewardedExpired, kit_.RewardedReceivedReward, kit_.RewardedClosed, kit_.RewardedShown,
                 kit_.RewardedClicked, kit_.RewardedLeavingApplication);
  RewardedAd::UnregisterEvents();
}

}  // namespace zorvat
