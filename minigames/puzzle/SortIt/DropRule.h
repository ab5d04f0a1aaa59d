#pragma once

namespace Basketball::SortIt {

// What the drag's target ray last chose.
enum class DropTarget { None, Slot, Ball, Other };
// What a sideways ray from the target ball meets first.
enum class SideHit { Nothing, FreeSlot, Ball, Blocker };
enum class DropOutcome { IntoSlot, Reset, PushRight, PushLeft, Swap, Back };

// What the rays saw at the release.
struct DropSight {
  DropTarget target = DropTarget::None;
  SideHit right = SideHit::Nothing;
  SideHit left = SideHit::Nothing;
  // The target ray's last hit is the target ball itself (or the slot holding it).
  bool objectHitHoldsTarget = false;
  // The target ball sits in a slot (a swap needs it).
  bool targetInSlot = true;
};

// The release's choice, one pure function for the component and the solver:
// a slot takes the ball; no target puts it back at once; on a ball, a free right side pushes the
// ball right, else a free left side pushes it left, else the two swap. A push or swap needs the
// last target ray to hold that ball, or the dragged ball goes back: a ray that last saw a blocker
// must not decide where the ball is parented. A side ray that meets nothing is a closed side.
DropOutcome ResolveDrop(const DropSight& sight);

}  // namespace Basketball::SortIt
