#pragma once

namespace Basketball::BasketballSort3D {

// The tube arithmetic of a move, as plain functions: the component and the solver call them.
namespace TubeRules {

inline constexpr float SECONDS_PER_METRE = 0.2f;
// The first leg of a lift, or of a ball sent back to its own tube from a full one.
inline constexpr float SHORT_LEG = 0.05f;

// The slot the next ball fills: placeholders − capacity + stack count, or −1 without room.
constexpr int FreeSlotIndex(int placeholderCount, int capacity, int stackCount) {
  return stackCount < capacity ? placeholderCount - capacity + stackCount : -1;
}

constexpr bool HasRoom(int capacity, int stackCount) { return stackCount < capacity; }

// Where a lifted ball goes at the second tap: the tapped tube when it has room, else home.
enum class Destination { Tapped, Home };
constexpr Destination DestinationFor(bool tappedHasRoom) { return tappedHasRoom ? Destination::Tapped : Destination::Home; }

struct Legs {
  float across;
  float down;
};
// Across: |Δx| × 0.2 s between the two tubes, or the short leg going home; down: |Δy| × 0.2 s from
// the ball to its free slot.
Legs LegTimes(Destination destination, float fromTubeX, float toTubeX, float ballY, float slotY);

}  // namespace TubeRules

}  // namespace Basketball::BasketballSort3D
