#pragma once
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Brisko::BeadSortingGame {

// One level: a colour index (into the layout's palette) per colour, its bead count and the zone its
// beads start in (−1: the middle of the bowl). The arrays may be short (the game logs and fills).
struct BeadSortingLevel {
  std::vector<int> colors;
  std::vector<int> counts;
  std::vector<int> spawnZones;
};

// Every number of the BeadSorting scene (plain data): the builder, the tests and the benchmark read it.
struct BeadSortingLayout {
  engine::Vector3 gravity{0, -3, 0};
  float shadowDistance = 5;
  engine::Vector3 cameraPosition{0, 3.4f, -2.8f};
  engine::Vector3 cameraLookAt{0, 0, 0.1f};
  float fieldOfView = 50;
  float cameraHorizontalPadding = 0.45f;
  engine::Color background{0.2f, 0.24f, 0.34f, 1};

  // The bowl: a convex prism whose top is the floor at y 0, and a rim of boxes.
  int bowlSides = 48;
  float bowlRadius = 1.22f;
  float bowlThickness = 0.1f;
  engine::Color bowlColour{0.85f, 0.85f, 0.87f, 1};
  int rimBoxes = 48;
  float rimRadius = 1.2f;
  engine::Vector3 rimBox{0.17f, 0.1f, 0.04f};
  engine::Vector3 groundSize{20, 0.2f, 20};
  float groundY = -2;
  int perimeterBoxes = 48;
  float perimeterRadius = 1.18f;
  float perimeterHeight = 0.8f;
  float perimeterSeconds = 1;

  engine::Vector3 beadsSpawnPoint{0, 0, 0};
  float beadSpawnRadius = 1;
  float beadSpawnHeight = 1;
  float beadRadius = 0.035f;
  float beadMass = 0.25f;
  float beadDrag = 1;

  // Zones: θ0 per variant (2, 3, 4 colours), the spawn narrowing, the wedges and the band.
  float zoneStartDegrees[3] = {90, 90, 45};
  float spawnNarrowing = 12;
  float wedgeInner = 0.3f, wedgeOuter = 1.2f, wedgeHeight = 0.2f;
  int wedgesPerZone[3] = {4, 3, 2};
  float wedgeOverlap = 4;
  float bandInner = 1.02f, bandOuter = 1.16f;
  engine::Vector3 separator{0.9f, 0.05f, 0.03f};
  engine::Color separatorColour{0.25f, 0.25f, 0.28f, 1};
  float labelRadius = 0.72f;
  float labelHeight = 0.05f;
  float labelSize = 56;

  // The tube: its mouth is its position.
  engine::Vector3 tubePosition{0, 0.25f, -1.1f};
  engine::Vector3 topPoint{0, 0.35f, 0};
  float tubeRadius = 0.13f;
  float tubeLength = 0.9f;
  float bandHeight = 0.08f;
  float bandUp = 0.5f;
  engine::Color tubeColour{0.7f, 0.85f, 0.95f, 1};
  engine::Vector3 triggerSize{0.24f, 0.3f, 0.24f};
  float triggerBelow = 0.13f;
  float pointerSize = 0.3f;
  float pointerY = -0.24f;
  engine::Vector2 tubeXRange{-1.15f, 1.15f};
  engine::Vector2 tubeZRange{1.65f, 3.95f};
  int tubeChildren = 64;

  // The picker's row (screen fractions), its spacing, the button and the frame.
  engine::Vector2 pickerAnchorMin{0.08f, 0.03f};
  engine::Vector2 pickerAnchorMax{0.92f, 0.13f};
  float pickerSpacing = 30;
  float buttonSize = 170;
  float frameStrip = 10;

  std::vector<engine::Color> palette{
      {0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.45f, 0.95f, 1}, {0.98f, 0.85f, 0.2f, 1}, {0.25f, 0.8f, 0.35f, 1}};
  std::vector<BeadSortingLevel> levels{
      {{0, 1}, {10, 10}, {-1, -1}},
      {{0, 1, 2}, {10, 10, 10}, {1, 2, 0}},
      {{0, 1, 2}, {14, 14, 14}, {-1, -1, -1}},
      {{0, 1, 2, 3}, {12, 12, 12, 12}, {1, 2, 3, 0}},
      {{0, 1, 2, 3}, {15, 15, 15, 15}, {-1, -1, 3, 2}},
  };

  // Zone i's sector of a variant of n colours, in degrees.
  float SectorStart(int variant, int n, int i) const { return zoneStartDegrees[variant] + static_cast<float>(i) * 360.0f / static_cast<float>(n); }
};

}  // namespace Brisko::BeadSortingGame
