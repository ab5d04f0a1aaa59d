#pragma once
#include <string>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "minigames/puzzle/Sort3D/Ball.h"

namespace Basketball::BasketballSort3D {

// One level: its tubes left to right, each a column of balls bottom to top: Y yellow, O orange,
// B blue, K pink, G green, R red, P purple ("" an empty tube).
struct Sort3DLevel {
  std::vector<std::string> tubes;
  int goal = 1;
  bool tutorial = false;
  std::vector<int> tutorialTubeOrder;
};

// Every number of the Sort3D scene (plain data): the builder, the tests and the benchmark read it.
struct Sort3DLayout {
  engine::Vector3 cameraPosition{0, 1.6f, -6.5f};
  engine::Vector3 cameraLookAt{0, 0.9f, 0};
  float fieldOfView = 60;
  float tubeSpacing = 0.65f;
  float tubeZ = 0;
  int capacity = 4;
  engine::Vector3 baseSize{0.5f, 0.06f, 0.5f};
  engine::Vector3 backPanelSize{0.42f, 1.45f, 0.03f};
  float backPanelZ = 0.2f;
  float rodRadius = 0.02f;
  std::vector<float> slotY{0.22f, 0.56f, 0.90f, 1.24f};  // bottom up
  float mouthY = 1.75f;
  float ballRadius = 0.15f;
  engine::Vector3 tapBox{0.55f, 1.9f, 0.5f};
  float tapBoxY = 0.95f;
  float fingerY = 2.1f;
  int dragPlaceLayer = 15;
  std::vector<Sort3DLevel> levels{
      {{"RRRB", "BBBR", ""}, 2, true, {0, 2, 1, 0, 2, 1}},
      {{"YOYO", "OYOY", ""}, 2, false, {}},
      {{"BPGB", "GBPP", "PGBG", ""}, 3, false, {}},
      {{"RYBG", "GRYB", "BGRY", "YBGR", ""}, 4, false, {}},
      {{"YOBP", "GYOB", "PGYO", "BPGY", "OBPG", ""}, 5, false, {}},
  };

  // The x of tube i of a row of `count`.
  float TubeX(int i, int count) const;
  static bool ColourOf(char letter, BallColor& colour);
};

}  // namespace Basketball::BasketballSort3D
