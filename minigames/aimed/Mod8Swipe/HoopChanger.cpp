/*
 * Picks one of three coloured hoops at random, then a routine hides the golden hoop and shows the
 * pick while smoke covers the swap.
 */
#include "minigames/aimed/Mod8Swipe/HoopChanger.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/random/Random.h"
#include "engine/core/routine/Waits.h"

namespace Basketball::Mod8Swipe {

using namespace engine;

namespace {
void Show(Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void HoopChanger::ChangeHoop() {
  lastPick_ = Random::Range(0, 3);
  StartRoutine(Change(lastPick_));
}

Routine HoopChanger::Change(int pick) {
  co_await WaitSeconds(SMOKE_DELAY);
  Show(_smokeParticle, true);
  co_await WaitSeconds(SWAP_DELAY);
  // Runs 1.35 s after the call (0.4 + 0.95), with the smoke still on.
  Show(_goldenHoop, false);
  Show(pick == 0 ? _yellowHoop : pick == 1 ? _purpleHoop : _greenHoop, true);
  Show(_smokeParticle, false);
}

}  // namespace Basketball::Mod8Swipe
