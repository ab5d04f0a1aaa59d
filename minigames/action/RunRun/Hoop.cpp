/*
 * Enables the net's cloth component, and does nothing when Net is unset.
 */
#include "minigames/action/RunRun/Hoop.h"

#include "engine/physics/Cloth.h"

namespace Basketball::RunRun {

void Hoop::ActivateNetCloth() {
  if (engine::Cloth* net = Net.Get()) net->SetEnabled(true);
}

}  // namespace Basketball::RunRun
