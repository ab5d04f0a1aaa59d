/*
 * Holds the request and the answer of the cross-promotion service as plain records. Each lists its
 * JSON keys and fields once in a static Visit, which hands them in order to whatever visitor it is
 * given, so reading and writing share one list.
 */
#pragma once
#include <string>

namespace zorvat {

// The cross-promotion service's request (JSON keys in this order).
struct GetCrossPromotionRequest {
  std::string UserAdvertisingId;
  std::string BundleId;
  std::string Locale;
  // This and Version are constants of the request: the code that fills it leaves them at their
  // defaults.
  std::string OperatingSystem = "android";
  std::string AppVersion;
  std::string SdkVersion;
  std::string DeviceId;
  std::string Version = "v1";
  std::string VeskId;

  // Self is deduced, so the same list serves a const record being written and a mutable one being
  // filled.
  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("idfa", self.UserAdvertisingId);
    v("bundle_id", self.BundleId);
    v("locale", self.Locale);
    v("os", self.OperatingSystem);
    v("app_version", self.AppVersion);
    v("sdk_version", self.SdkVersion);
    v("device_id", self.DeviceId);
    v("version", self.Version);
    v("vesk_id", self.VeskId);
  }
};

// One candidate game; the service answers with a JSON array of them.
struct GetCrossPromotionResponse {
  std::string AndroidBundleId;
  std::string AppStoreId;
  std::string ButtonText;
  int Format = 0;
  std::string Text;
  std::string Url;
  std::string ImpressionUrl;
  std::string ClickUrl;
  std::string GameId;
  std::string GameName;
  std::string Creative;

  // The chosen game is also saved on the device through these keys, so renaming one affects
  // records already stored as well as the service's answers.
  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("android_bundle_id", self.AndroidBundleId);
    v("app_store_id", self.AppStoreId);
    v("button_text", self.ButtonText);
    v("format", self.Format);
    v("text", self.Text);
    v("url", self.Url);
    v("impression_url", self.ImpressionUrl);
    v("click_url", self.ClickUrl);
    v("game_id", self.GameId);
    v("game_name", self.GameName);
    v("creative", self.Creative);
  }

  // Gives a one-line summary for logs; it is not a format to parse.
  std::string ToString() const {
    return "GameName: " + GameName + " Url: " + Url + " Text: " + Text + " Format: " + std::to_string(Format) +
           " ImpUrl: " + ImpressionUrl + " ClickUrl: " + ClickUrl + " Game: " + GameId + " Text: " + Text +
           " ButtonText: " + ButtonText + " Android Bundle: " + AndroidBundleId + " Creative: " + Creative;
  }
};

}  // namespace zorvat
