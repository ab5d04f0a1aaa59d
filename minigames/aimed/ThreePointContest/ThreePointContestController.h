#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/aimed/ThreePointContest/ShotRules.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Rigidbody;
}

namespace Basketball::ThreePointContest {

class Ball;
class BallStand;
class Hoop;
class StandAndPositionsGroup;

// The shot cycle and the walk through the level's shooting positions. It lives in its level
// object, because the positions are the level's.
class ThreePointContestController : public ::SingletonBehaviour<ThreePointContestController> {
 public:
  std::vector<engine::Ref<StandAndPositionsGroup>> ballStandAndPositionsGroups;
  float Height = 3.0f;
  float gravity = -9.81f;
  engine::Ref<Hoop> currentHoop;
  engine::Vector2 _startPos;
  engine::Vector2 _endPos;  // not read
  engine::Vector2 _swipe;
  engine::Ref<BallStand> _currentBallStand;
  engine::Vector3 prevGravity;
  engine::Ref<Ball> _currentBall;
  engine::Ref<Ball> _prevBall;
  engine::Ref<StandAndPositionsGroup> _currentGroup;
  int32_t _currentGroupIndex = 0;
  float timePassed = 0;
  float _holdAmount = 0;
  bool _pointerDown = false;
  bool _lastBallMovementCheck = false;
  float _height = 0;
  bool _isItLastStand = false;
  bool _noTapYet = true;

  // Where the aim scatter comes from: the world's random stream unless a test injects draws.
  RangeDraw randomRange;

  void OnPointDown(engine::PointerEventData& pointer);
  void OnDrag(engine::PointerEventData& pointer);
  void OnPointUp(engine::PointerEventData& pointer);

  void TakeBall();
  void SetBallAndStand();
  void OnStandCompleted(Ball* ball);
  void SetCurrentObjectsAndPositions();
  void Launch(engine::Rigidbody* body, const engine::Vector3& target, float height, float gravity);

  engine::Routine SetPlayerPos(int32_t timeScale);
  engine::Routine OnStandCompletedRoutine();
  engine::Routine LaunchRoutine(engine::Ref<Ball> ball, engine::Vector3 target, float height, float gravity);

  // A ball is in the hand: taken and not yet flying.
  bool HasBallInHand() const;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void ResetBar();
};

}  // namespace Basketball::ThreePointContest
