// The shipped layout's numbers hold together: every lob has an arc, the points' parents sit at the
// origin (their local positions are used as world positions) and every landing lies in drag range.
#include <gtest/gtest.h>

#include "minigames/aimed/CatchTheBall/CatchTheBallLayout.h"
#include "minigames/aimed/CatchTheBall/HoopControll.h"
#include "minigames/aimed/CatchTheBall/Types.h"
#include "shell/kit/PlainApexLaunch.h"

namespace {

using namespace engine;
using namespace Basketball::CatchTheBall;

TEST(CatchTheBallLayout, EveryLobHasAnArcAndLandsInsideTheHoopsReach) {
  const CatchTheBallLayout layout;
  EXPECT_EQ(layout.launchParent, Vector3(0, 0, 0));
  EXPECT_EQ(layout.targetParent, Vector3(0, 0, 0));
  ASSERT_EQ(layout.launchPositions.size(), layout.targetPositions.size());
  for (size_t i = 0; i < layout.launchPositions.size(); ++i) {
    SCOPED_TRACE(i);
    const Vector3& from = layout.launchPositions[i];
    const Vector3& to = layout.targetPositions[i];
    EXPECT_LE(to.y - from.y, layout.height);
    EXPECT_GE(to.x, HoopControll::MIN_X + 0.17f - 1e-4f);
    EXPECT_LE(to.x, HoopControll::MAX_X - 0.17f + 1e-4f);
    for (const LevelRow& row : kLevelTable) {
      const Vector3 horizontal{to.x - from.x, 0, to.z - from.z};
      auto flight = Basketball::Base::ApexFlight(horizontal, to.y - from.y, layout.height, row.gravity);
      ASSERT_TRUE(flight.has_value());
      EXPECT_GT(flight->time, 0.8f);
      EXPECT_LT(flight->time, 1.2f);
    }
  }
  // The middle lob: 1.02 s at −18 and 0.89 s at −23.4.
  const Vector3 horizontal{0.1f, 0, -8.0f};
  EXPECT_NEAR(Basketball::Base::ApexFlight(horizontal, -2.6f, layout.height, -18.0f)->time, 1.02f, 0.01f);
  EXPECT_NEAR(Basketball::Base::ApexFlight(horizontal, -2.6f, layout.height, -23.4f)->time, 0.89f, 0.01f);
}

}  // namespace
