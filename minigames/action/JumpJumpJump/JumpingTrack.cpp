#include "minigames/action/JumpJumpJump/JumpingTrack.h"

namespace Brisko::JumpJump {

void JumpingTrambolineData::Awake() {
  if (JumpingTramboline* s = section.Get()) s->Tramboline = this;
}

}  // namespace Brisko::JumpJump
