#include "minigames/aimed/Mod18/Mod18v2Path.h"

#include "engine/anim/Animator.h"

namespace Brisko::BasketballMod18 {

void Mod18v2Path::Start() {
  // The animator binds a state's curves when it first plays it: "Path" once at the load, so the
  // first catch in play allocates nothing. "Idle" writes nothing, so the pose stays.
  engine::Animator* animator = Animator.Get();
  if (!animator) return;
  animator->Play("Path", 0, 0);
  animator->Update(0);
  animator->Play("Idle", 0, 0);
  animator->Update(0);
}

}  // namespace Brisko::BasketballMod18
