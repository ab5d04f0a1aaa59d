// Mod8's round: the remote time, the countdown and its text, taps, the rows, scoring and the end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Cloth.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/DebugDraw.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RichText.h"
#include "minigames/aimed/Mod8/FPSDisplay.h"
#include "minigames/aimed/Mod8/mod8_test_support.h"
#include "template/core/Playframe.h"

namespace mod8_test {
namespace {

struct RemoteCase {
  const char* name;
  std::optional<std::string> text;
  int32_t seconds;
  bool warns;
};

TEST(Mod8Round, RemoteTimeIsReadStrictlyAndAnUnreadableValueGivesFifteen) {
  const RemoteCase rows[] = {
      {"absent", std::nullopt, 15, false},  {"15", "15", 15, false},        {"padded", " 15 ", 15, false},
      {"zero", "0", 0, false},              {"negative", "-3", -3, false},  {"empty", "", 15, true},
      {"fraction", "7.5", 15, true},        {"letters", "abc", 15, true},   {"beyond int32", "99999999999", 15, true},
  };
  for (const RemoteCase& row : rows) {
    SCOPED_TRACE(row.name);
    Mod8Game game({row.text});
    ASSERT_TRUE(GameManager::Instance());
    EXPECT_EQ(GameManager::mod8RemoteTime(), row.seconds);
    EXPECT_EQ(game.Game().Log().Contains(LogLevel::Warning, "Mod8V1Time"), row.warns);
    // The rest of the set-up completes: a ball in hand and a clock that waits for the first tap.
    if (row.seconds > 0) {
      EXPECT_TRUE(game.Manager().currentBall);
      EXPECT_FALSE(game.Manager().isGameOver);
      EXPECT_FLOAT_EQ(game.Manager().timeToFinish, static_cast<float>(row.seconds));
    }
  }
}

struct EndCase {
  const char* name;
  std::string remote;
  int taps;          // taps before the end, one per ball
  bool endsAtBoot;   // over before any tap
  double endsAfter;  // seconds after the first tap, when it does not end at boot
};

TEST(Mod8Round, TheRoundEndsOnTimeAndTheRewardPanelShowsOnceWithTheScore) {
  const EndCase rows[] = {
      {"zero ends on the first frame", "0", 0, true, 0},
      {"negative ends just after the first tap", "-3", 1, false, 0},
      {"two seconds", "2", 2, false, 2},
  };
  for (const EndCase& row : rows) {
    SCOPED_TRACE(row.name);
    Mod8Game game({row.remote});
    auto& manager = game.Manager();
    EXPECT_EQ(manager.isGameOver, row.endsAtBoot);
    if (!row.endsAtBoot) {
      ASSERT_TRUE(game.WaitForBall());
      game.Tap();
      game.Game().Step(1);
      const double tapped = Time::TimeSinceStart();
      EXPECT_TRUE(manager.gameStarted);
      if (row.taps > 1) {
        ASSERT_TRUE(game.WaitForBall());
        game.Tap();
      }
      ASSERT_TRUE(game.Game().StepUntil([&] { return manager.isGameOver; }, 400));
      EXPECT_NEAR(Time::TimeSinceStart() - tapped, row.endsAfter, 2.0 / 60);
    }
    const double endedAt = Time::TimeSinceStart();
    // A test tween on the template's canvas keeps running through the end.
    float probe = 0;
    Tweens::To(TweenProperty<float>{nullptr, [&] { return probe; }, [&](const float& v) { probe = v; }}, 1.0f, 4.0f);
    manager.score += 17;
    ASSERT_TRUE(game.Game().StepUntil([&] { return game.BonusReward(); }, 200));
    EXPECT_NEAR(Time::TimeSinceStart() - endedAt, GameManager::REWARD_DELAY, 2.0 / 60);
    // The reward is the score when the panel opens (a throw still in flight may have added to it).
    EXPECT_EQ(Playframe::UI()->BonusLevelRewardAmount(), manager.score);
    EXPECT_GE(manager.score, 17);
    // The rows stop; the other tween runs on; later taps do nothing.
    game.Game().Step(3);
    const float topStopped = manager.topRow->LocalPosition().x;
    const float probeNow = probe;
    ThrowScriptTest* lastThrown = manager.prevBall.Get();
    game.Game().StepSeconds(1.0);
    game.Tap();
    game.Game().StepSeconds(0.5);
    EXPECT_FLOAT_EQ(manager.topRow->LocalPosition().x, topStopped);
    EXPECT_GT(probe, probeNow);
    EXPECT_EQ(manager.prevBall.Get(), lastThrown);
    EXPECT_TRUE(game.BonusReward());
  }
}

TEST(Mod8Round, TheZeroRoundEndsBeforeAnyTapWithRewardZero) {
  Mod8Game game({std::string("0")});
  EXPECT_TRUE(game.Manager().isGameOver);
  EXPECT_FALSE(game.Manager().gameStarted);
  ASSERT_TRUE(game.StepUntilEnded(200));
  EXPECT_TRUE(game.BonusReward());
  EXPECT_EQ(Playframe::UI()->BonusLevelRewardAmount(), 0);
}

TEST(Mod8Round, TimerTextRoundsHalfAwayFromZero) {
  const std::pair<float, const char*> rows[] = {{14.5f, "15"}, {0.4f, "0"}, {2.5f, "3"}, {1.49f, "1"}};
  Mod8Game game;
  for (const auto& [left, text] : rows) {
    SCOPED_TRACE(text);
    game.Manager().timeToFinish = left;
    game.Game().Step(1);
    EXPECT_EQ(game.Manager().scoreText->Text(), text);
  }
}

TEST(Mod8Round, TapsNeedABallInHandAndTheRowsStartOnlyOnce) {
  Mod8Game game({std::nullopt, /*tutorialSeen*/ false});
  auto& manager = game.Manager();
  EXPECT_TRUE(manager.tutorial->ActiveSelf());
  const float topStart = manager.topRow->LocalPosition().x;
  const float bottomStart = manager.bottomRow->LocalPosition().x;
  game.Game().StepSeconds(1.0);
  // Rows hold still and the clock waits until the first tap.
  EXPECT_FLOAT_EQ(manager.topRow->LocalPosition().x, topStart);
  EXPECT_FLOAT_EQ(manager.timeToFinish, 15.0f);
  ASSERT_TRUE(game.WaitForBall());
  game.Tap();
  game.Game().Step(1);
  EXPECT_FALSE(manager.tutorial->ActiveSelf());
  EXPECT_EQ(Prefs::GetInt(GameManager::TUTORIAL_KEY, 0), 1);
  ThrowScriptTest* thrown = manager.prevBall.Get();
  ASSERT_NE(thrown, nullptr);
  EXPECT_FALSE(manager.ballInHand);
  // A tap within the second after a throw is ignored.
  game.Game().StepSeconds(0.5);
  game.Tap();
  game.Game().Step(1);
  EXPECT_EQ(manager.prevBall.Get(), thrown);
  EXPECT_FALSE(manager.ballInHand);
  ASSERT_TRUE(game.WaitForBall(60));
  // The rows move from where they stood, by the relative legs.
  const double t = 1.0 + 1.0 / 60;
  game.Game().StepSeconds(4.5 - t);
  EXPECT_NEAR(manager.topRow->LocalPosition().x - topStart, game.RowOffset(GameManager::TOP_ROW_TRAVEL, 4.5), 0.1f);
  EXPECT_NEAR(manager.bottomRow->LocalPosition().x - bottomStart, game.RowOffset(GameManager::BOTTOM_ROW_TRAVEL, 4.5), 0.1f);
  // A second accepted tap does not restart them.
  game.Tap();
  game.Game().Step(1);
  EXPECT_NE(manager.prevBall.Get(), thrown);
  game.Game().StepSeconds(9.0 - 4.5 - 1.0 / 60);
  EXPECT_NEAR(manager.topRow->LocalPosition().x - topStart, GameManager::TOP_ROW_TRAVEL, 0.1f);
}

TEST(Mod8Round, ABallInHandIsNeverMissingWhenThePoolHasRoomAndWaitsWhenItHasNone) {
  Mod8Options options;
  options.layout.poolSize = 1;
  Mod8Game game(options);
  auto& manager = game.Manager();
  ASSERT_TRUE(game.WaitForBall());
  game.Tap();
  // The only ball is in flight: no ball comes to hand, and taps stay ignored.
  game.Game().StepSeconds(1.5);
  EXPECT_FALSE(manager.currentBall);
  EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Warning, "no ball"));
  game.Tap();
  game.Game().Step(1);
  EXPECT_FALSE(manager.ballInHand);
}

TEST(Mod8Round, ColoursPayTheirPointsAsScoreAndCoins) {
  const std::pair<int, int32_t> rows[] = {{0, 7}, {1, 6}, {2, 3}, {3, 5}, {9, 0}};
  for (const auto& [colour, points] : rows) {
    SCOPED_TRACE(colour);
    EXPECT_EQ(ScoreControl::For(static_cast<HoopTypeControl>(colour)), points);
  }
  Mod8Game game;
  auto& manager = game.Manager();
  auto* scorer = manager.topRow->GetGameObject()->GetComponentInChildren<ScoreManager>();
  ASSERT_NE(scorer, nullptr);
  for (const auto& [colour, points] : rows) {
    SCOPED_TRACE(colour);
    scorer->parent->hoopType = static_cast<HoopTypeControl>(colour);
    const int32_t before = manager.score;
    const int64_t balance = game.Balance();
    scorer->ballPos = scorer->GetTransform()->Position();
    scorer->score.Invoke();
    EXPECT_EQ(manager.score - before, points);
    game.Game().StepSeconds(1.5);  // the coins fly to the counter
    EXPECT_EQ(game.Balance() - balance, points);
  }
}

TEST(Mod8Round, EveryEntryScoresAndThePopUpShowsForItsTime) {
  Mod8Game game;
  auto& manager = game.Manager();
  auto* scorer = manager.topRow->GetGameObject()->GetComponentInChildren<ScoreManager>();
  ASSERT_NE(scorer, nullptr);
  const int32_t points = scorer->Points();
  // The hoop's label shows its points from the start.
  EXPECT_EQ(scorer->hoopPointText->Text(), std::to_string(points));
  GameObject* ball = GameObject::Create("Probe");
  ball->SetTag(TagControl::ball);
  auto* sphere = ball->AddComponent<SphereCollider>();
  sphere->SetRadius(0.12f);
  scorer->OnTriggerEnter(*sphere);
  scorer->OnTriggerEnter(*sphere);
  EXPECT_EQ(manager.score, 2 * points);
  EXPECT_TRUE(scorer->_pointText->ActiveSelf());
  EXPECT_EQ(scorer->pointScoreText->Text(), std::to_string(points));
  EXPECT_TRUE(scorer->_cloth->Enabled());
  game.Game().StepSeconds(1.25);
  EXPECT_FALSE(scorer->_pointText->ActiveSelf());
  game.Game().StepSeconds(2.3);
  EXPECT_FALSE(scorer->_cloth->Enabled());
}

TEST(Mod8Round, TheDebugOverlayReadsTheSmoothedFrameTime) {
  Mod8Game game;
  GameObject* overlay = nullptr;
  for (GameObject* root : SceneManager::GetActiveScene().Roots()) {
    if (root->CompareName("FPSDisplay")) overlay = root;
  }
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->ActiveSelf());
  overlay->SetActive(true);
  auto* fps = overlay->GetComponent<FPSDisplay>();
  game.Game().Step(240);
  EXPECT_NEAR(fps->deltaTime, 1.0f / 60, 1e-4f);
  EXPECT_EQ(fps->Text(), "16.7 ms (60 fps)");
  EXPECT_EQ(FPSDisplay::BandHeight(1920), 38);
  bool drawn = false;
  auto* debug = World::Current().TryGet<DebugLines>();
  ASSERT_NE(debug, nullptr);
  for (const DebugLabel& label : debug->Labels()) {
    if (label.text == "16.7 ms (60 fps)") {
      drawn = true;
      EXPECT_FLOAT_EQ(label.size, 38);
      EXPECT_FLOAT_EQ(label.screen.y, 1920 - 38);
      EXPECT_FLOAT_EQ(label.screen.x, 0);
    }
  }
  EXPECT_TRUE(drawn);
}

}  // namespace
}  // namespace mod8_test
