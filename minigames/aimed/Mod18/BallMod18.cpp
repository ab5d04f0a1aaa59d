/*
 * Follows a launched ball until it lands or gets stuck and reports baskets and the end of the
 * flight to the Mod18 controller. Initialize opens a launch, and the physics callbacks do nothing
 * outside one. A basket does not end the launch; a surface tagged Finish or the stuck test does.
 * The fake ball uses the same hoop rule but just records the hit in a flag.
 */
#include "minigames/aimed/Mod18/BallMod18.h"

#include "engine/core/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/time/Time.h"
#include "minigames/aimed/Mod18/Mod18.h"
#include "minigames/aimed/kit/FallingHoopRule.h"
#include "minigames/aimed/kit/HoopMod15.h"

namespace Brisko::BasketballMod18 {

using namespace engine;

void BallMod18::Awake() { rb = GetComponent<engine::Rigidbody>(); }

void BallMod18::Initialize() {
  ballLaunched = true;
  scored_ = false;
}

void BallMod18::FinishLifetime() {
  // Cleared before the controller is called, so a relaunch made inside that call would not be
  // undone.
  ballLaunched = false;
  if (auto controller = Mod18::Instance()) controller->BallLifetimeFinished(*this);
}

void BallMod18::FixedUpdate() {
  if (!ballLaunched || !rb) return;
  if (stuckTest.Step(rb->Velocity().SqrMagnitude(), Time::FixedDeltaTime())) FinishLifetime();
}

void BallMod18::HandleCollision(const Collision& collision) {
  // The tag of the surface hit, read from the collider's own object (a floor has no body).
  const Collider* hit = collision.collider;
  if (!hit || !hit->GetGameObject()->CompareTag("Finish")) return;
  if (rb) {
    rb->SetDrag(1);
    rb->SetAngularDrag(0.5f);
  }
  FinishLifetime();
}

void BallMod18::OnCollisionEnter(const Collision& collision) {
  if (ballLaunched) HandleCollision(collision);
}

void BallMod18::OnTriggerEnter(Collider& other) {
  if (!ballLaunched || !rb) return;
  BasketballMod15::HoopMod15* hoop = AimedShot::FallingHoopOf(other, *rb);
  if (!hoop) return;
  if (auto controller = Mod18::Instance()) controller->Scored(*this);
  // Set after the call, so within Scored it is still false for the first basket of a launch.
  scored_ = true;
  if (ParticleSystem* particles = hoop->scoreParticles.Get()) particles->Play();
}

void FakeBallMod18::Awake() { rb_ = GetComponent<engine::Rigidbody>(); }

void FakeBallMod18::OnTriggerEnter(Collider& other) {
  if (rb_ && AimedShot::FallingHoopOf(other, *rb_)) Basket = true;
}

}  // namespace Brisko::BasketballMod18
