/*
 * Parents the ball to a runner's holder, waits, then loops a two-part tween between the high and
 * the ground position. The delayed start also reopens play, unless the level is ending. Disabling
 * the component is what stops a bounce, so whoever takes the ball away must disable it.
 */
#include "minigames/action/RunRun/Dribble.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/RunRun/GameManager.h"
#include "minigames/action/RunRun/Player.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::RunRun {

using namespace engine;

void Dribble::OnDisable() {
  if (Transform* b = ball.Get()) Tweens::Kill(b);
}

void Dribble::DribbleBall(Player* player, float _delay) {
  if (!Enabled() || !player) return;
  Transform* b = ball.Get();
  Transform* holder = player->Dribble_BallHolder.Get();
  if (!b || !holder) return;
  b->SetParent(holder, false);
  // The loop goes down first and ends back up here, so starting at the high position lets every
  // round join the next without a jump.
  if (HighBallPosition) b->SetLocalPosition(HighBallPosition->LocalPosition());
  StartRoutine(DribbleRoutine(player, _delay));
}

Routine Dribble::DribbleRoutine(Ref<Player> player, float delay) {
  // Each start takes a new number. If two calls get 1 and 2 during the wait, the first resumes,
  // finds 1 != 2 and ends, so a single bounce begins.
  const uint64_t generation = ++generation_;
  co_await BetterWaitForSeconds::Wait(delay);
  // A pass (or a catch elsewhere) since the wait began has taken the ball: nothing to start.
  if (!Enabled() || generation != generation_) co_return;
  Player* p = player.Get();
  Transform* b = ball.Get();
  if (!p || !b || !HighBallPosition || !GroundBallPosition) co_return;
  auto manager = GameManager::Instance();
  const float multiplier = manager ? manager->PlayerRunningMultiplier : 1.0f;
  // Play opens only for a runner still moving up the court; after the end zone or a level end, a
  // late dribble must leave CanPlay alone.
  if (manager && p->CanMove && !p->IsRunningToTheHoop && !manager->ReachedEndZone() && !manager->LevelEnded()) {
    manager->CanPlay = true;
  }
  // An older endless loop on the same transform would fight the new one over its local position.
  Tweens::Kill(b);
  engine::Sequence bounce = engine::Sequence::Create();
  Tween down = Tweens::LocalMove(b, GroundBallPosition->LocalPosition(), DribbleDownTime * multiplier);
  down.SetEase(DribbleDownCurve);
  Tween up = Tweens::LocalMove(b, HighBallPosition->LocalPosition(), DribbleUpTime * multiplier);
  up.SetEase(Ease::OutQuad);
  bounce.Append(down).Append(up);
  bounce.SetLoops(-1).SetTarget(b);
  if (Rigidbody* body = b->GetGameObject()->GetComponent<Rigidbody>()) body->AddTorque(Vector3::Right() * BallRotateAmount);
}

}  // namespace Basketball::RunRun
