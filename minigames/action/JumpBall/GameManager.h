#pragma once
#include <string_view>

#include "engine/core/event/Event.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/action/kit/SavedSettings.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Basketball::JumpBall {

class BasketballPlayer;

// The tip-off: the referee's toss, the slow-motion jump with the needle swinging, one tap (or the
// jump's end) deciding who tips the ball, then the level-end panel.
class GameManager : public SingletonBehaviour<GameManager> {
 public:
  static constexpr int WIN_COINS = 20;
  static constexpr float SLOW_MOTION = 0.08f;
  static constexpr float WINDOW_LIMIT = 25;  // degrees from upright that win the tip
  static constexpr float TIP_FORCE = 150;

  engine::Ref<BasketballPlayer> player;
  engine::Ref<BasketballPlayer> opponent;
  engine::Ref<BasketballPlayer> referee;
  engine::Ref<engine::Transform> ballEndPosition;
  engine::Ref<engine::Transform> playerJumpPosition;
  engine::Ref<engine::ParticleSystem> starParticle;
  bool perfectTiming = false;
  float _initialTimeScale = 1;
  bool _onClick = false;
  engine::Event<> onLaunchBall;
  engine::Event<> onLevelFailed;
  engine::Event<> onLevelCompleted;
  engine::Event<> onJumpEnded;
  float shadowDistance = 10;
  float prevShadowDistance = 0;

  bool CanPlay() const { return canPlay_; }
  void SetCanPlay(bool value) { canPlay_ = value; }
  // True once a tap or the jump's end has decided the tip.
  bool Decided() const { return decided_; }

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnPointDown(engine::PointerEventData& data);
  void OnLaunchBall();
  void OnJumpEnded();
  void OnLevelCompleted();
  void OnLevelFailed();
  void SetInitialPlayerParameters();
  void PlayFinalAnimations(bool success);
  void AddScore(int count, engine::Vector2 screenPoint);
  void PlayPlayerAnims(BasketballPlayer* character, std::string_view parameter, bool value);

 private:
  engine::Routine TipOff();
  engine::Routine FadeInScene();
  engine::Routine Tip(bool success);
  engine::Routine Completed();
  engine::Routine Failed();
  void ReportMissingReferences() const;

  bool canPlay_ = false;
  bool decided_ = false;
  Brisko::Action::SavedSettings settings_;
};

}  // namespace Basketball::JumpBall
