#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::Base {

// The scene level manager of the action mini-games: activates the level's root, owns the end of
// the level (a win and a fail sequence, the first to run wins), adds coins as the player scores and
// takes them back on failure, and overrides gravity and shadow distance for the scene's lifetime.
//   if (LevelManager::Instance()->IsContinue()) LevelManager::Instance()->FanIncrement();
class LevelManager : public SingletonBehaviour<LevelManager> {
 public:
  // Scene settings.
  float _shadowDistance = 10.0f;
  float _passNextLevelTime = 1.0f;  // celebration particles → completed panel
  float _failTime = 0.5f;           // failure → failed panel
  std::vector<engine::Ref<engine::GameObject>> _levels;  // one inactive root per level, in level order

  // Where coin changes go: GameMaster::IncrementFanCount unless a test records them instead.
  using FanCounter = std::function<void(int delta, std::optional<engine::Vector2> screenPoint, float iconScale,
                                        float iconSpread)>;
  FanCounter incrementFanCount;

  bool IsContinue() const { return isContinue_; }
  void SetIsContinue(bool value) { isContinue_ = value; }

  void LevelCompleted();                     // starts LevelCompletedCoroutine on this component
  engine::Routine LevelCompletedCoroutine();  // the win sequence (scaled clock)
  void LevelFailed();                        // starts FailCompleted on this component
  engine::Routine FailCompleted();            // the fail sequence (scaled clock)

  // 1 to 4 coins, flying from the manager's screen point.
  void FanIncrement();
  void FanIncrement(int value, engine::Vector2 screenPoint);

  void Awake() override;
  void OnDestroy() override;

  int TotalFan() const { return _totalFan; }
  int CurrentLevel() const { return _currentLevel; }
  engine::Vector2 FanScreenPoint() const { return _fanScreenPoint; }

 private:
  void IncrementFans(int delta, std::optional<engine::Vector2> screenPoint);

  int _totalFan = 0;
  float _oldShadowDistance = 0.0f;
  engine::Vector3 _oldGravity;
  int _currentLevel = 0;
  engine::Vector2 _fanScreenPoint;
  bool isContinue_ = true;
  bool settingsSaved_ = false;
};

}  // namespace Basketball::Base
