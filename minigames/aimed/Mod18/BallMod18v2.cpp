/*
 * Lets a shot ball ride an animated path. Start samples the leading part of the path's clip into
 * animSamples. HandleCollision looks a rail contact up in those samples and, when every gate
 * passes, Catch makes the body kinematic and starts the animation at the matching time.
 * FixedUpdate then carries the reference transform's motion over to the body until the state
 * reaches its end, where Release hands the ball back to physics. animLocomotion and ballLaunched
 * swap at both ends of the ride, so a riding ball does not count as launched.
 */
#include "minigames/aimed/Mod18/BallMod18v2.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "minigames/aimed/Mod18/Mod18v2Path.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Brisko::BasketballMod18 {

using namespace engine;

namespace {

// The inverse of kEnlargement: 1.1 * 0.9090909 is 1, so the first contact gives the sphere back
// the radius it had before Start. The two constants must change together.
constexpr float kRadiusReset = 0.9090909f;
constexpr float kBlendSeconds = 0.5f;
constexpr float kRailPause = 0.5f;

}  // namespace

SphereCollider* BallMod18v2::Sphere() const { return GetGameObject()->GetComponent<SphereCollider>(); }

void BallMod18v2::Awake() {
  BallMod18::Awake();
  // Room for the samples now: a ball starts during play, which allocates nothing.
  animSamples.reserve(static_cast<size_t>(std::max(animSampleResolution, 2)));
}

void BallMod18v2::Start() {
  Mod18v2Path* path = Mod18v2Path::Instance().Get();
  if (path) {
    anim = path->Animator;
    animReferenceBall = path->ReferenceBall;
  }
  if (animSampleResolution < 2) {
    // The contact search needs at least one segment.
    Log::Error("BallMod18v2: animSampleResolution " + std::to_string(animSampleResolution) + " is taken as 2");
    animSampleResolution = 2;
  }
  animSamples.clear();
  Animator* animator = anim.Get();
  Transform* reference = animReferenceBall.Get();
  // If one of these is missing the samples stay empty, FindClosestContactPoint answers -1 and the
  // ball is never caught.
  if (path && path->AnimationClip && animator && reference) {
    const float length = path->AnimationClip->Length();
    for (int i = 0; i < animSampleResolution; ++i) {
      // With 10 samples over 0.3 of a 2 s clip the times run 0, 0.06 and so on to 0.54 s; the end
      // of the area at 0.6 s is not sampled.
      const float time = animSampledArea / static_cast<float>(animSampleResolution) * static_cast<float>(i) * length;
      path->AnimationClip->SampleAnimation(*animator->GetGameObject(), time);
      animSamples.push_back(reference->Position());
    }
  }
  if (SphereCollider* sphere = Sphere()) sphere->SetRadius(sphere->Radius() * kEnlargement);
  if (auto* ui = Playframe::UI()) {
    ui->Hide(UIElementType::TotalCoinsText, 0, 0);
    ui->SetCurrentLevelLabelAlpha(0);
  }
}

void BallMod18v2::Initialize() {
  ballLaunched = true;
  scored_ = false;
  if (auto* ui = Playframe::UI()) {
    ui->Show(UIElementType::TotalCoinsText, -0.25f, 0, 0);
    ui->SetCurrentLevelLabelAlpha(1);
  }
}

// Takes the nearest sample within reach and the nearer of its neighbours, then splits the segment
// between them by the ratio of the two distances. This is an estimate along the segment, not a
// perpendicular projection.
Vector3 BallMod18v2::FindClosestContactPoint(const Vector3& hitPoint, float& normalizedT, Vector3& direction) const {
  // The loop compares squared distances, so the reach is squared too: 0.5 becomes 0.25.
  const float reach = animLocomotionMaxDistance * animLocomotionMaxDistance;
  int nearest = -1;
  float best = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < animSamples.size(); ++i) {
    const float d = (animSamples[i] - hitPoint).SqrMagnitude();
    if (d < reach && d < best) {
      best = d;
      nearest = static_cast<int>(i);
    }
  }
  if (nearest < 0) {
    normalizedT = -1;
    direction = Vector3::Forward();
    return Vector3::Zero();
  }
  const int count = static_cast<int>(animSamples.size());
  const auto distance = [&](int i) { return (animSamples[static_cast<size_t>(i)] - hitPoint).Magnitude(); };
  // A fraction of two coinciding samples is 0 rather than 0/0.
  const auto fraction = [](float near, float far) { return near + far > 0 ? near / (near + far) : 0.0f; };
  const float d0 = std::sqrt(best);
  int a = nearest, b = nearest;
  float f = 0;
  if (count < 2) {
    f = 0;
  } else if (nearest == 0) {
    b = 1;
    f = fraction(d0, distance(1));
  } else {
    const float dp = distance(nearest - 1);
    // The last sample has no successor; the infinite distance makes the comparison below choose
    // the segment before it.
    const float dn = nearest + 1 < count ? distance(nearest + 1) : std::numeric_limits<float>::infinity();
    if (dn <= dp) {
      b = nearest + 1;
      f = fraction(d0, dn);
    } else {
      a = nearest - 1;
      // This segment starts at the previous sample, so the fraction counts from there: dp 0.3 and
      // d0 0.1 give 0.75, close to the nearest sample.
      f = dp + d0 > 0 ? dp / (dp + d0) : 0.0f;
    }
  }
  const Vector3 from = animSamples[static_cast<size_t>(a)];
  const Vector3 to = animSamples[static_cast<size_t>(b)];
  // Turns the sample index back into clip time with the spacing Start used. Distances of 0.1 to
  // sample 4 and 0.3 to sample 5 give f = 0.25, and 4.25 * 0.3 / 10 = 0.1275.
  normalizedT = (static_cast<float>(a) + static_cast<float>(b - a) * f) * animSampledArea / static_cast<float>(count);
  direction = to - from;
  return from + (to - from) * f;
}

void BallMod18v2::HandleCollision(const Collision& collision) {
  BallMod18::HandleCollision(collision);
  if (!radiusReset) {
    // The start-time enlargement lasts until the first contact.
    if (SphereCollider* sphere = Sphere()) sphere->SetRadius(sphere->Radius() * kRadiusReset);
    radiusReset = true;
  }
  Collider* hit = collision.collider;
  if (animLocomotion || !hit || !hit->GetGameObject()->CompareTag("Respawn") || !rb) return;
  const Vector3 velocity = rb->Velocity();
  const float speed = velocity.Magnitude();
  if (speed < locomotionSpeedRange.x || speed > locomotionSpeedRange.y) return;
  float t = -1;
  Vector3 direction;
  const Vector3 position = rb->Position();
  const Vector3 contact = FindClosestContactPoint(position, t, direction);
  if (t < 0) return;
  // Two coinciding samples give no direction: no catch.
  if (direction.SqrMagnitude() == 0.0f || Vector3::Angle(velocity, direction) > locomotionMaxAngle) return;
  const Vector3 toPath = contact - position;
  const float gap = toPath.Magnitude();
  // A ray hit between the ball and the path point blocks the catch. The gap test also avoids
  // dividing by zero when the ball already lies on the point.
  if (gap > 0 && Physics::Raycast(position, toPath / gap, gap)) return;
  Catch(hit, t);
}

void BallMod18v2::Catch(Collider* rail, float t) {
  Animator* animator = anim.Get();
  Transform* reference = animReferenceBall.Get();
  if (!animator || !reference || !std::isfinite(t)) return;
  Haptics::Play(HapticKind::MediumImpact);
  animLocomotion = true;
  animator->Play("Path", 0, t);
  // A zero-length update applies the pose at t at once, so the reference is read at the catch
  // point and not at its earlier pose.
  animator->Update(0);
  initialContactPos = rb->Position();
  prevReferencePos = reference->Position();
  prevReferenceRot = reference->Rotation();
  // Each catch blends onto the path afresh.
  positionLerpT = 0;
  // The animation now runs one step ahead of the stored pose, which gives the first ride step a
  // movement and a turn to apply.
  animator->Update(Time::FixedDeltaTime());
  rb->SetCollisionDetectionMode(CollisionDetectionMode::Discrete);
  rb->SetIsKinematic(true);
  pathCollider = rail;
  Physics::IgnoreCollision(Sphere(), rail);
  // With this off, the base class neither runs its stuck test nor ends the flight on a contact
  // during the ride; Release turns it on again.
  ballLaunched = false;
}

void BallMod18v2::FixedUpdate() {
  BallMod18::FixedUpdate();
  if (railPauseLeft_ > 0) {
    // Repeated subtraction may leave a tiny remainder, for example after 25 steps of 0.02 s, hence
    // the small tolerance in the test below.
    railPauseLeft_ -= Time::FixedDeltaTime();
    // The rail collides again after the pause (unless a new catch ignores it again).
    if (railPauseLeft_ <= 1e-4f && !animLocomotion) Physics::IgnoreCollision(Sphere(), pathCollider.Get(), false);
  }
  Transform* reference = animReferenceBall.Get();
  Animator* animator = anim.Get();
  if (!animLocomotion || !reference || !animator || !rb) return;
  const Vector3 target = reference->Position();
  Vector3 position = target;
  if (positionLerpT < 1) {
    positionLerpT += Time::FixedDeltaTime() / kBlendSeconds;
    // The start point travels with the reference, so only the offset present at the catch is
    // blended out. With 0.02 s steps positionLerpT grows by 0.04 and the offset is gone after
    // about 25 steps.
    initialContactPos += target - prevReferencePos;
    position = Vector3::Lerp(initialContactPos, target, positionLerpT);
  }
  rb->SetPosition(position);
  // Adds the turn the reference made since the last step to the ball's own rotation, so the ball
  // keeps its orientation from the catch and does not snap to the reference's.
  rb->SetRotation((reference->Rotation() * Quaternion::Inverse(prevReferenceRot)) * rb->Rotation());
  if (animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1) Release();
  prevReferencePos = reference->Position();
  prevReferenceRot = reference->Rotation();
}

void BallMod18v2::Release() {
  Mod18v2Path* path = Mod18v2Path::Instance().Get();
  // The body becomes dynamic before it gets its velocities, because physics moves a dynamic body
  // by its velocity and not a kinematic one.
  rb->SetIsKinematic(false);
  // Lifts the spin limit so that ExitAngularVelocity is not cut down.
  rb->SetMaxAngularVelocity(std::numeric_limits<float>::infinity());
  if (path) {
    const Transform* exit = path->ExitVelocityReference.Get();
    rb->SetVelocity((exit ? exit->Forward() : Vector3::Forward()) * path->ExitVelocity);
    rb->SetAngularVelocity(path->ExitAngularVelocity);
  }
  rb->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  animLocomotion = false;
  ballLaunched = true;
  // Counted down in physics steps (scaled game time), which allocates nothing.
  railPauseLeft_ = kRailPause;
}

}  // namespace Brisko::BasketballMod18
