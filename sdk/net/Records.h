#pragma once
#include <string>

namespace zorvat {

// Install registration (request type Ga).
struct GARequest {
  std::string Idfv;
  std::string BundleId;
  std::string Fot;
  std::string AdvertisingId;
  std::string Os;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("idfv", self.Idfv);
    v("bundle_id", self.BundleId);
    v("fot", self.Fot);
    v("a", self.AdvertisingId);
    v("os", self.Os);
  }
};

struct GAResponse {
  std::string Timestamp;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("t", self.Timestamp);
  }
};

// Kept for the services' schema; no flow sends or reads these three.
struct GetGameConfigRequest {
  std::string Idfa;
  std::string BundleId;
  std::string Locale;
  std::string Os;
  std::string AppVersion;
  std::string SdkVersion;
  std::string DeviceId;
  std::string Version;
  std::string VeskId;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("idfa", self.Idfa);
    v("bundle_id", self.BundleId);
    v("locale", self.Locale);
    v("os", self.Os);
    v("app_version", self.AppVersion);
    v("sdk_version", self.SdkVersion);
    v("device_id", self.DeviceId);
    v("version", self.Version);
    v("vesk_id", self.VeskId);
  }
};

struct GetGameConfigResponse {
  bool ForceLogLevel = false;
  int LogLevel = 0;
  bool UseCrossPromotion = false;
  int RequestMethod = 0;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("force_log_level", self.ForceLogLevel);
    v("log_level", self.LogLevel);
    v("use_cross_promotion", self.UseCrossPromotion);
    v("request_method", self.RequestMethod);
  }
};

struct GetLocationResponse {
  std::string Continent;
  std::string Region;
  std::string City;
  std::string Country;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("continent", self.Continent);
    v("region", self.Region);
    v("city", self.City);
    v("country", self.Country);
  }
};

}  // namespace zorvat
