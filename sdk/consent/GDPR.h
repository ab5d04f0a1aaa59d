#pragma once
#include <functional>
#include <optional>
#include <string>

#include "sdk/config/AutoSingleton.h"
#include "sdk/consent/ConsentRecords.h"
#include "sdk/net/RequestTypes.h"

namespace zorvat {

// Runs one launch's consent flow: asks the consent service, shows the screens when the user must
// choose, records the choice and hands the outcome to the start-up chain.
class GDPR : public AutoSingleton<GDPR> {
 public:
  using CompleteAction = std::function<void(const zorvat::SessionConsentResult&)>;

  static constexpr const char* kScreenShowEvent = "gdpr_consent_screen_show";

  // Called once by the start-up chain after analytics has started.
  void Start(const std::string& advertisingId, CompleteAction onComplete);
  // The user's choice, from the screens.
  void GiveConsent(bool adsConsent);

  void OnGetConsentSuccess(const GetConsentResponse& response);
  void OnConsentFailed(const RequestError& error);

  // The request bodies as they are sent (device facts, the settings' game id).
  static GetConsentRequest MakeGetConsentRequest(const std::string& advertisingId);
  static SetConsentRequest MakeSetConsentRequest(bool adsConsent);

  // The launch's result; empty until the flow ends.
  std::optional<zorvat::SessionConsentResult> SessionConsentResult;
  CompleteAction _completeAction;

 private:
  friend class AutoSingleton<GDPR>;
  GDPR() = default;
  // Sets the session result and runs the continuation; `keep` leaves it set afterwards.
  void Complete(zorvat::SessionConsentResult result, bool keep = false);
};

}  // namespace zorvat
