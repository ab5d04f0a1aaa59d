// The game's full content names "Ground" once, inside the press mask, so a press reaches the tiles.
#include <gtest/gtest.h>

#include <string>

#include "app/GameContent.h"
#include "engine/core/object/LayerNames.h"
#include "engine/core/world/Content.h"
#include "minigames/puzzle/PathMaster/PathMasterController.h"
#include "minigames/puzzle/PathMaster/PathMasterNames.h"

namespace {

using namespace Basketball::PathMaster;

TEST(PathMasterContent, TheGamesContentPutsGroundInsideThePressMask) {
  engine::Content content = brisko::BuildGameContent();
  int ground = -1, garbage = -1;
  for (const auto& [index, name] : content.layers) {
    if (name == GROUND_LAYER) {
      EXPECT_EQ(ground, -1) << "\"Ground\" is named twice";
      ground = index;
    }
    if (name == GARBAGE_LAYER) garbage = index;
  }
  ASSERT_GE(ground, 0);
  EXPECT_TRUE(engine::LayerMask::Contains(PathMasterController::DEFAULT_LAYER_MASK, ground)) << ground;
  EXPECT_EQ(garbage, GARBAGE_LAYER_INDEX);
}

}  // namespace
