#pragma once
#include <string>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "minigames/puzzle/SortIt/BallInfo.h"

namespace Basketball::SortIt {

// One level: its shelves top to bottom, each a row of slots left to right: R red, G green, B blue,
// Y yellow, P purple, O orange, K pink; "." an empty slot.
struct SortItLevel {
  std::vector<std::string> shelves;
};

// Every number of the SortIt scene (plain data): the builder, the tests and the benchmark read it.
struct SortItLayout {
  engine::Vector3 cameraPosition{0, 0, -10};
  float fieldOfView = 40;
  // The backdrop has no collider, so a forward ray meets nothing behind the shelves.
  float backdropZ = 1.5f;
  std::vector<float> shelfY{1.5f, 0.5f, -0.5f, -1.5f};
  float shelfZ = 0;
  float slotSpacing = 0.55f;
  float ballRadius = 0.22f;
  // Inside its ball (corner 0.20 < 0.22): every ray meets a resting ball before its slot.
  engine::Vector3 slotBox{0.26f, 0.26f, 0.16f};
  engine::Vector3 blockerSize{0.12f, 0.6f, 0.5f};
  // The blocker's centre lies this far beyond the end slot's centre.
  float blockerBeyond = 0.4f;
  // The board under each shelf (drawn only), below the balls.
  engine::Vector3 boardSize{0.1f, 0.06f, 0.5f};  // x grows with the shelf
  float handSlide = 300;
  float handPeriod = 1.2f;
  std::vector<SortItLevel> levels{
      {{"RGB", "GBR", "BRG", "..."}},
      {{"RGBR", "GBRG", "BRGB", "...."}},
      {{"RGBY", "GBRR", "BYGB", ".GR."}},
      {{"RGBYR", "GBRGB", "BRGBY", "R.G.."}},
      {{"RGBYR", "GPRGB", "BRGBY", "RPGB."}},
  };

  // The centre of slot k of a shelf of `count` slots on shelf s.
  engine::Vector3 SlotCentre(int s, int k, int count) const;
  // The colour of a level letter; false for an empty slot or an unknown letter.
  static bool ColourOf(char letter, BallType& colour);
};

}  // namespace Basketball::SortIt
