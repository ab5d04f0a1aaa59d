/*
 * Runs the analytics core: it keeps the player record and session counters, builds events, and
 * sends them to one server object and usually to a mirror as well. Awake puts a default server in
 * place and loads the record; Init then picks the configured server and opens the session. Level
 * results, ad callbacks and pause changes update the shared counters and time marks, and several
 * handlers do nothing until Init has finished. Level events can also start the LTV conversion
 * routine through installed hooks.
 */
#include "sdk/analytics/ZorvatAnalytics.h"

#include "engine/core/random/Random.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/time/Time.h"
#include "engine/core/world/World.h"
#include "sdk/analytics/AnalyticsServerHttpImpl.h"
#include "sdk/analytics/AnalyticsServergRPCImpl.h"
#include "sdk/config/Constants.h"
#include "sdk/config/Log.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/config/Snowflake.h"
#include "sdk/config/Zorvat.h"
#include "sdk/config/ZorvatGameConfig.h"

namespace zorvat {
namespace {
// Milliseconds: every time mark and span in this code uses this unit, and seconds appear only
// after a division by 1000.
int64_t Now() { return engine::Time::UnixMilliseconds(); }
using Keys = ZorvatGameConfig::GlobalConfigKeys;
}  // namespace

void ZorvatAnalytics::Awake() {
  AutoSingletonMono::Awake();
  engine::DontDestroyOnLoad(GetGameObject());
  _lastEngagementSentTime = Now();
  // Gives Send a target before the configuration is known; Init may replace it.
  AnalyticsServer = std::make_shared<AnalyticsServerDefaultImpl>();
  _mirror.Init();
  _sessionId = Snowflake::Instance().Generate();
  configFetched_ = ZorvatGameConfig::Instance().GameConfigFetched.Add([this] { GameConfigFetched(); });
  // The provider looks the object up on each call instead of capturing it, and answers with an
  // empty text when there is no object, record or id.
  ZorvatGameConfig::Instance().SetUserIdProvider([] {
    ZorvatAnalytics* analytics = Registered();
    return analytics && analytics->UserData ? analytics->UserData->UserId.value_or("") : std::string();
  });
  // Must come before LoadUserData, which creates and saves a record when none exists; checked
  // afterwards, the key would be present even on a first launch.
  IsFirstSession = !PreferencesStorage::Instance().HasKey(Constants::AnalyticsData);
  LoadUserData();
}

// The fetch handler captures this, so it must be removed before the object goes away. The config
// singleton is touched only while a current world exists, and clearing the handle makes a second
// call do nothing.
void ZorvatAnalytics::OnDestroy() {
  if (configFetched_ && engine::World::TryCurrent()) {
    ZorvatGameConfig::Instance().GameConfigFetched.Remove(configFetched_);
    ZorvatGameConfig::Instance().SetUserIdProvider({});
  }
  configFetched_ = {};
}

void ZorvatAnalytics::CreateUserData() {
  // The qualified name is needed because the member UserData hides the type of the same name here.
  zorvat::UserData fresh;
  fresh.UserId = NewGuid();
  // Counts the current launch, which is why Init does not add to it on a first session.
  fresh.AmountSession = 1;
  fresh.FirstTouchTimestamp = Now();
  UserData = fresh;
  SaveUserData();
}

void ZorvatAnalytics::LoadUserData() {
  PreferencesStorage& storage = PreferencesStorage::Instance();
  if (!storage.HasKey(Constants::AnalyticsData)) {
    CreateUserData();
    return;
  }
  std::string text = storage.GetString(Constants::AnalyticsData);
  try {
    Json parsed = json::ParseJsonOrThrow(text);
    // Text can be valid JSON and still not be a record, for example a bare number or an array;
    // throwing here sends it down the same recovery path as a syntax error.
    if (!parsed.is_object()) throw std::runtime_error("the stored user record is not a JSON object");
    UserData = json::FromJson<zorvat::UserData>(parsed);
  } catch (const std::exception& e) {
    // Every later step counts on a record: keep the unreadable text aside and start a fresh one.
    Log::Exception(e, "LoadUserData");
    storage.KeepUnreadable(Constants::AnalyticsData, text, e.what());
    CreateUserData();
    // The fresh record is a new user to the server: its launch is that user's first session.
    IsFirstSession = true;
  }
}

// A failed save is logged and not passed on, so gameplay callers carry on. The record in memory
// keeps its changes, and the next successful save writes them all.
void ZorvatAnalytics::SaveUserData() {
  if (!UserData) return;
  try {
    PreferencesStorage::Instance().SetString(Constants::AnalyticsData, json::ToJsonText(*UserData));
  } catch (const std::exception& e) {
    Log::Exception(e, "SaveUserData");
  }
}

void ZorvatAnalytics::IncreasePlayCount() {
  if (!UserData) return;
  UserData->PlayCount += 1;
  SaveUserData();
}

void ZorvatAnalytics::Send(const EventBase& event) {
  if (AnalyticsServer) AnalyticsServer->Send(event);
}

// Runs its body once and relies on Awake having set a server, since it uses the pointer directly.
// The server is chosen and initialised before the first event is sent, and _didInit is set last,
// so the guarded handlers stay idle until the session has started.
void ZorvatAnalytics::Init() {
  if (_didInit) return;
  ZorvatGameConfig& config = ZorvatGameConfig::Instance();
  PreferencesStorage& storage = PreferencesStorage::Instance();
  // keepServer_ leaves the current server in place whatever the configuration says. Without it, a
  // protocol other than 0 or 1 also keeps the one from Awake.
  if (!keepServer_) {
    int protocol = config.GetIntValue(Keys::HttpServerImplementationProtocol);
    if (protocol == 0) {
      AnalyticsServer = std::make_shared<AnalyticsServerHttpImpl>();
    } else if (protocol == 1) {
      AnalyticsServer = std::make_shared<AnalyticsServergRPCImpl>();
    }
  }
  AnalyticsServer->Init();

  std::string version = engine::Application::Version();
  // An update is reported only when a stored version exists and differs: going from 1.4 to 1.5
  // sends one event and stores 1.5, while a launch with nothing stored just records the version.
  if (storage.HasKey(Constants::AppVersion)) {
    std::string stored = storage.GetString(Constants::AppVersion);
    if (stored != version) {
      Send(AppUpdateEvent(stored, version));
      storage.SetString(Constants::AppVersion, version);
    }
  } else {
    storage.SetString(Constants::AppVersion, version);
  }

  Log::Info("Initializing Analytics. IsFirstSession: " + ToText(IsFirstSession) +
                " Sessions: " + std::to_string(UserData ? UserData->AmountSession : 0),
            "Init");
  if (UserData) {
    // A new record goes out as session 1. The next launch loads 1, raises it to 2 and saves it
    // before the session event reports 2.
    if (IsFirstSession) {
      Send(FirstOpenEvent(UserData->FirstTouchTimestamp));
    } else {
      UserData->AmountSession += 1;
      SaveUserData();
    }
    Send(SessionStartEvent(_sessionId, UserData->AmountSession));

    if (storage.HasKey(Constants::WasStepbackSamplingUser)) {
      int reset = config.GetIntValue(Keys::StepbackSamplingResetInSessions);
      // The stored mark lasts while the session number is below the limit: with a limit of 5,
      // session 4 still sets the flag, and session 5 deletes the mark.
      if (UserData->AmountSession < reset) {
        StepbackSamplingUser = true;
      } else {
        storage.Delete(Constants::WasStepbackSamplingUser);
      }
    }
    Log::Info("User ID: " + UserData->UserId.value_or(""), "Init");
  }
  _didInit = true;
}

// Common path of both LogLevelEvent overloads; integerLevel decides whether integerValue or the
// text in level is used. A start resets the time marks, while a fail or success closes the
// attempt, so a start should come first for the duration to mean anything.
void ZorvatAnalytics::HandleLevel(const std::string& level, bool integerLevel, LevelStatus status,
                                  const ExtraParams& extras, int integerValue) {
  float duration = 0;
  int64_t now = Now();
  if (status == LevelStatus::Start) {
    _lastBackgroundTimeLostLevelEvent = 0;
    _lastLevelStartTime = now;
  } else if (status == LevelStatus::Fail || status == LevelStatus::Success) {
    IncreasePlayCount();
    // Time in the background is taken off the attempt: a start at 10000, an end at 70000 and 15000
    // in the background give 45000 ms, or 45 seconds. The subtraction stays in 64-bit integers
    // until the end, because a float cannot hold Unix milliseconds exactly.
    duration = static_cast<float>(now - _lastLevelStartTime - _lastBackgroundTimeLostLevelEvent) / 1000.0f;
    if (status == LevelStatus::Success) {
      SessionCompletedLevelCount += 1;
      if (UserData) UserData->SuccessfulLevels += 1;
      // IncreasePlayCount has already saved, but before SuccessfulLevels changed, so a success
      // needs this second write.
      SaveUserData();
    }
  }
  // Read after the increase above, so the mirror's count includes the attempt that has just ended.
  int playCount = UserData ? UserData->PlayCount : 0;
  if (integerLevel) {
    Send(LevelEvent(integerValue, status, duration, extras));
    _mirror.LogLevelEvent(playCount, integerValue, status, static_cast<double>(duration), extras);
  } else {
    Send(LevelEvent(level, status, duration, extras));
    _mirror.LogLevelEvent(playCount, level, status, static_cast<double>(duration), extras);
  }
  // Without an installed config hook the level trigger is assumed, but the sequence hook must
  // still exist. The routine runs on the Zorvat root and is skipped when there is none.
  int trigger = ltvTrigger_.GetTriggerConfig ? ltvTrigger_.GetTriggerConfig() : AnalyticsLtvTrigger::kLevelEvent;
  if (trigger == AnalyticsLtvTrigger::kLevelEvent && ltvTrigger_.TriggerConversionSequence) {
    if (Zorvat* root = Zorvat::Instance()) root->StartRoutine(ltvTrigger_.TriggerConversionSequence());
  }
}

// The unnamed play count and duration arguments are ignored in both overloads; HandleLevel uses
// the stored count and its own measured time.
void ZorvatAnalytics::LogLevelEvent(int, const std::string& level, LevelStatus status, std::optional<double>,
                                    const ExtraParams& extraParams) {
  HandleLevel(level, false, status, extraParams, 0);
}

void ZorvatAnalytics::LogLevelEvent(int, int level, LevelStatus status, std::optional<double>,
                                    const ExtraParams& extraParams) {
  HandleLevel(std::string(), true, status, extraParams, level);
}

void ZorvatAnalytics::OnApplicationPause(bool paused) {
  if (_didInit) HandleApplicationOnBackground(paused);
}

void ZorvatAnalytics::OnApplicationResign() {
  if (_didInit) HandleApplicationOnBackground(true);
}

void ZorvatAnalytics::ApplicationWillEnterForeground() { HandleApplicationOnBackground(false); }

void ZorvatAnalytics::HandleApplicationOnBackground(bool pause) {
  if (!_didInit) return;
  int64_t now = Now();
  if (pause) {
    _lastAppWentIntoBackgroundTime = now;
    // Reports the milliseconds since Awake or the last return to the foreground: from 1000 to
    // 61000 gives 60000. It is sent before the server is told of the pause.
    Send(UserEngagement(static_cast<double>(now - _lastEngagementSentTime), "bg"));
    AnalyticsServer->OnPauseChanged(true);
    return;
  }
  // Without a recorded background there is no span: the level keeps its lost time.
  if (_lastAppWentIntoBackgroundTime != 0) {
    int64_t span = now - _lastAppWentIntoBackgroundTime;
    _lastTimeSpentInBackground = span;
    _lastBackgroundTimeLostLevelEvent = span;
    Log::Debug("Time spent in background: " + std::to_string(span / 1000) + " seconds",
               "HandleApplicationOnBackground");
  }
  // Restarts the engagement span, so the time spent away is not part of the next report.
  _lastEngagementSentTime = now;
  AnalyticsServer->OnPauseChanged(false);
}

void ZorvatAnalytics::GameConfigFetched() {
  int percentage = ZorvatGameConfig::Instance().GetIntValue(Keys::LineItemSamplingPercentage);
  // An installed samplingRoll_ replaces the random number, which makes the outcome predictable.
  int roll = samplingRoll_ ? samplingRoll_() : engine::Random::Range(0, 100);
  Log::Debug("Sampling Percentage " + std::to_string(percentage) + " You rolled: " + std::to_string(roll),
             "GameConfigFetched");
  // The strict comparison makes the percentage the number of winning rolls: with 10, rolls 0 to 9
  // win and 10 does not. A losing roll leaves SamplingUser as it was, so a later fetch does not
  // remove a user already selected.
  if (roll < percentage) {
    SamplingUser = true;
    Log::Debug("CONGRATS! You have been selected as a sampling user", "GameConfigFetched");
  }
}

// Counts requests made while no ad was ready. For interstitials, a missing hook or an empty answer
// counts as not loaded; for rewarded ads, a missing hook does. Banners have no missed count.
void ZorvatAnalytics::OnImpressionRequested(AdUnitType type) {
  if (!_didInit) return;
  if (type == AdUnitType::Interstitial) {
    std::optional<bool> loaded = adsState_.IsInterstitialLoaded ? adsState_.IsInterstitialLoaded() : std::nullopt;
    if (!loaded || !*loaded) SessionMissedInterCount += 1;
  } else if (type == AdUnitType::Rewarded) {
    bool loaded = adsState_.IsRewardedLoaded && adsState_.IsRewardedLoaded();
    if (!loaded) SessionMissedRewardedCount += 1;
  }
}

// Raises a session counter and, when a record exists, the matching lifetime counter, which is then
// saved. It sends no event; LogImpression does that.
void ZorvatAnalytics::OnImpression(AdUnitType type) {
  if (!_didInit) return;
  switch (type) {
    case AdUnitType::Banner:
      SessionBannerCount += 1;
      if (UserData) UserData->AmountBannerImpressions += 1;
      break;
    case AdUnitType::Interstitial:
      SessionInterCount += 1;
      if (UserData) UserData->AmountInterstitialImpressions += 1;
      break;
    case AdUnitType::Rewarded:
      SessionRewardedCount += 1;
      if (UserData) UserData->AmountRewardedImpressions += 1;
      break;
  }
  SaveUserData();
}

// Makes the missed counts cover only the stretch since the last load of that type. OnAdLoad and
// LogAdStatistics both end here; other ad types change nothing.
void ZorvatAnalytics::ResetMissedCount(AdUnitType type) {
  if (!_didInit) return;
  if (type == AdUnitType::Interstitial) SessionMissedInterCount = 0;
  if (type == AdUnitType::Rewarded) SessionMissedRewardedCount = 0;
}

void ZorvatAnalytics::OnAdLoad(AdUnitType type) { ResetMissedCount(type); }

void ZorvatAnalytics::LogImpression(AdUnitType type, const std::string& networkName, const std::string& placementId,
                                    double revenue, const std::string& rewardedPlace) {
  ImpressionEvent event(type, networkName, placementId, revenue, type == AdUnitType::Banner);
  // The server event carries the place only for a rewarded ad with a non-empty name, whereas the
  // mirror call below receives the argument as given.
  if (type == AdUnitType::Rewarded && !rewardedPlace.empty()) event.AppendData({"rewarded_place", rewardedPlace});
  Send(event);
  _mirror.LogAdImpression(type, networkName, placementId, revenue, rewardedPlace);
}

void ZorvatAnalytics::LogMissedOpportunity(AdUnitType type) {
  Send(MissedOpportunityEvent(type));
  _mirror.LogMissedOpportunity(type);
}

void ZorvatAnalytics::LogAdRequest(AdUnitType type) {
  Send(AdRequestEvent(type));
  _mirror.LogAdRequest(type);
}

void ZorvatAnalytics::LogAdStatistics(const StepbackAdLoad& adLoad) {
  AdUnitType type = AdUnitTypeOfReport(adLoad.ad_type);
  Send(AdLoadEvent(type, adLoad));
  _mirror.LogAdStatistics(type, adLoad);
  // Any load report clears the missed count of its type; the contents of adLoad are not examined
  // for this.
  ResetMissedCount(type);
}

void ZorvatAnalytics::LogLineItemEvent(const StepbackFillEvent& fill, bool success) {
  // Fill events go out only for users picked by the roll in GameConfigFetched; for others both the
  // server and the mirror are skipped.
  if (!SamplingUser) return;
  Send(StepbackFill(AdUnitTypeOfReport(fill.ad_type), fill, success));
  _mirror.LogLineItemEvent(fill, success);
}

// Goes to the server only; the mirror gets no call for expired ads.
void ZorvatAnalytics::LogAdExpiredEvent(const AdExpiredEvent& adExpiredEvent) { Send(adExpiredEvent); }

// The display settings are read when the choice is logged, with overrides applied, and are
// attached to the server event. The mirror receives just the session, level and choice.
void ZorvatAnalytics::LogRateUsChoice(int session, int level, bool choice) {
  using Overrides = ZorvatGameConfig::OverrideConfigKeys;
  ZorvatGameConfig& config = ZorvatGameConfig::Instance();
  int showLevel = config.GetIntValueWithOverride(Keys::RateUsShowLevel, Overrides::RateUsShowLevel);
  int showSession = config.GetIntValueWithOverride(Keys::RateUsShowSession, Overrides::RateUsShowSession);
  int showType = config.GetIntValueWithOverride(Keys::RateUsType, Overrides::RateUsType);
  Send(RateUsChoiceEvent(session, level, choice, showSession, showLevel, showType));
  _mirror.LogRateUsChoice(session, level, choice);
}

void ZorvatAnalytics::LogCrossPromoImpression(const std::string& gameId, const std::string& gameName,
                                              const std::string& creative) {
  Send(CrossPromoImpressionEvent(gameId, gameName, creative));
  _mirror.LogCrossPromoImpression(gameId, gameName, creative);
}

void ZorvatAnalytics::LogCrossPromoClick(const std::string& gameId, const std::string& gameName,
                                         const std::string& creative) {
  Send(CrossPromoClickEvent(gameId, gameName, creative));
  _mirror.LogCrossPromoClick(gameId, gameName, creative);
}

void ZorvatAnalytics::LogGenericEvent(const std::string& key) {
  Send(GenericEvent(key));
  _mirror.LogGenericEvent(key);
}

void ZorvatAnalytics::LogGenericEventWithParams(const std::string& key, const ExtraParams& extraParams) {
  Send(GenericEventWithParams(key, extraParams));
  _mirror.LogGenericEventWithParams(key, extraParams);
}

void ZorvatAnalytics::LogMarketEvent(const std::string& type, int id, double cost) {
  Send(MarketEvent(type, id, cost));
  _mirror.LogMarketEvent(type, id, cost);
}

void ZorvatAnalytics::LogMarketEvent(const std::string& type, const std::string& id, double cost) {
  Send(MarketEvent(type, id, cost));
  _mirror.LogMarketEvent(type, id, cost);
}

void ZorvatAnalytics::LogMarketClick() {
  LogGenericEvent("market_click");
  _mirror.LogGenericEvent("market_click");
}

void ZorvatAnalytics::LogInAppPurchase(const std::string& productName, const std::string& currency, double price,
                                       bool validated) {
  // The server event takes the validation result as 1 or 0, while the mirror takes the bool.
  Send(InAppPurchaseEvent(productName, currency, price, validated ? 1 : 0));
  _mirror.LogInAppPurchase(productName, currency, price, validated);
}

void ZorvatAnalytics::SetAdvertisingIdentifier(const std::string& id) {
  // Without a record the identifier is dropped, not kept for later, so this must be called after
  // Awake has loaded the user.
  if (!UserData) return;
  UserData->AdvertisingIdentifier = id;
  SaveUserData();
}

}  // namespace zorvat
