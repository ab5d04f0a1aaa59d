/*
 * Decides whether enough time has passed to show an interstitial. The display methods stamp the
 * clock, and the check compares those stamps with a grace period and an interval. The interval
 * comes from a configured list indexed by days, sessions or ads seen, according to the mode, and
 * falls back to one fixed setting when the list is empty or unusable. Settings are read again on
 * each check, so a changed configuration applies at once.
 */
#include "sdk/ads/AdConditions.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/time/Time.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/config/Json.h"
#include "sdk/config/Log.h"
#include "sdk/config/ZorvatGameConfig.h"

namespace zorvat {

namespace {
using Keys = ZorvatGameConfig::GlobalConfigKeys;
using Overrides = ZorvatGameConfig::OverrideConfigKeys;

// Only a JSON array of integers is a list; anything else throws.
std::vector<long long> ParseIntervalList(const std::string& text) {
  Json parsed = json::ParseJsonOrThrow(text);
  if (!parsed.is_array()) throw std::invalid_argument("interval list is not an array");
  std::vector<long long> out;
  for (const Json& element : parsed) {
    // One bad element rejects the whole list, because skipping it would shift the later entries to
    // other indexes.
    if (!element.is_number_integer()) throw std::invalid_argument("interval list holds a non-integer");
    out.push_back(element.get<long long>());
  }
  return out;
}

// Limits `value` to the list: with 3 entries, -1 gives 0 and 7 gives 2. An empty list gives -1,
// which the caller's range check turns into the fallback.
int ClampedIndex(long long value, size_t count) {
  if (value < 0) value = 0;
  return value < static_cast<long long>(count) ? static_cast<int>(value) : static_cast<int>(count) - 1;
}
}  // namespace

float AdConditions::Now() const { return clock_ ? clock_() : engine::Time::UnscaledTime(); }

bool AdConditions::AreConditionsMet() const {
  int interval = GetCurrentAdInterval();
  int grace = ZorvatGameConfig::Instance().GetIntValueWithOverride(Keys::RewardedGraceSeconds, Overrides::RewardedGraceSeconds);
  float now = Now();
  Log::Debug("Checking Ad Conditions: Interval: " + ToText(interval) + " Now: " + ToText(now) +
                 " Last Interstitial Time: " + ToText(_lastInterstitialShownTime) +
                 " Last Rewarded Time: " + ToText(_lastRewardedShownTime),
             "AreConditionsMet");
  // The grace ends exactly on its limit: with a stamp of 100 and a grace of 10, a time of 109.9 is
  // refused and 110 passes.
  if (now < _lastRewardedShownTime + static_cast<float>(grace)) {
    Log::Debug("Rewarded Grace: " + ToText(_lastRewardedShownTime + static_cast<float>(grace) - now) + "/" +
                   ToText(grace) + " seconds left",
               "AreConditionsMet");
    return false;
  }
  // Here the limit itself is still refused: with a stamp of 100 and an interval of 30, 130 fails
  // and 130.1 passes. The stamp starts at 0, so the first interstitial also waits a full interval
  // from the clock's start.
  if (now <= _lastInterstitialShownTime + static_cast<float>(interval)) {
    Log::Debug("Inter Interval: " + ToText(_lastInterstitialShownTime + static_cast<float>(interval) - now) + "/" +
                   ToText(interval) + " seconds left",
               "AreConditionsMet");
    return false;
  }
  Log::Debug("Ad conditions pass", "AreConditionsMet");
  return true;
}

int AdConditions::GetCurrentAdInterval() const {
  ZorvatGameConfig& config = ZorvatGameConfig::Instance();
  int mode = config.GetIntValueWithOverride(Keys::AdIntervalConfigId, Overrides::AdIntervalConfigId);
  std::string list;
  // The default mode and any unknown number leave `list` empty and so use the fixed interval at
  // the end.
  switch (static_cast<AdIntervalConfig>(mode)) {
    case AdIntervalConfig::TimeBased:
      list = config.GetStringValueWithOverride(Keys::AdIntervalDaysConfig, Overrides::AdIntervalDaysConfig);
      break;
    case AdIntervalConfig::SessionBased:
      list = config.GetStringValueWithOverride(Keys::AdIntervalSessionsConfig, Overrides::AdIntervalSessionsConfig);
      break;
    case AdIntervalConfig::AdsBased:
      list = config.GetStringValueWithOverride(Keys::AdIntervalAdsConfig, Overrides::AdIntervalAdsConfig);
      break;
    case AdIntervalConfig::SessionAdBased:
      list = config.GetStringValueWithOverride(Keys::AdIntervalSessionAdsConfig, Overrides::AdIntervalSessionAdsConfig);
      break;
    default:
      break;
  }
  if (!list.empty()) {
    try {
      std::vector<long long> values = ParseIntervalList(list);
      size_t count = values.size();
      ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
      // Two things can be absent: the analytics object, which gives a null pointer, and the user
      // data inside it, which gives an empty optional. Each use below tests both, in that order.
      const std::optional<UserData>* user = analytics ? &analytics->UserData : nullptr;
      int index = 0;
      switch (static_cast<AdIntervalConfig>(mode)) {
        case AdIntervalConfig::TimeBased: {
          int64_t first = (user && *user) ? (*user)->FirstTouchTimestamp : 0;
          int64_t elapsed = engine::Time::UnixMilliseconds() - first;
          // A first-touch time that is not in the past, as after the device clock was set back,
          // keeps index 0.
          if (elapsed >= 1) {
            // Whole days of 86,400,000 ms, rounded down: 200,000,000 ms gives 2, the third entry.
            long long days = elapsed / 86400000;
            Log::Debug("TimeBased: Days since first_open: " + ToText(days), "GetCurrentAdInterval");
            index = ClampedIndex(days, count);
          }
          break;
        }
        case AdIntervalConfig::SessionBased: {
          int sessions = (user && *user) ? (*user)->AmountSession : 0;
          Log::Debug("SessionBased: Number of Sessions: " + ToText(sessions), "GetCurrentAdInterval");
          // Sessions count from 1, so one is subtracted: with [60, 45, 30], session 1 gives 60,
          // session 2 gives 45 and session 3 onwards gives 30. A count of 0 also gives 60.
          index = ClampedIndex(static_cast<long long>(sessions) - 1, count);
          // A session count at or past the list takes the last entry.
          if (static_cast<size_t>(sessions) >= count) index = static_cast<int>(count) - 1;
          break;
        }
        case AdIntervalConfig::AdsBased: {
          int inters = (user && *user) ? (*user)->AmountInterstitialImpressions : 0;
          Log::Debug("AdsBased: Number of inters: " + ToText(inters), "GetCurrentAdInterval");
          index = ClampedIndex(inters, count);
          break;
        }
        // Only the session-ad mode gets here, since the other modes without a case have an empty
        // list. It counts the interstitials of this session, not the user's total.
        default: {
          int inters = analytics ? analytics->SessionInterCount : 0;
          Log::Debug("SessionAdBased: Number of inters: " + ToText(inters), "GetCurrentAdInterval");
          index = ClampedIndex(inters, count);
          break;
        }
      }
      // Catches an empty JSON array, for which no index is valid; the exception leads to the fixed
      // interval below.
      if (index < 0 || static_cast<size_t>(index) >= count) throw std::out_of_range("interval index outside the list");
      return static_cast<int>(values[static_cast<size_t>(index)]);
    } catch (const std::exception& e) {
      Log::Debug(std::string("Interval list unusable: ") + e.what(), "GetCurrentAdInterval");
    }
  }
  // Shared fallback for modes without a list, an empty setting and a list that threw.
  return config.GetIntValueWithOverride(Keys::InterstitialIntervalSeconds, Overrides::InterstitialIntervalSeconds);
}

void AdConditions::InterstitialDisplayed() { _lastInterstitialShownTime = Now(); }

// A video that was not completed leaves the old stamp, so it starts no grace period.
void AdConditions::RewardedVideoDisplayed(bool completed) {
  if (completed) _lastRewardedShownTime = Now();
}

}  // namespace zorvat
