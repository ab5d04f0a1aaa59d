/*
 * Holds the data that the consent flow sends, receives and hands on. Requests and responses list
 * their fields in a static `Visit`, which passes each wire name with a reference to its field to a
 * visitor, so one list can serve both writing and reading. The session result has no `Visit`, as
 * it stays inside the program.
 */
#pragma once
#include <optional>
#include <string>

#include "sdk/consent/GDPRLocalization.h"

namespace zorvat {

// The outcome of one launch's consent flow.
struct SessionConsentResult {
  // The flow builds this by position, as in `{true, false}`, so swapping the two flags would
  // compile and silently exchange their meaning.
  bool NeedsConsent = false;
  bool AdsConsent = false;

  bool operator==(const SessionConsentResult&) const = default;
};

// The fields every consent request carries.
struct BaseRequest {
  std::string UserAdvertisingId;
  std::string BundleId;
  std::string Locale;
  std::string OperatingSystem;
  std::string AppVersion;
  std::string SdkVersion;
  std::string DeviceId;
  std::string GDPRVersion = "v3";
  std::string VeskId;

  // `Self` is deduced, so the same list works on a const record and on one being filled.
  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("idfa", self.UserAdvertisingId);
    v("bundle_id", self.BundleId);
    v("locale", self.Locale);
    v("os", self.OperatingSystem);
    v("app_version", self.AppVersion);
    v("sdk_version", self.SdkVersion);
    v("device_id", self.DeviceId);
    v("gdpr_version", self.GDPRVersion);
    v("vesk_id", self.VeskId);
  }
};

struct GetConsentRequest : BaseRequest {};

struct SetConsentRequest : BaseRequest {
  bool AdsConsent = false;

  // This hides the base `Visit`, so the base list has to be called explicitly; without that call
  // the body would hold just "ac".
  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    BaseRequest::Visit(self, v);
    v("ac", self.AdsConsent);
  }
};

struct GetConsentResponse {
  bool NeedsConsent = false;
  bool HasConsent = false;
  bool AdsConsent = false;
  // Absent when the server sent null or nothing; stored as "null" then.
  std::optional<GDPRLocalization> Text;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("needs_consent", self.NeedsConsent);
    v("has_consent", self.HasConsent);
    v("ads_consent", self.AdsConsent);
    v("text", self.Text);
  }
};

struct SetConsentResponse {
  bool Acknowledged = false;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("acknowledged", self.Acknowledged);
  }
};

}  // namespace zorvat
