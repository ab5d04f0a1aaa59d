#pragma once
#include "engine/core/event/Event.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Collider;
struct Collision;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace Basketball::BasketRace {

// On every ball: forwards its first trigger entries and its contacts to whoever shot it, while the
// matching switch is set.
class BallListener : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> _particule;
  bool _canTriggerEvent = true;
  bool _canCollisionEvent = true;
  engine::Event<BallListener*, engine::Collider&> OnTriggerEvent;
  engine::Event<BallListener*, const engine::Collision&> OnCollisionEvent;
  bool _is = true;  // the debug key's trail toggle

  // The shooter's two handlers while the ball is out, so it removes them by id.
  engine::ListenerId shooterTriggerId;
  engine::ListenerId shooterCollisionId;

  engine::Rigidbody* BallRigidBody() const { return ballRigidBody_.Get(); }

  // Plays the trail (with children), or stops and clears it.
  void ParticuleEnable(bool enable);
  // An odd index sets the contact switch, an even one the trigger switch.
  void SetEventListener(bool value, int index);

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Ref<engine::Rigidbody> ballRigidBody_;
};

}  // namespace Basketball::BasketRace
