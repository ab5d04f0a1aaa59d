/*
 * Forwards a runner's requests to the hoop's ball and animator: PlayTargetAnimation starts the
 * hoop on arrival, and ResetBall takes part in the runner's reset.
 */
#include "minigames/puzzle/PathMaster/Target.h"

#include "engine/anim/Animator.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "minigames/puzzle/PathMaster/Ball.h"

namespace Basketball::PathMaster {

using namespace engine;

void Target::ReleaseBall() {
  if (Ball* b = ball.Get()) {
    b->ReleaseBall();
  } else {
    Log::Error("PathMaster: target \"" + GetGameObject()->Name() + "\" has no ball to release");
  }
}

void Target::ResetBall() {
  // A missing ball is passed over without a log here, so a runner's reset goes on without one.
  if (Ball* b = ball.Get()) b->ResetBall();
}

void Target::PlayTargetAnimation() {
  if (Animator* animator = animatedObj.Get()) {
    animator->SetTrigger(PLAY_TRIGGER);
  } else {
    Log::Error("PathMaster: target \"" + GetGameObject()->Name() + "\" has no hoop animator");
  }
}

}  // namespace Basketball::PathMaster
