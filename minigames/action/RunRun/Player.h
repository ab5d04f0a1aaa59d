#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "minigames/action/RunRun/GameManager.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace Basketball::RunRun {

class Ball;
class Dribble;

// One runner: its lane, the ball it may hold, the pass, the run to the hoop and the dunk.
class Player : public engine::Component {
 public:
  static constexpr float CATCH_ANIMATION_DELAY = 0.07f;
  static constexpr float HOOP_POLL = 0.25f;
  static constexpr float TURN_TIME = 0.5f;

  GameManager::PlayerPositions PlayerPosition = GameManager::PlayerPositions::Middle;
  bool HasBall = false;
  bool CanMove = true;
  bool IsRunningToTheHoop = false;
  bool HadDunk = false;
  engine::Ref<engine::Animator> PlayerAnimController;
  engine::Ref<RunRun::Ball> ball;
  engine::Ref<Dribble> dribbleController;
  float jumping_UpTime = 0;
  float jumping_DownTime = 0;
  engine::Ref<engine::Transform> Dribble_BallHolder;
  engine::Ref<engine::GameObject> Target;
  engine::Ref<engine::Transform> PassTarget;
  engine::Ref<engine::GameObject> fakeBall;

  void GetBall();
  void LeaveBall();
  void StartRunning();
  void StopRunning();
  void StopDribbling();
  void PassLeft();
  void PassRight();
  void GetBallAndDribble();
  void DunkAnimation();
  engine::Routine StartDribbling(float _delay, float animationDelay);
  engine::Routine RunToTheHoop();
  engine::Routine DunkBall(float delay);

  // The clip's release frame: the ball leaves the hand.
  void ThrowBall();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Pass(const char* trigger, int direction);
  // Disables the dribble, hides the real ball and shows the fake one.
  void HoldBall();
  void SetBool(const char* name, bool value);

  float startHeight_ = 0;
};

}  // namespace Basketball::RunRun
