#pragma once
#include <string>

#include "engine/core/object/Component.h"

namespace engine {
class BoxCollider;
}

namespace Basketball::BasketballRope {

// A wall that kicks whatever body touches it away from itself by `Force`.
class ForceWallCollision : public engine::Component {
 public:
  float Force = 1;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

// The hoop's scoring volume: a collider tagged `ListenTag` entering it while the level runs wins.
// Any entry counts, rising or falling.
class HoopScoreListener : public engine::Component {
 public:
  std::string ListenTag = "Ball";
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::BoxCollider* _box = nullptr;
};

// On the ball: the first contact with an object tagged `DetectTag` hides the ball and, while the
// level runs, fails it.
class CollisionListener : public engine::Component {
 public:
  std::string DetectTag = "Ground";
  bool _isFirstTime = true;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Basketball::BasketballRope
