/*
 * Declares the interface through which a game loads and shows banner, interstitial and rewarded
 * ads, the plain structs it exchanges, a headless simulation and a recording fake. Control goes in
 * through virtual calls and results come back through the public event members, so a caller
 * subscribes before it calls Start or requests an ad. For interstitials and rewarded videos the
 * order is request, loaded event, show with the same ad unit id, then the events of that show.
 * Both implementations here answer the readiness queries from sets of unit ids, and the fake
 * leaves filling those sets to the test.
 */
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event/Event.h"

namespace services {

// One mediated ad network for the kit's start: a network the kit knows by name, or a generic entry
// naming an adapter's configuration class.
struct MediatedNetwork {
  // Decides how name is to be read. BuiltIn is the default, so an entry that names an adapter
  // class must set Generic itself.
  enum class Kind { BuiltIn, Generic };
  Kind kind = Kind::BuiltIn;
  std::string name;  // the built-in network's name or the adapter configuration class
  // Pairs in a vector keep the order they were added in, and nothing in the type stops a key from
  // appearing twice.
  std::vector<std::pair<std::string, std::string>> networkConfiguration;
  std::vector<std::pair<std::string, std::string>> mediationSettings;
};

struct MediationConfig {
  std::string adUnitId;
  std::vector<MediatedNetwork> networks;
  bool allowLegitimateInterest = false;
  int logLevel = 70;
};

struct ImpressionData {
  std::string adUnitFormat;  // "Banner", "Fullscreen", "Rewarded Video", ...
  // An empty optional is not the same as a revenue of zero, so test it before reading. The window
  // kit, for one, reports a present 0.0.
  std::optional<double> publisherRevenue;
  std::string networkName;
  std::string networkPlacementId;
  std::string jsonRepresentation;
};

enum class BannerPosition { TopCenter, BottomCenter };

// The advertisement mediation kit: requests, shows and the events it raises on the main thread.
// Every event carries the ad unit id first.
class MediationKit {
 public:
  virtual ~MediationKit() = default;

  // Returns no result. The end of the start-up is told by SdkInitialized, which carries the ad
  // unit id taken from the config.
  virtual void Start(const MediationConfig& config) = 0;
  virtual void GrantConsent() = 0;
  virtual void RevokeConsent() = 0;

  virtual void LoadBannerPlugins(const std::string& adUnitId) = 0;
  virtual void RequestBanner(const std::string& adUnitId, BannerPosition position, int maxWidth, int maxHeight) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual void DestroyBanner(const std::string& adUnitId) = 0;

  virtual void LoadInterstitialPlugins(const std::string& adUnitId) = 0;
  // The outcome arrives later as InterstitialLoaded or InterstitialFailed for the same unit, so
  // both need a subscriber.
  virtual void RequestInterstitial(const std::string& adUnitId, const std::string& keywords,
                                   const std::string& userDataKeywords) = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;

  virtual void LoadRewardedPlugins(const std::string& adUnitId) = 0;
  virtual void RequestRewardedVideo(const std::string& adUnitId, const std::string& networkSettings,
                                    const std::string& keywords, const std::string& customerId, double latitude,
                                    double longitude) = 0;
  virtual void ShowRewardedVideo(const std::string& adUnitId) = 0;
  virtual bool HasRewardedVideo(const std::string& adUnitId) const = 0;

  engine::Event<const std::string&> SdkInitialized;
  engine::Event<const std::string&, const ImpressionData&> ImpressionTracked;

  // The height is already scaled to the screen: the window kit sends 100 for its 50-unit banner at
  // 320 dpi.
  engine::Event<const std::string&, float> BannerLoaded;  // unit, height in pixels
  engine::Event<const std::string&, const std::string&> BannerFailed;
  engine::Event<const std::string&> BannerClicked;

  engine::Event<const std::string&> InterstitialLoaded;
  // The second argument is the reason as text. The window kit raises this both for a failed load
  // and for a show it turns down, so a handler cannot assume which call failed.
  engine::Event<const std::string&, const std::string&> InterstitialFailed;
  engine::Event<const std::string&> InterstitialShown;
  engine::Event<const std::string&> InterstitialClicked;
  engine::Event<const std::string&> InterstitialDismissed;
  engine::Event<const std::string&> InterstitialExpired;

  engine::Event<const std::string&> RewardedLoaded;
  // Rewarded ads split the two cases: this one is a failed load, and RewardedFailedToPlay is a
  // show that could not begin.
  engine::Event<const std::string&, const std::string&> RewardedFailed;
  engine::Event<const std::string&, const std::string&> RewardedFailedToPlay;
  engine::Event<const std::string&> RewardedShown;
  engine::Event<const std::string&> RewardedClicked;
  // The window kit raises this before RewardedClosed, and not at all when the player closes early.
  // Grant the reward here, because the close event comes in both cases.
  engine::Event<const std::string&, const std::string&, float> RewardedReceivedReward;  // unit, label, amount
  engine::Event<const std::string&> RewardedClosed;
  engine::Event<const std::string&> RewardedExpired;
  engine::Event<const std::string&> RewardedLeavingApplication;
};

// Simulates the kit headless: every request loads, every show runs to its end and reports an
// impression, each step in a later frame.
class DesktopMediation : public MediationKit {
 public:
  static constexpr float kBannerHeight = 150;  // 50 dp at the reference density

  void Start(const MediationConfig& config) override;
  void GrantConsent() override;
  void RevokeConsent() override;
  void LoadBannerPlugins(const std::string&) override {}
  void RequestBanner(const std::string& adUnitId, BannerPosition position, int maxWidth, int maxHeight) override;
  void HideBanner(const std::string& adUnitId) override;
  void DestroyBanner(const std::string& adUnitId) override;
  void LoadInterstitialPlugins(const std::string&) override {}
  void RequestInterstitial(const std::string& adUnitId, const std::string& keywords,
                           const std::string& userDataKeywords) override;
  void ShowInterstitial(const std::string& adUnitId) override;
  // Ready means that the id is in the set, so readiness is kept per unit and an unknown id is
  // simply not ready.
  bool IsInterstitialReady(const std::string& adUnitId) const override { return readyInterstitials_.count(adUnitId) > 0; }
  void LoadRewardedPlugins(const std::string&) override {}
  void RequestRewardedVideo(const std::string& adUnitId, const std::string& networkSettings, const std::string& keywords,
                            const std::string& customerId, double latitude, double longitude) override;
  void ShowRewardedVideo(const std::string& adUnitId) override;
  bool HasRewardedVideo(const std::string& adUnitId) const override { return readyRewarded_.count(adUnitId) > 0; }

  bool Started() const { return started_; }

 private:
  static ImpressionData Impression(const std::string& adUnitId, const std::string& format);
  bool started_ = false;
  std::set<std::string> readyInterstitials_;
  std::set<std::string> readyRewarded_;
};

// Records every call as text ("RequestBanner unit"); the test raises the events itself.
class FakeMediation : public MediationKit {
 public:
  // Keeps a copy of the whole config as well as the log line, so a test can check networks and
  // flags that the text leaves out. A second Start replaces the copy.
  void Start(const MediationConfig& config) override {
    started = config;
    calls.push_back("Start " + config.adUnitId);
  }
  void GrantConsent() override { calls.push_back("GrantConsent"); }
  void RevokeConsent() override { calls.push_back("RevokeConsent"); }
  void LoadBannerPlugins(const std::string& unit) override { calls.push_back("LoadBannerPlugins " + unit); }
  void RequestBanner(const std::string& unit, BannerPosition, int maxWidth, int maxHeight) override {
    // The size goes into the text but the position does not: unit "b1" with 320 and 50 gives
    // "RequestBanner b1 320x50".
    calls.push_back("RequestBanner " + unit + " " + std::to_string(maxWidth) + "x" + std::to_string(maxHeight));
  }
  void HideBanner(const std::string& unit) override { calls.push_back("HideBanner " + unit); }
  void DestroyBanner(const std::string& unit) override { calls.push_back("DestroyBanner " + unit); }
  void LoadInterstitialPlugins(const std::string& unit) override { calls.push_back("LoadInterstitialPlugins " + unit); }
  void RequestInterstitial(const std::string& unit, const std::string&, const std::string&) override {
    // Keywords are dropped from the record, so a test cannot tell two requests for one unit apart
    // by them.
    calls.push_back("RequestInterstitial " + unit);
  }
  void ShowInterstitial(const std::string& unit) override { calls.push_back("ShowInterstitial " + unit); }
  // Queries leave no entry in calls, so polling for readiness does not disturb an expected call
  // list.
  bool IsInterstitialReady(const std::string& unit) const override { return readyInterstitials.count(unit) > 0; }
  void LoadRewardedPlugins(const std::string& unit) override { calls.push_back("LoadRewardedPlugins " + unit); }
  void RequestRewardedVideo(const std::string& unit, const std::string&, const std::string&, const std::string&,
                            double, double) override {
    calls.push_back("RequestRewardedVideo " + unit);
  }
  // Does not take the unit out of readyRewarded. A test that wants the ad used up erases the id
  // itself.
  void ShowRewardedVideo(const std::string& unit) override { calls.push_back("ShowRewardedVideo " + unit); }
  bool HasRewardedVideo(const std::string& unit) const override { return readyRewarded.count(unit) > 0; }

  // Empty until Start is called, which tells "never started" from "started with a default config".
  std::optional<MediationConfig> started;
  // In call order across all ad formats, so a test can check the sequence as well as the content.
  std::vector<std::string> calls;
  std::set<std::string> readyInterstitials;
  std::set<std::string> readyRewarded;
};

}  // namespace services
