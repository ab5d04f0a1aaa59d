/*
 * Shows or hides the tutorial overlay. The flag is written as soon as the tutorial is shown, so a
 * player who leaves halfway still counts as having seen it.
 */
#include "minigames/aimed/Mod16/Level.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/storage/Prefs.h"
#include "minigames/aimed/Mod16/Mod16Controller.h"

namespace Basketball::Mod16 {

using namespace engine;

void Tutorial::SetTutorialActive(bool isActive) { GetGameObject()->SetActive(isActive); }

void Level::HideOrShowTutorial(bool isActive) {
  if (!isItTutorialLevel) return;
  if (Tutorial* overlay = tutorial.Get()) overlay->SetTutorialActive(isActive);
  if (isActive) Prefs::SetInt(Mod16Controller::TUTORIAL_KEY, 1);
}

}  // namespace Basketball::Mod16
