#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Material;
class MeshRenderer;
class Rigidbody;
class SphereCollider;
}  // namespace engine

namespace Basketball::ThreePointContest {

enum class BallTypes : int32_t { DEFAULT = 0, MONEY_BALL = 1 };

// A rack ball (kinematic until its launch), or the character's hand ball (no body, no collider).
class Ball : public engine::Component {
 public:
  BallTypes ballType = BallTypes::DEFAULT;  // not read
  int32_t score = 0;                         // coins a basket with this ball earns
  engine::Ref<engine::Rigidbody> ballRigidbody;
  engine::Ref<engine::SphereCollider> ballCollider;
  engine::Ref<engine::MeshRenderer> _renderer;
  bool isMoving = false;
  bool onGround = false;  // not read
  std::shared_ptr<engine::Material> _mat;

  // Rolls a quarter turn into `position` over 0.3 s; the roll pauses when the move ends.
  void SetPlaceOnStand(const engine::Vector3& position);
  void SetBallMaterial(const std::shared_ptr<engine::Material>& material);
  // Joins the net, lends its look to the hand ball, hides itself and waits at the launch point.
  void SetBallForLaunch();
  void SetBallVisible(bool visible);

  // The roll of the last SetPlaceOnStand (paused once its move ended).
  const engine::Tween& RollTween() const { return roll_; }

  void Awake() override;

 private:
  engine::Tween roll_;
};

}  // namespace Basketball::ThreePointContest
