/*
 * Passes a ball's physics callbacks on as events, each behind its own switch, and runs the ball's
 * trail. The shooter's handlers are added on release and removed on return, so a pooled ball can
 * serve many shots.
 */
#include "minigames/action/BasketRace/BallListener.h"

#include "engine/core/object/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace Basketball::BasketRace {

using namespace engine;

void BallListener::Awake() {
  ballRigidBody_ = Ref<Rigidbody>(GetComponent<Rigidbody>());
  // Gives each event its room now, so adding a shooter's handler in play allocates nothing.
  OnTriggerEvent.Remove(OnTriggerEvent.Add([](BallListener*, Collider&) {}));
  OnCollisionEvent.Remove(OnCollisionEvent.Add([](BallListener*, const Collision&) {}));
}

void BallListener::ParticuleEnable(bool enable) {
  ParticleSystem* trail = _particule.Get();
  if (!trail) return;
  if (enable) {
    trail->Play(true);
  } else {
    trail->Stop(true);
    trail->Clear(true);
  }
}

// Index 0 or 2 reaches the trigger switch, 1 or 3 the contact switch. Comparing with 0 also sorts
// negative odd numbers correctly, as -1 % 2 is -1.
void BallListener::SetEventListener(bool value, int index) {
  if (index % 2 != 0) {
    _canCollisionEvent = value;
  } else {
    _canTriggerEvent = value;
  }
}

void BallListener::Update() {
  // The toggle starts true, so the first press switches the trail off.
  if (!Input::GetKeyDown(KeyCode::Space)) return;
  _is = !_is;
  ParticuleEnable(_is);
}

void BallListener::OnTriggerEnter(Collider& other) {
  if (_canTriggerEvent) OnTriggerEvent.Invoke(this, other);
}

void BallListener::OnCollisionEnter(const Collision& collision) {
  if (_canCollisionEvent) OnCollisionEvent.Invoke(this, collision);
}

}  // namespace Basketball::BasketRace
