#pragma once
// The SDK logs and keeps things aside through the current world: one quiet world for the whole run.
#include "engine/testing/TestGame.h"

inline void EnsureFuzzWorld() {
  static auto* game = new engine::testing::TestGame();
  (void)game;
}
