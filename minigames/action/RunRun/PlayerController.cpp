/*
 * Turns a press and release of the pointer into a left or right pass by the runner who holds the
 * ball. Update stores where the press began, measures the horizontal travel on release and asks
 * PassDirection for the lane step. Start has to set the threshold first, and the manager's CanPlay
 * gates both ends of the swipe.
 */
#include "minigames/action/RunRun/PlayerController.h"

#include <cmath>
#include <cstdlib>

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "minigames/action/RunRun/GameManager.h"
#include "minigames/action/RunRun/Player.h"
#include "shell/kit/Extensions.h"

namespace Basketball::RunRun {

using namespace engine;

int PlayerController::PassDirection(int dx, int threshold, int carrierLane) {
  // Travel equal to the threshold is no swipe: from the middle lane with a threshold of 54, a dx
  // of 54 gives 0 and 55 gives 1.
  if (std::abs(dx) <= threshold) return 0;
  if (dx < 0) return carrierLane == static_cast<int>(GameManager::PlayerPositions::Left) ? 0 : -1;
  return carrierLane == static_cast<int>(GameManager::PlayerPositions::Right) ? 0 : 1;
}

// Five percent of the screen width: 1080 pixels give 54.
void PlayerController::Start() { swipeThreshold = static_cast<float>(Screen::Width() * 5 / 100); }

void PlayerController::Update() {
  auto manager = GameManager::Instance();
  if (!manager) return;
  if (manager->CanPlay && Input::GetMouseButtonDown(0) &&
      !Base::Extensions::IsPointerOverGameObjectMultiPlatform(EventSystem::Current())) {
    mouseStartPos = Input::MousePosition();
    pressAccepted_ = true;
  }
  if (!Input::GetMouseButtonUp(0)) return;
  // Every release forgets the press, so a later release is never measured from an old one.
  const bool accepted = pressAccepted_;
  pressAccepted_ = false;
  if (!accepted || !manager->CanPlay || manager->ReachedEndZone() || manager->LevelEnded()) return;
  Player* carrier = manager->CurrentPlayerHasBall.Get();
  if (!carrier) return;
  const int dx = static_cast<int>(std::trunc(std::fabs(Input::MousePosition().x) - std::fabs(mouseStartPos.x)));
  const int direction = PassDirection(dx, static_cast<int>(swipeThreshold), static_cast<int>(carrier->PlayerPosition));
  if (direction == 0) return;
  // Closed before the pass begins, so further swipes are dropped until play is opened again.
  manager->CanPlay = false;
  if (direction < 0) {
    carrier->PassLeft();
  } else {
    carrier->PassRight();
  }
}

}  // namespace Basketball::RunRun
