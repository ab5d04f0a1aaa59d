/*
 * Ends the dunk: a win starts the celebration at once, then the matching panel appears after 2.8
 * s, or 1.8 s for a loss.
 */
#include "minigames/action/TapDunk/TapDunkController.h"

#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::TapDunk {

engine::Routine TapDunkController::FinishSequence(bool success) {
  if (success) {
    if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  }
  co_await BetterWaitForSeconds::WaitRealtime(success ? SUCCESS_WAIT : FAILURE_WAIT);
  // The UI is fetched again because it may have gone during the wait.
  if (auto* ui = Playframe::UI()) {
    ui->Show(success ? UIElementType::LevelCompletedMenu : UIElementType::LevelFailedMenu, -0.25f, 0, 0);
  }
}

}  // namespace Basketball::TapDunk
