/*
 * Turns the ball's physics callbacks into calls on the running Mod15 game. Leaving the launch zone
 * sets ballLeftLaunchZone there, falling into a hoop scores, and touching a finish or failing the
 * stuck test ends the round. The flag links the handlers: FixedUpdate leaves the stuck test alone
 * until it is set.
 */
#include "minigames/aimed/Mod15/BallMod15.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/aimed/Mod15/Mod15.h"
#include "minigames/aimed/kit/FallingHoopRule.h"
#include "minigames/aimed/kit/HoopMod15.h"

namespace Brisko::BasketballMod15 {

using namespace engine;

namespace {
constexpr size_t kHoopRoom = 8;
}

void BallMod15::Awake() {
  SingletonBehaviour::Awake();
  rb = GetComponent<Rigidbody>();
}

void BallMod15::Start() { passedHoops.reserve(kHoopRoom); }

bool BallMod15::HasPassed(const Collider& hoop) const {
  return std::find(passedHoops.begin(), passedHoops.end(), &hoop) != passedHoops.end();
}

void BallMod15::OnTriggerExit(Collider& other) {
  if (!other.CompareTag("Respawn")) return;
  if (auto game = Mod15::Instance()) game->ballLeftLaunchZone = true;
}

void BallMod15::OnTriggerEnter(Collider& other) {
  Rigidbody* body = rb.Get();
  if (!body || HasPassed(other)) return;
  HoopMod15* hoop = AimedShot::FallingHoopOf(other, *body);
  if (!hoop) return;
  // Recorded only once the hoop has accepted the ball, so an entry that was refused can still
  // score later.
  passedHoops.push_back(&other);
  if (auto game = Mod15::Instance()) game->Scored();
  if (ParticleSystem* particles = hoop->scoreParticles.Get()) particles->Play();
}

void BallMod15::OnCollisionEnter(const Collision& collision) {
  const bool finish = (collision.collider && collision.collider->CompareTag("Finish")) ||
                      (collision.gameObject && collision.gameObject->CompareTag("Finish"));
  if (!finish) return;
  if (Rigidbody* body = rb.Get()) {
    body->SetDrag(5);
    body->SetAngularDrag(5);
  }
  // False leaves the result to the score: a ball that reaches the finish without a basket still
  // fails.
  if (auto game = Mod15::Instance()) game->GameOver(false);
}

void BallMod15::FixedUpdate() {
  auto game = Mod15::Instance();
  Rigidbody* body = rb.Get();
  if (!game || !body || !game->ballLeftLaunchZone) return;
  // True forces a failure, even with baskets scored.
  if (stuck.Step(body->Velocity().SqrMagnitude(), Time::FixedDeltaTime())) game->GameOver(true);
}

}  // namespace Brisko::BasketballMod15
