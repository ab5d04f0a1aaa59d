/*
 * Turns a ball's physics contacts into game events: a basket, the end of its trail, or a hit on a
 * breakable wall. OnTriggerEnter passes a counted basket to the OnScored callback, while
 * OnCollisionEnter passes a hard hit to the wall. Both need the body or tags set up on the
 * objects, and contacts with other tags are ignored.
 */
#include "minigames/action/JumpJumpJump/JumpingBall.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/action/JumpJumpJump/JumpingObstacles.h"
#include "minigames/aimed/kit/FallingHoopRule.h"
#include "minigames/aimed/kit/HoopMod15.h"

namespace Brisko::JumpJump {

using namespace engine;

void JumpingBall::Awake() {
  rb_ = GetComponent<engine::Rigidbody>();
  if (!Trail) Trail = GetComponent<TrailRenderer>();
}

void JumpingBall::SetTrail(bool emitting) {
  if (TrailRenderer* trail = Trail.Get()) trail->emitting = emitting;
}

void JumpingBall::OnTriggerEnter(Collider& other) {
  engine::Rigidbody* body = rb_.Get();
  if (!body || !other.CompareTag("Hoop")) return;
  // Written as a negated "less than", so a ball at rest vertically (y of 0) is refused as well as
  // a rising one.
  if (Time::TimeSinceStart() < nextScoreTime || !(body->Velocity().y < 0.0f)) return;
  BasketballMod15::HoopMod15* hoop = AimedShot::FallingHoopOf(other, *body);
  if (!hoop) {
    Log::Error("JumpJump: a \"Hoop\" trigger whose parent has no HoopMod15; no basket counted");
    return;
  }
  // The pause starts only once a hoop is found, so a failed lookup does not block the next basket.
  // A basket at 10.0 s refuses others until 12.0 s.
  nextScoreTime = Time::TimeSinceStart() + DELAY_BETWEEN_SCORES;
  if (ParticleSystem* particles = hoop->scoreParticles.Get()) particles->Play();
  SetTrail(false);
  if (OnScored) OnScored(this);
}

void JumpingBall::OnCollisionEnter(const Collision& collision) {
  Collider* other = collision.collider;
  if (!other) return;
  if (other->CompareTag("Finish")) {
    SetTrail(false);
    return;
  }
  // The relative velocity is other − self: a ball flying at the wall reads negative.
  if (!other->CompareTag("Garbage") || !(collision.relativeVelocity.z < -4.0f)) return;
  // Reached with a relative z of -5, but not with -4 or -3. The hit collider is a child of the
  // wall, so the component is looked up on its parent.
  Transform* parent = other->GetTransform()->Parent();
  JumpingBreakableWall* wall = parent ? parent->GetGameObject()->GetComponent<JumpingBreakableWall>() : nullptr;
  if (wall) {
    wall->OnHit();
  } else if (!reportedMissingWall_) {
    reportedMissingWall_ = true;
    Log::Error("JumpJump: a \"Garbage\" collider whose parent has no JumpingBreakableWall");
  }
}

}  // namespace Brisko::JumpJump
