// The camera at the positions and on the last ball, and the engine settings the mode changes.
#include <algorithm>

#include "engine/device/QualitySettings.h"
#include "engine/physics/Physics.h"
#include "minigames/aimed/ThreePointContest/contest_test_support.h"

namespace {

using namespace contest_test;

TEST(ContestCamera, TakesEachPositionsPoseAQuarterSecondAfterThePositionStarts) {
  ContestOptions options;
  options.activeLevel = 1;  // 4 racks of 2
  ContestGame contest(options);
  auto& controller = contest.Controller();
  const auto& groups = controller.ballStandAndPositionsGroups;
  EXPECT_NEAR((contest.Camera().GetTransform()->Position() - groups[0]->cameraTransform->Position()).Magnitude(), 0.0f, 1e-4f);
  // Both balls of the first rack; launching the last of them is what leads on to the next
  // position.
  for (int k = 0; k < 2; ++k) ASSERT_TRUE(contest.Shoot(true));
  // Position 2 starts 1.5 s after the rack's last launch; the camera follows 0.25 s later.
  ASSERT_TRUE(contest.Game().StepUntil([&] { return controller._currentGroup.Get() == groups[1].Get(); }, 64 * 2));
  const int64_t started = contest.Game().Frame();
  const Vector3 before = contest.Camera().GetTransform()->Position();
  // The first movement marks the moment of the change. The camera is checked against the new pose
  // on that same frame, so it has to jump there and not glide.
  ASSERT_TRUE(contest.Game().StepUntil([&] { return (contest.Camera().GetTransform()->Position() - before).Magnitude() > 1e-3f; }, 64));
  // 0.25 s is 16 frames; the tolerance of one and a half frames accepts 15 to 17.
  EXPECT_NEAR(static_cast<double>(contest.Game().Frame() - started) / 64.0, 0.25, 1.5 / 64.0);
  EXPECT_NEAR((contest.Camera().GetTransform()->Position() - groups[1]->cameraTransform->Position()).Magnitude(), 0.0f, 1e-4f);
  EXPECT_LT(Quaternion::Angle(contest.Camera().GetTransform()->Rotation(), groups[1]->cameraTransform->Rotation()), 0.01f);
}

// Tests a box with x from -4 to 4, y from 0 to 6 and z from -4 to -2, widened by the margin on
// every side: a margin of 0.3 accepts z from -4.3 to -1.7.
bool InDiamond(const Vector3& p, float margin) {
  return p.x >= -4 - margin && p.x <= 4 + margin && p.y >= -margin && p.y <= 6 + margin && p.z >= -4 - margin && p.z <= -2 + margin;
}

TEST(ContestCamera, FollowsTheLastBallAndStopsAtTheDiamondOnABasketAShortAndALongShot) {
  enum class Last { Basket, Short, Long };
  for (const Last last : {Last::Basket, Last::Short, Last::Long}) {
    SCOPED_TRACE(static_cast<int>(last));
    ContestOptions options;
    options.activeLevel = 4;  // 6 racks of 1
    options.swipe = "1";
    ContestGame contest(options);
    const size_t shots = contest.Balls().size();
    // Plays every ball but the last, five of the six, because the camera follow is expected on the
    // last launch.
    for (size_t k = 0; k + 1 < shots; ++k) ASSERT_TRUE(contest.Shoot(true));
    ASSERT_TRUE(contest.WaitReady());
    Ball* ball = contest.Controller()._currentBall.Get();
    // Read once the last ball is ready. The earlier baskets must be counted by now, or a late one
    // would pass for a basket of the last ball.
    const int before = contest.Manager()._scoreCount;
    // Over 500 pixels these fill the bar to 0.5, 0.12 and 0.8, which fall in the bands for the
    // scene's Height, 2.0 and 4.1: a basket, a short shot and a long one.
    const float pixels = last == Last::Basket ? 250.0f : last == Last::Short ? 60.0f : 400.0f;
    contest.Game().Swipe(ContestGame::Centre(), ContestGame::Centre() + Vector2{0, pixels}, 6);
    ASSERT_TRUE(contest.Game().StepUntil([&] { return ball->isMoving; }, 120));
    EXPECT_TRUE(contest.Camera().cameraFollow);
    EXPECT_FALSE(contest.Camera().canMoveBack);
    EXPECT_EQ(contest.Camera().followObject.Get(), ball->ballRigidbody.Get());
    // The follow ends by itself within 4 s, whether or not the ball scores, and canMoveBack turns
    // true again along with it.
    ASSERT_TRUE(contest.Game().StepUntil([&] { return !contest.Camera().cameraFollow; }, 64 * 4));
    EXPECT_TRUE(contest.Camera().canMoveBack);
    EXPECT_TRUE(InDiamond(contest.Camera().GetTransform()->Position(), 0.3f));
    // The camera stays where it stopped until the level's end panel (the scene moves on after it).
    const Vector3 stopped = contest.Camera().GetTransform()->Position();
    float drift = 0;
    ASSERT_TRUE(contest.Game().StepUntil(
        [&] {
          // Keeps the largest distance seen on any frame, so a camera that moved away and came
          // back would be caught too.
          drift = std::max(drift, (contest.Camera().GetTransform()->Position() - stopped).Magnitude());
          return contest.Shown(UIElementType::LevelCompletedMenu) || contest.Shown(UIElementType::LevelFailedMenu);
        },
        64 * 4));
    EXPECT_NEAR(drift, 0.0f, 1e-5f);
    // Compares two truth values: the count must rise for the basket and must not for the short and
    // long shots.
    EXPECT_EQ(contest.Manager()._scoreCount > before, last == Last::Basket);
  }
}

TEST(ContestSettings, GravityIsRestoredWhenTheControllerIsDisabled) {
  ContestOptions options;
  options.v2 = true;
  ContestGame contest(options);
  // Taken before the first shot, as the value that disabling the controller has to bring back in
  // place of the -11 read after the shot.
  const Vector3 before = Physics::Gravity();
  ASSERT_TRUE(contest.Shoot(true));
  EXPECT_FLOAT_EQ(Physics::Gravity().y, -11.0f);
  contest.Controller().SetEnabled(false);
  EXPECT_FLOAT_EQ(Physics::Gravity().y, before.y);
}

TEST(ContestSettings, ShadowDistanceIsTwentyWhileTheGameManagerIsEnabled) {
  Content content = ContestContent({});
  // This game is built without ContestGame because the 55 has to be in place before the scene's
  // GameManager is enabled; it is the value that disabling must restore.
  content.BeforeFirstScene("shadow", [] { QualitySettings::SetShadowDistance(55); });
  engine::testing::TestGame game(std::move(content), DriverOptions());
  ASSERT_TRUE(game.Boot(ClassicLayout().sceneName));
  game.Step(2);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 20.0f);
  GameManager::Instance()->SetEnabled(false);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 55.0f);
  // Enabling again must apply 20 a second time, so the setting belongs to each enable and not just
  // to the scene's start.
  GameManager::Instance()->SetEnabled(true);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 20.0f);
}

}  // namespace
