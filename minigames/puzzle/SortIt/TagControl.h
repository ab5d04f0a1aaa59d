#pragma once

namespace Basketball::SortIt {

// The scene tags the rules read.
struct TagControl {
  static constexpr const char* ball = "Ball";
  static constexpr const char* placeHolder = "PlaceHolder";
  // Objects a sideways push treats as a closed side, like a ball.
  static constexpr const char* wallHolder = "PlacedGarbage";
};

}  // namespace Basketball::SortIt
