#pragma once
#include <map>
#include <optional>
#include <string>

namespace zorvat {

// The configuration request (request type GetGameConfig).
struct ConfigRequest {
  std::string AdvertisingId;
  std::string BundleId;
  std::string Os;
  std::string BuildNumber;
  std::string BundleVersion;
  std::string SdkVersion;
  std::string DeviceId;
  std::string GameId;
  std::string UserId;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("advertising_id", self.AdvertisingId);
    v("app_bundle_id", self.BundleId);
    v("os", self.Os);
    v("build_number", self.BuildNumber);
    v("app_bundle_version", self.BundleVersion);
    v("sdk_version", self.SdkVersion);
    v("device_id", self.DeviceId);
    v("game_id", self.GameId);
    v("user_id", self.UserId);
  }
};

// The server's values: numbers and flags arrive as their JSON text, arrays and objects as compact
// JSON text; a null value keeps the default. Absent when the answer has no "data".
struct ConfigResponse {
  std::optional<std::map<std::string, std::string>> Data;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("data", self.Data);
  }
};

// The stepback request (request type Stepback).
struct GetStepbackRequest {
  std::string UserAdvertisingId;
  std::string BundleId;
  std::string OperatingSystem;
  std::string AppVersion;
  std::string SdkVersion;
  std::string DeviceId;
  std::string Version = "v3";
  int ConfigId = 0;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("idfa", self.UserAdvertisingId);
    v("bundle_id", self.BundleId);
    v("os", self.OperatingSystem);
    v("app_version", self.AppVersion);
    v("sdk_version", self.SdkVersion);
    v("device_id", self.DeviceId);
    v("version", self.Version);
    v("config_id", self.ConfigId);
  }
};

}  // namespace zorvat
