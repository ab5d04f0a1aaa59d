/*
 * Flies a ball along straight tweened legs, holding taps off through GameManager while the first
 * one runs.
 */
#include "minigames/puzzle/Sort3D/Ball.h"

#include "engine/tween/Tweens.h"
#include "minigames/puzzle/Sort3D/GameManager.h"

namespace Basketball::BasketballSort3D {

using namespace engine;

void Ball::Move(const Vector3& position, const Vector3& secondPosition, float duration, float secondDuration) {
  auto manager = GameManager::Instance();
  if (manager) manager->CanPlay = false;
  leg_.Kill();
  second_ = secondPosition;
  secondDuration_ = secondDuration;
  leg_ = Tweens::Move(GetTransform(), position, duration).SetEase(Ease::Linear).OnComplete([this] { FirstLegDone(); });
}

void Ball::FirstLegDone() {
  // Tube::GetPlaceholderPosition can give the zero vector, and a lift passes it too; the ball then
  // stays where the first leg ended.
  if (second_ != Vector3::Zero()) {
    leg_ = Tweens::Move(GetTransform(), second_, secondDuration_).SetEase(Ease::Linear);
  }
  // Once the level is won no move gives play back.
  if (auto manager = GameManager::Instance(); manager && !manager->LevelWon()) manager->CanPlay = true;
}

}  // namespace Basketball::BasketballSort3D
