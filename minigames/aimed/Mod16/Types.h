#pragma once
#include <cstdint>

#include "engine/core/math/Vector3.h"

namespace Basketball::Mod16 {

// The three screen shapes the scene is laid out for: tall 9:19, 9:16 and wide 3:5.
enum class Ratio : int32_t { p9_19 = 0, p9_16 = 1, p3_5 = 2 };

// A ball's start and apex height for one screen shape.
struct BallData {
  Ratio ratio = Ratio::p9_16;  // a label; not read
  engine::Vector3 ballPosition;
  float height = 0;
};

inline constexpr const char* OBSTACLE_LAYER = "Obstacle";
inline constexpr const char* BALL_LAYER = "Ball";
inline constexpr int OBSTACLE_LAYER_INDEX = 8;
inline constexpr int BALL_LAYER_INDEX = 9;

inline constexpr const char* BALL_TAG = "Ball";
inline constexpr const char* HOOP_TAG = "Hoop";
inline constexpr const char* DIAMOND_TAG = "Diamond";
inline constexpr const char* GARBAGE_TAG = "Garbage";

// The layers by name, naming them at their indices when no scene has yet.
int ObstacleLayer();
int BallLayer();

// r = height / width (32-bit floats, compared in double): r ≥ 1.87 is 9:19, r ≥ 1.74 is 9:16, else
// 3:5. A zero width reads as an endless height (9:19), and 0 × 0 as no height (3:5).
Ratio RatioFor(int width, int height);
// The ratio of the screen now.
Ratio ScreenRatio();

}  // namespace Basketball::Mod16
