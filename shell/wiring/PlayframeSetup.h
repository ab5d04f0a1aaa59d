#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/routine/Routine.h"
#include "template/core/SingletonBehaviour.h"

// The persistent shell object that fills the template's hooks: Restart, Next and Skip become
// level-flow steps, the ad requests go to the publisher SDK, the remote getters read the shell's
// table, the shop's close returns to the level flow. It also mutes the sound at every start, shows
// the banner once the SDK has its ad units, and clears the template's screens when a scene is left.
//
// SDK callbacks may come from any thread, late or twice: they only write the pending records (one
// mutex); each frame hands them over on the main thread.
class PlayframeSetup : public SingletonBehaviour<PlayframeSetup> {
 public:
  static constexpr const char* OBJECT_NAME = "PlayframeConfiguration";
  static constexpr float INTERSTITIAL_DELAY = 0.25f;
  static constexpr const char* SKIP_PLACEMENT = "rewarded_skip_level";

  // The after-first-scene start-up hook: the persistent "PlayframeConfiguration" object.
  static void Initialize();
  // The six debug-panel actions (TryShowInter, TryShowRewarded, HideBanner, DestroyBanner,
  // ShowBanner, ShowGDPRSettings).
  static void RegisterDebugActions();

  // What SDK callbacks write; shared with them so that a late one never touches a dead component.
  struct PendingRecords {
    std::mutex mutex;
    bool pendingSkipLevel = false;
    // The template's transition count when the watched skip was requested.
    uint64_t skipLoadId = 0;
    std::optional<bool> uiModulePendingRewardedAdResult;
  };

  bool skipNextInterstitial = false;
  std::function<void(bool)> uiModuleRewardedAdCallback;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnLevelClosed() override;

  // The hooks, as the template calls them.
  bool OnRestartLevel();
  bool OnNextLevel();
  bool OnSkipLevel();
  void OnInterstitialAdRequested();
  void OnRewardedAdRequested(std::function<void(bool)> callback, const std::string& placement);
  void OnInterstitialSkipped();
  void OnShopClosed();

  const std::shared_ptr<PendingRecords>& Pending() const { return pending_; }
  // Interstitial sequences started (Restart and Next); each shows at most one interstitial.
  int InterstitialSequencesStarted() const { return sequencesStarted_; }

 private:
  engine::Routine InterstitialSequence();
  void InstallHooks();

  std::shared_ptr<PendingRecords> pending_ = std::make_shared<PendingRecords>();
  int sequencesStarted_ = 0;
};
