#pragma once
#include <cstdint>

#include "template/core/SingletonBehaviour.h"

namespace Basketball::CatchTheBall {

// The scene's tags (a scene singleton without state).
class TagControl : public ::SingletonBehaviour<TagControl> {
 public:
  static constexpr const char* ballTag = "Ball";
  static constexpr const char* respawnTag = "Respawn";
};

// Shot budget and lob gravity by level index.
struct LevelRow {
  int32_t maxBallShotAmount;
  float gravity;
};
inline constexpr LevelRow kLevelTable[] = {{15, -18.0f}, {15, -21.6f}, {15, -23.4f}, {13, -18.0f}, {12, -21.6f}};
inline constexpr int kLevelCount = 5;

}  // namespace Basketball::CatchTheBall
