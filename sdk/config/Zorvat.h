#pragma once
#include <optional>
#include <string>

#include "engine/core/event/Event.h"
#include "engine/core/routine/Routine.h"
#include "sdk/config/AdTypes.h"
#include "sdk/config/AutoSingletonMono.h"
#include "sdk/config/StepbackConfig.h"
#include "sdk/consent/ConsentRecords.h"
#include "sdk/net/RequestTypes.h"
#include "services/review/StoreReview.h"

namespace zorvat {

// The SDK's root component, on the persistent object "Zorvat" that the native layer addresses. It
// runs the start-up chain (connectivity, advertising id, configuration, install, analytics and the
// kits, consent, stepback, ads), receives the native notices by method name and drives the store's
// in-app review.
class Zorvat : public AutoSingletonMono<Zorvat> {
 public:
  static constexpr const char* kObjectName = "Zorvat";

  // Native notice names, as the native layer sends them.
  struct Notices {
    static constexpr const char* TriggerOnPause = "TriggerOnPause";
    static constexpr const char* ApplicationWillEnterForeground = "ApplicationWillEnterForeground";
    static constexpr const char* ApplicationWillTerminate = "ApplicationWillTerminate";
    static constexpr const char* OnLineItemFilled = "OnLineItemFilled";
    static constexpr const char* OnLineItemFailed = "OnLineItemFailed";
    static constexpr const char* OnLineItemExpired = "OnLineItemExpired";
    static constexpr const char* OnAdLoad = "OnAdLoad";
  };

  // Registers, stays across scene loads, is named "Zorvat", takes the stored or configured log
  // level, fills the configuration's defaults, starts the chain unless DisableAutoInit is set, and
  // fetches the review information.
  void Awake() override;

  // The shell's start at the end of its splash (only with DisableAutoInit set).
  void Init();

  // The configured ad unit of a format; throws std::invalid_argument("Invalid Ad Unit") for any
  // other unit type.
  std::string GetAdUnitId(MediationMode mode, AdUnitType unit) const;

  bool IsVIPUser() const;
  // Marks the user VIP (stored at once, so a kill right after keeps it) and drops the interstitial
  // and banner objects; the rewarded object stays.
  void SetVIPUser();
  MediationMode GetMediationMode() const { return MediationMode::MediationKit; }
  void ShowRateUs(bool /*force*/) {}

  // The store review; run it on a component (ZorvatReview does).
  engine::Routine StartReview();

  // --- native notices (also reachable by name through SendMessage) ---
  void TriggerOnPause();
  void ApplicationWillEnterForeground();
  void ApplicationWillTerminate();
  void OnLineItemFilled(const std::string& lineItem);
  void OnLineItemFailed(const std::string& lineItem);
  void OnLineItemExpired(const std::string& data);
  void OnAdLoad(const std::string& lineItem);

  // --- chain steps G and H (the consent flow and the stepback request call them) ---
  void OnGDPRFlowComplete(const SessionConsentResult& result);
  void OnGetStepbackComplete(const StepbackConfig& config);
  void OnGetStepbackError(const RequestError& error);

  // The remote "sb" value, else the configuration's "stepback_config_id".
  int GetStepbackConfigId() const;
  // The full rule: override, sampling user kept from earlier sessions, or a new roll on the first
  // session. May write "Zorvat.StepbackSamplingUser".
  int ChooseStepbackConfigId();

  // The advertising id the chain settled on (empty before step C).
  const std::string& AdvertisingId() const { return advertisingId_; }
  bool ChainTailDone() const { return tailDone_; }
  const std::optional<services::ReviewInfo>& ReviewInfo() const { return _reviewInfo; }

  bool _initCalled = false;

 private:
  void StartChain();
  engine::Routine CheckInternetConnection();
  void RequestAdvertisingIdentifier();
  void OnAdvertisingId(const std::string& id, bool trackingEnabled);
  void OnGameConfigFetched();
  void InitGA(const std::string& advertisingId);
  void InitInternal();
  void StartAttribution();
  void StartConsentFlow();
  void InitAds(MediationMode mode);
  engine::Routine GetReviewInfo();
  std::string UserAdvertisingId() const;
  // The remote "sb" value as an integer; absent when missing, unreadable or not an integer.
  std::optional<int> RemoteStepbackValue() const;

  std::optional<services::ReviewInfo> _reviewInfo;
  std::string advertisingId_;
  bool fetchPending_ = false;
  bool tailDone_ = false;
};

}  // namespace zorvat
