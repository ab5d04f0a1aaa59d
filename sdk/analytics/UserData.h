/*
 * Defines the per-player record that the analytics core loads at launch, updates in memory and
 * writes back whole after a change.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "sdk/analytics/events/EventRecords.h"

namespace zorvat {

// The player's stored analytics record ("Zorvat.AnalyticsUserData").
struct UserData {
  std::optional<std::string> UserId;
  // Unix time in milliseconds, which needs 64 bits.
  int64_t FirstTouchTimestamp = 0;
  // Starts at 1 for the launch that creates the record; each later launch adds 1 during analytics
  // Init.
  int AmountSession = 0;
  int PlayCount = 0;
  int SuccessfulLevels = 0;
  std::optional<std::string> AdvertisingIdentifier;
  int AmountInterstitialImpressions = 0;
  int AmountRewardedImpressions = 0;
  int AmountBannerImpressions = 0;
  GeoLocation Location;

  // The keys mix snake_case and PascalCase; they must stay as they are, or values already stored
  // under them are not found again.
  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("user_id", self.UserId);
    v("first_touch_timestamp", self.FirstTouchTimestamp);
    v("amount_session", self.AmountSession);
    v("PlayCount", self.PlayCount);
    v("SuccessfulLevels", self.SuccessfulLevels);
    v("advertising_id", self.AdvertisingIdentifier);
    v("amount_inter_impressions", self.AmountInterstitialImpressions);
    v("amount_rewarded_impressions", self.AmountRewardedImpressions);
    v("amount_banner_impressions", self.AmountBannerImpressions);
    v("geo", self.Location);
  }
};

enum class LevelStatus : int { Fail = 0, Success = 1, Start = 2 };

}  // namespace zorvat
