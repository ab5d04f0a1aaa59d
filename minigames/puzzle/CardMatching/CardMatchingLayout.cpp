/*
 * Turns a level's rows and letters into table positions, card types and face colours, keeping no
 * state of its own.
 */
#include "minigames/puzzle/CardMatching/CardMatchingLayout.h"

#include "minigames/puzzle/kit/PuzzleColour.h"

namespace Basketball::CardMatching {

engine::Vector3 CardMatchingLayout::CardPosition(int row, int rows, int column, int columns) const {
  // Offsets count from the grid's middle: 4 columns 0.9 apart give x -1.35, -0.45, 0.45 and 1.35.
  const float x = (static_cast<float>(column) - 0.5f * static_cast<float>(columns - 1)) * columnSpacing;
  const float z = (0.5f * static_cast<float>(rows - 1) - static_cast<float>(row)) * rowSpacing;
  return {x, cardY, z};
}

bool CardMatchingLayout::TypeOf(char letter, CardTypes& type) {
  // A refused letter leaves type unwritten, so read it only after true. 'C' gives 2, TypeThree.
  if (letter < 'A' || letter > 'D') return false;
  type = static_cast<CardTypes>(letter - 'A');
  return true;
}

engine::Color CardMatchingLayout::FaceColour(CardTypes type) {
  using Puzzle::PuzzleColour;
  switch (type) {
    case CardTypes::TypeOne: return Puzzle::PaletteColour(PuzzleColour::Red);
    case CardTypes::TypeTwo: return Puzzle::PaletteColour(PuzzleColour::Blue);
    case CardTypes::TypeThree: return Puzzle::PaletteColour(PuzzleColour::Green);
    case CardTypes::TypeFour: return Puzzle::PaletteColour(PuzzleColour::Yellow);
  }
  return engine::Color::White();
}

}  // namespace Basketball::CardMatching
