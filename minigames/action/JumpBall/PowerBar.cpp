/*
 * Passes the opening of the timing window to the manager, if one exists.
 */
#include "minigames/action/JumpBall/PowerBar.h"

#include "minigames/action/JumpBall/GameManager.h"

namespace Basketball::JumpBall {

void PowerBar::OnWindowOpened() {
  if (GameManager* manager = GameManager::Instance().Get()) manager->SetCanPlay(true);
}

}  // namespace Basketball::JumpBall
