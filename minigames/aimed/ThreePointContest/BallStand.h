#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace Basketball::ThreePointContest {

class Ball;

// One rack: its balls in the order they are taken, and the places they stood in at creation.
class BallStand : public engine::Component {
 public:
  std::vector<engine::Ref<Ball>> balls;
  std::vector<engine::Vector3> _initialBallPositions;
  int32_t _currentIndex = 0;

  // The next ball (advancing the index), or none once every ball was given.
  engine::Ref<Ball> GetBall();
  bool HasBall() const { return _currentIndex < static_cast<int32_t>(balls.size()); }
  // Raises onStandCompleted with the last ball once every ball was given.
  void CheckCurrentIndex();
  // Rolls the remaining balls to the front places, in order.
  void SetBallPositions();

  void Awake() override;
};

}  // namespace Basketball::ThreePointContest
