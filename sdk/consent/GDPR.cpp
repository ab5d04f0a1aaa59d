/*
 * Decides once per launch whether ads may use personal data, and reports the decision. `Start`
 * stores the continuation and posts the question; the reply handlers either complete at once or
 * open the first screen and wait for `GiveConsent`. Every outcome passes through `Complete`, which
 * records the session result before running the continuation. A failed request also completes, as
 * refused, so start-up is not left waiting for the network.
 */
#include "sdk/consent/GDPR.h"

#include <exception>

#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/config/Constants.h"
#include "sdk/config/DeviceDataUtil.h"
#include "sdk/config/DeviceUtils.h"
#include "sdk/config/Json.h"
#include "sdk/config/Log.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/config/Settings.h"
#include "sdk/config/Version.h"
#include "sdk/consent/GDPRUI.h"
#include "sdk/net/RequestRunner.h"

namespace zorvat {

namespace {

// Fills the shared fields of either request type. Fields that the derived type adds keep their
// defaults until the caller sets them.
template <class T>
T WithBaseFields(const std::string& advertisingId) {
  T request;
  request.UserAdvertisingId = advertisingId;
  request.BundleId = DeviceDataUtil::BundleId();
  request.Locale = DeviceUtils::GetLocale();
  request.OperatingSystem = DeviceDataUtil::Platform();
  request.AppVersion = DeviceDataUtil::AppVersion();
  request.SdkVersion = Version::Number;
  request.DeviceId = DeviceDataUtil::DeviceId();
  request.GDPRVersion = "v3";
  request.VeskId = Settings::Instance().VeskGameId;
  return request;
}

}  // namespace

GetConsentRequest GDPR::MakeGetConsentRequest(const std::string& advertisingId) {
  return WithBaseFields<GetConsentRequest>(advertisingId);
}

SetConsentRequest GDPR::MakeSetConsentRequest(bool adsConsent) {
  std::string advertisingId;
  // The identifier stays empty when analytics is not registered, has no user data or holds no
  // identifier; the request is built all the same.
  if (ZorvatAnalytics* analytics = ZorvatAnalytics::Registered()) {
    if (analytics->UserData) advertisingId = analytics->UserData->AdvertisingIdentifier.value_or("");
  }
  SetConsentRequest request = WithBaseFields<SetConsentRequest>(advertisingId);
  request.AdsConsent = adsConsent;
  return request;
}

void GDPR::Start(const std::string& advertisingId, CompleteAction onComplete) {
  // Stored before the post, so the reply handlers find it whenever they run.
  _completeAction = std::move(onComplete);
  GetConsentRequest request = MakeGetConsentRequest(advertisingId);
  RequestRunner::Post<GetConsentRequest, GetConsentResponse>(
      RequestType::GDPRGetConsent, request, false,
      [this](const GetConsentResponse& response) { OnGetConsentSuccess(response); },
      [this](const RequestError& error) { OnConsentFailed(error); });
}

void GDPR::Complete(zorvat::SessionConsentResult result, bool keep) {
  // Set before the continuation runs, so code started by it already reads the new result. A later
  // choice made with no continuation left still updates the result here and then returns.
  SessionConsentResult = result;
  if (!_completeAction) return;
  // Cleared before the call, so a continuation that reaches GiveConsent cannot run itself twice.
  CompleteAction action = _completeAction;
  if (!keep) _completeAction = nullptr;
  action(result);
}

void GDPR::OnGetConsentSuccess(const GetConsentResponse& response) {
  // A recorded answer wins over `NeedsConsent`: with both flags true and ads refused, the banner
  // is activated, the result is {true, false} and no question is shown.
  if (response.HasConsent) {
    if (!response.AdsConsent) {
      if (GDPRUI* ui = GDPRUI::Registered()) ui->ActivateSupportBanner();
    }
    Complete({response.NeedsConsent, response.AdsConsent});
    return;
  }
  if (response.NeedsConsent) {
    // A failure to store the texts is logged and swallowed, so the user is still asked.
    try {
      PreferencesStorage::Instance().SetString(Constants::GDPRPrefKey, json::ToJsonText(response.Text));
    } catch (const std::exception& error) {
      Log::Error(std::string("Could not store the consent texts: ") + error.what(), "OnGetConsentSuccess");
    }
    GDPRUI* ui = GDPRUI::Registered();
    if (!ui) {
      // Without the canvas nobody can answer; waiting would keep ads off for good.
      Log::Error("No consent canvas: consent counts as refused for this launch", "OnGetConsentSuccess");
      Complete({true, false});
      return;
    }
    // This path returns without completing. The continuation waits until the user's choice arrives
    // in `GiveConsent`.
    ui->ActivateInitialScreen();
    ZorvatAnalytics::Instance()->LogGenericEvent(kScreenShowEvent);
    return;
  }
  // The continuation stays set here on purpose; the chain ignores a second completion.
  Complete({false, true}, true);
}

void GDPR::OnConsentFailed(const RequestError& error) {
  // Unknown consent state: ads go on non-personalised until a later launch reaches the server.
  std::string status = error.Error ? std::to_string(error.Error->StatusCode) : std::string("none");
  Log::Warn("Consent request failed (" + SDKErrorName(error.SDKError) + ", status " + status +
                "): ads run without consent for this launch",
            "OnConsentFailed");
  Complete({true, false});
}

void GDPR::GiveConsent(bool adsConsent) {
  // Completing first lets start-up go on without waiting for the server. The replies to the post
  // below are just logged, so a failed post leaves the session's choice as it is.
  Complete({true, adsConsent});
  SetConsentRequest request = MakeSetConsentRequest(adsConsent);
  RequestRunner::Post<SetConsentRequest, SetConsentResponse>(
      RequestType::GDPRSetConsent, request, false,
      [](const SetConsentResponse&) { Log::Debug("GDPRSetConsent success"); },
      [](const RequestError&) { Log::Debug("GDPRSetConsent failed"); });
  // The event goes out whatever becomes of the post, provided analytics and its server exist.
  if (ZorvatAnalytics* analytics = ZorvatAnalytics::Instance()) {
    if (analytics->AnalyticsServer) analytics->AnalyticsServer->Send(GDPRGaveConsentEvent(adsConsent));
  }
}

}  // namespace zorvat
