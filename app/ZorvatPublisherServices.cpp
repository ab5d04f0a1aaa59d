/*
 * Connects the shell's publisher seam to the SDK. Most calls go straight through, but two kinds
 * can be delayed by routines on the SDK root: an interstitial asked for during a level transition,
 * and level events logged before analytics has started. Delayed events wait in a queue shared
 * between the service object and its routine, which sends them in their original order.
 * AddPublisherSdk installs the service before the SDK's own start-up objects are registered.
 */
#include "app/ZorvatPublisherServices.h"

#include <memory>
#include <utility>

#include "engine/core/routine/Waits.h"
#include "engine/core/world/Content.h"
#include "sdk/ads/ZorvatAds.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/config/GameSettings.h"
#include "sdk/config/Log.h"
#include "sdk/config/Zorvat.h"
#include "sdk/config/ZorvatStartup.h"
#include "sdk/consent/GDPRUI.h"
#include "services/Kits.h"
#include "services/mediation/WindowMediation.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace brisko {

namespace {
// The switch has no default, so a compiler can warn when a status is added. Only a value outside
// the enum reaches the last return, and it is reported as Fail.
zorvat::LevelStatus ToSdk(shell::LevelStatus status) {
  switch (status) {
    case shell::LevelStatus::Fail: return zorvat::LevelStatus::Fail;
    case shell::LevelStatus::Success: return zorvat::LevelStatus::Success;
    case shell::LevelStatus::Start: return zorvat::LevelStatus::Start;
  }
  return zorvat::LevelStatus::Fail;
}

// Takes the list by value so that keys and values can be moved out. The visitor wraps whichever
// type the variant holds in an ExtraValue, and the order of the parameters is kept.
zorvat::ExtraParams ToSdk(shell::LevelEventParams params) {
  zorvat::ExtraParams out;
  out.reserve(params.size());
  for (auto& [key, value] : params) {
    std::visit([&, &name = key](auto&& v) { out.emplace_back(std::move(name), zorvat::ExtraValue(std::move(v))); }, value);
  }
  return out;
}

void SendLevelEvent(zorvat::ZorvatAnalytics& analytics, ZorvatPublisherServices::HeldLevelEvent event) {
  analytics.LogLevelEvent(event.progress, event.level, ToSdk(event.status), event.time, ToSdk(std::move(event.extraParams)));
}

// Looks the object up on each call instead of keeping a pointer, so a wait on it copes with
// analytics that is not registered yet.
bool AnalyticsStarted() {
  zorvat::ZorvatAnalytics* analytics = zorvat::ZorvatAnalytics::Registered();
  return analytics && analytics->DidInit();
}

// No UI module counts as no transition, so a wait on this cannot hang for lack of one.
bool NoLevelTransition() {
  const PlayframeNamespace::UIModule* ui = Playframe::UI();
  return !ui || !ui->IsLevelTransitionInProgress();
}

// The shell closes a level by killing every tween, the SDK's persistent panels' included: a rate-us
// panel opened during the fade would be left half drawn (dimmed, no buttons). So whatever the SDK
// shows for an interstitial request waits until the next level is in.
engine::Routine ShowInterstitialAfterTransition(std::function<void()> onComplete, bool ignoreConditions) {
  // The callback is a by-value parameter, so it lives in the coroutine's frame for the whole wait.
  engine::WaitUntil settled(&NoLevelTransition);
  co_await std::move(settled);
  zorvat::ZorvatAds::Instance().ShowInterstitial(std::move(onComplete), ignoreConditions);
}

// Runs on the SDK root, so it ends with the root.
engine::Routine SendWhenAnalyticsStarts(std::shared_ptr<ZorvatPublisherServices::HeldLevelEvents> held) {
  engine::WaitUntil started(&AnalyticsStarted);
  co_await std::move(started);
  // The flag and the queue are reset before anything is sent. An event logged during the sending
  // then finds an empty queue, and the loop runs over a local list that no push_back can disturb.
  // The clear is needed because a moved-from vector has no guaranteed content.
  held->flushScheduled = false;
  std::vector<ZorvatPublisherServices::HeldLevelEvent> events = std::move(held->events);
  held->events.clear();
  if (zorvat::ZorvatAnalytics* analytics = zorvat::ZorvatAnalytics::Registered()) {
    for (auto& event : events) SendLevelEvent(*analytics, std::move(event));
  }
}
}  // namespace

void ZorvatPublisherServices::Init() {
  if (zorvat::Zorvat* root = zorvat::Zorvat::Instance()) {
    root->Init();
  } else {
    zorvat::Log::Error("The SDK root is missing; the SDK does not start", "PublisherServices");
  }
}

void ZorvatPublisherServices::ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions) {
  zorvat::Zorvat* root = zorvat::Zorvat::Registered();
  // During a transition this returns at once and the request reaches the SDK later. Without a root
  // there is nothing to run the wait, so the request goes out immediately.
  if (root && !NoLevelTransition()) {
    root->StartRoutine(ShowInterstitialAfterTransition(std::move(onComplete), ignoreConditions));
    return;
  }
  zorvat::ZorvatAds::Instance().ShowInterstitial(std::move(onComplete), ignoreConditions);
}

// Unlike an interstitial, a rewarded video is not held back during a level transition.
void ZorvatPublisherServices::ShowRewardedVideo(std::function<void(bool)> onComplete, std::string rewardedPlace) {
  zorvat::ZorvatAds::Instance().ShowRewardedVideo(std::move(onComplete), rewardedPlace);
}

void ZorvatPublisherServices::ShowBanner(std::function<void(float)> onBannerDisplayed) {
  zorvat::ZorvatAds::Instance().ShowBanner(std::move(onBannerDisplayed));
}

void ZorvatPublisherServices::HideBanner() { zorvat::ZorvatAds::Instance().HideBanner(); }

void ZorvatPublisherServices::DestroyBanner() { zorvat::ZorvatAds::Instance().DestroyBanner(); }

void ZorvatPublisherServices::AddAdsRequestedHandler(std::function<void()> handler) {
  // An empty std::function is left out, because calling one throws.
  if (handler) zorvat::ZorvatAds::Instance().AdsRequested.Add(std::move(handler));
}

void ZorvatPublisherServices::ActivateSettingsPanel() {
  if (zorvat::GDPRUI* ui = zorvat::GDPRUI::Registered()) {
    ui->ActivateSettingsPanel();
  } else {
    zorvat::Log::Warn("The consent screens are missing; no settings panel", "PublisherServices");
  }
}

// Sends the event now or queues it until analytics starts, keeping the order in which events were
// logged.
void ZorvatPublisherServices::LogLevelEvent(int32_t progress, std::string level, shell::LevelStatus status,
                                            std::optional<double> time, shell::LevelEventParams extraParams) {
  HeldLevelEvent event{progress, std::move(level), status, time, std::move(extraParams)};
  zorvat::ZorvatAnalytics* analytics = zorvat::ZorvatAnalytics::Instance();
  if (!analytics) return;
  // Analytics may have started while the routine has not yet emptied the queue. Sending directly
  // then would let a new event overtake older ones: with Start of level 5 held, its Success would
  // arrive first. So a non-empty queue sends new events to its end.
  if (analytics->DidInit() && held_->events.empty()) {
    SendLevelEvent(*analytics, std::move(event));
    return;
  }
  // Before the analytics start the SDK would drop the event: hold it, in order, until then.
  zorvat::Zorvat* root = zorvat::Zorvat::Registered();
  // With no root there is no routine to empty the queue, so the event is handed to the SDK at
  // once.
  if (!root) {
    SendLevelEvent(*analytics, std::move(event));
    return;
  }
  held_->events.push_back(std::move(event));
  // One routine serves the whole queue: three early events start it once. The flag is set before
  // the start because the routine clears it; set afterwards, it could stay true if the routine
  // finished at once, and later events would never be sent.
  if (!held_->flushScheduled) {
    held_->flushScheduled = true;
    root->StartRoutine(SendWhenAnalyticsStarts(held_));
  }
}

// The hook runs after this function has returned, so it holds its own copy of the options. With
// windowAds off, the current kits keep the mediation they have.
void AddPublisherSdk(engine::Content& content, PublisherSdkOptions options) {
  content.AddAsset<zorvat::Settings>(zorvat::Settings::kAssetName, [] { return zorvat::MakeGameSettings(); });
  // Before the SDK's own start-up objects, so the root meets the game's kits.
  content.BeforeFirstScene("PublisherServices", [options] {
    if (options.windowAds) services::Kits::Current().SetMediation(std::make_shared<services::WindowMediation>());
    shell::PublisherSeam::Install(std::make_shared<ZorvatPublisherServices>());
  });
  zorvat::ZorvatStartup::Register(content);
}

}  // namespace brisko
