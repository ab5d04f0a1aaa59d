/*
 * Shows a tutorial object until the first press, then records in the preferences that it was seen.
 */
#include "minigames/aimed/kit/TutorialRoutine.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/storage/Prefs.h"
#include "engine/input/Input.h"

namespace Brisko::AimedShot {

using namespace engine;

Routine TutorialRoutine(bool shouldShow, std::string key, Ref<GameObject> tutorial) {
  if (!shouldShow) co_return;
  co_await WaitRealSeconds(0.25f);
  // The reference is read again after each wait, because the object may be destroyed while the
  // routine sleeps.
  if (GameObject* shown = tutorial.Get()) shown->SetActive(true);
  co_await WaitRealSeconds(0.25f);
  while (!Input::GetMouseButton(0)) co_await NextFrame();
  if (GameObject* shown = tutorial.Get()) shown->SetActive(false);
  Prefs::SetInt(key, 1);
  Prefs::Save();
}

}  // namespace Brisko::AimedShot
