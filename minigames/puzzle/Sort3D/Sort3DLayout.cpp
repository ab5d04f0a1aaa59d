/*
 * Centres a row of tubes on x = 0 and reads a level string's letters as ball colours.
 */
#include "minigames/puzzle/Sort3D/Sort3DLayout.h"

namespace Basketball::BasketballSort3D {

float Sort3DLayout::TubeX(int i, int count) const {
  // With a spacing of 0.65, three tubes stand at -0.65, 0 and 0.65.
  return (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * tubeSpacing;
}

bool Sort3DLayout::ColourOf(char letter, BallColor& colour) {
  switch (letter) {
    case 'Y': colour = BallColor::Yellow; return true;
    case 'O': colour = BallColor::Orange; return true;
    case 'B': colour = BallColor::Blue; return true;
    case 'K': colour = BallColor::Pink; return true;
    case 'G': colour = BallColor::Green; return true;
    case 'R': colour = BallColor::Red; return true;
    case 'P': colour = BallColor::Purple; return true;
    // The caller's colour is left as it was.
    default: return false;
  }
}

}  // namespace Basketball::BasketballSort3D
