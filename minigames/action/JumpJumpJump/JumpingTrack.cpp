#include "minigames/action/JumpJumpJump/JumpingTrack.h"

#include "engine/anim/ClipPlayer.h"

namespace Brisko::JumpJump {

void JumpingTrambolineData::Awake() {
  if (JumpingTramboline* s = section.Get()) s->Tramboline = this;
  // The bed's first dip comes in steady play: its bindings are resolved now.
  if (engine::ClipPlayer* bed = Animation.Get()) bed->PrepareBindings();
}

}  // namespace Brisko::JumpJump
