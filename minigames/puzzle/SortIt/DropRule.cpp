/*
 * Settles the three non-ball targets first, so the side hits and flags count only for a drop on a
 * ball.
 */
#include "minigames/puzzle/SortIt/DropRule.h"

namespace Basketball::SortIt {

DropOutcome ResolveDrop(const DropSight& sight) {
  switch (sight.target) {
    case DropTarget::Slot: return DropOutcome::IntoSlot;
    case DropTarget::None: return DropOutcome::Reset;
    case DropTarget::Other: return DropOutcome::Back;
    case DropTarget::Ball: break;
  }
  if (!sight.objectHitHoldsTarget) return DropOutcome::Back;
  if (sight.right == SideHit::FreeSlot) return DropOutcome::PushRight;
  if (sight.left == SideHit::FreeSlot) return DropOutcome::PushLeft;
  // With both sides closed, a target without a slot sends the dragged ball home instead of
  // swapping.
  return sight.targetInSlot ? DropOutcome::Swap : DropOutcome::Reset;
}

}  // namespace Basketball::SortIt
