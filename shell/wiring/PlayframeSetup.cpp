/*
 * Connects the template's UI and shop to the game flow and the ad services. Initialize creates one
 * persistent object, whose Awake installs the hooks. Button hooks refuse to act during a level
 * transition. Rewarded ad reports do not act where they arrive: they are left in a mutex-guarded
 * record, and Update carries them out on a later frame.
 */
#include "shell/wiring/PlayframeSetup.h"

#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "services/Kits.h"
#include "shell/flow/GameMaster.h"
#include "shell/sdk/PublisherServices.h"
#include "template/audio/AudioModule.h"
#include "template/core/Playframe.h"
#include "template/shop/ShopModule.h"
#include "template/ui/UIModule.h"

using engine::Log;
using PlayframeNamespace::UIModule;

namespace {
// Looked up on each call, so a hook installed early uses the service that is current when it runs.
shell::PublisherServices& Sdk() { return shell::PublisherSeam::Current(); }

// The template's one level-transition latch; the shell keeps none of its own.
bool TransitionInProgress() {
  const UIModule* ui = Playframe::UI();
  return ui && ui->IsLevelTransitionInProgress();
}
}  // namespace

void PlayframeSetup::Initialize() {
  engine::GameObject* object = engine::GameObject::Create(OBJECT_NAME);
  object->AddComponent<PlayframeSetup>();
  engine::DontDestroyOnLoad(object);
  RegisterDebugActions();
}

void PlayframeSetup::RegisterDebugActions() {
  services::DebugPanel& panel = services::Kits::Current().Debug();
  const std::string page = "Game";
  panel.AddAction(page, "TryShowInter", [] { Sdk().ShowInterstitial([] {}, false); });
  panel.AddAction(page, "TryShowRewarded", [] { Sdk().ShowRewardedVideo([](bool) {}, "test_sr_options"); });
  panel.AddAction(page, "HideBanner", [] { Sdk().HideBanner(); });
  panel.AddAction(page, "DestroyBanner", [] { Sdk().DestroyBanner(); });
  panel.AddAction(page, "ShowBanner", [] { Sdk().ShowBanner([](float) {}); });
  panel.AddAction(page, "ShowGDPRSettings", [] { Sdk().ActivateSettingsPanel(); });
}

void PlayframeSetup::Awake() {
  SingletonBehaviour<PlayframeSetup>::Awake();
  // A duplicate stops here, before it can point the hooks at itself.
  if (!IsInstance()) return;
  InstallHooks();
  // The sound is off at every start, whatever the player chose before.
  if (PlayframeNamespace::AudioModule* audio = Playframe::Audio()) audio->SetAudioEnabled(false);
}

void PlayframeSetup::InstallHooks() {
  // The hooks can outlive this component; through the reference they then do nothing, and the
  // button hooks return false.
  engine::Ref<PlayframeSetup> self(this);
  if (UIModule* ui = Playframe::UI()) {
    ui->RestartLevelButtonClicked = [self] { return self && self->OnRestartLevel(); };
    ui->NextLevelButtonClicked = [self] { return self && self->OnNextLevel(); };
    ui->SkipLevelButtonClicked = [self] { return self && self->OnSkipLevel(); };
    ui->InterstitialAdTrigger = [self] {
      if (self) self->OnInterstitialAdRequested();
    };
    ui->RewardedAdTrigger = [self](std::function<void(bool)> callback, const std::string& placement) {
      if (self) self->OnRewardedAdRequested(std::move(callback), placement);
    };
    ui->RemoteIntValueGetter = [](const std::string& key, int fallback) {
      return GameMaster::GetRemoteIntValue(key, fallback);
    };
    ui->RemoteFloatValueGetter = [](const std::string& key, float fallback) {
      return GameMaster::GetRemoteFloatValue(key, fallback);
    };
    ui->InterstitialSkipper = [self] {
      if (self) self->OnInterstitialSkipped();
    };
  } else {
    Log::Error("PlayframeSetup: no UI module; the template's hooks stay empty");
  }
  // Stands outside the UI check, so the shop hook is installed even without a UI module.
  if (PlayframeNamespace::ShopModule* shop = Playframe::Shop()) {
    shop->OnCloseButtonClicked = [self] {
      if (self) self->OnShopClosed();
    };
  }
}

void PlayframeSetup::Start() {
  Sdk().AddAdsRequestedHandler([] { Sdk().ShowBanner([](float) {}); });
}

// False tells the caller that the click was refused. The check comes first so that a second click
// during the transition neither logs another failure nor queues another ad.
bool PlayframeSetup::OnRestartLevel() {
  if (TransitionInProgress()) return false;
  // The routine belongs to the persistent object, so its delay can run on across the level change.
  StartRoutine(InterstitialSequence());
  GameMaster::LogLevelFailedAnalytics();
  GameMaster::LevelRestarted(true);
  return true;
}

bool PlayframeSetup::OnNextLevel() {
  if (TransitionInProgress()) return false;
  StartRoutine(InterstitialSequence());
  GameMaster::LevelCompleted();
  return true;
}

bool PlayframeSetup::OnSkipLevel() {
  if (TransitionInProgress()) return false;
  const UIModule* ui = Playframe::UI();
  // Marks which level the ad was requested for; Update compares it with the count at that time.
  const uint64_t loadId = ui ? ui->LevelTransitionCount() : 0;
  // The report captures the shared record and not this component, so it may arrive late or on
  // another thread.
  std::shared_ptr<PendingRecords> pending = pending_;
  Sdk().ShowRewardedVideo(
      [pending, loadId](bool watched) {
        if (!watched) return;
        std::lock_guard lock(pending->mutex);
        pending->pendingSkipLevel = true;
        pending->skipLoadId = loadId;
      },
      SKIP_PLACEMENT);
  // True means the ad was requested; the level is skipped later, and only if it was watched.
  return true;
}

void PlayframeSetup::OnInterstitialAdRequested() { Sdk().ShowInterstitial([] {}, false); }

void PlayframeSetup::OnRewardedAdRequested(std::function<void(bool)> callback, const std::string& placement) {
  // There is one slot: a new request replaces a callback still waiting.
  uiModuleRewardedAdCallback = std::move(callback);
  std::shared_ptr<PendingRecords> pending = pending_;
  Sdk().ShowRewardedVideo(
      [pending](bool watched) {
        std::lock_guard lock(pending->mutex);
        // False is stored as well, so the template also hears of an unwatched ad; an empty value
        // means no report yet.
        pending->uiModulePendingRewardedAdResult = watched;
      },
      placement);
}

void PlayframeSetup::OnInterstitialSkipped() { skipNextInterstitial = true; }

// The flag is cleared and the prefs are saved before the restart is requested.
void PlayframeSetup::OnShopClosed() {
  if (TransitionInProgress()) {
    Log::Info("PlayframeSetup: shop close ignored while a level change is under way");
    return;
  }
  GameMaster::SetShouldOpenShop(false);
  engine::Prefs::Save();
  GameMaster::LevelRestarted(false);
}

engine::Routine PlayframeSetup::InterstitialSequence() {
  ++sequencesStarted_;
  co_await engine::WaitRealSeconds(INTERSTITIAL_DELAY);
  // Checked after the wait, so a skip requested during the delay still counts. It is used up here
  // and spares one ad.
  if (skipNextInterstitial) {
    skipNextInterstitial = false;
    co_return;
  }
  Sdk().ShowInterstitial([] {}, false);
}

void PlayframeSetup::Update() {
  bool skip = false;
  uint64_t skipLoadId = 0;
  std::optional<bool> rewarded;
  {
    // The records are taken out under the lock and handled after its release, because a callback
    // may request another ad whose report needs the same mutex.
    std::lock_guard lock(pending_->mutex);
    skip = std::exchange(pending_->pendingSkipLevel, false);
    skipLoadId = pending_->skipLoadId;
    rewarded = std::exchange(pending_->uiModulePendingRewardedAdResult, std::nullopt);
  }
  if (skip) {
    const UIModule* ui = Playframe::UI();
    if (TransitionInProgress()) {
      // A requested skip can come back after the player has moved on: with a count of 4 at the
      // request and 5 now, completing would skip the wrong level.
      Log::Info("PlayframeSetup: watched skip ignored while a level change is under way");
    } else if (ui && ui->LevelTransitionCount() != skipLoadId) {
      Log::Info("PlayframeSetup: watched skip of an earlier level dropped");
    } else {
      GameMaster::LevelCompleted();
    }
  }
  if (rewarded) {
    // Cleared before the call: a duplicate or late report cannot reach the template twice, and a
    // request made inside the callback keeps its own callback.
    if (std::function<void(bool)> callback = std::exchange(uiModuleRewardedAdCallback, nullptr)) {
      callback(*rewarded);
    }
  }
}

// The tweens are killed even without a UI module. An Obstacle stops spinning as well, since its
// next turn starts from a completion callback.
void PlayframeSetup::OnLevelClosed() {
  if (UIModule* ui = Playframe::UI()) {
    ui->HideAllUIElements(0);
    ui->ClearCelebrationParticles();
  }
  // Tweens of the persistent template objects too; no completion callbacks run.
  engine::Tweens::KillAll(false);
}
