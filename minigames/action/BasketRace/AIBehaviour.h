/*
 * Declares a bot whose owner calls Shoot and GoNewState and listens for scores, while the release
 * and the ball's contacts arrive through private callbacks.
 */
#pragma once
#include <string>

#include "engine/core/event/Event.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "minigames/action/BasketRace/State.h"

namespace engine {
class Collider;
struct Collision;
class Transform;
}  // namespace engine

namespace Basketball::Base {
class BallLauncher;
}

namespace Basketball::BasketRace {

class BallListener;
class CharacterAniController;

// One bot shooter: shoots where AIManager tells it, tells it of each basket, walks back.
class AIBehaviour : public engine::Component {
 public:
  // Written with _height by Shoot and read at the release; another Shoot before then replaces
  // both.
  engine::Vector3 _tempTargetPos;
  float _height = 0;
  engine::Ref<CharacterAniController> _aniController;
  engine::Ref<Basketball::Base::BallLauncher> _ballLauncher;
  engine::Ref<engine::Transform> _launchPosition;
  // The ball shown in the hand: hidden at the release and on the walk back, shown again on Idle.
  engine::Ref<engine::GameObject> _fakeBall;
  std::string _scoreTag = "Score";
  std::string _groundTag = "Ground";
  // Multiplies the torque impulse given at the release.
  float _ballRotationSpeed = 15;
  RaceCharacterState CurrentCharState = RaceCharacterState::Idle;
  int CurrentStateIndex = 0;
  // Passes the bot itself, so one handler can serve several bots.
  engine::Event<AIBehaviour*> OnScoreTriggered;

  void Shoot(const engine::Vector3& target, float height, float radius);
  void GoNewState(const engine::Vector3& position, bool withAnimation);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void OnShoot();
  void OnCharacterState(int state);
  void OnBallTrigger(BallListener* ball, engine::Collider& other);
  void OnBallCollision(BallListener* ball, const engine::Collision& collision);
};

}  // namespace Basketball::BasketRace
