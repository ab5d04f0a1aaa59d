/*
 * Moves a rig's transform towards its follow target, aims it, and copies the pose of the live rig
 * to a shared output. Follow places and turns this transform; DriveOutput then copies it if IsLive
 * finds no stronger camera among those AnimationRunner lists. Run Follow first, or the output gets
 * the pose from before the move.
 */
#include "engine/anim/VirtualCamera.h"

#include <cmath>

#include "engine/anim/AnimationRunner.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/core/world/World.h"

namespace engine {

namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void VirtualCamera::OnEnable() {
  // The frame number outweighs the id: frame 3 with id 42 gives 3,000,042, above frame 2 with any
  // id under a million.
  enabledOrder_ = static_cast<uint64_t>(Time::FrameCount()) * 1'000'000u + World::Current().NextInstanceId();
  World::Current().Get<AnimationRunner>().Cameras().Add(this);
}

void VirtualCamera::OnDisable() {
  if (auto* runner = World::Current().TryGet<AnimationRunner>()) runner->Cameras().Remove(this);
}

void VirtualCamera::Follow() {
  Transform* self = GetTransform();
  Vector3 desired = self->Position();
  if (Transform* target = follow.Get()) {
    switch (body) {
      case CameraBody::None: break;
      case CameraBody::FollowOffset:
        desired = target->Position() + (offsetInTargetSpace ? target->Rotation() * followOffset : followOffset);
        break;
      case CameraBody::Framing:
        desired = target->Position() + trackedObjectOffset - self->Forward() * cameraDistance;
        break;
    }
  }
  if (!Finite(desired)) return;
  const float dt = Time::DeltaTime();
  if (damping > 0.0f && std::isfinite(damping) && dt > 0.0f) {
    // The exponential makes damping independent of frame rate: towards a still target, two half
    // steps leave the same gap as one full step.
    const float k = 1.0f - std::exp(-dt / damping);
    desired = Vector3::LerpUnclamped(self->Position(), desired, k);
  }
  self->SetPosition(desired);
  if (Transform* target = lookAt.Get()) {
    // Aims from the new, damped position. A target closer than about 1e-6 gives no usable
    // direction, so the rotation is kept.
    const Vector3 dir = target->Position() + trackedObjectOffset - desired;
    if (Finite(dir) && dir.SqrMagnitude() > 1e-12f) self->SetRotation(Quaternion::LookRotation(dir));
  }
}

bool VirtualCamera::IsLive() const {
  Transform* out = output.Get();
  if (!out || !IsActiveAndEnabled()) return false;
  bool live = true;
  World::Current().Get<AnimationRunner>().Cameras().ForEach([&](VirtualCamera& other) {
    if (&other == this || !other.IsActiveAndEnabled() || other.output.Get() != out) return;
    if (other.priority > priority || (other.priority == priority && other.enabledOrder_ > enabledOrder_)) live = false;
  });
  return live;
}

void VirtualCamera::DriveOutput() {
  Transform* out = output.Get();
  if (!out || !IsLive()) return;
  out->SetPositionAndRotation(GetTransform()->Position(), GetTransform()->Rotation());
}

}  // namespace engine
