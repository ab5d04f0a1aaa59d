/*
 * Decides whether the rate-us prompt is due, shows it and reports the player's answer. The rules
 * come from the remote config, the counters from analytics, and a preference key records that the
 * prompt was shown. Show does not check the rules itself, so callers ask ShouldShowThisLevel
 * first. A yes goes through the panel's closing animation to StartReview, while a nonzero prompt
 * type goes there directly.
 */
#include "sdk/ads/rateus/ZorvatReview.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/object/GameObject.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/input/Input.h"
#include "sdk/ads/rateus/RateUsPanelMiddle.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/config/Constants.h"
#include "sdk/config/Log.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/config/ZorvatGameConfig.h"
#include "services/Kits.h"

namespace zorvat {

using Keys = ZorvatGameConfig::GlobalConfigKeys;
using Overrides = ZorvatGameConfig::OverrideConfigKeys;

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Gives 0 when analytics or its user data is absent, so a level rule of 5 cannot match then.
int PlayCount() {
  ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
  return analytics && analytics->UserData ? analytics->UserData->PlayCount : 0;
}
int AmountSession() {
  ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
  return analytics && analytics->UserData ? analytics->UserData->AmountSession : 0;
}
int SessionCompletedLevelCount() {
  ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
  return analytics ? analytics->SessionCompletedLevelCount : 0;
}
}  // namespace

// The base Awake comes first; the object is then named and kept across scene changes.
void ZorvatReview::Awake() {
  AutoSingletonMono::Awake();
  GetGameObject()->SetName(kObjectName);
  engine::DontDestroyOnLoad(GetGameObject());
}

void ZorvatReview::Update() {
  RateUsPanelMiddle* panel = RateUsPanel.Get();
  if (!panel) return;
  // Opens the panel without going through Show, so no impression is sent and no mark is written.
  if (engine::Input::GetKeyDown(engine::KeyCode::R)) panel->Open(nullptr);
  if (engine::Input::GetKeyDown(engine::KeyCode::T)) panel->Close(nullptr);
}

bool ZorvatReview::ShouldShowThisLevel() {
  ZorvatGameConfig& config = ZorvatGameConfig::Instance();
  int level = config.GetIntValueWithOverride(Keys::RateUsShowLevel, Overrides::RateUsShowLevel);
  int session = config.GetIntValueWithOverride(Keys::RateUsShowSession, Overrides::RateUsShowSession);
  bool shownBefore = PreferencesStorage::Instance().HasKey(Constants::RateUs);
  int type = config.GetIntValueWithOverride(Keys::RateUsType, Overrides::RateUsType);
  int playCount = PlayCount();
  int currentSession = AmountSession();
  if (Log::IsEnabled(LogLevel::Debug)) {
    Log::Debug(std::string("Trying to show RateUS: ShowedBefore: ") + TrueFalse(shownBefore) +
                   " ShowType: " + std::to_string(type) + " ShowLevel: " + std::to_string(level) +
                   " ShowSession: " + std::to_string(session) + " PlayCount: " + std::to_string(playCount) +
                   " CurrentSession: " + std::to_string(currentSession),
               "ShouldShowThisLevel");
  }
  // The mark outranks both rules.
  if (shownBefore) return false;
  // A session of -1 selects the level rule. With level 5 it holds at play count 5 but not at 4 or
  // 6, so a count already past the level does not match.
  if (session == -1) return level != -1 && playCount == level;
  // The launch rule needs the level to be -1, so setting both values shows nothing. With session 3
  // it holds in launch 3 while exactly one level has been completed.
  return level == -1 && currentSession == session && SessionCompletedLevelCount() == 1;
}

void ZorvatReview::Show() {
  Log::Debug("Showing rate us");
  ZorvatGameConfig& config = ZorvatGameConfig::Instance();
  int type = config.GetIntValueWithOverride(Keys::RateUsType, Overrides::RateUsType);
  // Type 0 opens the panel; any other value, such as 1 or 2, goes straight to the store review.
  if (type != 0) {
    StartReview();
  } else if (RateUsPanelMiddle* panel = RateUsPanel.Get()) {
    panel->Open(nullptr);
  } else {
    // Without its panel the prompt was not shown, so it must not count as shown.
    Log::Error("The rate-us panel is missing; the prompt was not shown.", "Show");
    return;
  }
  // Kept for the choice event, which then reports the level of the prompt even if the play count
  // has moved on.
  _lastShowedLevel = PlayCount();
  ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
  if (analytics && analytics->AnalyticsServer) analytics->AnalyticsServer->Send(RateUsImpressionEvent());
  // ShouldShowThisLevel tests only that the key exists. It is written even when no analytics
  // server took the impression.
  PreferencesStorage::Instance().SetInt(Constants::RateUs, 1);
}

void ZorvatReview::OnYesButtonClicked() {
  // Logged before the panel check and the animation, so the choice counts even if the review never
  // starts.
  if (ZorvatAnalytics* analytics = ZorvatAnalytics::Instance()) {
    analytics->LogRateUsChoice(AmountSession(), _lastShowedLevel, true);
  }
  RateUsPanelMiddle* panel = RateUsPanel.Get();
  if (!panel) return;
  engine::Ref<ZorvatReview> self(this);
  // The review starts only after the panel has closed, and not at all if this object is gone by
  // then.
  panel->OnYes([self] {
    if (self) self->StartReview();
  });
}

void ZorvatReview::OnNoButtonClicked() {
  if (RateUsPanelMiddle* panel = RateUsPanel.Get()) panel->Close(nullptr);
  if (ZorvatAnalytics* analytics = ZorvatAnalytics::Instance()) {
    analytics->LogRateUsChoice(AmountSession(), _lastShowedLevel, false);
  }
}

void ZorvatReview::StartReview() {
  // A starter replaces the built-in flow completely: neither store request below is made.
  if (reviewStarter_) {
    reviewStarter_();
    return;
  }
  StartRoutine(RequestAndLaunchReview());
}

// Asks the store for review information, waits for the answer, then launches the review with it
// and waits again. A failed request or an answer without information ends the routine before the
// launch.
engine::Routine ZorvatReview::RequestAndLaunchReview() {
  struct Flow {
    bool answered = false;
    services::ReviewErrorCode code = services::ReviewErrorCode::NoError;
    std::optional<services::ReviewInfo> info;
  };
  // Shared with the callbacks, so a late answer still has somewhere to write if the routine has
  // ended.
  auto flow = std::make_shared<Flow>();
  services::Kits::Current().Review().RequestReviewFlow(
      [flow](services::ReviewErrorCode code, std::optional<services::ReviewInfo> info) {
        flow->answered = true;
        flow->code = code;
        flow->info = std::move(info);
      });
  engine::WaitUntil requested([flow] { return flow->answered; });
  co_await std::move(requested);
  if (flow->code != services::ReviewErrorCode::NoError) {
    Log::Error(services::ReviewErrorCodeName(flow->code), "GetReviewInfoAndroid");
    co_return;
  }
  if (!flow->info) {
    Log::Warn("StartReview - No Review Info", "StartReview");
    co_return;
  }
  // Cleared before the launch call: the old answer would end the second wait at once, and clearing
  // it afterwards could lose an answer given during the call.
  flow->answered = false;
  services::Kits::Current().Review().LaunchReviewFlow(*flow->info, [flow](services::ReviewErrorCode code) {
    flow->answered = true;
    flow->code = code;
  });
  engine::WaitUntil launched([flow] { return flow->answered; });
  co_await std::move(launched);
  if (flow->code != services::ReviewErrorCode::NoError) {
    Log::Info(std::string("StartReview - ") + services::ReviewErrorCodeName(flow->code), "StartReview");
  }
}

}  // namespace zorvat
