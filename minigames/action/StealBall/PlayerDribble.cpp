#include "minigames/action/StealBall/PlayerDribble.h"

#include "engine/core/math/Quaternion.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/Tweens.h"

namespace Basketball::StealBall {

using namespace engine;

void PlayerDribble::Awake() {
  RegisterMethod("ReleaseBall", &PlayerDribble::ReleaseBall);
  RegisterMethod("RotateBallInHand", &PlayerDribble::RotateBallInHand);
}

void PlayerDribble::Start() {
  Transform* b = ball.Get();
  if (!b || !highBallPosition || !groundBallPosition) return;
  b->SetPosition(groundBallPosition->Position());
  Tweens::Move(b, highBallPosition->Position(), 0.3f).SetEase(Ease::OutQuad);
}

void PlayerDribble::ReleaseBall() {
  // Clip events reach a switched-off component too: after a steal the ball is left to physics.
  if (!Enabled()) return;
  Transform* b = ball.Get();
  if (!b || !highBallPosition || !groundBallPosition) return;
  Tweens::Kill(b);
  // The callbacks capture only this: the bounce's values live in members, so a bounce allocates nothing.
  Tweens::Move(b, groundBallPosition->Position(), dribbleDownTime).SetEase(dribbleDownCurve).OnComplete([this] { BounceUp(); });
  spinAxis_ = -GetTransform()->Right();
  spinStart_ = b->Rotation();
  // The packed form takes the small lambdas as they are (the typed form wraps them once more).
  Tween::ToPacked(
      TweenValueKind::Float, [] { return Vector4(0, 0, 0, 0); }, [this](const Vector4& a) { Spin(a.x); },
      Vector4(Random::Range(0.0f, ballRotateAmount), 0, 0, 0), dribbleDownTime + dribbleUpTime)
      .SetEase(Ease::Linear)
      .SetTarget(b);
}

void PlayerDribble::BounceUp() {
  Transform* b = ball.Get();
  if (b && highBallPosition) Tweens::Move(b, highBallPosition->Position(), dribbleUpTime).SetEase(dribbleUpCurve);
}

void PlayerDribble::Spin(float degrees) {
  if (Transform* b = ball.Get()) b->SetRotation(Quaternion::AngleAxis(degrees, spinAxis_) * spinStart_);
}

void PlayerDribble::RotateBallInHand() {
  Transform* b = ball.Get();
  if (!b) return;
  // Completing the way down starts the way up; that one is completed too.
  Tweens::Kill(b, true);
  Tweens::Kill(b, true);
  Tweens::Rotate(b, {0, 0, -270}, 0.4f, RotateMode::LocalAxisAdd).SetEase(Ease::InOutQuad);
}

}  // namespace Basketball::StealBall
