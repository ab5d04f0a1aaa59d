/*
 * Plays the end of a game as a coroutine behind a flag the caller owns. Nothing here clears that
 * flag, so a controller that wants a second sequence has to reset it.
 */
#include "minigames/aimed/kit/GameOverSequence.h"

#include "engine/core/object/Component.h"
#include "engine/device/Haptics.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Brisko::AimedShot {

using namespace engine;

// Panels and steps come by value because the coroutine still needs them after the wait, when the
// caller's arguments may be gone.
Routine GameOverRoutine(bool success, GameOverPanels panels, GameOverSteps steps) {
  Haptics::Play(success ? HapticKind::Success : HapticKind::Failure);
  if (success) {
    if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
    if (steps.beforeWait) steps.beforeWait();
  }
  co_await BetterWaitForSeconds::Wait(success ? 1.5f : 1.0f);
  if (auto* ui = Playframe::UI()) ui->Show(success ? panels.success : panels.failure, -0.25f, 0, 0);
  if (success && steps.afterPanel) steps.afterPanel();
}

bool StartGameOver(Component& owner, bool& gameOver, bool success, GameOverPanels panels, GameOverSteps steps) {
  if (gameOver) return false;
  // Set before the routine starts, so a call made from one of its steps is already turned away.
  gameOver = true;
  owner.StartRoutine(GameOverRoutine(success, panels, std::move(steps)));
  return true;
}

}  // namespace Brisko::AimedShot
