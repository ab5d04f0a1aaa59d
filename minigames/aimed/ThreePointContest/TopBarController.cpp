/*
 * Switches on the check image at a list position and leaves the others as they are; nothing here
 * turns one off.
 */
#include "minigames/aimed/ThreePointContest/TopBarController.h"

#include "engine/ui/Image.h"

namespace Basketball::ThreePointContest {

void TopBarController::ShowScore(int index) {
  if (index < 0 || index >= static_cast<int>(checkImages.size())) return;
  if (engine::Image* image = checkImages[static_cast<size_t>(index)].Get()) image->SetEnabled(true);
}

}  // namespace Basketball::ThreePointContest
