// The shipped layout of "Mod8SceneV2": every throw has an arc, the hoops' cones on the screen do
// not overlap, and a swipe straight at any hoop of a level picks that hoop.
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/aimed/Mod8Swipe/mod8_swipe_test_support.h"

namespace mod8_swipe_test {
namespace {

TEST(Mod8SwipeLayout, EveryThrowRisesLessThanItsApexIncludingScatter) {
  const Mod8SwipeLayout layout;
  for (const auto* row : {&layout.topRow, &layout.bottomRow}) {
    for (const HoopLayout& hoop : *row) {
      // The aim point is 0.26 below the ring and the throw lifts it back by as much.
      const float rise = hoop.ring.y - layout.launcherPosition.y;
      EXPECT_LE(rise, hoop.height) << hoop.name;
      EXPECT_GT(hoop.height - rise, 0.3f) << hoop.name << ": a clear descent into the ring";
    }
  }
}

TEST(Mod8SwipeLayout, AdjacentHoopsOfARowLieOutsideEachOthersCones) {
  SwipeGame game;
  auto& manager = game.Manager();
  for (const auto* row : {&manager._topRowhoops, &manager._bottomRowHoops}) {
    for (size_t i = 0; i + 1 < row->size(); ++i) {
      const Vector2 a = ((*row)[i]->TargetScreenPoint() - kPressPoint).Normalized();
      const Vector2 b = ((*row)[i + 1]->TargetScreenPoint() - kPressPoint).Normalized();
      EXPECT_GE(Vector2::Angle(a, b), 22.0f) << (*row)[i]->GetGameObject()->Name();
    }
  }
}

class Mod8SwipeStraightAt : public ::testing::TestWithParam<int> {};

TEST_P(Mod8SwipeStraightAt, ASwipeStraightAtEachHoopPicksIt) {
  SwipeGame game({GetParam()});
  auto& manager = game.Manager();
  for (auto& hoopObject : manager.hoops) {
    Hoop* hoop = hoopObject->GetComponent<Hoop>();
    const bool top = std::any_of(manager._topRowhoops.begin(), manager._topRowhoops.end(),
                                 [&](const Ref<Hoop>& h) { return h.Get() == hoop; });
    ASSERT_TRUE(game.WaitForBall());
    game.SwipeAt(*hoop, top ? kTopSwipe : kBottomSwipe);
    game.Game().Step(1);
    ASSERT_FALSE(manager.ballInHand) << hoopObject->Name();
    const Vector3 aim = hoop->_targetPoint->Position() + Vector3(0, GameManager::AIM_LIFT, 0);
    EXPECT_LE((manager.targetPos - aim).Magnitude(), hoop->TargetRadius * 1.5f) << hoopObject->Name();
    EXPECT_FLOAT_EQ(manager.Height, hoop->Height);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, Mod8SwipeStraightAt, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace mod8_swipe_test
