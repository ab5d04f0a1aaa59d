#pragma once
#include <string>

namespace zorvat {

// The ad settings the main settings asset does not carry, registered as the asset "ZorvatAdsSettings".
// Without one, a blank object is used (the publisher id then stays empty).
struct AdsSettings {
  static constexpr const char* kAssetName = "ZorvatAdsSettings";
  // The fixed 10-digit publisher id of the ninth mediated entry; configuration, never code.
  std::string PublisherId;
  // The mediation kit's lower-case name ("mediation_mode") and the ad-revenue source name.
  std::string MediationKitName = "mediation";
  std::string AdRevenueSourceName = "mediation";
  // Adapter configuration classes of the generic entries 7 to 9.
  std::string FyberAdapterClass;
  std::string TikTokAdapterClass;
  std::string PublisherAdapterClass;

  static AdsSettings& Instance();
};

}  // namespace zorvat
