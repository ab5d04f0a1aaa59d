#pragma once
#include "engine/core/event/Event.h"
#include "engine/core/object/Component.h"
#include "engine/physics/Collision.h"

namespace Brisko::AimedShot {

// A rim's collision relay: every collision it receives goes to its listeners.
class TriggerListen : public engine::Component {
 public:
  engine::Event<const engine::Collision&> OnCollisionEnterEvent;

  void OnCollisionEnter(const engine::Collision& collision) override { OnCollisionEnterEvent.Invoke(collision); }
};

}  // namespace Brisko::AimedShot
