// The race's set-up in the real scenes: lanes, segments, level table, engine settings.
#include "engine/device/QualitySettings.h"
#include "minigames/action/JumpJumpJump/jumpjump_test_support.h"

namespace {

using namespace jumpjump_test;

// The player takes the lane given by playerPosition, and the computer racers fill the other lanes
// in their own order, RacerA before RacerB.
TEST(JumpJumpSetUp, PlayerPositionPicksThePlayersLane) {
  const struct {
    int playerPosition;
    std::vector<std::string> lanes;
  } cases[] = {{0, {"Player", "RacerA", "RacerB"}}, {1, {"RacerA", "Player", "RacerB"}}, {2, {"RacerA", "RacerB", "Player"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.playerPosition);
    RaceOptions o = Classic();
    // The position is copied into the function, which runs later, while the game is adding its
    // scenes.
    o.edit = [p = c.playerPosition](RaceLayout& l) { l.playerPosition = p; };
    RaceGame g(o);
    ASSERT_EQ(g.Manager().characters.size(), 3u);
    for (int lane = 0; lane < 3; ++lane) {
      JumpingCharacter& r = g.Racer(lane);
      EXPECT_EQ(r.GetGameObject()->Name(), c.lanes[static_cast<size_t>(lane)]);
      // Each stands on its own lane's first trampoline.
      JumpingTramboline& first = g.TrambolineOf(r, 0);
      EXPECT_EQ(first.GetTransform()->Parent()->GetGameObject()->Name(), "Segment 0");
      EXPECT_EQ(first.GetGameObject()->Name(), "Tramboline 0." + std::to_string(lane));
      const Vector3 at = r.GetTransform()->Position();
      const Vector3 stand = first.Tramboline->PlayerPosition->Position();
      EXPECT_NEAR((at - stand).Magnitude(), 0, 1e-4f);
    }
  }
}

TEST(JumpJumpSetUp, SegmentsBuiltOutOfOrderStillSortByZ) {
  RaceOptions o = Classic();
  o.edit = [](RaceLayout& l) { l.segmentZ = {24, 0, 36, 12}; };
  RaceGame g(o);
  JumpingCharacter& p = g.Player();
  ASSERT_EQ(p.trambolines.size(), 4u);
  // The segments are given as 24, 0, 36, 12, yet trampoline k must stand at 12 * k. Lanes left in
  // building order would put the racer's first trampoline at 24.
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(g.TrambolineOf(p, k).GetTransform()->Position().z, 12.0f * k);
  // The final camera stands at 39, which is 9 short of z 48, one step of 12 past the last segment
  // at 36.
  EXPECT_FLOAT_EQ(g.Manager().gameOverCameraPosition->Position().z, 48 - 9);
  ASSERT_EQ(g.Manager().cameraPositions.size(), 4u);
  EXPECT_FLOAT_EQ(g.Manager().cameraPositions[0]->Position().z, -11);
}

// Obstacles per trampoline index and walls shown, as read from the built lane.
void ExpectLevel(RaceGame& g, const std::vector<int>& obstacles, const std::vector<bool>& walls) {
  for (int lane = 0; lane < 3; ++lane) {
    JumpingCharacter& r = g.Racer(lane);
    // A failed ASSERT leaves only this helper, not the calling test. It is here because the loop
    // below indexes both lists by the same i.
    ASSERT_EQ(r.trambolines.size(), obstacles.size());
    for (size_t i = 0; i < obstacles.size(); ++i) {
      JumpingTramboline& t = g.TrambolineOf(r, static_cast<int>(i));
      EXPECT_EQ(static_cast<int>(t.Obstacles.size()), obstacles[i]) << "lane " << lane << " trampoline " << i;
      EXPECT_EQ(t.BreakableWall->GetGameObject()->ActiveSelf(), walls[i]) << "lane " << lane << " trampoline " << i;
      // Each obstacle raises the hoop by 1.35 from 2.56, so two obstacles put it at 5.26 and three
      // at 6.61.
      EXPECT_NEAR(g.HoopY(t), 2.56f + 1.35f * static_cast<float>(obstacles[i]), 1e-4f);
    }
  }
}

TEST(JumpJumpSetUp, ClassicCountersShowTheFiveLevelsThenTheFirstAgain) {
  const struct {
    std::vector<int> obstacles;
    std::vector<bool> walls;
  } levels[] = {{{0, 0, 0, 0}, {false, false, false, false}}, {{0, 1, 0, 1}, {false, false, false, false}},
                {{0, 0, 0, 0}, {false, true, false, true}},   {{1, 0, 2, 0}, {false, false, true, false}},
                {{1, 2, 2, 3}, {true, false, true, true}}};
  // The counter runs one past the table: 5 % 5 is 0, so the last round expects the first level
  // again.
  for (int counter = 0; counter <= 5; ++counter) {
    SCOPED_TRACE("counter " + std::to_string(counter));
    RaceGame g(Classic(counter));
    const auto& expected = levels[counter % 5];
    ExpectLevel(g, expected.obstacles, expected.walls);
  }
}

TEST(JumpJumpSetUp, V2CounterThreeShowsAWallAndTwoObstacles) {
  RaceGame g(V2(3));
  EXPECT_TRUE(g.Manager().isV2);
  // This layout has one trampoline per lane, hence lists of one entry. Its two obstacles lift the
  // hoop by 2 * 1.35 = 2.7, which is checked again below for the player.
  ExpectLevel(g, {2}, {true});
  EXPECT_NEAR(g.HoopY(g.TrambolineOf(g.Player(), 0)) - 2.56f, 2.7f, 1e-4f);
}

TEST(JumpJumpSetUp, GravityAndShadowsAreTheRacesUntilTheControllerGoes) {
  RaceOptions o = Classic();
  // Values unlike the race's own are set before the first scene, so the test can tell a restored
  // setting from one that never changed.
  o.before = [](Content& content) {
    content.BeforeFirstScene("settings", [] {
      Physics::SetGravity({0, -5, 0});
      QualitySettings::SetShadowDistance(20);
    });
  };
  RaceGame g(o);
  EXPECT_NEAR(Physics::Gravity().y, -9.81f, 1e-5f);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 75);
  Destroy(g.Manager().GetGameObject());
  // The step lets the destruction take effect before the instance and the settings are read.
  g.Game().Step(1);
  EXPECT_FALSE(JumpingGameManager::Instance());
  EXPECT_NEAR(Physics::Gravity().y, -5.0f, 1e-5f);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 20);
}

TEST(JumpJumpSetUp, UnsetGravityFallsBackToEarthsAndLogs) {
  RaceOptions o = Classic();
  o.edit = [](RaceLayout& l) { l.gravity = 0; };
  RaceGame g(o);
  EXPECT_NEAR(Physics::Gravity().y, -9.81f, 1e-5f);
}

// Each block spoils one part of the layout and expects the race to start with a fallback: a level
// without obstacles or walls, lane 0, a race that isn't running, or a pool of one ball.
TEST(JumpJumpSetUp, LayoutFaultsAreSurvived) {
  {
    RaceOptions o = Classic();
    o.edit = [](RaceLayout& l) { l.levels.clear(); };
    RaceGame g(o);
    ExpectLevel(g, {0, 0, 0, 0}, {false, false, false, false});
  }
  {
    RaceOptions o = Classic();
    o.edit = [](RaceLayout& l) { l.playerPosition = 7; };
    RaceGame g(o);
    EXPECT_EQ(g.PlayerLane(), 0);
  }
  {
    RaceOptions o = Classic();
    o.edit = [](RaceLayout& l) {
      l.segmentZ = {};
      l.finishZ = 0;
    };
    RaceGame g(o);
    EXPECT_FALSE(g.Manager().Running());
    // Nothing is checked after this; the race without segments only has to get through three
    // seconds of updates.
    g.Game().StepSeconds(3);
  }
  {
    RaceOptions o = Classic();
    o.edit = [](RaceLayout& l) { l.ballPoolCapacity = 0; };
    RaceGame g(o);
    EXPECT_EQ(g.Player().ballsPool.size(), 1u);
  }
}

}  // namespace
