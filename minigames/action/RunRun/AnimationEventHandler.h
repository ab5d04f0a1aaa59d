#pragma once
#include "engine/core/object/Component.h"

namespace Basketball::RunRun {

// On a runner's animated model: the pass clip's "ThrowBall" reaches the runner above.
class AnimationEventHandler : public engine::Component {
 public:
  AnimationEventHandler();
  void ThrowBall();
};

}  // namespace Basketball::RunRun
