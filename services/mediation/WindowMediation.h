#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object/Ref.h"
#include "services/mediation/Mediation.h"

namespace engine {
class Button;
class GameObject;
class RichText;
}  // namespace engine

namespace services {

// The mediation kit's stand-in in the game window: ads load after a delay, an interstitial or a
// rewarded video is a full-screen panel over the game (it takes all input) with its format, unit
// and a close control, and the banner is a strip at the bottom centre. Timers run on real time.
class WindowMediation : public MediationKit {
 public:
  struct Options {
    float loadDelaySeconds = 1;
    float rewardedSeconds = 5;
    // Share of loads that fail (0..1), to watch the back-off.
    float failureRate = 0;
  };
  static constexpr int kBannerWidth = 320;
  static constexpr int kBannerHeight = 50;
  static constexpr int kPanelSortOrder = 30000;

  WindowMediation();
  explicit WindowMediation(Options options);
  ~WindowMediation() override;

  void Start(const MediationConfig& config) override;
  void GrantConsent() override {}
  void RevokeConsent() override {}
  void LoadBannerPlugins(const std::string&) override {}
  void RequestBanner(const std::string& adUnitId, BannerPosition position, int maxWidth, int maxHeight) override;
  void HideBanner(const std::string& adUnitId) override;
  void DestroyBanner(const std::string& adUnitId) override;
  void LoadInterstitialPlugins(const std::string&) override {}
  void RequestInterstitial(const std::string& adUnitId, const std::string& keywords,
                           const std::string& userDataKeywords) override;
  void ShowInterstitial(const std::string& adUnitId) override;
  bool IsInterstitialReady(const std::string& adUnitId) const override { return readyInterstitials_.count(adUnitId) > 0; }
  void LoadRewardedPlugins(const std::string&) override {}
  void RequestRewardedVideo(const std::string& adUnitId, const std::string& networkSettings, const std::string& keywords,
                            const std::string& customerId, double latitude, double longitude) override;
  void ShowRewardedVideo(const std::string& adUnitId) override;
  bool HasRewardedVideo(const std::string& adUnitId) const override { return readyRewarded_.count(adUnitId) > 0; }

  Options& Settings() { return options_; }
  // The open panel's close control, or null when no panel is open.
  engine::Button* CloseControl() const;
  engine::GameObject* Panel() const;
  engine::GameObject* BannerStrip() const;
  // The banner's height in pixels on the current screen (dpi ≤ 0 counts as 160).
  static float BannerPixelHeight();

  // Driven by the window's per-frame hook.
  void Tick(float unscaledDelta);

 private:
  struct Timer {
    float remaining;
    std::function<void()> run;
  };
  struct Driver;
  void After(float seconds, std::function<void()> run);
  bool LoadFails() const;
  void OpenPanel(const std::string& adUnitId, bool rewarded);
  void ClosePanel(bool byControl);
  void EnsureDriver();

  Options options_;
  std::set<std::string> readyInterstitials_;
  std::set<std::string> readyRewarded_;
  std::vector<Timer> timers_;
  std::vector<Timer> due_;
  std::shared_ptr<WindowMediation*> self_;
  engine::Ref<engine::GameObject> driver_;
  engine::Ref<engine::GameObject> panel_;
  engine::Ref<engine::Button> close_;
  engine::Ref<engine::RichText> countdownLabel_;
  engine::Ref<engine::GameObject> banner_;
  std::string panelUnit_;
  bool panelRewarded_ = false;
  float rewardedLeft_ = 0;
  int shownSecond_ = -1;
};

}  // namespace services
