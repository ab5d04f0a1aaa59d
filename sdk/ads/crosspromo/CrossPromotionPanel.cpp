/*
 * Plays the cached video of the current promoted game and reports what the player does with it.
 * Show takes the game from the promotion singleton, points the player at its cached file and
 * starts a routine that reveals the panel, waits for the player and plays. The player's started
 * event then reports the impression, and its error event hides the panel. A click is reported
 * before the store page opens.
 */
#include "sdk/ads/crosspromo/CrossPromotionPanel.h"

#include <stdexcept>

#include "engine/core/object/GameObject.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "sdk/ads/crosspromo/ZorvatCrossPromo.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/config/Constants.h"
#include "sdk/config/Log.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/net/RequestRunner.h"
#include "services/urlopener/UrlOpener.h"
#include "services/videoplayer/VideoPlayer.h"

namespace zorvat {

namespace {
// Throws instead of returning null, so callers work inside a try block. The reference points into
// the singleton and holds only until its game is replaced or reset.
const GetCrossPromotionResponse& CurrentGame() {
  ZorvatCrossPromo* promo = ZorvatCrossPromo::Instance();
  if (!promo || !promo->Game()) throw std::runtime_error("no cross promotion game");
  return *promo->Game();
}
}  // namespace

void CrossPromotionPanel::Awake() {
  AutoSingletonMono::Awake();
  engine::DontDestroyOnLoad(GetGameObject());
  Subscribe();
}

void CrossPromotionPanel::OnDestroy() {
  // The player is shared and may outlive this component, so its handlers are detached here.
  if (Player) {
    Player->onStarted = nullptr;
    Player->onError = nullptr;
  }
  AutoSingletonMono::OnDestroy();
}

void CrossPromotionPanel::SetPlayer(std::shared_ptr<services::VideoPlayer> player) {
  // The old player is detached first, or its late events would still start reports or hide the
  // panel.
  if (Player) {
    Player->onStarted = nullptr;
    Player->onError = nullptr;
  }
  Player = std::move(player);
  Subscribe();
}

void CrossPromotionPanel::Subscribe() {
  if (!Player) return;
  engine::Ref<CrossPromotionPanel> self(this);
  Player->onStarted = [self] {
    if (self) self->OnStarted();
  };
  Player->onError = [self](const std::string& message) {
    if (self) self->OnPlayerError(message);
  };
}

void CrossPromotionPanel::Show() {
  // This key is written when a game is chosen and deleted with the local data, so without it there
  // is nothing to show.
  if (!PreferencesStorage::Instance().HasKey(Constants::CrossPromotionData)) return;
  try {
    Log::Info("Showing Cross Promotion panel...");
    // Ends a sequence left from an earlier Show, so two routines never drive the player together.
    StopAllRoutines();
    if (!Player) throw std::runtime_error("no video player");
    const GetCrossPromotionResponse& game = CurrentGame();
    std::string path = ZorvatCrossPromo::Instance()->CachedFilePath(game);
    if (path.empty()) throw std::runtime_error("the video's path lies outside the cache folder");
    Player->SetUrl("file://" + path);
    if (HeadlineText) HeadlineText->SetText(game.Text);
    if (ButtonText) ButtonText->SetText(game.ButtonText);
    StartRoutine(PlaySequence());
  } catch (const std::exception& e) {
    Log::Error(e.what(), "Show");
    Hide();
  }
}

engine::Routine CrossPromotionPanel::PlaySequence() {
  if (CrossPromoGO) CrossPromoGO->SetActive(true);
  Player->Prepare();
  // The player can be replaced during the wait, so the condition tests the pointer each time.
  co_await engine::WaitUntil([this] { return Player && Player->IsPrepared(); });
  if (Image) Image->SetTexture(Player->Texture());
  Player->Play();
}

void CrossPromotionPanel::OnStarted() {
  Log::Debug("VideoPlayer: started");
  try {
    const GetCrossPromotionResponse& game = CurrentGame();
    // Tracking and analytics are independent: if one singleton is absent, the other still gets its
    // report.
    if (RequestRunner* runner = RequestRunner::Instance()) runner->AttributionTrack(game.ImpressionUrl);
    if (ZorvatAnalytics* analytics = ZorvatAnalytics::Instance()) {
      analytics->LogCrossPromoImpression(game.GameId, game.GameName, game.Creative);
    }
  } catch (const std::exception& e) {
    Log::Error(e.what(), "OnStarted");
  }
}

void CrossPromotionPanel::OnPlayerError(const std::string& message) {
  Log::Debug("VideoPlayer: error: " + message);
  Hide();
}

// The panel stays open after a click; closing it is left to the close button.
void CrossPromotionPanel::OnPlayClick() {
  try {
    const GetCrossPromotionResponse& game = CurrentGame();
    if (RequestRunner* runner = RequestRunner::Instance()) runner->AttributionTrack(game.ClickUrl);
    if (ZorvatAnalytics* analytics = ZorvatAnalytics::Instance()) {
      analytics->LogCrossPromoClick(game.GameId, game.GameName, game.Creative);
    }
    // The opener builds the store address itself and refuses ids that are not package names.
    services::UrlOpener::Current().OpenStorePage(game.AndroidBundleId);
  } catch (const std::exception& e) {
    Log::Error(e.what(), "OnPlayClick");
  }
}

// Stopping the routines matters when the video is still preparing: the waiting sequence would
// otherwise resume and play behind a closed panel. Show also calls this after a failure, when
// there may be no player.
void CrossPromotionPanel::Hide() {
  if (CrossPromoGO) CrossPromoGO->SetActive(false);
  StopAllRoutines();
  if (Player) Player->Stop();
}

}  // namespace zorvat
