#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "minigames/aimed/kit/StuckTest.h"

namespace engine {
class Rigidbody;
struct Collision;
}  // namespace engine

namespace Brisko::BasketballMod18 {

// A shot ball: scores through falling hoops and ends its flight on a "Finish" contact or when it
// comes to rest. The rail ball of the second scene derives from it and overrides the three virtual
// operations (Initialize, the physics step, HandleCollision).
class BallMod18 : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rb;
  // Holds ballStuckTime, the slow seconds so far.
  AimedShot::StuckTest stuckTest;
  bool ballLaunched = false;

  // True once the ball scored in its flight.
  bool Scored() const { return scored_; }

  // The flight starts: launched, not scored.
  virtual void Initialize();
  // While launched: the stuck test; a stuck ball ends its flight.
  void FixedUpdate() override;
  // The base handling of a contact while launched: a "Finish" surface ends the flight.
  virtual void HandleCollision(const engine::Collision& collision);

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  // Ends the flight once: tells the controller and clears ballLaunched.
  void FinishLifetime();
  bool scored_ = false;
};

// The invisible copy the basket prediction flies: it only notes a falling pass through a hoop.
class FakeBallMod18 : public engine::Component {
 public:
  engine::Rigidbody* Rigidbody() const { return rb_.Get(); }
  bool Basket = false;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Ref<engine::Rigidbody> rb_;
};

}  // namespace Brisko::BasketballMod18
