// The shipped layout's numbers hold together: the throw has an arc, meets both rows, and the rows
// keep a hoop under the aim point wherever they slide.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math/Mathf.h"
#include "minigames/aimed/Mod8/GameManager.h"
#include "minigames/aimed/Mod8/Mod8Layout.h"
#include "shell/kit/PlainApexLaunch.h"

namespace {

using namespace engine;
using namespace Basketball::Mod8;

TEST(Mod8Layout, TheThrowHasAnArcThroughTheAimPointAndOnToTheBottomRow) {
  const Mod8Layout layout;
  const float dy = layout.target.y - layout.launchPosition.y;
  EXPECT_LE(dy, layout.height);
  const Vector3 horizontal{layout.target.x - layout.launchPosition.x, 0, layout.target.z - layout.launchPosition.z};
  auto flight = Basketball::Base::ApexFlight(horizontal, dy, layout.height, layout.gravity);
  ASSERT_TRUE(flight.has_value());
  EXPECT_NEAR(flight->time, 1.05f, 0.01f);
  const Vector3 v = flight->velocity;
  const float vyAtAim = v.y + layout.gravity * flight->time;
  const float descent = std::atan2(-vyAtAim, std::sqrt(v.x * v.x + v.z * v.z)) * Mathf::Rad2Deg;
  EXPECT_NEAR(descent, 52, 1.0f);
  // Past the aim point the ball falls through the bottom row's height at its depth.
  const float t = (layout.bottomRow.root.z - layout.launchPosition.z) / v.z;
  const float y = layout.launchPosition.y + v.y * t + 0.5f * layout.gravity * t * t;
  EXPECT_NEAR(y, layout.bottomRow.root.y, 0.05f);
}

TEST(Mod8Layout, TheRowsCoverTheAimPointWhereverTheySlide) {
  const Mod8Layout layout;
  struct Row {
    const HoopRowLayout& row;
    float travel;
  };
  for (const Row& r : {Row{layout.topRow, GameManager::TOP_ROW_TRAVEL}, Row{layout.bottomRow, GameManager::BOTTOM_ROW_TRAVEL}}) {
    const int n = static_cast<int>(r.row.colours.size());
    EXPECT_EQ(n, 14);
    const float first = layout.firstHoopX;
    const float last = first + layout.hoopSpacing * static_cast<float>(n - 1);
    for (int i = 0; i <= 100; ++i) {
      const float p = static_cast<float>(i) / 100.0f;
      // The aim point in row-local coordinates at this point of a leg.
      const float local = layout.target.x - (r.row.root.x + r.travel * p);
      EXPECT_GE(local, first - 1e-3f);
      EXPECT_LE(local, last + 1e-3f);
    }
  }
}

}  // namespace
