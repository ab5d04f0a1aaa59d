#pragma once
#include <functional>
#include <string>

#include "engine/core/event/Event.h"
#include "sdk/ads/AdBase.h"

namespace zorvat {

class InterstitialAd : public AdBase {
 public:
  InterstitialAd(std::string adUnit, bool autoFetch);

  void Request() override;
  virtual void AutoRequest();
  virtual void Show();
  virtual bool IsLoaded() const { return _isLoaded; }
  virtual bool IsShowing() const { return false; }
  virtual void RegisterEvents();
  virtual void UnregisterEvents();

  // Not virtual: ends the back-off and drops every callback.
  void Destroy();

  void OnAdLoadedCallback();
  void OnAdClickedCallback();
  void OnAdClosedCallback();
  void OnAdExpiredCallback();
  void OnAdFailedCallback();

  std::function<void()> OnAdClicked;
  // Combinable; raised once when the shown ad closes, then cleared.
  engine::Event<> OnComplete;
  std::function<void()> OnShowing;

 protected:
  void DebugLog(const std::string& message) const;
  void Complete();
};

}  // namespace zorvat
