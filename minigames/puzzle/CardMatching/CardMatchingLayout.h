#pragma once
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "minigames/puzzle/CardMatching/CardTypes.h"

namespace Basketball::CardMatching {

// One level: its rows back to front, each a string of cards left to right, A–D for TypeOne to
// TypeFour. Rows may differ in length (a fixture's odd card).
struct CardMatchingLevel {
  std::vector<std::string> rows;
};

// Every number of the CardMatching scene (plain data): the builder, the tests and the benchmark
// read it.
struct CardMatchingLayout {
  engine::Vector3 cameraPosition{0, 10, 0};
  engine::Vector3 cameraEuler{90, 0, 0};  // the screen's up is +z
  float fieldOfView = 40;
  engine::Vector3 tableSize{4.6f, 0.1f, 6.4f};  // top at y 0
  engine::Vector3 cardSize{0.7f, 0.04f, 1.0f};  // world footprint x × thickness × z
  engine::Vector3 cardDownEuler{180, 90, 0};
  float cardY = 0.05f;
  float columnSpacing = 0.9f;
  float rowSpacing = 1.25f;
  engine::Vector3 centerPoint{0, 1.0f, 0};
  int faceTextureSize = 64;
  engine::Color tableColour{0.16f, 0.5f, 0.26f, 1};
  engine::Color backColour{0.1f, 0.14f, 0.42f, 1};
  float shadowDistance = 10;
  std::vector<CardMatchingLevel> levels{
      {{"AB", "BA"}},
      {{"ABC", "CAB"}},
      {{"ABCD", "CDAB"}},
      {{"ABCA", "DBAC", "BDAB"}},
      {{"ABCD", "CDAB", "BADC", "DCBA"}},
  };

  // The world centre of card `column` of row `row`, rows back (+z) to front, centred on the table.
  engine::Vector3 CardPosition(int row, int rows, int column, int columns) const;
  static bool TypeOf(char letter, CardTypes& type);
  // The face's colour and its count of white bars.
  static engine::Color FaceColour(CardTypes type);
  static int FaceBars(CardTypes type) { return static_cast<int>(type) + 1; }
};

}  // namespace Basketball::CardMatching
