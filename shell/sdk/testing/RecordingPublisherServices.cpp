/*
 * Keeps a list of call names plus separate lists of requests with their callbacks, guarded by one
 * mutex. A request is stored first and then either answered inside the call, if a script was set,
 * or left for a Complete, Raise or Display method. Those methods copy the callbacks under the lock
 * and run them after releasing it, so a callback can make new requests. Stored callbacks are not
 * used up by an answer, which is what allows repeats.
 */
#include "shell/sdk/testing/RecordingPublisherServices.h"

#include <algorithm>

namespace shell::testing {

// The caller must already hold mutex_. Locking here would deadlock, as std::mutex can't be taken
// twice by one thread.
void RecordingPublisherServices::Record(const char* operation) { calls_.emplace_back(operation); }

void RecordingPublisherServices::Init() {
  std::lock_guard lock(mutex_);
  Record("Init");
}

void RecordingPublisherServices::ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions) {
  int times;
  {
    std::lock_guard lock(mutex_);
    Record("ShowInterstitial");
    // Stored as a copy, because the local callback is still needed below. It is recorded before
    // any answer, so a callback that reads the records already finds its own request.
    interstitials_.push_back({ignoreConditions, onComplete});
    // Read under the lock, so a script changed by a callback affects later requests and not the
    // loop that is running.
    times = interstitialAnswerTimes_;
  }
  // Callbacks run outside the lock: they may call back into this object.
  for (int i = 0; i < times; ++i)
    if (onComplete) onComplete();
}

void RecordingPublisherServices::ShowRewardedVideo(std::function<void(bool)> onComplete, std::string rewardedPlace) {
  std::optional<bool> answer;
  int times;
  {
    std::lock_guard lock(mutex_);
    Record("ShowRewardedVideo");
    rewarded_.push_back({std::move(rewardedPlace), onComplete});
    answer = rewardedAnswer_;
    times = rewardedAnswerTimes_;
  }
  // An empty answer means that no script is set; the request stays stored until CompleteRewarded.
  if (!answer) return;
  for (int i = 0; i < times; ++i)
    if (onComplete) onComplete(*answer);
}

void RecordingPublisherServices::ShowBanner(std::function<void(float)> onBannerDisplayed) {
  std::lock_guard lock(mutex_);
  Record("ShowBanner");
  // Banners have no scripted answer: the callback waits for DisplayBanners.
  banners_.push_back(std::move(onBannerDisplayed));
}

void RecordingPublisherServices::HideBanner() {
  std::lock_guard lock(mutex_);
  Record("HideBanner");
}

void RecordingPublisherServices::DestroyBanner() {
  std::lock_guard lock(mutex_);
  Record("DestroyBanner");
}

void RecordingPublisherServices::AddAdsRequestedHandler(std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  Record("AddAdsRequestedHandler");
  adsRequested_.push_back(std::move(handler));
}

void RecordingPublisherServices::ActivateSettingsPanel() {
  std::lock_guard lock(mutex_);
  Record("ActivateSettingsPanel");
}

void RecordingPublisherServices::LogLevelEvent(int32_t progress, std::string level, LevelStatus status,
                                               std::optional<double> time, LevelEventParams extraParams) {
  std::lock_guard lock(mutex_);
  Record("LogLevelEvent");
  levelEvents_.push_back({progress, std::move(level), status, time, std::move(extraParams)});
}

void RecordingPublisherServices::AnswerRewardedAtOnce(bool watched, int times) {
  std::lock_guard lock(mutex_);
  rewardedAnswer_ = watched;
  // Negative counts become 0. With 0 a script is set but runs no callback, so the request can
  // still be answered later.
  rewardedAnswerTimes_ = std::max(times, 0);
}

void RecordingPublisherServices::AnswerInterstitialAtOnce(int times) {
  std::lock_guard lock(mutex_);
  interstitialAnswerTimes_ = std::max(times, 0);
}

// Resets both scripts. Requests already stored stay and can still be completed.
void RecordingPublisherServices::AnswerLater() {
  std::lock_guard lock(mutex_);
  rewardedAnswer_.reset();
  rewardedAnswerTimes_ = 0;
  interstitialAnswerTimes_ = 0;
}

bool RecordingPublisherServices::CompleteRewarded(bool watched, std::optional<size_t> index) {
  std::function<void(bool)> callback;
  {
    std::lock_guard lock(mutex_);
    // Tested first, since size() - 1 on an empty list would wrap round to a huge index.
    if (rewarded_.empty()) return false;
    // With three requests, an absent index gives 2; an explicit 3 fails the range check below.
    size_t at = index.value_or(rewarded_.size() - 1);
    if (at >= rewarded_.size()) return false;
    // Copied rather than referenced: once the lock is released, a new request may move the list's
    // storage and Clear may empty it.
    callback = rewarded_[at].onComplete;
  }
  if (callback) callback(watched);
  // True means that the request exists, even if its callback was empty and nothing ran.
  return true;
}

bool RecordingPublisherServices::CompleteInterstitial(std::optional<size_t> index) {
  std::function<void()> callback;
  {
    std::lock_guard lock(mutex_);
    if (interstitials_.empty()) return false;
    size_t at = index.value_or(interstitials_.size() - 1);
    if (at >= interstitials_.size()) return false;
    callback = interstitials_[at].onComplete;
  }
  if (callback) callback();
  return true;
}

// The thread uses this object, so it must be joined before the recorder is destroyed. An absent
// index is resolved when the thread runs, so a request made in between would become the latest.
// The bool result is dropped.
std::thread RecordingPublisherServices::CompleteRewardedOnThread(bool watched, std::optional<size_t> index) {
  return std::thread([this, watched, index] { CompleteRewarded(watched, index); });
}

std::thread RecordingPublisherServices::CompleteInterstitialOnThread(std::optional<size_t> index) {
  return std::thread([this, index] { CompleteInterstitial(index); });
}

int RecordingPublisherServices::RaiseAdsRequested() {
  std::vector<std::function<void()>> handlers;
  {
    std::lock_guard lock(mutex_);
    // Works on a snapshot: a handler added while the notice is being raised first runs at the next
    // raise.
    handlers = adsRequested_;
  }
  for (auto& handler : handlers)
    if (handler) handler();
  return static_cast<int>(handlers.size());
}

int RecordingPublisherServices::DisplayBanners(float height) {
  std::vector<std::function<void(float)>> callbacks;
  {
    std::lock_guard lock(mutex_);
    // The same snapshot rule: a banner requested by one of these callbacks waits for the next
    // display.
    callbacks = banners_;
  }
  for (auto& callback : callbacks)
    if (callback) callback(height);
  return static_cast<int>(callbacks.size());
}

std::vector<std::string> RecordingPublisherServices::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

int RecordingPublisherServices::CountOf(const std::string& operation) const {
  std::lock_guard lock(mutex_);
  // Matches whole names exactly, so "ShowBanner" does not count "HideBanner"; an unknown name
  // gives 0.
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), operation));
}

std::vector<RecordingPublisherServices::LevelEvent> RecordingPublisherServices::LevelEvents() const {
  std::lock_guard lock(mutex_);
  return levelEvents_;
}

std::vector<LevelStatus> RecordingPublisherServices::LevelStatuses() const {
  std::lock_guard lock(mutex_);
  std::vector<LevelStatus> statuses;
  for (auto& event : levelEvents_) statuses.push_back(event.status);
  return statuses;
}

// One entry per request in call order, so a position here is also the index that CompleteRewarded
// takes.
std::vector<std::string> RecordingPublisherServices::RewardedPlaces() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> places;
  for (auto& call : rewarded_) places.push_back(call.place);
  return places;
}

std::vector<bool> RecordingPublisherServices::InterstitialIgnoreConditions() const {
  std::lock_guard lock(mutex_);
  std::vector<bool> flags;
  for (auto& call : interstitials_) flags.push_back(call.ignoreConditions);
  return flags;
}

size_t RecordingPublisherServices::InterstitialCount() const {
  std::lock_guard lock(mutex_);
  return interstitials_.size();
}

size_t RecordingPublisherServices::RewardedCount() const {
  std::lock_guard lock(mutex_);
  return rewarded_.size();
}

size_t RecordingPublisherServices::BannerCount() const {
  std::lock_guard lock(mutex_);
  return banners_.size();
}

size_t RecordingPublisherServices::AdsRequestedHandlerCount() const {
  std::lock_guard lock(mutex_);
  return adsRequested_.size();
}

// Indexes start over afterwards: the next rewarded request is number 0. A callback already copied
// out by another thread can still run.
void RecordingPublisherServices::Clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
  interstitials_.clear();
  rewarded_.clear();
  banners_.clear();
  adsRequested_.clear();
  levelEvents_.clear();
}

}  // namespace shell::testing
