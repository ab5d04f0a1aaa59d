#pragma once
#include <string>

namespace PlayframeNamespace {

// Settings of an advertisement kit, loaded by the hub as "AdsConfiguration". Nothing here reads them.
struct AdsConfiguration {
  std::string IronSourceAppID;
  float FailedAdRetryInterval = 10;  // seconds
  float InterstitialAdCooldown = 30;  // seconds
};

}  // namespace PlayframeNamespace
