// The shipped layout on every level: every ladder height clears every throw (to a rim or to a miss
// target at a hoop's height), every ball and hoop is on the 1080 × 1920 screen, and a swipe from
// each ball toward each hoop's aim point counts as inside.
#include "minigames/aimed/Mod17/mod17_test_support.h"

namespace mod17_test {
namespace {

TEST(Mod17Layout, EveryLevelCanBeAimedAndEveryHeightClearsEveryTarget) {
  const Mod17Layout layout;
  const float heights[] = {4.0f, 4.2f, 5.05f, 6.2f, 7.2f};
  for (int level = 0; level < static_cast<int>(layout.levels.size()); ++level) {
    SCOPED_TRACE(level + 1);
    Mod17Game game(AtLevel(level));
    Mod17Controller& c = game.Controller();
    ASSERT_EQ(c.hoops.size(), layout.levels[static_cast<size_t>(level)].hoops.size());
    for (Ball* ball : game.Balls()) {
      const Vector3 start = ball->GetTransform()->Position();
      const Vector2 screen = game.OnScreen(start);
      EXPECT_TRUE(screen.x > 0 && screen.x < 1080 && screen.y > 0 && screen.y < 1920) << screen.x << " " << screen.y;
      for (const Ref<Hoop>& hoop : c.hoops) {
        const Vector3 rim = hoop->TargetPoint()->Position();
        const Vector3 miss = hoop->GetTransform()->Position();
        for (float h : heights) {
          EXPECT_LE(rim.y - start.y, h);
          EXPECT_LE(miss.y - start.y, h);
        }
        const Vector2 aim = hoop->TargetScreenPoint;
        EXPECT_TRUE(aim.x > 0 && aim.x < 1080 && aim.y > 0 && aim.y < 1920) << aim.x << " " << aim.y;
        EXPECT_TRUE(std::get<0>(hoop->Inside((aim - screen).Normalized(), screen)));
      }
    }
  }
}

}  // namespace
}  // namespace mod17_test
