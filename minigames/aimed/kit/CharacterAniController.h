#pragma once
#include <cstdint>

#include "engine/core/event/Event.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Animator;
}

namespace Brisko::AimedShot {

// The shooters' character state: 0 at rest, 1 throwing (each game names the values).
enum class ShooterState : int32_t { Idle = 0, Shooting = 1 };

// The shooter's animator trigger and the clip events it answers ("Shooted", "CharacterStateChanged").
// Each callback has one listener, which the game manager assigns.
class CharacterAniController : public engine::Component {
 public:
  static constexpr const char* SHOOT_TRIGGER = "ShootIt";

  int32_t _shootItTriggerID = 0;
  engine::Ref<engine::Animator> _animator;
  ShooterState CharacterCurrentState = ShooterState::Idle;
  engine::Callback<ShooterState> OnCharacterStateEventHandler;
  engine::Callback<> OnShootEventHandler;

  void Awake() override;
  void ShootIt();
  // Clip event: the release frame.
  void Shooted();
  // Clip event: stores the state; the listener hears only changes.
  void CharacterStateChanged(int state);
};

}  // namespace Brisko::AimedShot
