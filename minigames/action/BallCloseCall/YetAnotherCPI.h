#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "minigames/action/kit/NeedleController.h"

namespace Brisko::YetAnotherCPI {

class RagdollPlayer;

// The catch's needle controller. A miss flings the player's character into the crowd as a ragdoll
// and tips the camera.
class YetAnotherCPI : public Brisko::Action::NeedleController<YetAnotherCPI, engine::Component> {
 public:
  static constexpr float SUCCESS_WAIT = 2.5f;
  static constexpr float FAILURE_WAIT = 1.5f;
  static constexpr float FLING_MAX_ANGULAR = 2000;
  static constexpr float CAMERA_PITCH = 60;
  static constexpr float OFFSET_Y = -0.25f;

  engine::Ref<RagdollPlayer> playerRagdoll;

  engine::Routine FinishSequence(bool success);
  // The failure's fling: the ragdoll, its push and spin, the camera's tip.
  void Fling();
};

}  // namespace Brisko::YetAnotherCPI
