/*
 * Declares the base of rewarded video ads: subclasses override requesting and showing, while the
 * callback methods shared by them keep the state.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/core/event/Event.h"
#include "sdk/ads/AdBase.h"

namespace zorvat {

class RewardedAd : public AdBase {
 public:
  RewardedAd(std::string adUnit, bool autoFetch);

  void Request() override;
  virtual void AutoRequest();
  virtual void Show();
  virtual bool IsShowing() const { return false; }
  virtual bool IsLoaded() const { return _isLoaded; }
  virtual void RegisterEvents();
  virtual void UnregisterEvents();

  void Destroy();

  void OnAdLoadedCallback();
  void OnAdFailedCallback(const std::string& error);
  void OnAdFailedToPlayCallback(const std::string& error);
  void OnAdExpiredCallback();
  void OnAdReceivedRewardCallback();
  void OnAdClosedCallback();

  // Combinable; raised once per show (true: rewarded), then cleared.
  engine::Event<bool> OnComplete;
  // True from Request until the loaded or failed callback; MediatedRewardedAd uses it to refuse
  // overlapping requests.
  bool IsFetching = false;

 protected:
  void DebugLog(const std::string& message) const;
  void Complete(bool completed);
};

}  // namespace zorvat
