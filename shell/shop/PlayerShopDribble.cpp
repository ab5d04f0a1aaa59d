/*
 * Moves the shop ball between floor and hand with tweens, driven by two methods that the dribble
 * clip's events call by name. Start lifts the ball once from the floor to the hand; a release then
 * drops it, chains the rise to the end of the drop and spins it for the length of both. The catch
 * ends what still runs on the ball and adds a turn in the hand.
 */
#include "shell/shop/PlayerShopDribble.h"

#include "engine/core/math/Quaternion.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/random/Random.h"
#include "engine/tween/Tweens.h"

namespace Brisko {

void PlayerShopDribble::Awake() {
  // The clip events carry these strings, so a name changed here has to change in the character's
  // dribble clip too.
  RegisterMethod("ReleaseBall", &PlayerShopDribble::ReleaseBall);
  RegisterMethod("RotateBallInHand", &PlayerShopDribble::RotateBallInHand);
}

void PlayerShopDribble::Start() {
  engine::Transform* b = ball.Get();
  engine::Transform* ground = groundBallPosition.Get();
  engine::Transform* high = highBallPosition.Get();
  if (!b || !ground || !high) return;
  b->SetPosition(ground->Position());
  engine::Tweens::Move(b, high->Position(), kRiseToHandTime).SetEase(engine::Ease::OutQuad);
}

void PlayerShopDribble::ReleaseBall() {
  if (!Enabled()) return;
  engine::Transform* b = ball.Get();
  engine::Transform* ground = groundBallPosition.Get();
  if (!b || !ground) return;
  // Without this an earlier move, such as the first rise, would go on writing the position during
  // the drop.
  engine::Tweens::Kill(b->GetGameObject());
  engine::Ref<engine::Transform> ballRef = b;
  engine::Ref<engine::Transform> highRef = highBallPosition;
  const float upTime = dribbleUpTime;
  engine::Tweens::Move(b, ground->Position(), dribbleDownTime)
      .SetEase(dribbleDownCurve)
      .OnComplete([ballRef, highRef, upTime] {
        engine::Transform* rising = ballRef.Get();
        engine::Transform* hand = highRef.Get();
        if (rising && hand) engine::Tweens::Move(rising, hand->Position(), upTime).SetEase(engine::Ease::OutQuad);
      });

  // A spin about the dribbler's left (−right) axis, added to whatever else turns the ball.
  const engine::Vector3 axis = -GetTransform()->Right();
  releaseTurned_ = 0.0f;
  engine::Ref<PlayerShopDribble> self = this;
  engine::Tween::To<float>([] { return 0.0f; },
                           [self, ballRef, axis](const float& angle) {
                             PlayerShopDribble* dribble = self.Get();
                             engine::Transform* spun = ballRef.Get();
                             if (!dribble || !spun) return;
                             // Applies the change since the last call and not the whole angle: 4
                             // degrees followed by 6 turns the ball by a further 2.
                             const float step = angle - dribble->releaseTurned_;
                             dribble->releaseTurned_ = angle;
                             spun->SetRotation(engine::Quaternion::AngleAxis(step, axis) * spun->Rotation());
                           },
                           engine::Random::Range(0.0f, ballRotateAmount), dribbleDownTime + dribbleUpTime)
      .SetEase(engine::Ease::Linear)
      .SetTarget(b);
}

void PlayerShopDribble::RotateBallInHand() {
  engine::Transform* b = ball.Get();
  if (!b) return;
  // Completing a drop here would start its chained rise, so a kill has to follow before the turn
  // begins.
  engine::Tweens::Complete(b->GetGameObject());
  engine::Tweens::Kill(b->GetGameObject());
  engine::Tweens::Rotate(b, {0.0f, 0.0f, kInHandTurn}, kInHandTurnTime, engine::RotateMode::LocalAxisAdd)
      .SetEase(engine::Ease::InOutQuad);
}

}  // namespace Brisko
