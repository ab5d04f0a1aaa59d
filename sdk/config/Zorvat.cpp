/*
 * Runs the SDK's start-up as a chain: wait for a connection, get an advertising id, fetch the game
 * configuration, register the install, start analytics and the kits, run the consent flow, choose
 * a stepback configuration and start ads. Awake starts the chain, or Init when DisableAutoInit is
 * set. Steps that wait for an answer continue from its callback, which first checks that this
 * object still exists. fetchPending_ and tailDone_ keep later configuration fetches and consent
 * changes from running the rest again. The object also passes native notices to analytics and
 * keeps store-review information ready.
 */
#include "sdk/config/Zorvat.h"

#include <random>
#include <stdexcept>

#include "engine/core/app/Application.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/time/Time.h"
#include "sdk/ads/StepbackHandOff.h"
#include "sdk/ads/ZorvatAds.h"
#include "sdk/analytics/LTVPrediction.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/config/Constants.h"
#include "sdk/config/DeviceDataUtil.h"
#include "sdk/config/DeviceUtils.h"
#include "sdk/config/Guid.h"
#include "sdk/net/Records.h"
#include "sdk/config/Json.h"
#include "sdk/config/Log.h"
#include "sdk/config/Parse.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/config/Settings.h"
#include "sdk/config/SocialKitInitializer.h"
#include "sdk/config/Version.h"
#include "sdk/config/ZorvatGameConfig.h"
#include "sdk/consent/GDPR.h"
#include "sdk/net/RequestRunner.h"
#include "services/Kits.h"


namespace zorvat {

namespace {
using Keys = ZorvatGameConfig::GlobalConfigKeys;

// A native report's JSON object, or nothing (with a warning) when the text is not one.
template <class T>
std::optional<T> ReadReport(const std::string& text, const char* tag) {
  std::optional<Json> parsed = json::ParseJson(text);
  // Text such as "[1]" parses but is an array, so it is refused as well. The warning gives only
  // the length, which keeps the report's content out of the log.
  if (!parsed || !parsed->is_object()) {
    Log::Warn(std::string("Ignoring a report that is not a JSON object (") + std::to_string(text.size()) + " characters)",
              tag);
    return std::nullopt;
  }
  // An object can still fail to convert to T. Catching the exception here means a bad report costs
  // only itself and does not reach the native caller.
  try {
    return json::FromJson<T>(*parsed);
  } catch (const std::exception& e) {
    Log::Warn(std::string("Ignoring an unreadable report: ") + e.what(), tag);
    return std::nullopt;
  }
}
}  // namespace

void Zorvat::Awake() {
  AutoSingletonMono::Awake();
  engine::DontDestroyOnLoad(GetGameObject());
  GetGameObject()->SetName(kObjectName);

  // The log level is set before the other start-up work so that its messages are already filtered.
  // A level stored on the device wins over the one in the settings asset.
  PreferencesStorage& storage = PreferencesStorage::Instance();
  if (storage.HasKey(Constants::ConfigLogLevel)) {
    // A value stored in another type reads as 0.
    Log::SetLogLevel(static_cast<LogLevel>(storage.GetInt(Constants::ConfigLogLevel, 0)));
  } else {
    Log::SetLogLevel(Settings::Instance().LogLevel);
  }

  ZorvatGameConfig& config = ZorvatGameConfig::Instance();
  config.Init();
  // The callbacks below copy this handle instead of using a bare pointer, because they can be
  // called after the object is destroyed; the handle then tests false.
  engine::Ref<Zorvat> self(this);
  // The listener outlives a destroyed root harmlessly (it checks the handle).
  config.GameConfigFetched.Add([self] {
    if (self) self->OnGameConfigFetched();
  });

  // The native layer addresses this object by method name.
  RegisterMethod(Notices::TriggerOnPause, &Zorvat::TriggerOnPause);
  RegisterMethod(Notices::ApplicationWillEnterForeground, &Zorvat::ApplicationWillEnterForeground);
  RegisterMethod(Notices::ApplicationWillTerminate, &Zorvat::ApplicationWillTerminate);
  RegisterMethod(Notices::OnLineItemFilled, std::function<void(const std::string&)>([self](const std::string& t) {
                   if (self) self->OnLineItemFilled(t);
                 }));
  RegisterMethod(Notices::OnLineItemFailed, std::function<void(const std::string&)>([self](const std::string& t) {
                   if (self) self->OnLineItemFailed(t);
                 }));
  RegisterMethod(Notices::OnLineItemExpired, std::function<void(const std::string&)>([self](const std::string& t) {
                   if (self) self->OnLineItemExpired(t);
                 }));
  RegisterMethod(Notices::OnAdLoad, std::function<void(const std::string&)>([self](const std::string& t) {
                   if (self) self->OnAdLoad(t);
                 }));

  // This has to follow the registrations above. With a connection present, StartChain runs
  // straight on to the advertising id request, and a fast answer could lead to GameConfigFetched
  // before anyone listened.
  if (!Settings::Instance().DisableAutoInit) StartChain();
  // Review information is requested whether or not the chain starts, since it does not depend on
  // any of its steps.
  StartRoutine(GetReviewInfo());
}

void Zorvat::Init() {
  _initCalled = true;
  // With automatic start on, Awake has already started the chain, and a second start from here
  // would run the steps twice.
  if (!Settings::Instance().DisableAutoInit) {
    Log::Error("Zorvat.Init cant be called if DisableAutoInit is false.", "Init");
    return;
  }
  StartChain();
}

// Picks one of six Android ids by ad type and by whether the mode is MediationKit; any other mode
// gets the AdMob id. The result may be empty if the setting was not filled in.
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
  // Reached only by a value outside the three named types, for example one made by a cast from an
  // integer.
  throw std::invalid_argument("Invalid Ad Unit");
}

// --- A: connectivity ---

void Zorvat::StartChain() {
  // When already online, the chain goes on within this call and no routine is needed.
  if (InternetConnectionUtils::IsConnected()) {
    RequestAdvertisingIdentifier();
  } else {
    StartRoutine(CheckInternetConnection());
  }
}

engine::Routine Zorvat::CheckInternetConnection() {
  Log::Info("Checking internet connection...", "CheckInternetConnection");
  // The check comes before the wait, so a connection that returned in the meantime is used at
  // once. There is no limit on the attempts: while the device stays offline the chain stays here,
  // checking about once a second.
  for (;;) {
    if (InternetConnectionUtils::IsConnected()) {
      Log::Info("Connected to the internet!", "CheckInternetConnection");
      RequestAdvertisingIdentifier();
      co_return;
    }
    Log::Warn("Not connected...", "CheckInternetConnection");
    co_await engine::WaitRealSeconds(1);
  }
}

// --- B, C: advertising id, then the configuration ---

void Zorvat::RequestAdvertisingIdentifier() {
  Log::Debug("Requesting Advertising ID...", "RequestAdvertisingIdentifier");
  engine::Ref<Zorvat> self(this);
  bool served = services::Kits::Current().AdvertisingId().RequestAdvertisingIdentifierAsync(
      [self](const services::AdvertisingIdResult& result) {
        if (self) self->OnAdvertisingId(result.advertisingId, result.trackingEnabled);
      });
  // If the service does not take the request, a new GUID stands in and tracking is reported as
  // off, so the chain does not stop for lack of an id.
  if (!served) OnAdvertisingId(NewGuid(), false);
}

void Zorvat::OnAdvertisingId(const std::string& id, bool trackingEnabled) {
  // LAT in the message is the inverse of trackingEnabled: a false flag is logged as LAT true. The
  // flag is used for nothing else here.
  Log::Info("Advertising ID Callback " + id + " LAT: " + ToText(!trackingEnabled), "RequestAdvertisingIdentifier");
  advertisingId_ = id.empty() ? std::string(kEmptyGuid) : id;
  // The id is also saved with the user data because UserAdvertisingId looks there first. The
  // member copy serves when analytics or its user data is absent.
  if (ZorvatAnalytics* analytics = ZorvatAnalytics::Instance(); analytics && analytics->UserData) {
    analytics->UserData->AdvertisingIdentifier = advertisingId_;
    analytics->SaveUserData();
  }
  // Set before Fetch, so that a fetch which answers within the call is still recognised as the
  // chain's own.
  fetchPending_ = true;
  ZorvatGameConfig::Instance().Fetch(advertisingId_);
}

// --- D, E: install registration ---

void Zorvat::OnGameConfigFetched() {
  // Only the chain's own fetch moves the chain on.
  if (!fetchPending_) return;
  // Cleared before moving on, so one fetch leads to one install registration; a later
  // GameConfigFetched event returns at the check above.
  fetchPending_ = false;
  InitGA(UserAdvertisingId());
}

void Zorvat::InitGA(const std::string& advertisingId) {
  GARequest request;
  request.Idfv = DeviceDataUtil::DeviceId();
  request.BundleId = DeviceDataUtil::BundleId();
  // The time is sent as text, in Unix milliseconds taken at the moment of the request.
  request.Fot = std::to_string(engine::Time::UnixMilliseconds());
  request.AdvertisingId = advertisingId;
  request.Os = "android";
  engine::Ref<Zorvat> self(this);
  // Success and failure both lead to InitInternal, and the answer's content is not used. A failed
  // registration therefore does not hold back analytics, consent or ads.
  RequestRunner::Post<GARequest, GAResponse>(
      RequestType::Ga, request, false,
      [self](const GAResponse&) {
        if (self) self->InitInternal();
      },
      [self](const RequestError&) {
        if (self) self->InitInternal();
      });
}

// --- F: analytics, LTV, the kits, consent ---

void Zorvat::InitInternal() {
  // Analytics and the social initializer are reached through pointers that may be null, and a
  // missing one is skipped. The consent flow comes last because its completion drives the
  // remaining steps, which read analytics data.
  if (ZorvatAnalytics* analytics = ZorvatAnalytics::Instance()) analytics->Init();
  LTVPrediction::Instance().Init();
  Log::Info(std::string("Initializing Zorvat SDK v") + Version::Number, "InitInternal");
  StartAttribution();
  if (SocialKitInitializer* social = SocialKitInitializer::Instance()) social->Init();
  StartConsentFlow();
}

void Zorvat::StartConsentFlow() {
  engine::Ref<Zorvat> self(this);
  // The callback can come more than once, for instance when the user changes the choice later;
  // OnGDPRFlowComplete sorts out the repeats.
  GDPR::Instance().Start(UserAdvertisingId(), [self](const SessionConsentResult& result) {
    if (self) self->OnGDPRFlowComplete(result);
  });
}

void Zorvat::StartAttribution() {
  const Settings& settings = Settings::Instance();
  // An empty app token means the attribution kit is not configured, and the chain goes on without
  // it.
  if (settings.AttributionAppToken.empty()) return;
  services::AttributionConfig config;
  config.appToken = settings.AttributionAppToken;
  // Any value other than Sandbox selects Production.
  config.environment = settings.AttributionEnvironment == AttributionEnvironment::Sandbox
                           ? services::AttributionKitEnvironment::Sandbox
                           : services::AttributionKitEnvironment::Production;
  // The report pointer can be null in these four callbacks, so each tests it before reading the
  // message. They capture nothing and so do not depend on this object's lifetime.
  config.onSessionSuccess = [](const services::AttributionReport* report) {
    Log::Debug(std::string("Session Successfully Tracked - ") + (report ? report->message : "NULL RESPONSE"),
               "SessionSuccessCallback");
  };
  config.onSessionFailure = [](const services::AttributionReport* report) {
    Log::Debug(std::string("Session Track Failed - ") + (report ? report->message : "NULL RESPONSE"),
               "SessionFailureCallback");
  };
  config.onEventSuccess = [](const services::AttributionReport* report) {
    Log::Debug(std::string("Event Successfully Tracked - ") + (report ? report->message : "NULL RESPONSE"),
               "EventSuccessCallback");
  };
  config.onEventFailure = [](const services::AttributionReport* report) {
    if (report) {
      Log::Debug("Event Track Failed - " + report->message, "AttributionKit");
    } else {
      Log::Debug("Event Track Failed - NULL RESPONSE", "EventFailureCallback");
    }
  };
  config.onAttributionChanged = [](const services::AttributionRecord& record) {
    Log::Debug("Attribution changed", "AttributionChanged");
    ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
    if (!analytics) return;
    // The fields are copied into the SDK's own record, which replaces the earlier one as a whole.
    UserAttribution copy;
    copy.AdId = record.adId;
    copy.Network = record.network;
    copy.AdGroup = record.adGroup;
    copy.Campaign = record.campaign;
    copy.Creative = record.creative;
    copy.ClickLabel = record.clickLabel;
    copy.TrackerName = record.trackerName;
    copy.TrackerToken = record.trackerToken;
    analytics->UserAttributionRecord = copy;
  };
  config.launchDeferredDeeplink = true;
  config.eventBuffering = false;
  config.sendInBackground = false;
  // The kit logs in detail only if the SDK's level is exactly Debug at this moment; a later change
  // of level does not alter this configuration.
  config.logLevel = Log::GetLogLevel() == LogLevel::Debug ? services::AttributionKitLogLevel::Debug
                                                          : services::AttributionKitLogLevel::Error;
  services::Kits::Current().Attribution().Start(std::move(config));
  Log::Info("Attribution kit started", "InitAttribution");
}

// --- G: consent done, the stepback id ---

void Zorvat::OnGDPRFlowComplete(const SessionConsentResult& result) {
  if (tailDone_) {
    // A later choice on the settings screens must not start the kit a second time.
    Log::Debug("GDPR flow completed again; the start-up chain already ran", "OnGDPRFlowComplete");
    return;
  }
  // Set before the work below, so a repeated completion is turned away even while the stepback
  // request is still waiting for its answer.
  tailDone_ = true;
  Log::Info("GDPR Completed. Needs Consent: " + ToText(result.NeedsConsent) + " Ads Consent: " + ToText(result.AdsConsent),
            "OnGDPRFlowComplete");
  int id = ChooseStepbackConfigId();
  // A negative id means that no stepback configuration is wanted, and ads start directly.
  // Otherwise they wait for the request, and both of its callbacks end in InitAds.
  if (id < 0) {
    Log::Debug("Skipping stepback path", "OnGDPRFlowComplete");
    InitAds(MediationMode::MediationKit);
    return;
  }
  engine::Ref<Zorvat> self(this);
  ZorvatGameConfig::Instance().GetStepbackConfig(
      UserAdvertisingId(), id,
      [self](const StepbackConfig& config) {
        if (self) self->OnGetStepbackComplete(config);
      },
      [self](const RequestError& error) {
        if (self) self->OnGetStepbackError(error);
      });
}

std::optional<int> Zorvat::RemoteStepbackValue() const {
  // An exception from the remote configuration is treated like a missing value, so the caller
  // falls back to the game configuration.
  try {
    std::optional<std::string> value =
        services::Kits::Current().RemoteConfig().GetValue(ZorvatGameConfig::OverrideConfigKeys::StepbackConfigId);
    return value ? ParseInt(*value) : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

int Zorvat::GetStepbackConfigId() const {
  std::optional<int> remote = RemoteStepbackValue();
  // A remote -1 means "not set" and falls through to the game configuration. Another negative
  // value does count: -2 is returned as it is and makes OnGDPRFlowComplete skip the stepback
  // request.
  if (remote && *remote != -1) return *remote;
  if (!remote) Log::Debug("No Remote Config sb value found.", "GetStepbackConfigId");
  return ZorvatGameConfig::Instance().GetIntValue(Keys::StepbackConfigId);
}

// A remote value other than -1 comes first. Next, a user sampled in an earlier session keeps the
// sampling configuration. A user in the first session may be drawn into the sample, and everyone
// else gets the id from the game configuration.
int Zorvat::ChooseStepbackConfigId() {
  ZorvatGameConfig& config = ZorvatGameConfig::Instance();
  PreferencesStorage& storage = PreferencesStorage::Instance();
  ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
  int id = GetStepbackConfigId();
  std::optional<int> remote = RemoteStepbackValue();
  // GetStepbackConfigId does not tell where its id came from, so the remote value is read again to
  // find out whether sampling must stand aside.
  bool overridden = remote && *remote != -1;
  // The presence of the key is what counts, not the number stored under it.
  bool wasSampling = storage.HasKey(Constants::WasStepbackSamplingUser);
  if (wasSampling && !overridden) {
    id = config.GetIntValue(Keys::StepbackSamplingConfigId);
    int sessions = analytics && analytics->UserData ? analytics->UserData->AmountSession : 0;
    Log::Debug("Setting stepback config (because user was stepback sampling user before and session num is " +
                   std::to_string(sessions) + ")) ID from ZorvatGameConfig to " + std::to_string(id),
               "ChooseStepbackConfigId");
  }
  // Without analytics there is no way to know that this is the first session, so no draw takes
  // place.
  if (analytics && analytics->IsFirstSession && !wasSampling && !overridden) {
    int percentage = config.GetIntValue(Keys::StepbackSamplingPercentage);
    std::mt19937 generator(std::random_device{}());
    int roll = std::uniform_int_distribution<int>(0, 99)(generator);
    Log::Debug("Stepback Sampling Percentage " + std::to_string(percentage) + " You rolled: " + std::to_string(roll),
               "ChooseStepbackConfigId");
    // The roll runs from 0 to 99. A percentage of 30 selects the rolls 0 to 29, 0 selects nobody
    // and 100 selects everybody.
    if (roll < percentage) {
      analytics->StepbackSamplingUser = true;
      // Stored on the device so that later sessions take the sampling branch above without a new
      // draw.
      storage.SetInt(Constants::WasStepbackSamplingUser, 1);
      Log::Debug("CONGRATS! You have been selected as a Stepback sampling user", "ChooseStepbackConfigId");
      id = config.GetIntValue(Keys::StepbackSamplingConfigId);
      Log::Debug("Setting stepback config ID from ZorvatGameConfig to " + std::to_string(id), "ChooseStepbackConfigId");
    }
  }
  return id;
}

// --- H: the stepback answer ---

void Zorvat::OnGetStepbackComplete(const StepbackConfig& config) {
  // Built before the error check, so a refused answer can be seen in the debug log too.
  std::string text = StepbackConfigJson(config);
  Log::Debug("Using stepback", "OnGetStepbackComplete");
  Log::Debug(text, "OnGetStepbackComplete");
  // Includes the default of -1. A nonzero code skips only the handover; ads still start at the
  // end.
  if (config.ErrorCode != 0) {
    Log::Debug("SS Error Code: " + ToText(config.ErrorCode), "OnGetStepbackComplete");
  } else {
    try {
      bool forceLogLevel = ZorvatGameConfig::Instance().GetBoolValue(Keys::ForceLogLevel);
      services::Kits::Current().Android().InitWaterfallConfiguration(text, forceLogLevel);
    } catch (const std::exception& e) {
      // No waterfall class here (desktop): ads start without it.
      Log::Warn(std::string("Waterfall configuration not handed over: ") + e.what(), "OnGetStepbackComplete");
    }
  }
  InitAds(MediationMode::MediationKit);
}

void Zorvat::OnGetStepbackError(const RequestError&) {
  Log::Warn("Error fetching stepback", "OnGetStepbackError");
  InitAds(MediationMode::MediationKit);
}

// --- I: ads ---

void Zorvat::InitAds(MediationMode mode) {
  // By this point analytics and the kits have been started, so VIP status holds back only the ads.
  if (IsVIPUser()) {
    Log::Warn("Not initializing Ads because user is set VIP", "InitAds");
    return;
  }
  ZorvatAds::Instance().Init(mode);
}

std::string Zorvat::UserAdvertisingId() const {
  // Prefers the id in the analytics user data and uses the member when there is none. The install,
  // consent and stepback requests all take their id from here.
  ZorvatAnalytics* analytics = ZorvatAnalytics::Registered();
  if (analytics && analytics->UserData && analytics->UserData->AdvertisingIdentifier) {
    return *analytics->UserData->AdvertisingIdentifier;
  }
  return advertisingId_;
}

// --- VIP ---

bool Zorvat::IsVIPUser() const { return PreferencesStorage::Instance().GetInt(Constants::VIPUserKey, 0) == 1; }

void Zorvat::SetVIPUser() {
  if (IsVIPUser()) {
    Log::Warn("User is already VIP!", "SetVIPUser");
    return;
  }
  // Saved at once: a user who paid to remove ads keeps the flag through a kill.
  PreferencesStorage::Instance().SetInt(Constants::VIPUserKey, 1);
  // The VIP check in InitAds acts only when ads are being started, so a banner or interstitial
  // that already exists has to be removed here. Rewarded ads are left alone.
  ZorvatAds& ads = ZorvatAds::Instance();
  ads.DestroyIntersitital();
  ads.DestroyBanner();
}

// --- native notices ---

void Zorvat::TriggerOnPause() {
  Log::Debug("--> applicationWillResignActive", "TriggerOnPause");
  LTVPrediction::Instance().TriggerOnPause();
  ZorvatAnalytics* analytics = ZorvatAnalytics::Registered();
  // A pause can arrive while the chain is still waiting for the network, before InitInternal has
  // initialized analytics; it is then not passed on.
  if (analytics && analytics->DidInit()) analytics->HandleApplicationOnBackground(true);
}

void Zorvat::ApplicationWillEnterForeground() {
  Log::Debug("--> applicationWillEnterForeground", "ApplicationWillEnterForeground");
  if (ZorvatAnalytics* analytics = ZorvatAnalytics::Instance()) analytics->HandleApplicationOnBackground(false);
}

void Zorvat::ApplicationWillTerminate() { Log::Debug("--> applicationWillTerminate", "ApplicationWillTerminate"); }

void Zorvat::OnLineItemFilled(const std::string& lineItem) {
  ZorvatAnalytics* analytics = ZorvatAnalytics::Registered();
  // Tested before the JSON is read, so reports for users outside the sample cost no parsing and
  // cause no warnings.
  if (!analytics || !analytics->SamplingUser) return;
  if (auto fill = ReadReport<StepbackFillEvent>(lineItem, Notices::OnLineItemFilled)) analytics->LogLineItemEvent(*fill, true);
}

void Zorvat::OnLineItemFailed(const std::string& lineItem) {
  ZorvatAnalytics* analytics = ZorvatAnalytics::Registered();
  if (!analytics || !analytics->SamplingUser) return;
  // Takes the same path as a filled line item; the false marks the event as a failure.
  if (auto fill = ReadReport<StepbackFillEvent>(lineItem, Notices::OnLineItemFailed)) analytics->LogLineItemEvent(*fill, false);
}

void Zorvat::OnLineItemExpired(const std::string& data) {
  // Expired ads have their own parser and are logged whether or not the user is in the sample.
  std::optional<AdExpiredEvent> event = AdExpiredEvent::Parse(data);
  if (!event) return;
  if (ZorvatAnalytics* analytics = ZorvatAnalytics::Instance()) analytics->LogAdExpiredEvent(*event);
}

void Zorvat::OnAdLoad(const std::string& lineItem) {
  // Load statistics also go to analytics for users outside the sample. An unreadable report has
  // already been logged by ReadReport.
  auto load = ReadReport<StepbackAdLoad>(lineItem, Notices::OnAdLoad);
  if (!load) return;
  if (ZorvatAnalytics* analytics = ZorvatAnalytics::Instance()) analytics->LogAdStatistics(*load);
}

// --- store review ---

engine::Routine Zorvat::GetReviewInfo() {
  // The state is shared with the callback rather than kept in plain locals, because the answer may
  // come after this routine has ended. The callback sets `done` last, when the code and the
  // information are already in place for the waiting routine.
  auto done = std::make_shared<bool>(false);
  auto code = std::make_shared<services::ReviewErrorCode>(services::ReviewErrorCode::NoError);
  auto info = std::make_shared<std::optional<services::ReviewInfo>>();
  services::Kits::Current().Review().RequestReviewFlow([done, code, info](services::ReviewErrorCode c, std::optional<services::ReviewInfo> i) {
    *code = c;
    *info = std::move(i);
    *done = true;
  });
  engine::WaitUntil answered([done] { return *done; });
  co_await std::move(answered);
  if (*code != services::ReviewErrorCode::NoError) {
    Log::Error(services::ReviewErrorCodeName(*code), "GetReviewInfoAndroid");
    co_return;
  }
  // Kept until StartReview uses it, so the review can be launched without waiting for a request.
  _reviewInfo = *info;
}

engine::Routine Zorvat::StartReview() {
  if (!_reviewInfo) {
    Log::Warn("StartReview - No Review Info", "StartReview");
    co_return;
  }
  auto done = std::make_shared<bool>(false);
  auto code = std::make_shared<services::ReviewErrorCode>(services::ReviewErrorCode::NoError);
  services::Kits::Current().Review().LaunchReviewFlow(*_reviewInfo, [done, code](services::ReviewErrorCode c) {
    *code = c;
    *done = true;
  });
  engine::WaitUntil launched([done] { return *done; });
  co_await std::move(launched);
  // The information serves for one launch and is dropped whatever the result.
  _reviewInfo.reset();
  if (*code != services::ReviewErrorCode::NoError) {
    Log::Info(std::string("StartReview - ") + services::ReviewErrorCodeName(*code), "StartReview");
    co_return;
  }
  // After a successful launch, new information is requested for the next call. After an error none
  // is requested here, and a further StartReview ends at its warning unless _reviewInfo has been
  // filled again.
  StartRoutine(GetReviewInfo());
}

}  // namespace zorvat
