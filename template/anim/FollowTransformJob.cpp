/*
 * Copies the followed transform's pose to the follower each pass until the time runs out or either
 * object is gone.
 */
#include "template/anim/FollowTransformJob.h"

namespace PlayframeNamespace {

void FollowTransformJob::Initialize(engine::Transform* follower, engine::Transform* followed,
                                    const engine::Vector3& offset, float duration) {
  transform = follower;
  target = followed;
  positionOffset = offset;
  t = duration;
}

bool FollowTransformJob::Execute(float deltaTime) {
  t -= deltaTime;
  // Checked before moving, so the last step, including an infinite completing one, leaves the
  // follower in place: 1 s in 0.5 s steps moves it once.
  if (!(t > 0)) return false;
  engine::Transform* self = transform.Get();
  engine::Transform* other = target.Get();
  if (!self || !other) return false;
  self->SetPositionAndRotation(other->TransformPoint(positionOffset), other->Rotation());
  return true;
}

// Matches the follower only; stopping by the followed object finds nothing.
bool FollowTransformJob::CheckAnimatedObject(const void* o) const { return o && o == transform.Get(); }
bool FollowTransformJob::IsValid() const { return transform.Get() && target.Get(); }
void FollowTransformJob::Clear() {
  transform.Reset();
  target.Reset();
}

}  // namespace PlayframeNamespace
