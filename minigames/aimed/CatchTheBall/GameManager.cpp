/*
 * Ends the level and draws its score from counters that ShootManager owns. Update raises
 * GameFinished each frame and the checks read the counters afresh, so the shot code reports
 * neither a win nor a loss itself. isGameOver latches the first outcome, which keeps winning and
 * losing exclusive, and a win then plays out over time in a routine.
 */
#include "minigames/aimed/CatchTheBall/GameManager.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/storage/Prefs.h"
#include "engine/device/Haptics.h"
#include "engine/ui/RichText.h"
#include "minigames/aimed/CatchTheBall/ShootManager.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/widgets/TMP_IntegerText.h"

namespace Basketball::CatchTheBall {

using namespace engine;

bool GameManager::TutorialSeen() { return Prefs::GetInt(TUTORIAL_KEY, 0) == 1; }

void GameManager::Awake() {
  SingletonBehaviour::Awake();
  if (!IsInstance()) return;
  // Read in Awake so that ShootManager::Start can already ask for it through CurrentLevel.
  _currentLevel = GameMaster::GetActiveLevel();
}

void GameManager::Start() {
  if (GameObject* hint = tutorial.Get()) hint->SetActive(!TutorialSeen());
}

void GameManager::Update() { GameFinished.Invoke(); }

void GameManager::FinishGame() {
  auto shots = ShootManager::Instance();
  if (isGameOver || !shots || shots->ballScored < shots->maxScore) return;
  isGameOver = true;
  StartRoutine(Win());
}

Routine GameManager::Win() {
  co_await WaitSeconds(CELEBRATION_DELAY);
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  co_await WaitSeconds(PANEL_DELAY);
  // The UI is looked up again rather than kept across the wait, since it may have changed
  // meanwhile.
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
}

void GameManager::FailGame() {
  auto shots = ShootManager::Instance();
  if (isGameOver || !shots) return;
  // A loss needs a spent budget and a short score: 15 of 15 shots with 9 of 10 catches fails, with
  // 10 it is left to FinishGame.
  if (shots->ballShotAmount < shots->maxBallShotAmount || shots->ballScored >= shots->maxScore) return;
  isGameOver = true;
  Haptics::Play(HapticKind::Failure);
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelFailedMenu, -0.25f, 0, 0);
}

void GameManager::ScoreTextUpdater() {
  auto shots = ShootManager::Instance();
  RichText* text = finalScoreText.Get();
  if (!shots || !text) return;
  // Written only when a number changes; the goal's postfix is made once per goal.
  if (shots->maxScore != shownGoal_) {
    shownGoal_ = shots->maxScore;
    postfix_ = " / " + std::to_string(shownGoal_);
    // No real score is -1, so a new goal gets past the check below and is drawn even when the
    // score has not changed.
    shownScore_ = -1;
  }
  if (shots->ballScored == shownScore_) return;
  shownScore_ = shots->ballScored;
  TMP_IntegerText::SetText(text, shownScore_, {}, postfix_);
}

void GameManager::MarkScored() { StartRoutine(ScoredWindow()); }

Routine GameManager::ScoredWindow() {
  hasScored = true;
  co_await WaitSeconds(SCORED_WINDOW);
  hasScored = false;
}

}  // namespace Basketball::CatchTheBall
