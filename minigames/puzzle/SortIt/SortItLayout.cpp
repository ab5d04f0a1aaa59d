/*
 * Turns shelf and slot indices into positions and level letters into ball colours.
 */
#include "minigames/puzzle/SortIt/SortItLayout.h"

namespace Basketball::SortIt {

engine::Vector3 SortItLayout::SlotCentre(int s, int k, int count) const {
  // Centres the row on x 0: three slots at spacing 0.55 lie at -0.55, 0 and 0.55. The shelf index
  // s must be valid for shelfY.
  const float x = (static_cast<float>(k) - 0.5f * static_cast<float>(count - 1)) * slotSpacing;
  return {x, shelfY[static_cast<size_t>(s)], shelfZ};
}

bool SortItLayout::ColourOf(char letter, BallType& colour) {
  switch (letter) {
    case 'R': colour = BallType::Red; return true;
    case 'G': colour = BallType::Green; return true;
    case 'B': colour = BallType::Blue; return true;
    case 'Y': colour = BallType::Yellow; return true;
    case 'P': colour = BallType::Purple; return true;
    case 'O': colour = BallType::Orange; return true;
    case 'K': colour = BallType::Pink; return true;
    default: return false;
  }
}

}  // namespace Basketball::SortIt
