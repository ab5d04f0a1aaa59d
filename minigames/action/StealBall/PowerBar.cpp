/*
 * Passes the bar's window opening on to GameManager, and does nothing without one.
 */
#include "minigames/action/StealBall/PowerBar.h"

#include "minigames/action/StealBall/GameManager.h"

namespace Basketball::StealBall {

void PowerBar::OnWindowOpened() {
  if (GameManager* manager = GameManager::Instance().Get()) manager->OpenWindow();
}

}  // namespace Basketball::StealBall
