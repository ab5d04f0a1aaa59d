#pragma once
#include "engine/core/routine/Routine.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::Mod16 {

// Play on or off, and the end of the level: the completed or failed panel, once.
class GameManager : public SingletonBehaviour<GameManager> {
 public:
  static constexpr int TWEEN_CAPACITY = 128;

  // Off while the next holder rises and for good once the level ended.
  bool CanPlay = true;

  // Each acts once per level, and never after the other: a second failure, or a failure after the
  // win, takes no coins back and shows no panel.
  void OnLevelCompleted();
  void OnLevelFailed();
  void OnGameEnded();

  bool Ended() const { return ended_; }

  // Room for every tween of a level (spinners, spins, turns, rises, the shake) before play.
  void Awake() override;

 private:
  engine::Routine LevelCompletedRoutine();
  engine::Routine LevelFailedRoutine();
  bool ended_ = false;
};

}  // namespace Basketball::Mod16
