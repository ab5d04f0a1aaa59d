/*
 * Shows or hides the tutorial overlay on the tutorial level and records that it was shown.
 */
#include "minigames/aimed/Mod17/Level.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/storage/Prefs.h"

namespace Basketball::Mod17 {

using namespace engine;

void Tutorial::SetTutorialActive(bool isActive) { GetGameObject()->SetActive(isActive); }

void Level::HideOrShowTutorial(bool isActive) {
  if (!isItTutorialLevel) return;
  if (Tutorial* overlay = tutorial.Get()) overlay->SetTutorialActive(isActive);
  // Stored on showing, not on hiding, so leaving midway still counts as seen.
  if (isActive) Prefs::SetInt(TUTORIAL_KEY, 1);
}

}  // namespace Basketball::Mod17
