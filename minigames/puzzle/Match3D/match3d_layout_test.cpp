// The shipped levels, checked on their data and in the booted scene: pairs of every kind, every
// item on screen with a margin, and each item the first thing a tap through its top meets, also
// with the first item waiting in the left slot.
#include <map>

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "minigames/puzzle/Match3D/match3d_test_support.h"
#include "minigames/puzzle/kit/CameraRay.h"

namespace {

using namespace match3d_test;

TEST(Match3DLayout, EveryShippedLevelHoldsPairsOfEachKind) {
  const Match3DLayout layout;
  const int expectedPairs[] = {3, 4, 5, 6, 8};
  ASSERT_EQ(layout.levels.size(), 5u);
  for (size_t i = 0; i < layout.levels.size(); ++i) {
    std::map<ItemTypes, int> counts;
    for (ItemTypes kind : layout.levels[i].items) ++counts[kind];
    for (const auto& [kind, n] : counts) EXPECT_EQ(n % 2, 0) << "level " << i + 1 << " " << Match3DLayout::NameOf(kind);
    EXPECT_EQ(static_cast<int>(layout.levels[i].items.size()) / 2, expectedPairs[i]) << "level " << i + 1;
  }
}

TEST(Match3DLayout, KindsKeepTheirOrderShapesAndColours) {
  EXPECT_EQ(static_cast<int>(ItemTypes::Sock_1), 5);
  EXPECT_EQ(static_cast<int>(ItemTypes::Wristband_1), 14);
  EXPECT_EQ(static_cast<int>(ItemTypes::Dumbell_1), 16);
  EXPECT_EQ(static_cast<int>(ItemTypes::Bottle_3), 21);
  EXPECT_EQ(Match3DLayout::NumberOf(ItemTypes::Shoe_3), 3);
  EXPECT_EQ(Match3DLayout::NumberOf(ItemTypes::Sock_9), 9);
  const Color green = Match3DLayout::ColourOf(ItemTypes::Shoe_3), white = Match3DLayout::ColourOf(ItemTypes::Sock_9);
  EXPECT_GT(green.g, green.r + 0.3f);
  EXPECT_GT(white.r + white.g + white.b, 2.7f);
}

// The items the tap ray meets first through each item's top, and each item's screen margin.
void ExpectTappableOnScreen(Match3DGame& game, const std::vector<Item*>& items) {
  for (Item* item : items) {
    const Vector3 top = Match3DGame::TopOf(item);
    const Vector2 at = game.Screen(top);
    EXPECT_GT(at.x, 0.05f * 1080) << item->Name();
    EXPECT_LT(at.x, 0.95f * 1080) << item->Name();
    EXPECT_GT(at.y, 0.05f * 1920) << item->Name();
    EXPECT_LT(at.y, 0.95f * 1920) << item->Name();
    RaycastHit hit;
    ASSERT_TRUE(Basketball::Puzzle::CastFromMainCamera(at, 1000, LayerMask::DefaultRaycastLayers, hit)) << item->Name();
    ASSERT_TRUE(hit.collider);
    EXPECT_EQ(hit.collider->GetGameObject(), item->GetGameObject()) << item->Name() << " is hidden by "
                                                                    << hit.collider->GetGameObject()->Name();
  }
}

TEST(Match3DLayout, EveryItemLiesOnScreenAndATapThroughItsTopHitsItFirst) {
  const Match3DLayout layout;
  for (int level = 0; level < static_cast<int>(layout.levels.size()); ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    Match3DOptions options;
    options.activeLevel = level;
    Match3DGame game(options);
    ASSERT_EQ(static_cast<int>(game.Items().size()), static_cast<int>(layout.levels[static_cast<size_t>(level)].items.size()));
    ExpectTappableOnScreen(game, game.Items());
    // The first item waiting in the left slot, and the rest still in the heap.
    game.TapItem(0);
    game.Game().StepSeconds(0.7);
    ASSERT_TRUE(game.ItemAt(0)->isPlaced);
    ExpectTappableOnScreen(game, game.Items());
  }
}

}  // namespace
