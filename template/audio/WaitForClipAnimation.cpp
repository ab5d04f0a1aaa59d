/*
 * Counts real time up to the clip's length, then returns the source through the module if that
 * still exists.
 */
#include "template/audio/WaitForClipAnimation.h"

#include "engine/audio/AudioClip.h"
#include "template/audio/AudioModule.h"

namespace PlayframeNamespace {

void WaitForClipAnimation::Initialize(engine::AudioSource* source, AudioModule* owner) {
  audioSource = source;
  module = owner;
  // The length is copied once, so a later clip change does not move the end. No source or clip
  // gives 0, which finishes on the first run.
  delay = source && source->clip ? source->clip->Length() : 0.0f;
  t = 0;
}

bool WaitForClipAnimation::Execute(float deltaTime) {
  t += deltaTime;
  if (delay > t) return true;
  if (AudioModule* owner = module.Get()) owner->Pool(audioSource.Get());
  return false;
}

bool WaitForClipAnimation::CheckAnimatedObject(const void* o) const { return o && o == audioSource.Get(); }
bool WaitForClipAnimation::IsValid() const { return audioSource.Get() != nullptr; }

void WaitForClipAnimation::Clear() {
  audioSource.Reset();
  module.Reset();
}

}  // namespace PlayframeNamespace
