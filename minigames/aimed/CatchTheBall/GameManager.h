/*
 * Declares the level state that other classes share: ShootManager stops lobbing and the hoop stops
 * moving once isGameOver is set, and the hoop's drag hides the tutorial hint.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/event/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class GameObject;
class RichText;
}  // namespace engine

namespace Basketball::CatchTheBall {

// The level's end checks and its score text, run every frame through `GameFinished`.
class GameManager : public ::SingletonBehaviour<GameManager> {
 public:
  static constexpr const char* TUTORIAL_KEY = "SwipeUpTutCatch";
  static constexpr float SCORED_WINDOW = 0.8f;
  static constexpr float CELEBRATION_DELAY = 0.5f;
  // Counted from the celebration, not from the win: 0.5 s + 1.5 s puts the panel 2.0 s after the
  // win.
  static constexpr float PANEL_DELAY = 1.5f;

  engine::Ref<engine::RichText> finalScoreText;
  engine::Event<> GameFinished;
  // Raised by ShootManager::OnCatch after both counters have gone up and before MarkScored.
  engine::Event<> Scored;
  bool isGameOver = false;
  bool hasScored = false;
  engine::Ref<engine::GameObject> tutorial;

  int32_t CurrentLevel() const { return _currentLevel; }
  static bool TutorialSeen();

  void FinishGame();
  void FailGame();
  void ScoreTextUpdater();
  // A catch: `hasScored` for 0.8 s.
  void MarkScored();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine Win();
  engine::Routine ScoredWindow();
  int32_t _currentLevel = 0;
  // The last score and goal drawn; -1 matches no real count, so the first update writes the text.
  int32_t shownScore_ = -1;
  int32_t shownGoal_ = -1;
  std::string postfix_;
};

}  // namespace Basketball::CatchTheBall
