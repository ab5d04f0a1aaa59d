#pragma once
#include "engine/core/math/Color.h"

namespace Basketball::Puzzle {

// The ball colours of the puzzle games by name; each game maps its own colour enum onto these, so
// a red ball is the same red in every puzzle.
enum class PuzzleColour { Blue, Green, Pink, Purple, Red, Yellow, Orange };

// One flat colour per name, bright enough to tell apart under the scenes' single light.
engine::Color PaletteColour(PuzzleColour colour);

}  // namespace Basketball::Puzzle
