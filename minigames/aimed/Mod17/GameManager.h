#pragma once
#include <string_view>

#include "engine/core/routine/Routine.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::Mod17 {

class Level;

// The round: the countdown from the first press, the end on the bonus reward panel, the basket
// pulse, and the shadow distance of the scene.
class GameManager : public SingletonBehaviour<GameManager> {
 public:
  static constexpr const char* TIMER_KEY = "mod17_timer";
  static constexpr float DEFAULT_TIMER = 15.0f;

  bool CanPlay = true;
  float shadowDistance = 10;
  float prevShadowDistance = 0;
  bool CanCountDown = false;
  float _countDownTimer = 0;

  // The remote countdown length in seconds.
  static float _remoteTimerValue();
  // A finite number as given; anything else (empty, words, "nan", "inf") warns and gives 15.
  static float ParseTimer(std::string_view text);

  void OnLevelCreated(Level* level);
  void OnLevelCompleted();
  void OnScore();
  // Clears CanPlay and shows the failed panel; no rule of the level calls it.
  void OnLevelFailed();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine LevelCompletedRoutine();
  engine::Routine LevelFailedRoutine();
  bool shadowSaved_ = false;
};

}  // namespace Basketball::Mod17
