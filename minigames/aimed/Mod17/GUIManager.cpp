/*
 * Writes whole numbers into the timer and score texts, skipping a text that is not set.
 */
#include "minigames/aimed/Mod17/GUIManager.h"

#include "engine/ui/RichText.h"
#include "minigames/aimed/Mod17/GameManager.h"
#include "template/widgets/TMP_IntegerText.h"

namespace Basketball::Mod17 {

void GUIManager::SetTimerText(int32_t time) {
  if (engine::RichText* text = timerText.Get()) TMP_IntegerText::SetText(text, time);
}

void GUIManager::SetScore(int32_t score) {
  auto manager = GameManager::Instance();
  // A missing game manager counts as not playable, so the score text keeps its last value.
  if (!manager || !manager->CanPlay) return;
  if (engine::RichText* text = scoreText.Get()) TMP_IntegerText::SetText(text, score);
}

}  // namespace Basketball::Mod17
