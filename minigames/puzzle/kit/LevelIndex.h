#pragma once

namespace Basketball::Puzzle {

// The level list entry for an active level: a non-negative modulo, so any counter picks a level.
// −1 for a count of 0 or less; the caller logs an error naming its scene and activates nothing.
constexpr int WrapLevelIndex(int activeLevel, int count) {
  if (count <= 0) return -1;
  const int r = activeLevel % count;
  return r < 0 ? r + count : r;
}

}  // namespace Basketball::Puzzle
