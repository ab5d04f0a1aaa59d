/*
 * Hands out a rack's balls in order and moves the remaining ones up. _currentIndex ties the steps
 * together: GetBall advances it, CheckCurrentIndex compares it with the ball count, and
 * SetBallPositions shifts by it.
 */
#include "minigames/aimed/ThreePointContest/BallStand.h"

#include "engine/core/object/Transform.h"
#include "minigames/aimed/ThreePointContest/Ball.h"
#include "minigames/aimed/ThreePointContest/EventManager.h"

namespace Basketball::ThreePointContest {

using namespace engine;

void BallStand::Awake() {
  _initialBallPositions.clear();
  _initialBallPositions.reserve(balls.size());
  // An empty slot still records a place, so that places and balls keep the same indices.
  for (const Ref<Ball>& ball : balls) _initialBallPositions.push_back(ball ? ball->GetTransform()->Position() : Vector3{});
}

Ref<Ball> BallStand::GetBall() {
  if (_currentIndex < 0 || _currentIndex >= static_cast<int32_t>(balls.size())) return {};
  return balls[static_cast<size_t>(_currentIndex++)];
}

void BallStand::CheckCurrentIndex() {
  if (balls.empty() || _currentIndex < static_cast<int32_t>(balls.size())) return;
  if (auto events = EventManager::Instance()) events->onStandCompleted.Invoke(balls.back().Get());
}

void BallStand::SetBallPositions() {
  if (_currentIndex == 0) return;
  for (size_t i = static_cast<size_t>(_currentIndex); i < balls.size(); ++i) {
    // With two balls taken, ball 2 goes to place 0 and ball 3 to place 1.
    const size_t place = i - static_cast<size_t>(_currentIndex);
    if (Ball* ball = balls[i].Get(); ball && place < _initialBallPositions.size()) {
      ball->SetPlaceOnStand(_initialBallPositions[place]);
    }
  }
}

}  // namespace Basketball::ThreePointContest
