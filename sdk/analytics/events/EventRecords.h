/*
 * Groups the facts about device, app, place and attribution into plain records, each with a Visit
 * that hands a visitor the JSON name and the member of every field in a fixed order. Self is
 * deduced, so the same Visit accepts a const record for reading its fields out and a mutable one
 * for filling them in.
 */
#pragma once
#include <optional>
#include <string>

#include "sdk/config/Json.h"

namespace zorvat {

// The device record every event carries.
struct DeviceData {
  std::string DeviceModel;
  std::string OperatingSystem;
  std::string OperatingSystemVersion;
  std::string DeviceLanguage;
  std::string DeviceId;
  // Text like its neighbours despite the flag-like name, so a visitor meets a string here and not
  // a bool.
  std::string IsWifi;
  std::string Carrier;
  std::string Locale;
  std::string IsTablet;

  // The facts of this device now.
  static DeviceData Current();

  // The quoted names are independent of the member names: IsWifi goes by "wifi_state". Renaming a
  // member leaves the JSON alone, while changing a quoted name changes the format.
  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("model", self.DeviceModel);
    v("operating_system", self.OperatingSystem);
    v("operating_system_version", self.OperatingSystemVersion);
    v("language", self.DeviceLanguage);
    v("device_id", self.DeviceId);
    v("wifi_state", self.IsWifi);
    v("carrier", self.Carrier);
    v("locale", self.Locale);
    v("is_tablet", self.IsTablet);
  }
};

struct AppInfo {
  std::string Id;
  std::string AppVersion;
  std::string EngineVersion;
  std::string SdkVersion;
  // Visited under the shorter name "game_id".
  std::string VeskGameId;

  static AppInfo Current();

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("id", self.Id);
    v("app_version", self.AppVersion);
    v("engine_version", self.EngineVersion);
    v("sdk_version", self.SdkVersion);
    v("game_id", self.VeskGameId);
  }
};

// Nothing in the SDK fills it, so its members travel as null.
struct GeoLocation {
  std::optional<std::string> Continent;
  std::optional<std::string> Country;
  std::optional<std::string> Region;
  std::optional<std::string> City;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("continent", self.Continent);
    v("country", self.Country);
    v("region", self.Region);
    v("city", self.City);
  }
};

// The install-attribution kit's answer as events carry it.
struct UserAttribution {
  // Optional keeps a value that was not given apart from one given as empty text.
  std::optional<std::string> AdId;
  std::optional<std::string> Network;
  std::optional<std::string> AdGroup;
  std::optional<std::string> Campaign;
  std::optional<std::string> Creative;
  std::optional<std::string> ClickLabel;
  std::optional<std::string> TrackerName;
  std::optional<std::string> TrackerToken;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("ad_id", self.AdId);
    v("network", self.Network);
    v("ad_group", self.AdGroup);
    v("campaign", self.Campaign);
    v("creative", self.Creative);
    v("click_label", self.ClickLabel);
    v("tracker_name", self.TrackerName);
    v("tracker_token", self.TrackerToken);
  }
};

}  // namespace zorvat
