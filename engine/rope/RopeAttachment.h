#pragma once
#include <string>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {

class Rope;
class RopeSolver;
class Transform;

// Pins one particle of a rope to a transform: while enabled, at the start of every substep (after
// the substep event) the particle gets inverse mass 0, the target's position and velocity 0.
// Disabling it gives back the blueprint's inverse mass. A rope's fixed top end is made this way.
//   auto* top = rope->GetGameObject()->AddComponent<RopeAttachment>();
//   top->rope = rope; top->target = rope->GetTransform(); top->particleIndex = 0;
class RopeAttachment final : public Component {
 public:
  Ref<Rope> rope;
  Ref<Transform> target;
  int particleIndex = 0;  // rope order; -1 is the last particle

  void OnEnable() override;
  void OnDisable() override;
  ~RopeAttachment() override;

 private:
  friend class RopeSolver;
  void PinIn(RopeSolver& solver);
  void Unpin();
  void Fault(const std::string& message);

  Ref<Rope> pinnedRope_;
  int pinnedParticle_ = -1;  // rope order
  bool faultLogged_ = false;
};

}  // namespace engine
