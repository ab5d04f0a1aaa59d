#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Brisko {

// Every mini-game the shell can play. The numbers are stored data (remote orders name them).
enum class GameType : int32_t {
  Mod8 = 0,
  Mod8Swipe = 1,
  Mod15 = 2,
  Mod16 = 3,
  Mod17 = 4,
  Mod18 = 5,
  Mod18v2 = 6,
  BasketRope = 7,
  Mod20 = 8,
  CardMatching = 9,
  CatchTheBall = 10,
  Match3D = 11,
  BasketRace = 12,
  SortIt = 13,
  BeadSorting = 14,
  JumpBall = 15,
  DropBall = 16,
  DrawLine = 17,
  Sort3D = 18,
  BasketFlip = 19,
  Wheel = 20,
  JumpJumpJump = 21,
  JumpJumpJumpv2 = 22,
  NetKnots = 23,
  FlappyDunk = 24,
  BallPump = 25,
  ThreePointContest = 26,
  ThreePointContestV2 = 27,
  PathMaster = 28,
  Bowling = 29,
  BallCloseCall = 30,
  TapDunk = 31,
  RunRun = 32,
};

inline constexpr int32_t GameTypeCount = 33;

// The value's name ("Mod8", "JumpJumpJumpv2"); empty for a number outside 0..32.
std::string_view GameTypeName(GameType type);
// Exact, case-sensitive match of a name; absent for any other text.
std::optional<GameType> GameTypeFromName(std::string_view name);
// Absent for a number outside 0..32.
std::optional<GameType> GameTypeFromValue(int32_t value);

}  // namespace Brisko
