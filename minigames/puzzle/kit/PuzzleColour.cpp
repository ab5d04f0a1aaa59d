/*
 * Maps each shared puzzle colour name to a fixed opaque RGBA value through a plain switch that
 * keeps no state.
 */
#include "minigames/puzzle/kit/PuzzleColour.h"

namespace Basketball::Puzzle {

engine::Color PaletteColour(PuzzleColour colour) {
  switch (colour) {
    case PuzzleColour::Blue: return {0.15f, 0.35f, 0.95f, 1};
    case PuzzleColour::Green: return {0.15f, 0.8f, 0.25f, 1};
    case PuzzleColour::Pink: return {1.0f, 0.45f, 0.75f, 1};
    case PuzzleColour::Purple: return {0.55f, 0.2f, 0.8f, 1};
    case PuzzleColour::Red: return {0.92f, 0.12f, 0.12f, 1};
    case PuzzleColour::Yellow: return {1.0f, 0.88f, 0.1f, 1};
    case PuzzleColour::Orange: return {1.0f, 0.55f, 0.05f, 1};
  }
  // Reached only by a value outside the enum, such as a bad cast from a game's own colour enum; it
  // gives white.
  return {1, 1, 1, 1};
}

}  // namespace Basketball::Puzzle
