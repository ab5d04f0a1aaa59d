#pragma once
#include "engine/core/routine/Routine.h"
#include "minigames/action/kit/NeedleController.h"
#include "template/core/SingletonBehaviour.h"

namespace Basketball::TapDunk {

// The dunk's needle controller: the scene singleton the character reads its result from.
class TapDunkController
    : public Brisko::Action::NeedleController<TapDunkController, ::SingletonBehaviour<TapDunkController>> {
 public:
  static constexpr float SUCCESS_WAIT = 2.8f;
  static constexpr float FAILURE_WAIT = 1.8f;

  engine::Routine FinishSequence(bool success);
};

}  // namespace Basketball::TapDunk
