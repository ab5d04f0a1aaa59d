#pragma once
#include "engine/core/object/Ref.h"
#include "engine/audio/AudioSource.h"
#include "template/anim/IAnimationJob.h"

namespace PlayframeNamespace {

class AudioModule;

// Gives an audio source back to its module's pool once its clip has played (real time, so a
// paused time scale does not hold sounds).
class WaitForClipAnimation final : public IAnimationJob {
 public:
  // delay = the source's clip length, t = 0.
  void Initialize(engine::AudioSource* source, AudioModule* owner);
  bool Execute(float deltaTime) override;
  bool CheckAnimatedObject(const void* animatedObject) const override;
  bool IsValid() const override;
  void Clear() override;

  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<AudioModule> module;
  float delay = 0;  // the clip's length, seconds
  float t = 0;      // seconds elapsed
};

}  // namespace PlayframeNamespace
