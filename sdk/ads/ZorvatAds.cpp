/*
 * Runs the game's ads from start-up to impression reporting. Init reads the ad units and starts
 * the mediation kit; the kit's initialized event applies consent, and RequestAds then builds an ad
 * object for each non-empty unit and shows a banner that was asked for earlier. The Show methods
 * check state and limits before they touch an ad object, and leave a completion listener on it.
 * Impressions arrive as separate kit events, are matched to a format and go on to attribution,
 * analytics and the LTV hooks.
 */
#include "sdk/ads/ZorvatAds.h"

#include "engine/core/time/Time.h"
#include "sdk/ads/AdsSettings.h"
#include "sdk/ads/MediatedAds.h"
#include "sdk/analytics/LTVPrediction.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/config/Log.h"
#include "sdk/config/Parse.h"
#include "sdk/config/Settings.h"
#include "sdk/config/Version.h"
#include "sdk/config/Zorvat.h"
#include "sdk/config/ZorvatGameConfig.h"
#include "services/Kits.h"

namespace zorvat {

namespace {
const char* ModeName(MediationMode mode) { return mode == MediationMode::MediationKit ? "MediationKit" : "DirectNetwork"; }
const char* FormatName(AdUnitType type) {
  switch (type) {
    case AdUnitType::Banner: return "Banner";
    case AdUnitType::Interstitial: return "Interstitial";
    default: return "Rewarded";
  }
}
// Lets attribution fields that are empty reach analytics as absent instead of as empty text.
std::optional<std::string> NonEmpty(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}
}  // namespace

ZorvatAds::ZorvatAds() : _adConditions(std::make_unique<AdConditions>()) {
  // The hooks look up LTVPrediction when they are called, so building this object does not touch
  // it. The impression handler tests each hook before use, so one may be empty.
  ltvHooks_ = AdsLtvHooks{[](double revenue) { LTVPrediction::Instance().OnImpression(revenue); },
                          [] { return LTVPrediction::Instance().GetTriggerConfig(); },
                          [] { return LTVPrediction::Instance().TriggerConversionSequence(); }};
}

ZorvatAds::~ZorvatAds() = default;

// A missing source and a source without an answer look the same to callers: both give nullopt.
std::optional<AdsConsentResult> ZorvatAds::Consent() const {
  return consentSource_ ? consentSource_() : std::nullopt;
}

void ZorvatAds::Init(MediationMode mode) {
  Zorvat* root = Zorvat::Instance();
  // Without a root object the unit ids keep the values they had.
  if (root) {
    _bannerAdUnit = root->GetAdUnitId(mode, AdUnitType::Banner);
    _interstitialAdUnit = root->GetAdUnitId(mode, AdUnitType::Interstitial);
    _rewardedAdUnit = root->GetAdUnitId(mode, AdUnitType::Rewarded);
  }
  if (!_adConditions) _adConditions = std::make_unique<AdConditions>();
  _mediationMode = mode;
  // The analytics core asks the facade about its ad objects from now on.
  if (ZorvatAnalytics* analytics = ZorvatAnalytics::Instance()) {
    // Passing false keeps a mere query by analytics from being logged as a missed opportunity. For
    // the interstitial, nullopt means that there is no ad object, while false means that one
    // exists but is not loaded.
    analytics->SetAdsState(AnalyticsAdsState{
        [this] { return IsRewardedLoaded(false); },
        [this]() -> std::optional<bool> {
          if (!_interstitialAd) return std::nullopt;
          return _interstitialAd->IsLoaded();
        }});
  }
  Log::Info(std::string("Initializing Ads... Mediation Mode: ") + ModeName(mode) + " BannerUnit: " + _bannerAdUnit +
                " InterstitialUnit: " + _interstitialAdUnit + " RewardedUnit: " + _rewardedAdUnit,
            "Init");
  if (mode == MediationMode::MediationKit) InitializeMediation();
  else InitializeDirectNetwork();
}

void ZorvatAds::InitializeMediation() {
  services::MediationKit& kit = services::Kits::Current().Mediation();
  // Without this, a second Init would leave the old listeners in place and each impression would
  // be handled, and its revenue reported, twice.
  Unsubscribe();
  sdkInitialized_ = kit.SdkInitialized.Add([this](const std::string& unit) { OnMediationSdkInitialized(unit); });
  impressionTracked_ = kit.ImpressionTracked.Add(
      [this](const std::string& unit, const services::ImpressionData& data) { OnMediationImpressionTracked(unit, data); });

  // The kit is started with a single unit, the first non-empty one in the order banner,
  // interstitial, rewarded. With no banner unit and "i1" as the interstitial unit, it is "i1".
  std::string startUnit = !_bannerAdUnit.empty() ? _bannerAdUnit : !_interstitialAdUnit.empty() ? _interstitialAdUnit : _rewardedAdUnit;
  if (startUnit.empty()) {
    Log::Warn("Mediation start skipped: no ad units are set", "InitializeMediation");
    return;
  }
  const Settings& settings = Settings::Instance();
  const AdsSettings& ads = AdsSettings::Instance();
  services::MediationConfig config;
  config.adUnitId = startUnit;
  config.allowLegitimateInterest = true;
  config.logLevel = Log::GetLogLevel() == LogLevel::Debug ? kKitDebugLogLevel : kKitNoneLogLevel;
  using Net = services::MediatedNetwork;
  // Networks whose key is empty are left out below; SocialNetwork and the publisher adapter are
  // added without such a check.
  auto builtIn = [&](const char* name, std::vector<std::pair<std::string, std::string>> values) {
    config.networks.push_back(Net{Net::Kind::BuiltIn, name, std::move(values), {}});
  };
  auto generic = [&](const std::string& adapter, std::vector<std::pair<std::string, std::string>> values) {
    config.networks.push_back(Net{Net::Kind::Generic, adapter, std::move(values), {}});
  };
  if (!settings.AdMobAndroidAppId.empty()) {
    builtIn("SearchNetwork", {{"appid", settings.AdMobAndroidAppId}});
    std::optional<AdsConsentResult> consent = Consent();
    // back() is the network added just above, so this has to stay ahead of the next addition. The
    // setting is sent only when consent is known, needed and not given; an unknown consent leaves
    // it out.
    if (consent && consent->consentNeeded && !consent->adsConsent) config.networks.back().mediationSettings = {{"npa", "1"}};
  }
  if (!settings.ApplovinSDKKey.empty()) builtIn("SdkKeyNetwork", {{"sdk_key", settings.ApplovinSDKKey}});
  builtIn("SocialNetwork", {});
  if (!settings.IronAndroidKey.empty()) builtIn("AppKeyNetwork", {{"applicationKey", settings.IronAndroidKey}});
  if (!settings.EngineNetworkAndroidGameId.empty()) builtIn("EngineNetwork", {{"gameId", settings.EngineNetworkAndroidGameId}});
  if (!settings.VungleAndroidAppId.empty()) builtIn("VideoNetwork", {{"appId", settings.VungleAndroidAppId}});
  if (!settings.FyberAndroidAppId.empty()) generic(ads.FyberAdapterClass, {{"appID", settings.FyberAndroidAppId}});
  if (!settings.TikTokAndroidAppId.empty()) generic(ads.TikTokAdapterClass, {{"app_id", settings.TikTokAndroidAppId}});
  generic(ads.PublisherAdapterClass, {{"publisherId", ads.PublisherId}});
  kit.Start(config);
}

void ZorvatAds::Unsubscribe() {
  services::MediationKit& kit = services::Kits::Current().Mediation();
  if (sdkInitialized_) kit.SdkInitialized.Remove(sdkInitialized_);
  if (impressionTracked_) kit.ImpressionTracked.Remove(impressionTracked_);
  // Resetting the ids makes a repeated call do nothing.
  sdkInitialized_ = {};
  impressionTracked_ = {};
}

// Gives up its own subscription first, so a repeated event does not rebuild the ads. Consent goes
// to the kit before RequestAds, so the first ad requests already fall under it.
void ZorvatAds::OnMediationSdkInitialized(const std::string&) {
  Log::Info("Ads initialized", "OnMediationSdkInitialized");
  if (sdkInitialized_) services::Kits::Current().Mediation().SdkInitialized.Remove(sdkInitialized_);
  sdkInitialized_ = {};
  std::optional<AdsConsentResult> consent = Consent();
  if (consent && consent->consentNeeded) SetConsent();
  // Has to be set before RequestAds; otherwise ShowBanner would take the start as unfinished and
  // queue the waiting banner again instead of showing it.
  _initComplete = true;
  if (std::optional<services::AttributionRecord> record = services::Kits::Current().Attribution().GetAttribution()) {
    if (ZorvatAnalytics* analytics = ZorvatAnalytics::Instance()) {
      analytics->UserAttributionRecord = UserAttribution{NonEmpty(record->adId),        NonEmpty(record->network),
                                                         NonEmpty(record->adGroup),     NonEmpty(record->campaign),
                                                         NonEmpty(record->creative),    NonEmpty(record->clickLabel),
                                                         NonEmpty(record->trackerName), NonEmpty(record->trackerToken)};
    }
  }
  RequestAds();
}

// A missing consent result counts as a refusal and revokes. Outside MediationKit mode only the log
// line is written.
void ZorvatAds::SetConsent() {
  std::optional<AdsConsentResult> consent = Consent();
  services::MediationKit& kit = services::Kits::Current().Mediation();
  if (consent && consent->adsConsent) {
    Log::Info("Granted ads consent", "SetConsent");
    if (_mediationMode == MediationMode::MediationKit) kit.GrantConsent();
  } else {
    Log::Info("Revoked ads consent", "SetConsent");
    if (_mediationMode == MediationMode::MediationKit) kit.RevokeConsent();
  }
}

void ZorvatAds::RequestAds() {
  UpdateBannerAdUnit(_bannerAdUnit);
  UpdateInterstitialUnit(_interstitialAdUnit);
  UpdateRewardedAdUnit(_rewardedAdUnit);
  if (_bannerShouldShow) {
    Log::Info("Showing banner before initialization ...", "RequestAds");
    std::function<void(float)> callback = std::move(_bannerCallback);
    // A moved-from std::function is left in an unspecified state, so the member is emptied
    // explicitly.
    _bannerCallback = nullptr;
    ShowBanner(std::move(callback));
    _bannerShouldShow = false;
  }
  // Raised last, when the ad objects have been built, so a listener can already use the Show
  // methods.
  AdsRequested.Invoke();
}

// Rebuilds the banner object even when the unit is unchanged, which is how RequestAds creates the
// first one. Destroy comes before reset because the kit's handlers point to the object. An empty
// unit, or a mode other than MediationKit, leaves no banner object.
void ZorvatAds::UpdateBannerAdUnit(const std::string& unit) {
  if (_bannerAdUnit != unit) _bannerAdUnit = unit;
  if (_bannerAd) _bannerAd->Destroy();
  _bannerAd.reset();
  if (unit.empty()) {
    Log::Info("Banner Ad Unit is empty!", "UpdateBannerAdUnit");
    return;
  }
  if (_mediationMode == MediationMode::MediationKit) _bannerAd = std::make_unique<MediatedBannerAd>(unit);
}

void ZorvatAds::UpdateInterstitialUnit(const std::string& unit) {
  if (_interstitialAd) _interstitialAd->Destroy();
  _interstitialAd.reset();
  if (unit.empty()) {
    Log::Info("Interstitial Ad Unit is empty!", "UpdateInterstitialUnit");
    return;
  }
  // The true turns on automatic fetching: the ad starts its back-off in its constructor, so no
  // Request is needed here.
  if (_mediationMode == MediationMode::MediationKit) _interstitialAd = std::make_unique<MediatedInterstitialAd>(unit, true);
}

void ZorvatAds::UpdateRewardedAdUnit(const std::string& unit) {
  if (_rewardedAd) _rewardedAd->Destroy();
  _rewardedAd.reset();
  if (unit.empty()) {
    Log::Info("Rewarded Ad Unit is empty!", "UpdateRewardedAdUnit");
    return;
  }
  if (_mediationMode == MediationMode::MediationKit) _rewardedAd = std::make_unique<MediatedRewardedAd>(unit, true);
}

void ZorvatAds::SetAdUnit(AdUnitType type, const std::string& unit) {
  switch (type) {
    case AdUnitType::Banner: UpdateBannerAdUnit(unit); break;
    case AdUnitType::Interstitial: UpdateInterstitialUnit(unit); break;
    case AdUnitType::Rewarded: UpdateRewardedAdUnit(unit); break;
  }
}

// Before initialization only the wish and the newest callback are kept, and RequestAds repeats the
// call later. After it, the callback goes to the ad object; with no banner object, or with a
// banner already showing, it is dropped without being called.
void ZorvatAds::ShowBanner(std::function<void(float)> callback) {
  if (!_initComplete) {
    _bannerShouldShow = true;
    _bannerCallback = std::move(callback);
    return;
  }
  if (!_bannerAd) {
    Log::Info("No registered banner unit!", "ShowBanner");
    return;
  }
  if (_bannerShown) {
    Log::Info("Banner is already showing!", "ShowBanner");
    return;
  }
  _bannerShown = true;
  _bannerAd->OnAdShown = std::move(callback);
  _bannerAd->Show();
}

void ZorvatAds::HideBanner() {
  // An early hide cancels the queued banner, so ShowBanner followed by HideBanner before the kit
  // is ready shows nothing.
  if (!_initComplete) {
    _bannerShouldShow = false;
    _bannerCallback = nullptr;
    return;
  }
  if (!_bannerAd) {
    Log::Info("No registered banner unit!", "HideBanner");
    return;
  }
  if (!_bannerShown) {
    Log::Info("Banner is not showing!", "HideBanner");
    return;
  }
  _bannerShown = false;
  Log::Info("Hiding banner...", "HideBanner");
  _bannerAd->Hide();
}

void ZorvatAds::DestroyBanner() {
  if (_bannerAd) _bannerAd->Destroy();
  _bannerAd.reset();
}

void ZorvatAds::DestroyIntersitital() {
  if (_interstitialAd) _interstitialAd->Destroy();
  _interstitialAd.reset();
}

void ZorvatAds::DestroyRewarded() {
  if (_rewardedAd) _rewardedAd->Destroy();
  _rewardedAd.reset();
}

// The checks run in a fixed order: ad object, conditions, rate-us gate, load state. The gate takes
// the place of the ad when it applies, and attempts stopped before that point are not counted in
// analytics as requested impressions. None of the early returns calls onComplete.
void ZorvatAds::ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions) {
  Log::Debug("Trying to show interstitial...", "ShowInterstitial");
  if (!_interstitialAd) {
    Log::Info("No registered Insterstitial Unit!", "ShowInterstitial");
    return;
  }
  if (!ignoreConditions && !_adConditions->AreConditionsMet()) {
    Log::Info("Interstitial conditions are not ready yet!", "ShowInterstitial");
    return;
  }
  if (rateUsGate_.ShouldShowThisLevel && rateUsGate_.ShouldShowThisLevel()) {
    if (rateUsGate_.Show) rateUsGate_.Show();
    return;
  }
  ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
  if (analytics) analytics->OnImpressionRequested(AdUnitType::Interstitial);
  // The request is already counted, so an ad that is not ready appears in analytics as a request
  // and a missed opportunity.
  if (!_interstitialAd->IsLoaded()) {
    if (analytics) analytics->LogMissedOpportunity(AdUnitType::Interstitial);
    Log::Warn("Interstitial is not ready to be displayed", "ShowInterstitial");
    return;
  }
  Log::Info("Showing interstitial...", "ShowInterstitial");
  // The listener outlives this call and keeps a raw pointer. Init creates the conditions only when
  // there are none, so a second Init does not invalidate it. The listener is added before Show, so
  // even an immediate close finds it.
  AdConditions* conditions = _adConditions.get();
  _interstitialAd->OnComplete.Add([conditions, onComplete = std::move(onComplete)] {
    conditions->InterstitialDisplayed();
    if (onComplete) onComplete();
  });
  _interstitialAd->Show();
}

// Each refusal, be it no ad object, the cooldown or no loaded video, calls onComplete with false,
// unlike ShowInterstitial, which returns silently.
void ZorvatAds::ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& rewardedPlace) {
  if (!_rewardedAd) {
    Log::Warn("No rewarded video ad registered!", "ShowRewardedVideo");
    if (onComplete) onComplete(false);
    return;
  }
  int64_t now = engine::Time::UnixMilliseconds();
  int64_t elapsed = now - _lastRewardedCalledFromClient;
  // A clock set back (negative elapsed) is not a cooldown: it would refuse every video until it caught up.
  if (elapsed >= 0 && elapsed <= 4999) {
    // Whole seconds, rounded up: 3200 ms elapsed gives 5 - 3 = 2, and 4999 ms gives 5 - 4 = 1.
    Log::Warn("Please cool down! " + ToText(5 - elapsed / 1000) + " seconds Remaining", "ShowRewardedVideo");
    if (onComplete) onComplete(false);
    return;
  }
  // Stamped before the load check, so an attempt that finds no video starts the cooldown too. A
  // call refused by the cooldown does not extend it.
  _lastRewardedCalledFromClient = now;
  ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
  if (analytics) analytics->OnImpressionRequested(AdUnitType::Rewarded);
  if (!_rewardedAd->IsLoaded()) {
    if (analytics) analytics->LogMissedOpportunity(AdUnitType::Rewarded);
    Log::Info("Rewarded Video is not loaded yet!", "ShowRewardedVideo");
    if (onComplete) onComplete(false);
    return;
  }
  Log::Info("Displaying rewarded video...", "ShowRewardedVideo");
  AdConditions* conditions = _adConditions.get();
  _rewardedAd->OnComplete.Add([conditions, onComplete = std::move(onComplete)](bool completed) {
    Log::Debug("Received reward: " + ToText(completed), "ShowRewardedVideo");
    // The conditions are updated before the caller's callback, so a callback that asks for another
    // ad is judged by the new state.
    conditions->RewardedVideoDisplayed(completed);
    if (onComplete) onComplete(completed);
  });
  // Stored before Show because the impression event reads it to tell analytics where the video was
  // offered.
  _lastRewardedPlace = rewardedPlace;
  _rewardedAd->Show();
}

// The flag separates a real attempt to show, which counts as a missed opportunity, from a plain
// query.
bool ZorvatAds::IsRewardedLoaded(bool logMissed) {
  if (_rewardedAd && _rewardedAd->IsLoaded()) return true;
  if (logMissed) {
    if (ZorvatAnalytics* analytics = ZorvatAnalytics::Instance()) analytics->LogMissedOpportunity(AdUnitType::Rewarded);
    Log::Info("Rewarded Video is not loaded yet!", "IsRewardedLoaded");
  }
  return false;
}

bool ZorvatAds::HasAdConditionsRemoteConfigOverride(const std::string& key) const {
  std::optional<std::string> value = services::Kits::Current().RemoteConfig().GetValue(key);
  if (value) {
    std::optional<int> number = ParseInt(*value);
    // The value -1 counts as no override, as does text from which ParseInt gets no number. So "30"
    // gives true, while "-1" or a missing key gives false.
    if (number && *number != -1) return true;
  }
  Log::Debug("No Ad Conditions override for key: " + key, "HasAdConditionsRemoteConfigOverride");
  return false;
}

void ZorvatAds::OnMediationImpressionTracked(const std::string& adUnitId, const services::ImpressionData& impression) {
  const char* tag = "OnMediationImpressionTracked";
  if (impression.jsonRepresentation.empty()) {
    Log::Error("Impression JSON Representation is null or empty!", tag);
    return;
  }
  services::Kits& kits = services::Kits::Current();
  // Comes before the format is worked out, so revenue of an unknown format is still reported.
  kits.Attribution().TrackAdRevenue(AdsSettings::Instance().AdRevenueSourceName, impression.jsonRepresentation);
  const Settings& settings = Settings::Instance();
  ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
  std::optional<AdUnitType> format;
  const std::string& f = impression.adUnitFormat;
  // The format name decides if it is one of those listed; otherwise the unit id is compared with
  // the configured ones. A format of "Other" on the configured interstitial unit still counts as
  // an interstitial.
  if (f == "Fullscreen") format = AdUnitType::Interstitial;
  else if (f == "Rewarded video" || f == "Rewarded Video") format = AdUnitType::Rewarded;
  else if (f == "Banner") format = AdUnitType::Banner;
  else if (adUnitId == settings.AndroidBannerAdUnitId) format = AdUnitType::Banner;
  else if (adUnitId == settings.AndroidInterstitialAdUnitId) format = AdUnitType::Interstitial;
  else if (adUnitId == settings.AndroidRewardedVideoAdUnitId) format = AdUnitType::Rewarded;
  if (!format) {
    if (analytics) analytics->LogGenericEvent("unknown_impression");
    Log::Info("Unknown impression: " + impression.jsonRepresentation, tag);
    return;
  }
  Log::Debug(std::string(FormatName(*format)) + "---------------------IMPRESSION DATA------------------", tag);
  // An impression without a revenue figure is processed with 0 instead of being skipped.
  double revenue = impression.publisherRevenue.value_or(0.0);
  const std::string& token = *format == AdUnitType::Interstitial ? settings.AttributionInterstitialImpressionEvent
                             : *format == AdUnitType::Rewarded   ? settings.AttributionRewardedImpressionEvent
                                                                 : settings.AttributionBannerImpressionEvent;
  // An empty token skips both the attribution event and LogImpression; the LTV hook and
  // OnImpression below run regardless.
  if (!token.empty()) {
    services::AttributionEvent event;
    event.token = token;
    event.callbackParameters = {{"network", impression.networkName.empty() ? "NULL" : impression.networkName},
                                {"placement_id", impression.networkPlacementId.empty() ? "NULL" : impression.networkPlacementId},
                                {"version", Version::Number}};
    event.revenue = revenue;
    event.currency = "USD";
    kits.Attribution().TrackEvent(event);
    if (analytics) {
      analytics->LogImpression(*format, impression.networkName, impression.networkPlacementId, revenue,
                               *format == AdUnitType::Rewarded ? _lastRewardedPlace : std::string());
    }
  }
  if (ltvHooks_.OnImpression) ltvHooks_.OnImpression(revenue);
  if (analytics) analytics->OnImpression(*format);
  // The LTV hook has already received this revenue when the trigger is read. The sequence is
  // created only if there is a root object to run it.
  if (*format == AdUnitType::Interstitial && ltvHooks_.GetTriggerConfig && ltvHooks_.GetTriggerConfig() == 1 &&
      ltvHooks_.TriggerConversionSequence) {
    if (Zorvat* root = Zorvat::Instance()) root->StartRoutine(ltvHooks_.TriggerConversionSequence());
  }
  Log::Debug(std::string("Tracked ") + FormatName(*format) + " impression event.", tag);
}

}  // namespace zorvat
