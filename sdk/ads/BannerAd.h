/*
 * Declares the base for banner ads, which joins the request back-off of its parent with visibility
 * state, per-banner callbacks and world-wide broadcasts.
 */
#pragma once
#include <functional>
#include <string>

#include "sdk/ads/AdBase.h"
#include "sdk/ads/BannerBroadcast.h"

namespace zorvat {

class BannerAd : public AdBase {
 public:
  BannerAd(std::string adUnit, bool autoFetch);

  // The world's banner broadcasts (shared by every banner object of the world).
  static BannerBroadcast& OnBannerShowing();
  static BannerBroadcast& OnBannerHiding();

  virtual void Show();
  virtual void Hide();
  virtual void Destroy();
  virtual void RegisterEvents();
  virtual void UnregisterEvents();

  bool IsShowing() const { return _isShowing; }

  void OnAdLoadedCallback(float height);
  void OnAdFailedCallback(const std::string& error);
  void OnAdClickedCallback();

  // Called at most once per assignment: a load empties it, so set it again before each show that
  // needs the height.
  std::function<void(float)> OnAdShown;
  std::function<void()> OnAdClicked;

 protected:
  void DebugLog(const std::string& message) const;
  bool _isShowing = false;
};

}  // namespace zorvat
