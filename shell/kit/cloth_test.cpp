/*
 * Tests how the net's cloth switches on and off in a small kit scene, and the linear mapping of
 * FloatExtension. The NetCloth fixture boots a game with quarter-second frames, places the ball
 * directly and steps one frame so that the move takes effect. The tests then read the cloth's
 * enabled state and the detection's timer. Boot comes first in each NetCloth test, since it
 * creates the game that the other helpers step.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Collider.h"
#include "engine/testing/TestGame.h"
#include "shell/kit/BallClothDetection.h"
#include "shell/kit/FloatExtension.h"
#include "shell/kit/testing/KitTestScene.h"

namespace {

using Basketball::Base::BallClothDetection;
using engine::testing::TestGame;

// Quarter-second frames add up exactly, so "strictly after 10 s" is an exact boundary.
TestGame::Options QuarterSecondFrames() {
  TestGame::Options options;
  options.frameTime = 0.25;
  return options;
}

class NetCloth : public ::testing::Test {
 protected:
  void Boot(const kit_testing::KitSceneOptions& scene = {}) {
    engine::Content content;
    // The options are captured by value, because the content keeps the builder and outlives the
    // argument of this call.
    content.AddScene("Kit", [scene](engine::Scene&) { kit_testing::BuildKitScene(scene); });
    game_ = std::make_unique<TestGame>(std::move(content), QuarterSecondFrames());
    ASSERT_TRUE(game_->Boot());
    game_->Step();
  }
  engine::Cloth* Cloth() { return kit_testing::Net()->GetComponent<engine::Cloth>(); }
  BallClothDetection* Detection() { return kit_testing::Net()->GetComponent<BallClothDetection>(); }
  void BallInNet() {
    kit_testing::Ball()->GetTransform()->SetPosition(kit_testing::kNetPosition);
    game_->Step();
  }
  void BallOut() {
    kit_testing::Ball()->GetTransform()->SetPosition(kit_testing::kBallStart);
    game_->Step();
  }
  std::unique_ptr<TestGame> game_;
};

TEST_F(NetCloth, StartsAsAnIdleTrigger) {
  Boot();
  EXPECT_FALSE(Cloth()->Enabled());
  EXPECT_TRUE(kit_testing::Net()->GetComponent<engine::BoxCollider>()->IsTrigger());
}

TEST_F(NetCloth, BallWakesItAndItSleepsStrictlyAfterTheActiveTime) {
  Boot();
  BallInNet();
  ASSERT_TRUE(Cloth()->Enabled());
  // Ends on the frame that brings the timer to 10, not past it; one more step then crosses the
  // limit, disables the cloth and clears the timer.
  while (Detection()->TimeCounter() < 10.0f) {
    ASSERT_TRUE(Cloth()->Enabled());
    game_->Step();
  }
  EXPECT_EQ(Detection()->TimeCounter(), 10.0f);
  EXPECT_TRUE(Cloth()->Enabled());  // at exactly 10 s still on
  game_->Step();
  EXPECT_FALSE(Cloth()->Enabled());
  EXPECT_EQ(Detection()->TimeCounter(), 0.0f);
}

TEST_F(NetCloth, OtherTagsDoNothing) {
  Boot({.netBallTag = "Coin"});
  BallInNet();
  EXPECT_FALSE(Cloth()->Enabled());
}

TEST_F(NetCloth, MinusOneNeverSleeps) {
  Boot({.netActiveTime = -1});
  BallInNet();
  game_->StepSeconds(60);
  EXPECT_TRUE(Cloth()->Enabled());
  // A timer still at 0 after a minute shows that it is not counting at all.
  EXPECT_EQ(Detection()->TimeCounter(), 0.0f);
}

TEST_F(NetCloth, ReentryRestartsTheTimer) {
  Boot();
  BallInNet();
  game_->StepSeconds(5);
  BallOut();
  const float before = Detection()->TimeCounter();
  // Leaving the net does not clear the timer.
  EXPECT_GT(before, 5.0f);
  BallInNet();
  EXPECT_LE(Detection()->TimeCounter(), 0.25f);
  // 10 s after the re-entry, not after the first entry.
  game_->StepSeconds(9.5);
  // The timer holds at most 0.25 + 9.5 = 9.75 s here; the next second takes it past 10.
  EXPECT_TRUE(Cloth()->Enabled());
  game_->StepSeconds(1);
  EXPECT_FALSE(Cloth()->Enabled());
}

TEST(FloatExtension, MapsLinearlyWithoutClamping) {
  EXPECT_FLOAT_EQ(Basketball::Base::FloatExtension::Mapping(5, 0, 10, 100, 200), 150);
  EXPECT_FLOAT_EQ(Basketball::Base::FloatExtension::Mapping(15, 0, 10, 100, 200), 250);
  // The input lies half a range below 0 and the output falls from 200 to 100, so the result is 200
  // + 50.
  EXPECT_FLOAT_EQ(Basketball::Base::FloatExtension::Mapping(-5, 0, 10, 200, 100), 250);
}

}  // namespace
