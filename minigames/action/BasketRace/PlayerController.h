#pragma once
#include <string>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/core/random/Random.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/action/BasketRace/State.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Collider;
struct Collision;
class Transform;
}  // namespace engine

namespace Basketball::Base {
class BallLauncher;
class InputReceiver;
}  // namespace Basketball::Base

namespace Basketball::BasketRace {

class BallListener;
class CharacterAniController;

// How a swipe reads against the hoop: inside when |angle| <= the limit.
struct SwipeVerdict {
  bool inside = false;
  float angle = 0;        // absolute, degrees
  bool negative = false;  // the signed angle (hoop direction → swipe, counter-clockwise positive) < 0
};

// The swipe rule as a pure function. A press on the hoop's own screen point has no hoop direction
// and reads angle 0, inside.
SwipeVerdict CanBasketFrom(const engine::Vector2& swipeDirection, const engine::Vector2& pressPoint,
                           const engine::Vector2& targetScreenPoint, float minFailAngle);

// The aim offset of a shot of scatter radius r: x first (0…r for a negative angle, −r…0 otherwise),
// then z (−r…r). `draw(a, b)` is the uniform draw, injected by tests.
template <class Draw>
engine::Vector3 ScatterOffset(bool negative, float r, Draw&& draw) {
  const float x = negative ? draw(0.0f, r) : draw(-r, 0.0f);
  const float z = draw(-r, r);
  return {x, 0, z};
}
inline engine::Vector3 ScatterOffset(bool negative, float r) {
  return ScatterOffset(negative, r, [](float a, float b) { return engine::Random::Range(a, b); });
}

// The player's shooter: the swipe, the release, its balls' baskets and the walk back.
class PlayerController : public Basketball::Base::SingletonBehaviour<PlayerController> {
 public:
  engine::Vector3 _tempTargetPos;
  engine::Vector3 _tempRotDir;
  engine::Vector3 _playerPosition;
  int _currentStateIndex = 0;
  engine::Ref<Basketball::Base::BallLauncher> _ballLauncher;
  engine::Ref<CharacterAniController> _aniController;
  engine::Vector2 _targetScreenPoint;
  bool _isPointDown = false;
  engine::Vector2 _prevPoint;
  engine::Ref<Basketball::Base::InputReceiver> _inputReceiver;
  engine::Ref<engine::GameObject> _fakeBall;
  engine::Ref<engine::Transform> _targetPosition;
  engine::Ref<engine::Transform> _launchPosition;
  std::string _scoreTag = "Score";
  std::string _groundTag = "Ground";
  float _ballRotationSpeed = 15;
  float _minSwipeActionValue = 50;
  float _minFailAngle = 20;
  float _hoopRadius = 0.2f;
  float _failRadius = 3;
  float _height = 0;
  float _gravity = 0;

  State* CurrentState() const { return currentState_.Get(); }
  engine::Vector3 PlayerPosition() const;
  engine::Vector3 CameraOffset() const;
  float CameraFieldView() const;

  void SetCurrentState(int index, bool withAnimation);
  SwipeVerdict CanBasket(const engine::Vector2& swipeDirection, const engine::Vector2& pressPoint) const;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnPointerDown(engine::PointerEventData& data);
  void OnPointerUp(engine::PointerEventData& data);

 private:
  bool CanPlay() const;
  void OnShoot();
  void OnCharacterState(int state);
  void OnBallTrigger(BallListener* ball, engine::Collider& other);
  void OnBallCollision(BallListener* ball, const engine::Collision& collision);

  engine::Ref<State> currentState_;
};

}  // namespace Basketball::BasketRace
