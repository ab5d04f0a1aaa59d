#pragma once
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class GameObject;
}

namespace Basketball::Mod8Swipe {

// Swaps the golden hoop for a yellow, purple or green one behind a puff of smoke. The scene holds
// it; no level starts it.
class HoopChanger : public ::SingletonBehaviour<HoopChanger> {
 public:
  static constexpr float SMOKE_DELAY = 0.4f;
  static constexpr float SWAP_DELAY = 0.95f;

  engine::Ref<engine::GameObject> _goldenHoop;
  engine::Ref<engine::GameObject> _yellowHoop;
  engine::Ref<engine::GameObject> _purpleHoop;
  engine::Ref<engine::GameObject> _greenHoop;
  engine::Ref<engine::GameObject> _smokeParticle;

  void ChangeHoop();
  // The hoop of the last ChangeHoop: 0 yellow, 1 purple, 2 green; -1 before any.
  int LastPick() const { return lastPick_; }

 private:
  engine::Routine Change(int pick);
  int lastPick_ = -1;
};

}  // namespace Basketball::Mod8Swipe
