#pragma once
#include <functional>
#include <string>

namespace zorvat {

// Interstitial pacing: the interval since the last interstitial and the grace after a rewarded video,
// on the engine's unscaled clock. The stamps live in memory only.
class AdConditions {
 public:
  enum class AdIntervalConfig : int { Default = 0, TimeBased = 1, SessionBased = 2, AdsBased = 3, SessionAdBased = 4 };

  bool AreConditionsMet() const;
  int GetCurrentAdInterval() const;
  void InterstitialDisplayed();
  void RewardedVideoDisplayed(bool completed);

  // Tests: the unscaled clock (seconds since start).
  void SetUnscaledClock(std::function<float()> clock) { clock_ = std::move(clock); }
  float LastInterstitialShownTime() const { return _lastInterstitialShownTime; }
  float LastRewardedShownTime() const { return _lastRewardedShownTime; }

 private:
  float Now() const;
  float _lastInterstitialShownTime = 0;
  float _lastRewardedShownTime = 0;
  std::function<float()> clock_;
};

}  // namespace zorvat
