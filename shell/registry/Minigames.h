#pragma once
#include <array>
#include <map>
#include <vector>

#include "shell/registry/GameType.h"
#include "shell/registry/ILevelManager.h"

namespace Brisko {

// The fixed table of mini-games: built on first use, never changed, no per-player data.
struct Minigames {
  // 0..32 ascending.
  static const std::array<GameType, GameTypeCount>& GameTypes();
  // One level manager per GameType; every value has an entry.
  static const std::map<GameType, const ILevelManager*>& LevelManagers();
  // The same lookup; a value outside 0..32 gives null.
  static const ILevelManager* LevelManager(GameType type);
  // 31 entries; JumpJumpJumpv2 and NetKnots are played only when a remote order names them.
  static const std::vector<GameType>& DefaultMinigameOrder();
};

}  // namespace Brisko
