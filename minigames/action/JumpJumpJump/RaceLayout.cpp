/*
 * Builds the race tables of the two rule sets on top of the defaults in RaceLayout, with Level
 * turning obstacle counts and wall indices into one level entry. Each call returns a fresh value,
 * so a caller can change its copy without touching the other races.
 */
#include "minigames/action/JumpJumpJump/RaceLayout.h"

#include "shell/kit/SceneParts.h"

namespace Brisko::JumpJump {

namespace {

// Obstacle counts per trampoline, and the trampolines whose wall stands.
JumpingGameManager::LevelData Level(std::vector<int> obstacles, const std::vector<int>& walls) {
  JumpingGameManager::LevelData level;
  level.enabledBreakableWalls.assign(obstacles.size(), false);
  // Each index must be below obstacles.size(), which sized the flags just above; the counts are
  // moved away after that.
  for (int w : walls) level.enabledBreakableWalls[static_cast<size_t>(w)] = true;
  level.enabledObstacles = std::move(obstacles);
  return level;
}

}  // namespace

RaceLayout ClassicRaceLayout() {
  RaceLayout l;
  l.scene = Basketball::Base::RegistrySceneName(GameType::JumpJumpJump, "JumpJumpJump");
  l.segmentZ = {0, 12, 24, 36};
  l.finishZ = 48;
  l.specialJumps = true;
  l.scoreSlots = 4;
  // One count per segment: in the fourth level, trampoline 2 carries two obstacles and a wall.
  l.levels = {Level({0, 0, 0, 0}, {}), Level({0, 1, 0, 1}, {}), Level({0, 0, 0, 0}, {1, 3}), Level({1, 0, 2, 0}, {2}),
              Level({1, 2, 2, 3}, {0, 2, 3})};
  return l;
}

RaceLayout V2RaceLayout() {
  RaceLayout l;
  l.scene = Basketball::Base::RegistrySceneName(GameType::JumpJumpJumpv2, "JumpJumpJumpV2");
  l.segmentZ = {0};
  l.finishZ = 12;
  l.specialJumps = false;
  l.scoreSlots = 3;
  l.levels = {Level({0}, {}), Level({1}, {}), Level({0}, {0}), Level({2}, {0})};
  return l;
}

}  // namespace Brisko::JumpJump
