#pragma once
#include <string>

#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"

namespace engine {
class GameObject;
}

namespace Brisko::AimedShot {

// The aimed-shot tutorial (Mod15, Mod18): with `shouldShow` false it ends at once. Otherwise it
// waits 0.25 s of real time (so it also runs at time scale 0), shows `tutorial`, waits 0.25 s more,
// then hides it at the first frame the primary pointer is held, stores 1 under `key` and saves the
// preferences. Run it on the controller: StartRoutine(TutorialRoutine(ShouldShowTutorial(), key, tutorial)).
engine::Routine TutorialRoutine(bool shouldShow, std::string key, engine::Ref<engine::GameObject> tutorial);

}  // namespace Brisko::AimedShot
