#pragma once
#include "engine/anim/AnimatorHandlers.h"
#include "engine/core/object/Component.h"

namespace Brisko::YetAnotherCPI {

// Takes over the animator's root motion and does nothing with it, so the timeline alone places the
// object it animates.
class TimelineDisableRootMotion : public engine::Component, public engine::AnimatorMoveHandler {
 public:
  void OnAnimatorMove(engine::Animator&) override {}
};

}  // namespace Brisko::YetAnotherCPI
