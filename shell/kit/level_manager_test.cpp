/*
 * Drives a LevelManager inside a booted test game and follows a level from activation through coin
 * increments to a win or a fail, and on to the settings put back on destruction. Boot hooks two
 * recorders, one for coin calls and one for the two end-of-level panels; the tests then step the
 * game and read those records. Each test starts with Boot, because it creates the game and swaps
 * the coin callback before any coins move. With real coins the callback is left alone and the shop
 * balance is read instead.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/storage/Prefs.h"
#include "engine/device/QualitySettings.h"
#include "engine/device/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/testing/TestGame.h"
#include "shell/flow/GameMaster.h"
#include "shell/kit/testing/KitTestScene.h"
#include "shell/registry/ILevelManager.h"
#include "template/content/PlayframeTemplate.h"
#include "template/core/Playframe.h"
#include "template/shop/ShopModule.h"
#include "template/ui/UIModule.h"

namespace {

using Basketball::Base::LevelManager;
using engine::LogLevel;
using engine::Vector2;
using engine::testing::TestGame;

struct FanCall {
  int delta;
  std::optional<Vector2> point;
};

struct Panel {
  UIElementType type;
  float at;  // scaled seconds since start
};

class LevelManagerTest : public ::testing::Test {
 protected:
  // Boots the template hub and the kit scene; the gravity and shadow distance the scene finds
  // are set before its objects wake. Coin changes are recorded unless `realCoins`.
  void Boot(kit_testing::KitSceneOptions scene = {}, bool realCoins = false, int storedLevel = 0) {
    engine::Content content;
    RegisterTemplate(content);
    // Gravity -7 and shadow distance 33 differ from the 10 the manager sets and the -20 a launch
    // sets, so the destruction test can tell a restored value from a leftover one.
    content.AddScene("Kit", [scene](engine::Scene&) {
      engine::Physics::SetGravity({0, -7, 0});
      engine::QualitySettings::SetShadowDistance(33);
      kit_testing::BuildKitScene(scene);
    });
    content.AddScene("Other", [](engine::Scene&) {});
    game_ = std::make_unique<TestGame>(std::move(content));
    // The counter must be written after the TestGame exists but before Boot, so that the manager
    // finds it when the kit scene starts. A stored level of 0 writes nothing.
    if (storedLevel != 0) {
      engine::Prefs::SetInt(std::string(GameMaster::GetLevelManager()->CounterKey()), storedLevel);
    }
    ASSERT_TRUE(game_->Boot("Kit"));
    ASSERT_NE(Playframe::UI(), nullptr);
    // Other UI elements are filtered out, so the size of panels_ counts only end-of-level menus.
    Playframe::UI()->OnUIElementShown.Add([this](UIElementType type) {
      if (type == UIElementType::LevelCompletedMenu || type == UIElementType::LevelFailedMenu) {
        panels_.push_back({type, engine::Time::TimeSinceStart()});
      }
    });
    if (!realCoins) {
      // Taking over this callback keeps the shop out of the test. Every recorded call is also
      // checked for scale 1 and spread 30, so the tests need not repeat that.
      manager()->incrementFanCount = [this](int delta, std::optional<Vector2> point, float scale, float spread) {
        EXPECT_EQ(scale, 1.0f);
        EXPECT_EQ(spread, 30.0f);
        fans_.push_back({delta, point});
      };
    }
    game_->Step();
  }
  LevelManager* manager() { return kit_testing::Manager(); }

  std::unique_ptr<TestGame> game_;
  std::vector<FanCall> fans_;
  std::vector<Panel> panels_;
};

// The timing checks allow one and a half of these, about 0.025 s, since a panel can only appear on
// a frame boundary.
constexpr float kFrame = 1.0f / 60.0f;

TEST_F(LevelManagerTest, CreationActivatesTheLevelAndOverridesTheSettings) {
  Boot({}, false, 3);
  ASSERT_NE(manager(), nullptr);
  EXPECT_EQ(manager()->CurrentLevel(), 3);
  // The stored counter is used directly as a zero-based index: 3 activates _levels[3] and leaves
  // the others inactive.
  for (int i = 0; i < kit_testing::kLevelCount; ++i) EXPECT_EQ(manager()->_levels[i]->ActiveSelf(), i == 3) << i;
  EXPECT_EQ(engine::QualitySettings::ShadowDistance(), 10.0f);
  EXPECT_EQ(manager()->FanScreenPoint(),
            (Vector2{engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.8f}));
  EXPECT_TRUE(manager()->IsContinue());
}

TEST_F(LevelManagerTest, BothSequencesInOneFrameShowOnePanel) {
  Boot();
  manager()->LevelCompleted();
  manager()->LevelFailed();
  EXPECT_FALSE(manager()->IsContinue());
  // Three seconds outlast both the 1.5 s win delay and the 0.5 s fail delay, so a second panel
  // would have shown up by now.
  game_->StepSeconds(3);
  ASSERT_EQ(panels_.size(), 1u);
  EXPECT_EQ(panels_[0].type, UIElementType::LevelCompletedMenu);
  ASSERT_EQ(fans_.size(), 1u);  // the bonus only: the fail sequence ended in its first step
  EXPECT_GE(fans_[0].delta, 5);
}

TEST_F(LevelManagerTest, FailTakesBackOnlyWhatFanIncrementAdded) {
  Boot();
  const Vector2 point{10, 20};
  // 2 + 4 + 1 makes a total of 7, which the fail sends as a fourth call with delta -7.
  for (int coins : {2, 4, 1}) manager()->FanIncrement(coins, point);
  manager()->LevelFailed();
  game_->StepSeconds(1);
  ASSERT_EQ(fans_.size(), 4u);
  EXPECT_EQ(fans_[0].delta, 2);
  // An optional equals a plain Vector2 only if it holds a value, so this also proves that the
  // point was passed on.
  EXPECT_EQ(fans_[0].point, point);
  EXPECT_EQ(fans_[3].delta, -7);
  EXPECT_FALSE(fans_[3].point.has_value());  // no icons fly on the take-back
  ASSERT_EQ(panels_.size(), 1u);
  EXPECT_EQ(panels_[0].type, UIElementType::LevelFailedMenu);
}

TEST_F(LevelManagerTest, RandomFanIncrementGivesOneToFourFromTheManagersPoint) {
  Boot();
  int total = 0;
  // If the four values are equally likely, 40 draws miss a given one with a chance of about
  // 0.75^40, or 1 in 100,000, so requiring both a 1 and a 4 is not flaky in practice.
  for (int i = 0; i < 40; ++i) manager()->FanIncrement();
  ASSERT_EQ(fans_.size(), 40u);
  bool sawOne = false, sawFour = false;
  for (const FanCall& call : fans_) {
    EXPECT_GE(call.delta, 1);
    EXPECT_LE(call.delta, 4);
    EXPECT_EQ(call.point, manager()->FanScreenPoint());
    sawOne |= call.delta == 1;
    sawFour |= call.delta == 4;
    total += call.delta;
  }
  EXPECT_TRUE(sawOne && sawFour);
  EXPECT_EQ(manager()->TotalFan(), total);
}

TEST_F(LevelManagerTest, WinBonusIsNeverTakenBack) {
  Boot();
  manager()->FanIncrement(3, {});
  manager()->LevelCompleted();
  manager()->LevelFailed();
  game_->StepSeconds(3);
  ASSERT_EQ(fans_.size(), 2u);
  EXPECT_GE(fans_[1].delta, 5);
  EXPECT_LE(fans_[1].delta, 9);
  EXPECT_EQ(fans_[1].point, manager()->FanScreenPoint());
  // The bonus of 5 to 9 was sent as the second call but never entered the total, which still holds
  // just the 3 from FanIncrement.
  EXPECT_EQ(manager()->TotalFan(), 3);
}

TEST_F(LevelManagerTest, FailBeforeAnyFanIncrementTakesBackZero) {
  Boot();
  manager()->LevelFailed();
  game_->StepSeconds(1);
  // The call is still made when the total is 0, so code behind the callback has to accept a delta
  // of 0.
  ASSERT_EQ(fans_.size(), 1u);
  EXPECT_EQ(fans_[0].delta, 0);
  EXPECT_FALSE(fans_[0].point.has_value());
  ASSERT_EQ(panels_.size(), 1u);
}

TEST_F(LevelManagerTest, RealCoinsGoThroughTheLevelFlow) {
  Boot(kit_testing::KitSceneOptions{}, true);
  const int64_t start = Playframe::Shop()->Coins();
  GameMaster::IncrementFanCount(0);  // what a fail with nothing to take back sends
  EXPECT_EQ(Playframe::Shop()->Coins(), start);
  for (int coins : {2, 4, 1}) manager()->FanIncrement(coins, manager()->FanScreenPoint());
  // The balance is read without a step in between: the coins count at once, not when a later frame
  // runs.
  EXPECT_EQ(Playframe::Shop()->Coins(), start + 7);
  manager()->LevelFailed();
  game_->StepSeconds(1);
  EXPECT_EQ(Playframe::Shop()->Coins(), start);
}

TEST_F(LevelManagerTest, PanelsComeOnTheScaledClock) {
  Boot();
  const float winStart = engine::Time::TimeSinceStart();
  manager()->LevelCompleted();
  game_->StepSeconds(0.25);
  engine::Time::SetTimeScale(0);
  // 0.25 s plus these 5 s would pass the 1.5 s delay on an unscaled clock. At scale 0 the wait
  // stands still, and the frozen time does not enter the difference checked below either.
  game_->StepSeconds(5);
  EXPECT_TRUE(panels_.empty());  // frozen
  engine::Time::SetTimeScale(1);
  ASSERT_TRUE(game_->StepUntil([&] { return !panels_.empty(); }));
  EXPECT_NEAR(panels_[0].at - winStart, 1.5f, 1.5f * kFrame);

  ASSERT_TRUE(game_->LoadScene("Kit"));
  // The panel listener outlives the scene load, so the win entry must go or StepUntil would return
  // at once. The manager is a new object and needs its coin callback replaced again.
  panels_.clear();
  manager()->incrementFanCount = [](int, std::optional<Vector2>, float, float) {};
  const float failStart = engine::Time::TimeSinceStart();
  manager()->LevelFailed();
  ASSERT_TRUE(game_->StepUntil([&] { return !panels_.empty(); }));
  EXPECT_EQ(panels_[0].type, UIElementType::LevelFailedMenu);
  EXPECT_NEAR(panels_[0].at - failStart, 0.5f, 1.5f * kFrame);
}

TEST_F(LevelManagerTest, DestructionRestoresGravityAndShadowDistance) {
  Boot();
  // The last argument becomes the global gravity, so at destruction the manager has to undo a
  // change made after its own creation.
  kit_testing::Launcher()->Launch(kit_testing::Ball(), {0, 2, 3}, 1.0f, -20.0f);
  EXPECT_EQ(engine::Physics::Gravity().y, -20.0f);
  engine::Destroy(manager()->GetGameObject());
  game_->Step();
  EXPECT_EQ(engine::Physics::Gravity(), (engine::Vector3{0, -7, 0}));
  EXPECT_EQ(engine::QualitySettings::ShadowDistance(), 33.0f);
  EXPECT_FALSE(LevelManager::IsInstanceExists());
}

TEST_F(LevelManagerTest, ShortLevelListLogsAndTheLevelCanStillEnd) {
  // Two level objects cover indices 0 and 1, so level 3 has none. The manager logs that and
  // activates no level, rather than wrapping round to an existing one.
  Boot({.levelObjects = 2}, false, 3);
  ASSERT_NE(manager(), nullptr);
  EXPECT_TRUE(game_->Log().Contains(LogLevel::Error, "scene \"Kit\" has no level object 3"));
  for (const auto& level : manager()->_levels) EXPECT_FALSE(level->ActiveSelf());
  manager()->LevelFailed();
  game_->StepSeconds(1);
  EXPECT_EQ(panels_.size(), 1u);
}

}  // namespace
