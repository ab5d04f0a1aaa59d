/*
 * Turns layout numbers into slot positions around a holder's axis and into the coin total of a
 * level.
 */
#include "minigames/aimed/Mod16/Mod16Layout.h"

#include <cmath>

#include "engine/core/math/Mathf.h"

namespace Basketball::Mod16 {

engine::Vector3 Mod16Layout::SlotPosition(int j, float turnAngle) const {
  const float a = static_cast<float>(j) * turnAngle * engine::Mathf::Deg2Rad;
  return {slotRadius * std::sin(a), 0, -slotRadius * std::cos(a)};
}

int Mod16Layout::LevelCoins(int levelIndex) const {
  int coins = 0;
  // Level 0 has two holders of 3 turns: 13 + 13 = 26.
  for (const HolderLayout& holder : levels[static_cast<size_t>(levelIndex)].holders) coins += holder.turnCount + 10;
  return coins;
}

}  // namespace Basketball::Mod16
