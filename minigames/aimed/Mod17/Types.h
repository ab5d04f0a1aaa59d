#pragma once
#include <cstdint>

namespace Basketball::Mod17 {

enum class MovementType : int32_t { NONE = 0, LEFT_RIGHT_PINGPONG = 1, LEFT_RIGHT = 2 };
enum class Direction : int32_t { NONE = 0, LEFT = 1, RIGHT = 2 };

inline constexpr const char* BALL_LAYER = "Ball";
inline constexpr const char* SELECTED_BALL_LAYER = "SelectedBall";
inline constexpr int BALL_LAYER_INDEX = 9;
inline constexpr int SELECTED_BALL_LAYER_INDEX = 10;

// The layers by name, naming them at their indices when no scene has yet.
int BallLayer();
int SelectedBallLayer();

}  // namespace Basketball::Mod17
