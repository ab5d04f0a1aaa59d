/*
 * Binds the clip event named by THROW_BALL_EVENT to a method that looks up the Player among its
 * parents on each event and forwards the throw.
 */
#include "minigames/action/RunRun/AnimationEventHandler.h"

#include "engine/core/object/GameObject.h"
#include "minigames/action/RunRun/GameManager.h"
#include "minigames/action/RunRun/Player.h"

namespace Basketball::RunRun {

AnimationEventHandler::AnimationEventHandler() { RegisterMethod(THROW_BALL_EVENT, &AnimationEventHandler::ThrowBall); }

void AnimationEventHandler::ThrowBall() {
  if (Player* player = GetComponentInParent<Player>()) player->ThrowBall();
}

}  // namespace Basketball::RunRun
