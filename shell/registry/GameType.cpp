/*
 * Converts between GameType values, their stored numbers and their names, using one array indexed
 * by the enum's number.
 */
#include "shell/registry/GameType.h"

#include <array>

namespace Brisko {

namespace {
// The order must follow the enum: Mod15 is 2, so its name is the third entry.
constexpr std::array<std::string_view, GameTypeCount> Names = {
    "Mod8",         "Mod8Swipe",      "Mod15",      "Mod16",           "Mod17",        "Mod18",
    "Mod18v2",      "BasketRope",     "Mod20",      "CardMatching",    "CatchTheBall", "Match3D",
    "BasketRace",   "SortIt",         "BeadSorting", "JumpBall",       "DropBall",     "DrawLine",
    "Sort3D",       "BasketFlip",     "Wheel",      "JumpJumpJump",    "JumpJumpJumpv2", "NetKnots",
    "FlappyDunk",   "BallPump",       "ThreePointContest", "ThreePointContestV2", "PathMaster", "Bowling",
    "BallCloseCall", "TapDunk",       "RunRun",
};
}  // namespace

std::string_view GameTypeName(GameType type) {
  auto value = static_cast<int32_t>(type);
  if (value < 0 || value >= GameTypeCount) return {};
  return Names[value];
}

std::optional<GameType> GameTypeFromName(std::string_view name) {
  // Linear search; empty text matches nothing because all 33 slots hold a name.
  for (int32_t i = 0; i < GameTypeCount; ++i)
    if (Names[i] == name) return static_cast<GameType>(i);
  return std::nullopt;
}

std::optional<GameType> GameTypeFromValue(int32_t value) {
  // The cast would accept any int32_t, so the range is tested first: 32 gives RunRun, 33 and -1
  // give nothing.
  if (value < 0 || value >= GameTypeCount) return std::nullopt;
  return static_cast<GameType>(value);
}

}  // namespace Brisko
