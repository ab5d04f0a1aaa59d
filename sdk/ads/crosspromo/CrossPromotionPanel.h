#pragma once
#include <memory>
#include <string>

#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "sdk/config/AutoSingletonMono.h"

namespace engine {
class GameObject;
class RawImage;
class RichText;
}  // namespace engine

namespace services {
class VideoPlayer;
}

namespace zorvat {

// Plays the cached cross-promotion video with the game's headline and store button, and reports
// impressions (when playback starts) and clicks. The component's object stays active; only
// `CrossPromoGO` shows and hides.
class CrossPromotionPanel : public AutoSingletonMono<CrossPromotionPanel> {
 public:
  void Awake() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  void OnPlayClick();
  // Replaces the player (the template gives the desktop one) and subscribes to its events.
  void SetPlayer(std::shared_ptr<services::VideoPlayer> player);

  std::shared_ptr<services::VideoPlayer> Player;
  engine::Ref<engine::RichText> HeadlineText;
  engine::Ref<engine::RichText> ButtonText;
  engine::Ref<engine::RawImage> Image;
  engine::Ref<engine::GameObject> CrossPromoGO;
  std::string _storeUrl;

 private:
  engine::Routine PlaySequence();
  void Subscribe();
  void OnStarted();
  void OnPlayerError(const std::string& message);
};

}  // namespace zorvat
