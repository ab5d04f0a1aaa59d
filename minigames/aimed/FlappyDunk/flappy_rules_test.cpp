// FlappyDunk's level rules through the real triggers: the ball is teleported through a hoop's
// enabler and basket box, or past a hoop, while the pool places hoops on its own timer.
#include "engine/core/random/Random.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "minigames/aimed/FlappyDunk/InputManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RichText.h"
#include "minigames/aimed/FlappyDunk/flappy_test_support.h"

namespace {

using namespace flappy_test;

std::string Label(FlappyGame& game) { return game.Levels().scoreText->Text(); }

TEST(FlappyDunkLevels, MissesAllowedAreHoopsLessBasketsPlusOne) {
  // Each row follows hoops − required + 1: 5 and 2 give 4 misses. In the last row 4 of 4 hoops are
  // needed, so the first miss already decides the level.
  const struct {
    int32_t hoops, required, misses;
  } cases[] = {{5, 2, 4}, {6, 3, 4}, {6, 4, 3}, {7, 5, 3}, {8, 6, 3}, {4, 4, 1}};
  for (const auto& row : cases) {
    SCOPED_TRACE(std::to_string(row.hoops) + " / " + std::to_string(row.required));
    FlappyOptions options;
    // With one entry in each list, the level reads this row whatever its index, since an index
    // past the list falls back to entry 0.
    options.layout.hoopsPerLevel = {row.hoops};
    options.layout.basketsRequired = {row.required};
    FlappyGame game(options);
    EXPECT_EQ(game.Levels().maxAmountOfMisses, row.misses);
    EXPECT_EQ(static_cast<int32_t>(game.Levels().hoops.size()), row.hoops);
  }
  // The shipped levels.
  const int32_t shipped[] = {4, 4, 3, 3, 3};
  for (int level = 0; level < 5; ++level) {
    FlappyGame game(AtLevel(level));
    EXPECT_EQ(game.Levels().maxAmountOfMisses, shipped[level]) << level;
    EXPECT_EQ(Label(game), "0 / " + std::to_string(game.Layout().basketsRequired[static_cast<size_t>(level)])) << level;
  }
}

TEST(FlappyDunkLevels, SixHoopsFourBasketsFailsAtTheThirdMiss) {
  // Level index 2 has 6 hoops and needs 4 baskets. After three misses only 3 hoops of the pass are
  // left, too few for 4 baskets, and 6 − 4 + 1 = 3 is the limit.
  FlappyGame game(AtLevel(2));
  ASSERT_EQ(game.Levels().maxAmountOfMisses, 3);
  game.StartResting();
  for (int miss = 1; miss <= 3; ++miss) {
    const int hoop = game.WaitForPlacement();
    // The result indexes the pool from here on, so a negative one has to stop the test first.
    ASSERT_GE(hoop, 0);
    game.PassBy(hoop);
    EXPECT_EQ(game.Levels().amountOfMisses, miss);
    // Checked on every turn, so ending one miss early fails here as surely as ending late.
    EXPECT_EQ(game.Ended(), miss == 3) << miss;
  }
  EXPECT_TRUE(game.Boot().Failed());
  EXPECT_EQ(game.LastPulse(), HapticKind::Failure);
  EXPECT_EQ(game.Manager().BallXMovement(), 0);
}

TEST(FlappyDunkLevels, SixHoopsFourBasketsWinsAtTheFourthBasketAndCountsOnTheLabel) {
  FlappyGame game(AtLevel(2));
  EXPECT_EQ(Label(game), "0 / 4");
  const int64_t start = game.Boot().Balance();
  game.StartResting();
  // The end is checked after each basket: the first three must leave the level running, and the
  // fourth must end it in the same call.
  for (int basket = 1; basket <= 4; ++basket) {
    const int hoop = game.WaitForPlacement();
    ASSERT_GE(hoop, 0);
    game.DropThrough(hoop);
    EXPECT_EQ(game.Manager().Score(), basket);
    EXPECT_EQ(Label(game), std::to_string(basket) + " / 4");
    EXPECT_EQ(game.Ended(), basket == 4) << basket;
  }
  auto* ui = Playframe::UI();
  ASSERT_NE(ui, nullptr);
  // The particles and the success pulse come with the winning basket itself, while the completed
  // panel is still to come.
  EXPECT_TRUE(ui->celebrationParticlesRoot && ui->celebrationParticlesRoot->ActiveSelf());
  EXPECT_EQ(game.LastPulse(), HapticKind::Success);
  EXPECT_FALSE(game.Boot().Completed()) << "the completed panel waits 1.5 s";
  // 1.3 s stays short of the panel's 1.5 s delay; the bounded wait after it then covers the moment
  // the panel appears.
  game.Game().StepSeconds(1.3);
  EXPECT_FALSE(game.Boot().Completed());
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Boot().Completed(); }, 30));
  EXPECT_FALSE(game.Boot().Failed());
  game.Game().StepSeconds(1.0);
  // Four baskets at 5 each make 20, with nothing added on top for the win.
  EXPECT_EQ(game.Boot().Balance(), start + 4 * ScoreTrigger::kFansPerBasket);
}

TEST(FlappyDunkLevels, TapsDoNothingAfterEitherEnd) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "won" : "lost");
    FlappyOptions options;
    // Two hoops and one basket let a single drop win the level, while a second hoop stays in the
    // pool to show whether placement goes on after a loss.
    options.layout.hoopsPerLevel = {2};
    options.layout.basketsRequired = {1};
    FlappyGame game(options);
    game.StartResting();
    const int hoop = game.WaitForPlacement();
    ASSERT_GE(hoop, 0);
    if (win) {
      game.DropThrough(hoop);
    } else {
      // Called directly because one missed hoop would not lose here: 2 − 1 + 1 = 2 misses are
      // allowed.
      game.Levels().FailGame();
    }
    ASSERT_TRUE(game.Ended());
    const Vector3 at = game.BallPosition();
    game.Tap();
    game.Game().Step(10);
    // A kick makes the body dynamic, so a ball that is still kinematic has received none.
    EXPECT_TRUE(game.BallBody().IsKinematic()) << "no kick";
    EXPECT_NEAR((game.BallPosition() - at).Magnitude(), 0, 1e-5f);
    // Nor does the pool place another hoop (a won level moves on by itself after its panel).
    if (!win) {
      const int latest = game.Levels().LatestHoop();
      const Vector3 placed = game.HoopPosition(latest);
      // Four seconds outlast the 3.5 s between placements, so a timer still running would have
      // placed the second hoop by now.
      game.Game().StepSeconds(4.0);
      EXPECT_EQ(game.Levels().LatestHoop(), latest);
      // In a pool of two, 1 − latest is the other index; that hoop must still be at the pool's
      // waiting position.
      EXPECT_EQ(game.HoopPosition(1 - latest), Vector3(250, -25, 0));
      EXPECT_EQ(game.HoopPosition(latest), placed);
    }
  }
}

TEST(FlappyDunkLevels, TheFloorFailsTheLevelAtOnce) {
  FlappyGame game;
  // A single tap starts the game and kicks the ball; with no second one, gravity brings it down to
  // the floor.
  game.Tap();
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Ended(); }, 400));
  EXPECT_TRUE(game.Boot().Failed());
  EXPECT_EQ(game.LastPulse(), HapticKind::Failure);
  // A ball touching the floor has its centre one radius above floorTop; the extra 0.05 m allows
  // for where the physics step leaves it.
  EXPECT_LT(game.BallPosition().y, game.Layout().floorTop + game.Layout().ballRadius + 0.05f);
  EXPECT_EQ(game.Manager().Score(), 0);
}

// --- Spawning ---------------------------------------------------------------------------------

TEST(FlappyDunkSpawning, NoHoopBeforeTheFirstTapThenOneSecondAfterItThenEveryThreeAndAHalf) {
  FlappyOptions options;
  // Nine hoops and two baskets allow 9 − 2 + 1 = 8 misses, so flying over the five hoops measured
  // below cannot end the run.
  options.layout.hoopsPerLevel = {9};
  options.layout.basketsRequired = {2};
  FlappyGame game(options);
  // Five seconds are longer than the 3.5 s spawn interval, so a timer that ran before the first
  // tap would show up as a placed hoop.
  game.Game().StepSeconds(5.0);
  EXPECT_EQ(game.Levels().LatestHoop(), -1);
  for (int i = 0; i < static_cast<int>(game.Levels().hoops.size()); ++i) {
    EXPECT_EQ(game.HoopPosition(i), Vector3(250, -25, 0)) << "waits in the pool";
  }
  const double tapFrame = static_cast<double>(game.Game().Frame()) + 1;  // the press lands in the next frame
  game.Tap();
  std::vector<double> placedAt;
  std::vector<float> aheadBy;
  // Flying high over every hoop.
  while (placedAt.size() < 5 && game.Game().Frame() < tapFrame + 60 * 20) {
    // A placement is seen as a change of the latest index across one frame. That is enough here
    // because neighbouring placements in a pool of nine have different indices.
    const int before = game.Levels().LatestHoop();
    game.FlyFrame();
    if (game.Levels().LatestHoop() != before) {
      placedAt.push_back((static_cast<double>(game.Game().Frame()) - tapFrame) / 60.0);
      const Vector3 hoop = game.HoopPosition(game.Levels().LatestHoop());
      // Measured in the frame of the placement, before the ball's further flight shortens the
      // distance.
      aheadBy.push_back(hoop.x - game.BallPosition().x);
      EXPECT_GE(hoop.y, game.Levels().hoopMin);
      EXPECT_LE(hoop.y, game.Levels().hoopMax);
      EXPECT_EQ(hoop.z, 0);
    }
    // An ended level places no more hoops, so the loop would otherwise run on to its time limit
    // and hide the cause.
    ASSERT_FALSE(game.Ended()) << "the ball stays up";
  }
  ASSERT_EQ(placedAt.size(), 5u);
  const double frame = 1.0 / 60.0;
  // Placements are noticed at whole frames only, hence the slack of one and a half frames, or
  // 0.025 s.
  EXPECT_NEAR(placedAt[0], 1.0, 1.5 * frame);
  // The gaps are taken between neighbours rather than from the tap, so a small drift in each one
  // does not add up.
  for (size_t i = 1; i < placedAt.size(); ++i) EXPECT_NEAR(placedAt[i] - placedAt[i - 1], 3.5, 1.5 * frame) << i;
  for (float ahead : aheadBy) EXPECT_NEAR(ahead, 5.0f, 1e-4f);
}

TEST(FlappyDunkSpawning, ThePoolWrapsInOrderAndItsLastEntryGetsItsMissCheck) {
  FlappyOptions options;
  options.layout.hoopsPerLevel = {3};
  options.layout.basketsRequired = {1};  // three misses allowed
  FlappyGame game(options);
  game.StartResting();
  std::vector<int> order;
  for (int k = 0; k < 3; ++k) {
    const int hoop = game.WaitForPlacement();
    ASSERT_GE(hoop, 0);
    order.push_back(hoop);
    if (k == 2) {
      // The pool's last entry: currentHoop has already gone back to 0, and its miss still counts.
      EXPECT_EQ(game.Levels().currentHoop, 0);
      // The third miss meets the limit of 3 − 1 + 1 = 3, so the failure shows that the check ran
      // for the hoop at index 2 although currentHoop reads 0.
      game.PassBy(hoop);
      EXPECT_EQ(game.Levels().amountOfMisses, 3);
      EXPECT_TRUE(game.Boot().Failed());
    } else {
      game.PassBy(hoop);
      EXPECT_EQ(game.Levels().amountOfMisses, k + 1);
    }
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  // Without the end, the order goes on from the start.
  FlappyOptions longer;
  // Only 3 − 3 + 1 = 1 miss is allowed, but the ball rests while the hoops are placed ahead of it.
  // None is passed, so nothing ends the run before the five placements.
  longer.layout.hoopsPerLevel = {3};
  longer.layout.basketsRequired = {3};
  FlappyGame wraps(longer);
  wraps.StartResting();
  std::vector<int> wrapped;
  for (int k = 0; k < 5; ++k) wrapped.push_back(wraps.WaitForPlacement());
  EXPECT_EQ(wrapped, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST(FlappyDunkSpawning, AnEmptyPoolPlacesNothingAndLogs) {
  FlappyOptions options;
  options.layout.hoopsPerLevel = {0};
  options.layout.basketsRequired = {2};
  FlappyGame game(options);
  EXPECT_TRUE(game.Levels().hoops.empty());
  game.StartResting();
  // Eight seconds cover two full spawn intervals of 3.5 s, so placement has come due with nothing
  // to place.
  game.Game().StepSeconds(8.0);
  EXPECT_EQ(game.Levels().LatestHoop(), -1);
  EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Error, "pool is empty"));
}

TEST(FlappyDunkSpawning, ShortListsLogAndPlayTheFirstEntry) {
  FlappyOptions options = AtLevel(3);
  // Index 3 lies past both lists, so each logs under its own name and falls back to entry 0. The
  // unused 5 tells this fallback apart from one to the last entry.
  options.layout.hoopsPerLevel = {4, 5};
  options.layout.basketsRequired = {2};
  FlappyGame game(options);
  EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Error, "amountOfHoopsEachLevel"));
  EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Error, "amountOfBasketsRequired"));
  EXPECT_EQ(game.Levels().hoops.size(), 4u);
  // Both fallbacks feed the limit: 4 hoops − 2 baskets + 1 = 3.
  EXPECT_EQ(game.Levels().maxAmountOfMisses, 3);
  EXPECT_EQ(Label(game), "0 / 2");
}

// --- Arming and scoring -----------------------------------------------------------------------

TEST(FlappyDunkScoring, OnlyAnEntryFromAboveArmsTheBasketBox) {
  FlappyGame game;
  game.StartResting();
  const int hoop = game.WaitForPlacement();
  ASSERT_GE(hoop, 0);
  const Vector3 ring = game.HoopPosition(hoop);
  EXPECT_FALSE(game.ScoreBox(hoop).Enabled()) << "starts off";
  // From below: the ball comes up under the enabler's centre.
  game.PutBall(ring + Vector3(0, -1.0f, 0));
  // This step settles the ball outside the enabler, so that the next move counts as an entry.
  game.StepPhysics();
  // The ball is 0.1 m below the enabler's centre, so the height difference is +0.1 and the box
  // stays off, although the ball is inside the enabler.
  game.PutBall(ring + Vector3(0, game.Layout().enablerCentre.y - 0.1f, 0));
  game.StepPhysics();
  EXPECT_FALSE(game.ScoreBox(hoop).Enabled());
  EXPECT_EQ(game.Manager().Score(), 0);
  // From above.
  game.PutBall(ring + Vector3(0, 1.0f, 0));
  // The ball has to leave the enabler first; moving it upward inside the trigger would raise no
  // new entry.
  game.StepPhysics();
  // Now the difference is −0.1, which arms the box. The ball has not reached the box itself, so it
  // stays armed for the check.
  game.PutBall(ring + Vector3(0, game.Layout().enablerCentre.y + 0.1f, 0));
  game.StepPhysics();
  EXPECT_TRUE(game.ScoreBox(hoop).Enabled());
}

TEST(FlappyDunkScoring, ABasketSwitchesTheBoxOffUntilTheNextArmingAlsoWhenTheHoopIsReused) {
  FlappyOptions options;
  // Two baskets are needed from two hoops, so the first one does not win and the pool goes on to
  // use hoop 0 again.
  options.layout.hoopsPerLevel = {2};
  options.layout.basketsRequired = {2};
  FlappyGame game(options);
  game.StartResting();
  int hoop = game.WaitForPlacement();
  ASSERT_EQ(hoop, 0);
  game.DropThrough(hoop);
  ASSERT_EQ(game.Manager().Score(), 1);
  EXPECT_FALSE(game.ScoreBox(hoop).Enabled());
  // Into the basket box again, straight from below the ring: nothing.
  const Vector3 ring = game.HoopPosition(hoop);
  game.PutBall(ring + Vector3(0, game.Layout().scoreTriggerCentre.y, 0));
  game.StepPhysics();
  EXPECT_EQ(game.Manager().Score(), 1);
  // The pool reuses hoop 0 two placements later: it is still off until armed from above. (The
  // ball moves on in between, so the two hoops are placed apart.)
  ASSERT_EQ(game.WaitForPlacement(), 1);
  // The ball waits 2.5 m short of hoop 1 and above it. Passing it would be a miss, and with 2 − 2
  // + 1 = 1 allowed, that would end the level before hoop 0 returns.
  game.PutBall({game.HoopPosition(1).x - 2.5f, game.HoopPosition(1).y + 2.0f, 0});
  ASSERT_EQ(game.WaitForPlacement(), 0);
  EXPECT_FALSE(game.ScoreBox(0).Enabled());
  const Vector3 moved = game.HoopPosition(0);
  // Placed straight into the box without crossing the enabler, so the score can only stay at 1 if
  // the reused hoop came back unarmed.
  game.PutBall(moved + Vector3(0, game.Layout().scoreTriggerCentre.y, 0));
  game.StepPhysics();
  EXPECT_EQ(game.Manager().Score(), 1);
  // Dropping from above arms the box and then enters it, which shows that the earlier basket did
  // not disable the hoop for good.
  game.DropThrough(0);
  EXPECT_EQ(game.Manager().Score(), 2);
}

TEST(FlappyDunkScoring, ABasketRunsTheNetForThreeAndAHalfSecondsScoredForTwoAndAHalfAndPaysFive) {
  FlappyGame game;
  const int64_t start = game.Boot().Balance();
  game.StartResting();
  const int hoop = game.WaitForPlacement();
  ASSERT_GE(hoop, 0);
  auto* cloth = game.Hoop(hoop).GetComponentInChildren<Cloth>(true);
  ASSERT_NE(cloth, nullptr);
  EXPECT_FALSE(cloth->Enabled());
  ASSERT_EQ(cloth->SphereColliders().size(), 1u);
  // Both halves of the pair are the ball's own sphere, so the net is set up to meet this ball and
  // no other sphere.
  EXPECT_EQ(cloth->SphereColliders()[0].first.Get(), game.BallBody().GetComponent<SphereCollider>());
  EXPECT_EQ(cloth->SphereColliders()[0].second.Get(), game.BallBody().GetComponent<SphereCollider>());

  const Vector3 ring = game.HoopPosition(hoop);
  game.PutBall(ring + Vector3(0, 1.0f, 0));
  game.StepPhysics();
  game.PutBall(ring + Vector3(0, game.Layout().enablerCentre.y + 0.1f, 0));
  game.StepPhysics();
  // Counted after arming and before the basket, so the entry at this index is the first pulse that
  // the basket itself causes.
  const size_t haptics = game.Pulses().size();
  game.PutBall(ring + Vector3(0, game.Layout().scoreTriggerCentre.y, 0));
  // Stepping until the score changes pins scoredAt to that frame; both durations below are
  // measured from it.
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Manager().Score() == 1; }, 4));
  const double scoredAt = static_cast<double>(game.Game().Frame()) / 60.0;
  EXPECT_TRUE(cloth->Enabled());
  EXPECT_TRUE(game.Manager().HasScored());
  ASSERT_GT(game.Pulses().size(), haptics);
  EXPECT_EQ(game.Pulses()[haptics], HapticKind::MediumImpact);
  // The coins fly from the ball's screen point.
  const Vector3 ballPos = game.Hoop(hoop).GetComponentInChildren<ScoreTrigger>(true)->ballPos;
  EXPECT_NEAR(ballPos.x, ring.x, 1e-4f);
  EXPECT_NEAR(ballPos.y, ring.y + game.Layout().scoreTriggerCentre.y, 1e-4f);
  game.Game().StepSeconds(1.0);
  EXPECT_EQ(game.Boot().Balance(), start + 5);

  ASSERT_TRUE(game.Game().StepUntil([&] { return !game.Manager().HasScored(); }, 200));
  // Two frames of slack, about 0.033 s, cover the rounding of the start and of the end to whole
  // frames.
  EXPECT_NEAR(static_cast<double>(game.Game().Frame()) / 60.0 - scoredAt, 2.5, 2.0 / 60.0);
  // The cloth outlasts the flag by 3.5 − 2.5 = 1 s, so it must still be on here.
  EXPECT_TRUE(cloth->Enabled());
  ASSERT_TRUE(game.Game().StepUntil([&] { return !cloth->Enabled(); }, 200));
  EXPECT_NEAR(static_cast<double>(game.Game().Frame()) / 60.0 - scoredAt, 3.5, 2.0 / 60.0);
}

// --- Misses -----------------------------------------------------------------------------------

TEST(FlappyDunkMisses, AHoopPassedByMoreThanAMetreWithoutABasketIsOneMiss) {
  // This level allows 3 misses, so the one counted here does not end it and the later checks still
  // run.
  FlappyGame game(AtLevel(4));
  game.StartResting();
  const int hoop = game.WaitForPlacement();
  ASSERT_GE(hoop, 0);
  const Vector3 ring = game.HoopPosition(hoop);
  // Less than a metre beyond: not yet.
  game.PutBall({ring.x + 0.9f, ring.y + 2.0f, 0});
  game.StepPhysics();
  EXPECT_EQ(game.Levels().amountOfMisses, 0);
  // 0.9 m beyond the ring counts nothing and 1.1 m counts one, which brackets the 1 m limit. Two
  // metres above the ring the ball is clear of the hoop's triggers.
  game.PutBall({ring.x + 1.1f, ring.y + 2.0f, 0});
  game.StepPhysics();
  EXPECT_EQ(game.Levels().amountOfMisses, 1);
  // Once per hoop.
  game.PutBall({ring.x + 3.0f, ring.y + 2.0f, 0});
  // A second of frames with the ball well past the limit gives a repeated count every chance to
  // show.
  game.Game().StepSeconds(1.0);
  EXPECT_EQ(game.Levels().amountOfMisses, 1);
}

TEST(FlappyDunkMisses, ABasketKeepsItsOwnHoopsCheckQuiet) {
  FlappyGame game(AtLevel(4));
  game.StartResting();
  const int hoop = game.WaitForPlacement();
  ASSERT_GE(hoop, 0);
  // As in play: the ball reaches a hoop about 2.5 s after its placement.
  game.Game().StepSeconds(2.5);
  game.DropThrough(hoop);
  ASSERT_EQ(game.Manager().Score(), 1);
  // The ball is now beyond the 1 m limit while the flag is still up, so the check runs and must
  // count nothing.
  game.PassBy(hoop);
  game.Game().StepSeconds(0.5);
  EXPECT_EQ(game.Levels().amountOfMisses, 0);
  // The next hoop, passed by after the window lapsed, is a miss.
  const int next = game.WaitForPlacement();
  ASSERT_GE(next, 0);
  // The next hoop comes 3.5 s after the first, while the flag still holds until about 5 s. Passing
  // it before the flag drops would be excused as well, and the miss would not count.
  ASSERT_TRUE(game.Game().StepUntil([&] { return !game.Manager().HasScored(); }, 200));
  game.PassBy(next);
  EXPECT_EQ(game.Levels().amountOfMisses, 1);
}

// --- Fade -------------------------------------------------------------------------------------

float BaseAlpha(MeshRenderer* renderer) {
  return renderer->GetMaterial()->GetColor(Material::PropertyToID("_BaseColor")).a;
}

TEST(FlappyDunkFade, TheRemoteValueAndTheSceneFlagDecideWhetherAScoredHoopFades) {
  // Each text is paired with whether it reads as a non-zero integer; no value means it is
  // unreadable. Surrounding spaces and a minus sign are accepted, while letters, a decimal point
  // and a number beyond 32 bits are not.
  const std::pair<const char*, std::optional<bool>> remote[] = {
      {"0", false}, {"1", true}, {"-1", true}, {" 2 ", true}, {"", std::nullopt}, {"abc", std::nullopt}, {"1.0", std::nullopt}, {"99999999999", std::nullopt},
  };
  for (bool flag : {false, true}) {
    for (const auto& [text, nonZero] : remote) {
      SCOPED_TRACE(std::string("'") + text + "' flag " + (flag ? "true" : "false"));
      FlappyOptions options;
      options.invisHoop = text;
      options.layout.hoopGoesInvis = flag;
      FlappyGame game(options);
      // A non-zero remote value inverts the scene's flag: "1" with the flag false fades, "1" with
      // the flag true does not. An unreadable text counts as 0, so the flag stands as it is.
      const bool fades = flag != nonZero.value_or(false);
      EXPECT_EQ(game.Levels().hoopGoesInvis, fades);
      // The log entry is tied to unreadable texts alone; a plain "0" gives the same result as they
      // do but must stay silent.
      EXPECT_EQ(game.Game().Log().Contains(LogLevel::Error, LevelManager::INVIS_HOOP_KEY), !nonZero.has_value());
      game.StartResting();
      const int hoop = game.WaitForPlacement();
      ASSERT_GE(hoop, 0);
      game.DropThrough(hoop);
      ASSERT_EQ(game.Manager().Score(), 1);
      auto* trigger = game.Hoop(hoop).GetComponentInChildren<ScoreTrigger>(true);
      // At 0.3 s the alpha must lie strictly between its ends, which tells a gradual fade from a
      // sudden switch. At 0.65 s in total it must have arrived at 0.
      game.Game().StepSeconds(0.3);
      if (fades) {
        EXPECT_GT(BaseAlpha(trigger->paign.Get()), 0.0f) << "fading";
        EXPECT_LT(BaseAlpha(trigger->paign.Get()), 1.0f) << "fading";
      }
      game.Game().StepSeconds(0.35);
      EXPECT_EQ(BaseAlpha(trigger->paign.Get()), fades ? 0.0f : 1.0f);
      EXPECT_EQ(BaseAlpha(trigger->net.Get()), fades ? 0.0f : 1.0f);
      // The board's collider goes with its look, so the ball flies through a board that can no
      // longer be seen.
      EXPECT_EQ(trigger->paignCollider->Enabled(), !fades);
      const Color board = trigger->paign->GetMaterial()->GetColor(Material::PropertyToID("_BaseColor"));
      EXPECT_EQ(board.r, 1.0f) << "alpha only";
      // The other hoops keep their look.
      for (int other = 0; other < static_cast<int>(game.Levels().hoops.size()); ++other) {
        // The scored hoop is skipped. The others must keep full alpha, which would fail if the
        // hoops shared one material.
        if (other == hoop) continue;
        auto* untouched = game.Hoop(other).GetComponentInChildren<ScoreTrigger>(true);
        EXPECT_EQ(BaseAlpha(untouched->paign.Get()), 1.0f);
        EXPECT_EQ(BaseAlpha(untouched->net.Get()), 1.0f);
        EXPECT_TRUE(untouched->paignCollider->Enabled());
      }
    }
  }
  // Not set at all: "0".
  FlappyGame unset;
  EXPECT_FALSE(unset.Levels().hoopGoesInvis);
  EXPECT_FALSE(unset.Game().Log().Contains(LogLevel::Error, LevelManager::INVIS_HOOP_KEY));
}

TEST(FlappyDunkFade, AFadedHoopStaysFadedWhenThePoolReusesIt) {
  FlappyOptions options;
  // With the scene's flag left at its default, the remote 1 turns fading on.
  options.invisHoop = "1";
  options.layout.hoopsPerLevel = {2};
  options.layout.basketsRequired = {2};
  FlappyGame game(options);
  game.StartResting();
  ASSERT_EQ(game.WaitForPlacement(), 0);
  game.DropThrough(0);
  ASSERT_EQ(game.Manager().Score(), 1);
  ASSERT_EQ(game.WaitForPlacement(), 1);
  // Held short of hoop 1, as passing it would use up the only miss allowed, 2 − 2 + 1 = 1, and
  // stop the pool before hoop 0 comes round.
  game.PutBall({game.HoopPosition(1).x - 2.5f, game.HoopPosition(1).y + 2.0f, 0});
  ASSERT_EQ(game.WaitForPlacement(), 0);
  auto* trigger = game.Hoop(0).GetComponentInChildren<ScoreTrigger>(true);
  // Placing the hoop again only moves it: alpha and collider keep what the first basket left.
  EXPECT_EQ(BaseAlpha(trigger->paign.Get()), 0.0f);
  EXPECT_EQ(BaseAlpha(trigger->net.Get()), 0.0f);
  EXPECT_FALSE(trigger->paignCollider->Enabled());
}

TEST(FlappyDunkLevels, ABasketAfterTheEndStillPaysButDecidesNothing) {
  FlappyGame game(AtLevel(2));
  const int64_t start = game.Boot().Balance();
  game.StartResting();
  const int hoop = game.WaitForPlacement();
  ASSERT_GE(hoop, 0);
  // The level is failed while a hoop is in place and its triggers still work, so the drop below is
  // a real basket after the end.
  game.Levels().FailGame();
  ASSERT_TRUE(game.Boot().Failed());
  game.DropThrough(hoop);
  EXPECT_EQ(game.Manager().Score(), 1);
  // Two seconds are longer than the completed panel's 1.5 s delay, so a win wrongly started by
  // this basket would be visible by now.
  game.Game().StepSeconds(2.0);
  EXPECT_EQ(game.Boot().Balance(), start + ScoreTrigger::kFansPerBasket);
  EXPECT_FALSE(game.Boot().Completed());
  EXPECT_TRUE(game.Boot().Failed());
}

// --- Kick -------------------------------------------------------------------------------------

TEST(FlappyDunkKick, AKickZeroesTheVelocityThenGivesTwoForwardAndTheStepsClimb) {
  FlappyGame game;
  game.Tap();
  // Half a second after a 6 m/s kick under −15 gravity the ball moves at about 6 − 7.5 = −1.5 m/s,
  // fast enough downward to show that the next kick clears the old speed.
  game.Game().StepSeconds(0.5);
  Rigidbody& body = game.BallBody();
  ASSERT_FALSE(body.IsKinematic());
  EXPECT_TRUE(body.UseGravity());
  EXPECT_EQ(body.GetCollisionDetectionMode(), CollisionDetectionMode::Continuous);
  ASSERT_LT(body.Velocity().y, -1.0f) << "falling before the next kick";
  game.Manager().BallMovement();
  // The velocity reads zero right after the call; the push itself arrives with the next physics
  // step.
  EXPECT_EQ(body.Velocity(), Vector3::Zero());
  Physics::Step(0.02f);
  EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-4f);
  // The step that applies the kick also applies its gravity: 6 − 15 × 0.02 = 5.7 m/s upward.
  EXPECT_NEAR(body.Velocity().y, 6.0f - 15.0f * 0.02f, 1e-4f);
  EXPECT_NEAR(body.Velocity().z, 0.0f, 1e-6f);
  const Vector3 kick = game.Layout().KickVelocity(0.02f);
  EXPECT_NEAR(kick.x, 2.0f, 1e-6f);
  EXPECT_NEAR(kick.y, 6.0f, 1e-6f);
}

TEST(FlappyDunkKick, TheTorqueTakesItsIntegersFromTheSeededStream) {
  for (uint64_t seed : {1u, 7u, 42u, 1234u}) {
    SCOPED_TRACE(seed);
    FlappyGame game;
    Random::InitState(seed);
    // The upper end is exclusive, so both values lie in 1 to 9, and they are drawn in order, a
    // before b.
    const int a = Random::Range(1, 10), b = Random::Range(1, 10);
    ASSERT_GE(std::min(a, b), 1);
    ASSERT_LE(std::max(a, b), 9);
    // Seeding again rewinds the stream so that the kick draws the same two numbers. No other draw
    // may come between this line and the kick.
    Random::InitState(seed);
    game.Manager().BallMovement();
    Physics::Step(0.02f);
    const Vector3 spin = game.BallBody().AngularVelocity();
    // The direction of (a, b, 0); its size is the engine's clamp.
    const Vector3 expected = Vector3(static_cast<float>(a), static_cast<float>(b), 0).Normalized();
    // Only directions are compared, as the engine limits the spin's size. For a = 3 and b = 4 the
    // expected direction is (0.6, 0.8, 0).
    EXPECT_NEAR(spin.Normalized().x, expected.x, 1e-3f);
    EXPECT_NEAR(spin.Normalized().y, expected.y, 1e-3f);
    EXPECT_NEAR(spin.z, 0.0f, 1e-4f);
  }
}

TEST(FlappyDunkKick, AtOrAboveTheTopBoundNothingMovesButTheGameStarts) {
  // The 0.0 case puts the ball exactly on the bound, which already counts as too high for a kick.
  for (float above : {0.0f, 0.5f}) {
    FlappyGame game;
    const Vector3 at{0, game.Layout().topBound + above, 0};
    game.PutBall(at);
    game.Tap();
    game.Game().Step(5);
    EXPECT_TRUE(game.Manager().HasGameStarted());
    EXPECT_TRUE(game.BallBody().IsKinematic());
    // Exact equality holds because a kinematic ball is not moved by gravity either.
    EXPECT_EQ(game.BallPosition(), at);
    // Just under it, a kick.
    game.PutBall(at - Vector3(0, above + 0.01f, 0));
    // In both cases the ball now sits 0.01 m under the bound: with 0.5 above, 0.51 is taken off.
    // The same tap that did nothing before now frees the body.
    game.Tap();
    game.Game().Step(3);
    EXPECT_FALSE(game.BallBody().IsKinematic());
  }
}

// --- Gravity and camera -----------------------------------------------------------------------

TEST(FlappyDunkGravity, TheScenesGravityFromCreationRestoredOnDisableWithTheRelay) {
  FlappyGame game;
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -15, 0));
  // The earlier gravity is kept from creation on, as it is what disabling has to put back.
  EXPECT_EQ(game.Manager().oldGravity, Vector3(0, -9.81f, 0));
  game.Manager().GetGameObject()->SetActive(false);
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
  auto input = InputManager::Instance();
  ASSERT_TRUE(input);
  // Both handlers must be gone as well, so that a later touch does not reach the disabled manager.
  EXPECT_FALSE(input->OnPointerDownEvent);
  EXPECT_FALSE(input->OnPointerUpEvent);
}

TEST(FlappyDunkGravity, TheDefaultAfterTheSceneUnloadsInEitherDestructionOrder) {
  for (bool relayFirst : {false, true}) {
    SCOPED_TRACE(relayFirst ? "relay destroyed first" : "plain unload");
    FlappyGame game;
    if (relayFirst) {
      Destroy(InputManager::Instance()->GetGameObject());
      // Destruction takes effect with the frame, so one step is needed before the instance reads
      // as gone.
      game.Game().Step(1);
      ASSERT_FALSE(InputManager::Instance());
      // Without the relay, disabling the manager leaves the scene's −15 in force; only the scene
      // change below brings the default back.
      game.Manager().GetGameObject()->SetActive(false);
      EXPECT_EQ(Physics::Gravity(), Vector3(0, -15, 0)) << "left to the shell";
    }
    // Both orders meet here and must end with the same default gravity, whichever object went
    // first.
    ASSERT_TRUE(game.Game().LoadScene(EMPTY_SCENE));
    game.Game().Step(2);
    EXPECT_FALSE(GameManager::Instance());
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
  }
}

TEST(FlappyDunkCamera, TheCameraEasesTowardTheBallsXAndKeepsItsHeightAndDepth) {
  FlappyGame game;
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  const FlappyDunkLayout& layout = game.Layout();
  EXPECT_EQ(camera->FieldOfView(), 60);
  // Together the two bounds put the camera at a height of about 1.0 with 5.8 m of view above and
  // below it at the ball's depth.
  EXPECT_NEAR(layout.cameraPosition.y - layout.ViewHalfHeight(), -4.8f, 0.05f);
  EXPECT_NEAR(layout.cameraPosition.y + layout.ViewHalfHeight(), 6.8f, 0.05f);
  game.Tap();
  // Four seconds let the starting offset die out. At a steady 2 m/s the camera then trails its
  // goal by about 0.95 × (2 / 60) / 0.05 = 0.63 m, which leaves it roughly 1.87 m ahead of the
  // ball.
  for (int frame = 0; frame < 240; ++frame) {
    const float before = camera->GetTransform()->Position().x;
    game.FlyFrame();
    const Vector3 now = camera->GetTransform()->Position();
    const float goal = game.BallPosition().x + 2.5f;
    // Each frame closes 3 / 60 = 5 % of the gap: from 0 toward 2.5 the camera moves 0.125. The
    // goal uses the ball's position after the frame, the start the camera's position before it.
    EXPECT_NEAR(now.x, before + (goal - before) * 3.0f / 60.0f, 1e-4f) << frame;
    EXPECT_EQ(now.y, layout.cameraPosition.y);
    EXPECT_EQ(now.z, layout.cameraPosition.z);
  }
  // At cruise it keeps about 1.8 m ahead of the ball.
  EXPECT_NEAR(camera->GetTransform()->Position().x - game.BallPosition().x, 1.83f, 0.1f);
}

}  // namespace

namespace {

using namespace flappy_test;

// The layout's rules, from its numbers (the play tests check them in the reference runs).
TEST(FlappyDunkLayoutRules, TheShippedNumbersKeepTheFourRules) {
  const FlappyDunkLayout layout;
  // Default-constructed and outside any scene, so it serves only for the spawn numbers written in
  // its header.
  const LevelManager defaults;
  const float step = 0.02f;
  // 1. Cruise 2 m/s: a hoop placed 5 m ahead is reached 2.5 s later; its miss check (1 m past) at
  //    3 s; a basket there keeps the 2.5 s window over that check and lapses before the next
  //    hoop's (placed 3.5 s later, checked 3 s after that).
  const float cruise = layout.KickVelocity(step).x;
  EXPECT_FLOAT_EQ(cruise, 2.0f);
  const float reach = defaults.spawnXPosition / cruise;
  const float check = (defaults.spawnXPosition + 1) / cruise;
  EXPECT_FLOAT_EQ(reach, 2.5f);
  for (float basket : {2.2f, 3.4f}) {
    // The earliest basket is the tight case here: 2.2 + 2.5 = 4.7 s, still after the check at 3 s.
    EXPECT_GT(basket + ScoreTrigger::kScoredSeconds, check);
    // Here the latest one is: 3.4 + 2.5 = 5.9 s, before the next hoop's check at 3.5 + 3 = 6.5 s.
    // A longer scored window or a shorter spawn interval uses up this 0.6 s.
    EXPECT_LT(basket + ScoreTrigger::kScoredSeconds, defaults.spawnRate + check);
  }
  // 2. Each level can be decided within one pass: misses allowed = hoops − required + 1 ≥ 1.
  ASSERT_EQ(layout.hoopsPerLevel.size(), layout.basketsRequired.size());
  // The limit holds as long as no level needs more baskets than it has hoops; equal numbers give
  // exactly 1.
  for (size_t i = 0; i < layout.hoopsPerLevel.size(); ++i) EXPECT_GE(layout.hoopsPerLevel[i] - layout.basketsRequired[i] + 1, 1);
  // 3. A ball kept at 4.3 m and up clears rims, board and enabler of the highest hoop.
  EXPECT_LE(defaults.hoopMax, 3.0f);
  EXPECT_LE(defaults.hoopMax + layout.BoardTop(), 3.6f + 1e-6f);
  EXPECT_LE(defaults.hoopMax + layout.EnablerTop(), 3.5f + 1e-6f);
  // The ball's lowest point is compared with the tallest of the three parts, each measured from
  // the highest ring, so raising any one of them can break the rule.
  EXPECT_GT(4.3f - layout.ballRadius, defaults.hoopMax + std::max({layout.BoardTop(), layout.EnablerTop(), layout.rimRadius}));
  // 4. A kick from just under topBound peaks at about 5.6, inside the camera's view.
  const float peak = layout.topBound + layout.KickClimb(step);
  // Step by step a kick climbs 0.02 × (5.7 + 5.4 + … + 0.3) = 1.14 m, so a peak near 5.6 goes with
  // a topBound near 4.5.
  EXPECT_NEAR(peak, 5.6f, 0.05f);
  EXPECT_LT(peak + layout.ballRadius, layout.cameraPosition.y + layout.ViewHalfHeight());
  // The floor lies under the lowest hoop's board, in view.
  EXPECT_LT(layout.floorTop, defaults.hoopMin + layout.boardCentre.y - 0.5f * layout.boardSize.y - 2 * layout.ballRadius);
  // The view ends at about −4.8, so the floor's top has to lie above that to be seen.
  EXPECT_GT(layout.floorTop, layout.cameraPosition.y - layout.ViewHalfHeight());
}

}  // namespace
