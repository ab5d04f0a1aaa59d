#pragma once
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "template/anim/IAnimationJob.h"

class ParticlesHolder;

namespace PlayframeNamespace {

// Deactivates an object once every particle system of a holder has stopped.
class DeactivateOnParticlesStopJob final : public IAnimationJob {
 public:
  void Initialize(engine::GameObject* root, ParticlesHolder* holder);
  bool Execute(float deltaTime) override;
  bool CheckAnimatedObject(const void* animatedObject) const override;
  bool IsValid() const override;
  void Clear() override;

  engine::Ref<engine::GameObject> target;
  engine::Ref<ParticlesHolder> particles;
};

}  // namespace PlayframeNamespace
