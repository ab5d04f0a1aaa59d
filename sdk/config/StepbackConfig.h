/*
 * Holds the stepback answer as plain fields with defaults, and ties each field to its JSON key in
 * one place, Visit. Code that reads or writes the JSON can pass a visitor there and needs no key
 * list of its own. One key comes from the settings at run time; the others are fixed.
 */
#pragma once
#include <string>
#include <vector>

namespace zorvat {

// Looked up on each call, so the settings must be reachable whenever Visit runs.
std::string StepbackKitEventsKey();

// The ad-waterfall stepback configuration: fetched from the server and handed on, as JSON, to the
// mediation kit's waterfall class. Missing keys keep these defaults; an ErrorCode of 0 means usable.
struct StepbackConfig {
  // Starts at -1, so an answer without "error_code" counts as failed:
  // Zorvat::OnGetStepbackComplete hands the configuration over only when this is 0.
  int ErrorCode = -1;
  int BannerStepback = 0;
  int InterstitialStepback = 0;
  int RewardedStepback = 0;
  int BannerStepbackAfterScan = 0;
  int InterstitialStepbackAfterScan = 0;
  int RewardedStepbackAfterScan = 0;
  bool EnableStepback = false;
  bool SendKitEvents = false;
  int ResetTimer = 0;
  // The stepdown, stepup, skip and scan values are text, not numbers, so their default is the
  // string "0". Changing a type here also changes the JSON type a visitor sees.
  std::string BannerAdmobStepdown = "0";
  std::string InterstitialAdmobStepdown = "0";
  std::string RewardedAdmobStepdown = "0";
  std::string BannerAdmobStepup = "0";
  std::string InterstitialAdmobStepup = "0";
  std::string RewardedAdmobStepup = "0";
  int AdmobMaxPlacementsCount = 100;
  std::string BannerFirstSkip = "0";
  std::string InterstitialFirstSkip = "0";
  std::string RewardedFirstSkip = "0";
  std::string BannerFirstSkipAdMob = "0";
  std::string InterstitialFirstSkipAdMob = "0";
  std::string RewardedFirstSkipAdMob = "0";
  std::string BannerFirstScanGeneral = "0";
  std::string InterstitialFirstScanGeneral = "0";
  std::string RewardedFirstScanGeneral = "0";
  std::string BannerFirstScanNetwork = "0";
  std::string InterstitialFirstScanNetwork = "0";
  std::string RewardedFirstScanNetwork = "0";
  bool IsUserLat = false;
  std::vector<std::string> BannerLatRestrictedNetworks;
  std::vector<std::string> InterstitialLatRestrictedNetworks;
  std::vector<std::string> RewardedLatRestrictedNetworks;
  std::vector<std::string> ExcludeNetworks;
  int AdTimeout = 30;

  // Self may be const or not, so one list can serve both a visitor that reads the fields and one
  // that fills them. The visitor is called once per field and is therefore not forwarded, since a
  // forwarded one could be moved from after the first call. A new field has to be added here as
  // well, or visitors will not see it.
  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("error_code", self.ErrorCode);
    v("banner_stepback", self.BannerStepback);
    v("interstitial_stepback", self.InterstitialStepback);
    v("rewarded_stepback", self.RewardedStepback);
    v("banner_stepback_after_scan", self.BannerStepbackAfterScan);
    v("interstitial_stepback_after_scan", self.InterstitialStepbackAfterScan);
    v("rewarded_stepback_after_scan", self.RewardedStepbackAfterScan);
    v("enable_stepback", self.EnableStepback);
    // This key is a temporary std::string while the others are literals. The visitor must accept
    // both, and must copy the key if it needs it after the call.
    v(StepbackKitEventsKey(), self.SendKitEvents);
    v("reset_timer", self.ResetTimer);
    v("banner_admob_stepdown", self.BannerAdmobStepdown);
    v("interstitial_admob_stepdown", self.InterstitialAdmobStepdown);
    v("rewarded_admob_stepdown", self.RewardedAdmobStepdown);
    v("banner_admob_stepup", self.BannerAdmobStepup);
    v("interstitial_admob_stepup", self.InterstitialAdmobStepup);
    v("rewarded_admob_stepup", self.RewardedAdmobStepup);
    v("admob_max_placements_count", self.AdmobMaxPlacementsCount);
    v("banner_first_skip", self.BannerFirstSkip);
    v("interstitial_first_skip", self.InterstitialFirstSkip);
    v("rewarded_first_skip", self.RewardedFirstSkip);
    v("banner_first_skip_admob", self.BannerFirstSkipAdMob);
    v("interstitial_first_skip_admob", self.InterstitialFirstSkipAdMob);
    v("rewarded_first_skip_admob", self.RewardedFirstSkipAdMob);
    v("banner_first_scan_general", self.BannerFirstScanGeneral);
    v("interstitial_first_scan_general", self.InterstitialFirstScanGeneral);
    v("rewarded_first_scan_general", self.RewardedFirstScanGeneral);
    v("banner_first_scan_network", self.BannerFirstScanNetwork);
    v("interstitial_first_scan_network", self.InterstitialFirstScanNetwork);
    v("rewarded_first_scan_network", self.RewardedFirstScanNetwork);
    v("is_user_lat", self.IsUserLat);
    v("banner_lat_restricted_networks", self.BannerLatRestrictedNetworks);
    v("interstitial_lat_restricted_networks", self.InterstitialLatRestrictedNetworks);
    v("rewarded_lat_restricted_networks", self.RewardedLatRestrictedNetworks);
    v("exclude_networks", self.ExcludeNetworks);
    v("ad_timeout", self.AdTimeout);
  }
};

}  // namespace zorvat
