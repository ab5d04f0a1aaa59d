#pragma once
#include <cstdint>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "shell/kit/BoundCallback.h"

namespace engine {
class Animator;
}

namespace Basketball::BasketRace {

// The shooter's animation controller: two animator triggers, and the two clip events the shooter's
// clips raise ("Shooted" at the release frame, "CharacterStateChanged" with the new state). The
// clip-event names are registered at construction, so a derived class that replaces Awake still
// hears both events through the virtual functions. Each callback has one listener.
class CharacterAniController : public engine::Component {
 public:
  static constexpr const char* SHOOT_IT_TRIGGER = "ShootIt";
  static constexpr const char* BACKWARD_TRIGGER = "Backward";
  static constexpr const char* SHOOTED_EVENT = "Shooted";
  static constexpr const char* STATE_CHANGED_EVENT = "CharacterStateChanged";

  CharacterAniController();

  int32_t _shootItTriggerID = 0;
  int32_t _backwardTriggerID = 0;
  Basketball::Base::BoundCallback<int> OnCharacterStateEventHandler;
  Basketball::Base::BoundCallback<> OnShootEventHandler;

  int CharacterCurrentState() const { return characterCurrentState_; }
  void SetCharacterCurrentState(int state) { characterCurrentState_ = state; }

  // The animator of this object, then the trigger hashes.
  void Awake() override;
  // Clip event: the release frame.
  virtual void Shooted();
  // Clip event: a change stores the state first, then tells the listener; a repeat does nothing.
  virtual void CharacterStateChanged(int state);
  virtual void ShootIt();
  virtual void WalkBack();

 protected:
  engine::Ref<engine::Animator> _animator;

 private:
  int characterCurrentState_ = 0;
};

}  // namespace Basketball::BasketRace
