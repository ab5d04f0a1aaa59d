// BasketRace's rules: the swipe (pure, then through the player), the player's balls with real
// physics on a three-spot fixture, the pools, the bots, the camera and the hoop, bad input and
// layout faults.
#include <cmath>
#include <optional>

#include "engine/core/log/Logger.h"
#include "engine/core/object/LayerNames.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "shell/kit/SceneLayers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/BasketRace/BallShot.h"
#include "minigames/action/BasketRace/basket_race_test_support.h"
#include "shell/kit/BallLauncher.h"

namespace {

using namespace basket_race_test;

// The three-spot fixture: level 1's spots, no bots (they would end the level on their own).
BasketRaceLayout ThreeSpots(int bots = 0) { return WithFirstLevel({0, -1, -2}, bots); }

// Fires the player's release with the aim straight at the hoop centre.
void ReleaseAtCentre(BasketRaceGame& g) {
  // OnShoot reads its aim from _tempTargetPos, so setting it and firing the clip event bypasses
  // the swipe, the play check and the scatter. Tests can therefore put several balls in the air at
  // once, or release one after the level has ended.
  g.Player()._tempTargetPos = g.Player()._targetPosition->Position();
  g.Game().FireClipEvent(*g.Player().GetGameObject(), CharacterAniController::SHOOTED_EVENT);
}

// The pointer handlers take a non-const reference, so callers keep the result in a named variable.
// Position is the one field those handlers read.
PointerEventData At(Vector2 p) {
  PointerEventData data;
  data.position = p;
  return data;
}

// ---- the swipe -------------------------------------------------------------------------------

TEST(BasketRaceSwipe, AnglesFromTheHoopDirectionDecideInsideAndTheSideOfTheOffset) {
  const Vector2 press{540, 500};
  const Vector2 target{540, 1100};  // straight up the screen
  struct Row {
    float degrees;
    bool inside;
    bool negative;
  };
  // Exactly 180° reads ±180 by the sign of a zero cross product; the side is asserted off it.
  const Row rows[] = {{0, true, false},      {20, true, false},  {-20, true, true},       {20.1f, false, false},
                      {-20.1f, false, true}, {90, false, false}, {179.9f, false, false}, {-179.9f, false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.degrees);
    // Straight up the screen is 90 degrees, and the row's angle is added to it. A row of 20 gives
    // a swipe at 110 degrees, leaning left, which is counter-clockwise and therefore not negative.
    const float a = (90 + row.degrees) * 3.14159265f / 180.0f;
    const SwipeVerdict v = CanBasketFrom({std::cos(a), std::sin(a)}, press, target, 20);
    EXPECT_EQ(v.inside, row.inside);
    EXPECT_EQ(v.negative, row.negative);
    EXPECT_NEAR(v.angle, std::fabs(row.degrees), 1e-3f);
    // The x offset's side: 0…r for a negative angle, −r…0 otherwise.
    const Vector3 low = ScatterOffset(v.negative, 1, [](float a0, float) { return a0; });
    const Vector3 high = ScatterOffset(v.negative, 1, [](float, float b0) { return b0; });
    // The two stubs return the lower and upper end of the range. With r = 1 a negative row spans 0
    // to 1 and the other rows span −1 to 0.
    EXPECT_EQ(low.x, row.negative ? 0.0f : -1.0f);
    EXPECT_EQ(high.x, row.negative ? 1.0f : 0.0f);
  }
  // A press on the hoop's own screen point: angle 0, inside, no NaN.
  const SwipeVerdict onTarget = CanBasketFrom({0, 1}, target, target, 20);
  EXPECT_TRUE(onTarget.inside);
  EXPECT_EQ(onTarget.angle, 0.0f);
}

TEST(BasketRaceSwipe, DrawsAtTheirExtremesKeepInsideShotsWithin20cmAndOutsideOnesWithin3m) {
  for (const float r : {0.2f, 3.0f}) {
    for (const bool negative : {false, true}) {
      for (const bool lowDraws : {false, true}) {
        const Vector3 o = ScatterOffset(negative, r, [&](float a, float b) { return lowDraws ? a : b; });
        EXPECT_LE(std::fabs(o.x), r);
        EXPECT_LE(std::fabs(o.z), r);
        // z is drawn from −r to r, so both extremes land exactly at distance r. x has a one-sided
        // range with 0 at one end, so for it the bound is the most that can be checked.
        EXPECT_EQ(std::fabs(o.z), r);
        EXPECT_EQ(o.y, 0.0f);
      }
    }
  }
}

TEST(BasketRaceSwipe, ASwipeMustBeLongerThan50Pixels) {
  BasketRaceGame g(AtLevel(0, ThreeSpots()));
  PlayerController& p = g.Player();
  const Vector2 from{540, 500};
  auto down = At(from);
  p.OnPointerDown(down);
  auto fifty = At(from + Vector2{0, 50});
  p.OnPointerUp(fifty);
  g.Game().Step(3);
  EXPECT_TRUE(p._isPointDown) << "a 50 px release is no shot and keeps the press";
  EXPECT_EQ(g.PlayerAni().CharacterCurrentState(), 0);
  // No second press is needed: the short release left _isPointDown and _prevPoint alone, so this
  // one measures 50.01 pixels from the first press.
  auto longer = At(from + Vector2{0, 50.01f});
  p.OnPointerUp(longer);
  EXPECT_NEAR(p._tempRotDir.x, 50.01f, 1e-3f);  // (swipe y, 0, swipe x)
  EXPECT_EQ(p._tempRotDir.z, 0.0f);
  g.Game().Step(3);
  EXPECT_EQ(g.PlayerAni().CharacterCurrentState(), 1);
}

TEST(BasketRaceSwipe, PointerEventsOutsideIdlePlayAreIgnored) {
  BasketRaceGame g(AtLevel(0, ThreeSpots()));
  PlayerController& p = g.Player();
  // A release with no press.
  auto up = At({540, 900});
  p.OnPointerUp(up);
  g.Game().Step(3);
  EXPECT_EQ(g.PlayerAni().CharacterCurrentState(), 0);
  // A press while shooting.
  ASSERT_TRUE(g.Shoot(0));
  // Cleared by hand, so that a true value after the next press could come only from OnPointerDown
  // accepting it.
  p._isPointDown = false;
  auto down = At({540, 500});
  p.OnPointerDown(down);
  EXPECT_FALSE(p._isPointDown);
  // A second finger while shooting is the same: ignored.
  g.Game().Press({300, 500}, 1);
  g.Game().Step();
  g.Game().MoveTo({300, 900}, 1);
  g.Game().Step();
  g.Game().Release(1);
  g.Game().Step();
  EXPECT_FALSE(p._isPointDown);
  // After the level ended.
  ASSERT_TRUE(g.WaitReady());
  // WaitReady has brought the player back to a playable state, so this flag is what makes CanPlay
  // refuse the press and the swipe that follow.
  g.Level().SetIsContinue(false);
  p.OnPointerDown(down);
  EXPECT_FALSE(p._isPointDown);
  g.SwipeAt(0);
  g.Game().Step(5);
  EXPECT_EQ(g.PlayerAni().CharacterCurrentState(), 0);
}

// ---- the player's balls, three spots, real physics ---------------------------------------------

TEST(BasketRaceBalls, ABasketMovesThePlayerToTheNextSpotAfterTheWalk) {
  BasketRaceGame g(AtLevel(0, ThreeSpots()));
  const int64_t hapticsBefore = static_cast<int64_t>(g.Haptics().size());
  ASSERT_TRUE(g.Shoot(0));
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.Player()._currentStateIndex == 1; }, 240));
  // The medium pulse belongs to a basket with a spot still ahead. Here the index goes from 0 to 1
  // of 3, so OnBallTrigger passes the win branch and reaches it.
  EXPECT_EQ(g.Haptics().back(), HapticKind::MediumImpact);
  EXPECT_GE(static_cast<int64_t>(g.Haptics().size()), hapticsBefore + 2);  // light at release, medium now
  // The index changes at the moment of the basket, while the walk is a one-second tween. The extra
  // 0.05 s lets it finish before the positions are compared.
  g.Game().StepSeconds(1.05);
  EXPECT_NEAR((g.Player().PlayerPosition() - g.Spots().GetStateFromIndex(1)->PlayerPosition()).Magnitude(), 0.0f, 1e-3f);
}

TEST(BasketRaceBalls, TheLastSpotsBasketStartsOneWin) {
  BasketRaceGame g(AtLevel(0, ThreeSpots()));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(g.WaitReady());
    ASSERT_TRUE(g.Shoot(0));
  }
  ASSERT_TRUE(g.StepUntilEnded(600));
  // The index ends one past the last spot, equal to the spot count, which is the condition that
  // asks for the win.
  EXPECT_EQ(g.Player()._currentStateIndex, 3);
  g.Game().StepSeconds(1);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelCompletedMenu), 1);
}

TEST(BasketRaceBalls, ABallThatFirstEntersAnotherTriggerCannotScore) {
  BasketRaceGame g(AtLevel(0, ThreeSpots()));
  // A wide trigger just above the rim: every ball falling into the hoop passes it first.
  GameObject* decoy = GameObject::Create("Decoy");
  // The box is 0.3 high and centred 0.45 above the hoop's centre, so it spans 0.30 to 0.60 above
  // it. It carries no score tag: entering it uses up the ball's one trigger, and the score trigger
  // below then has no effect.
  decoy->GetTransform()->SetPosition(g.Player()._targetPosition->Position() + Vector3{0, 0.45f, 0});
  auto* box = decoy->AddComponent<BoxCollider>();
  box->SetSize({1.5f, 0.3f, 1.5f});
  box->SetIsTrigger(true);
  ASSERT_TRUE(g.Shoot(0));
  // Waiting for one ball in flight has to come first. The count is also zero before the release,
  // so the next wait would otherwise succeed before the shot had begun.
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.PlayerBallsInFlight() == 1; }, 60));
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.PlayerBallsInFlight() == 0; }, 400));
  EXPECT_EQ(g.Player()._currentStateIndex, 0);
}

TEST(BasketRaceBalls, AGroundContactPushesTheBallBackWhereItLies) {
  BasketRaceGame g(AtLevel(0, ThreeSpots()));
  // Read before the release, so that an equal count after the landing shows that the ball went
  // back to the pool.
  const int pooled = g.Manager().PlayerBallPool->Count();
  // A release aimed 3 m short of the hoop.
  g.Player()._tempTargetPos = g.Player()._targetPosition->Position() + Vector3{0, 0, -3};
  g.Game().FireClipEvent(*g.Player().GetGameObject(), CharacterAniController::SHOOTED_EVENT);
  ASSERT_EQ(g.PlayerBallsInFlight(), 1);
  BallListener* ball = nullptr;
  for (BallListener* b : g.AllBalls("PlayerBall")) {
    if (b->GetGameObject()->ActiveSelf()) ball = b;
  }
  ASSERT_NE(ball, nullptr);
  // The pool's push callback switches the ball's listeners off, so this flag turning false marks
  // the moment of the return.
  ASSERT_TRUE(g.Game().StepUntil([&] { return !ball->_canCollisionEvent; }, 400));
  EXPECT_FALSE(ball->_canTriggerEvent);
  EXPECT_EQ(g.Manager().PlayerBallPool->Count(), pooled);
  EXPECT_FALSE(ball->shooterTriggerId);
  const Vector3 landed = ball->GetTransform()->Position();
  g.Game().StepSeconds(0.5);
  // Returning a ball does not deactivate it, so it may still roll. Half a second later it has to
  // be near the floor and within 1.5 m of where it landed.
  EXPECT_TRUE(ball->GetGameObject()->ActiveSelf());
  EXPECT_LT(ball->GetTransform()->Position().y, 0.5f);
  EXPECT_LT((ball->GetTransform()->Position() - landed).Magnitude(), 1.5f);
  EXPECT_EQ(g.Player()._currentStateIndex, 0);
}

TEST(BasketRaceBalls, PoolsHold15Each_TheNetLists30_ALaterBallIsNotInTheNet) {
  BasketRaceGame g(AtLevel(0, ThreeSpots()));
  EXPECT_EQ(g.AllBalls("PlayerBall").size(), 15u);
  EXPECT_EQ(g.AllBalls("BotBall").size(), 15u);
  EXPECT_EQ(g.Manager().PlayerBallPool->Count(), 15);
  EXPECT_EQ(g.Manager().BotBallPool->Count(), 15);
  Cloth* net = g.Manager()._cloth.Get();
  // Two pools of 15 give 30 entries; the balls of both were made before poolsBuilt_ turned true.
  ASSERT_EQ(net->SphereColliders().size(), 30u);
  for (BallListener* b : g.AllBalls("PlayerBall")) {
    EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
    EXPECT_EQ(b->GetTransform()->Position(), Vector3::Zero());
  }
  // Taking out 15 balls empties the pool, so the next Pop has to call the factory. By then
  // poolsBuilt_ is true, and MakeBall leaves the new ball out of the net's list.
  for (int i = 0; i < 15; ++i) ASSERT_NE(g.Manager().PlayerBallPool->Pop(), nullptr);
  BallListener* sixteenth = g.Manager().PlayerBallPool->Pop();
  ASSERT_NE(sixteenth, nullptr);
  EXPECT_EQ(g.AllBalls("PlayerBall").size(), 16u);
  ASSERT_EQ(net->SphereColliders().size(), 30u);
  for (const auto& pair : net->SphereColliders()) EXPECT_NE(pair.first.Get(), sixteenth->GetComponent<SphereCollider>());
}

TEST(BasketRaceBalls, ThreeBallsScoringFromTheLastTwoSpotsGiveOneWinAndNoSpotPastTheEnd) {
  BasketRaceGame g(AtLevel(0, ThreeSpots()));
  g.Player()._currentStateIndex = 1;
  // SetCurrentState does not write _currentStateIndex, so a test that starts at a later spot has
  // to set both. With the index left at 0, the count of baskets would start from the wrong spot.
  g.Player().SetCurrentState(1, false);
  for (int i = 0; i < 3; ++i) {
    ReleaseAtCentre(g);
    // Four steps between releases keep the balls apart in time but still in flight together, so
    // later ones score after the player has already moved on.
    g.Game().Step(4);
  }
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.PlayerBallsInFlight() == 0; }, 400));
  // Starting from 1, the three baskets give 2, 3 and 4. The first moves the player to the last
  // spot; the second and third both reach the win branch, which must still show one panel.
  EXPECT_EQ(g.Player()._currentStateIndex, 4);
  // The win branch returns before SetCurrentState, so the player keeps the last real spot although
  // the index is 4.
  EXPECT_EQ(g.Player().CurrentState(), g.Spots().GetStateFromIndex(2));
  ASSERT_TRUE(g.StepUntilEnded(600));
  g.Game().StepSeconds(1);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelCompletedMenu), 1);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelFailedMenu), 0);
}

TEST(BasketRaceBalls, ALaunchWithNoSolutionPutsTheBallBackAtOnce) {
  BasketRaceGame g(AtLevel(0, ThreeSpots()));
  BallPool* pool = g.Manager().PlayerBallPool.get();
  const int pooled = pool->Count();
  auto* launcher = g.Player()._ballLauncher.Get();
  // Gravity is passed as +14, where a spot's default is −14. It points upward, so the launcher
  // finds no arc and ReleaseBall has to undo the Pop and return null.
  BallListener* ball = ReleaseBall(pool, launcher, {0, 2, 0}, {0, 3, 2.5f}, 2, 14.0f, nullptr, nullptr);
  EXPECT_EQ(ball, nullptr);
  EXPECT_EQ(pool->Count(), pooled);
  for (BallListener* b : g.AllBalls("PlayerBall")) EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(g.Game().Log().Contains(LogLevel::Error, "no launch solution"));
}

TEST(BasketRaceBalls, TheSpaceKeyFlipsEachBallsTrail) {
  BasketRaceGame g(AtLevel(0, ThreeSpots()));
  ReleaseAtCentre(g);
  BallListener* ball = nullptr;
  for (BallListener* b : g.AllBalls("PlayerBall")) {
    if (b->GetGameObject()->ActiveSelf()) ball = b;
  }
  ASSERT_NE(ball, nullptr);
  g.Game().Step(2);
  EXPECT_TRUE(ball->_particule->IsPlaying());
  // The trail flips once for a press and its release together: _is goes false here, stays false
  // through the release, and turns true with the second press.
  g.Game().PressKey("Space");
  g.Game().Step(1);
  g.Game().ReleaseKey("Space");
  g.Game().Step(1);
  EXPECT_FALSE(ball->_is);
  EXPECT_FALSE(ball->_particule->IsPlaying());
  g.Game().PressKey("Space");
  g.Game().Step(1);
  EXPECT_TRUE(ball->_is);
  EXPECT_TRUE(ball->_particule->IsPlaying());
}

// ---- the bots ----------------------------------------------------------------------------------

TEST(BasketRaceBots, About26PercentOfDrawsAreAccurateAtDifficulty25) {
  BasketRaceGame g(AtLevel(0, ThreeSpots()));
  int accurate = 0;
  for (int i = 0; i < 10000; ++i) {
    const BotRadiusDraw d = DrawBotRadius(25, {0.2f, 2.0f});
    accurate += d.accurate;
    EXPECT_LE(d.radius, d.accurate ? 0.2f : 2.0f);
  }
  // The expected 0.26 fits whole draws from 0 to 99 that count as accurate up to and including 25,
  // which is 26 of 100. Over 10000 draws the standard deviation is about 0.0044, so the tolerance
  // of 0.015 is a little over three of them.
  EXPECT_NEAR(accurate / 10000.0, 0.26, 0.015);
}

TEST(BasketRaceBots, WithThreeBotsTheSecondAndThirdStandAtMinus3m) {
  BasketRaceGame g(AtLevel(0, ThreeSpots(3)));
  ASSERT_EQ(g.Bots()._aiBots.size(), 3u);
  EXPECT_EQ(g.Bot(0).GetTransform()->Position(), Vector3(3, 0, 0));
  // The second and third bots share one place; z is 0 for all three because that is the first
  // spot's z.
  EXPECT_EQ(g.Bot(1).GetTransform()->Position(), Vector3(-3, 0, 0));
  EXPECT_EQ(g.Bot(2).GetTransform()->Position(), Vector3(-3, 0, 0));
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(g.Bot(i).GetGameObject()->ActiveInHierarchy());
}

// A bot that always draws the inner radius (difficulty 99 ≥ every draw), so every shot scores.
BasketRaceLayout SureBot() {
  BasketRaceLayout l = ThreeSpots(1);
  l.levels[0].botDifficulty = 99;
  return l;
}

TEST(BasketRaceBots, ABotsMovesKeepItsX) {
  BasketRaceGame g(AtLevel(0, SureBot()));
  AIBehaviour& bot = g.Bot(0);
  ASSERT_TRUE(g.Game().StepUntil([&] { return bot.CurrentStateIndex == 1; }, 600));
  g.Game().StepSeconds(1.05);
  // The markers stand at x 0, so a bot that took over the whole marker position would end up
  // there. It has to keep its own 3 and take just the z of the second spot, −1.
  EXPECT_NEAR(bot.GetTransform()->Position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(bot.GetTransform()->Position().z, -1.0f, 1e-4f);
}

TEST(BasketRaceBots, ABotScoringFromTheLastSpotFailsOnce) {
  BasketRaceGame g(AtLevel(0, SureBot()));
  int64_t taken = 0;
  g.Level().incrementFanCount = [&](int delta, std::optional<Vector2>, float, float) { taken += delta; };
  ASSERT_TRUE(g.Game().StepUntil([&] { return !g.Level().IsContinue(); }, 60 * 40));
  EXPECT_EQ(g.Bot(0).CurrentStateIndex, 3);
  ASSERT_TRUE(g.StepUntilEnded(300));
  // These extra seconds give a second panel time to appear, should the failure be handled twice.
  g.Game().StepSeconds(3);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelFailedMenu), 1);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelCompletedMenu), 0);
}

TEST(BasketRaceBots, AfterThePlayersWinABotsLastBasketAddsNoPanel) {
  BasketRaceGame g(AtLevel(0, SureBot()));
  g.Player()._currentStateIndex = 2;
  // The player starts at the last of three spots, so the one basket that follows is already the
  // winning one.
  g.Player().SetCurrentState(2, false);
  ReleaseAtCentre(g);
  ASSERT_TRUE(g.Game().StepUntil([&] { return !g.Level().IsContinue(); }, 200));
  EXPECT_EQ(g.Player()._currentStateIndex, 3);
  // The bot's basket from its last spot lands after the win.
  AIBehaviour& bot = g.Bot(0);
  // The basket is raised by hand instead of waiting for a throw, which fixes its order after the
  // win. From 2 the index still advances to 3, yet no failure panel may follow.
  bot.CurrentStateIndex = 2;
  bot.OnScoreTriggered.Invoke(&bot);
  EXPECT_EQ(bot.CurrentStateIndex, 3);
  ASSERT_TRUE(g.StepUntilEnded(300));
  EXPECT_EQ(g.ShowCount(UIElementType::LevelCompletedMenu), 1);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelFailedMenu), 0);
}

TEST(BasketRaceBots, APlayersBasketAfterTheFailureMovesThePlayerBackAndPaysWithNoSecondPanel) {
  BasketRaceGame g(AtLevel(0, SureBot()));
  ASSERT_TRUE(g.Game().StepUntil([&] { return !g.Level().IsContinue(); }, 60 * 40));
  std::vector<int> grants;
  // Installed after the failure, so the list holds nothing but what the late basket pays.
  g.Level().incrementFanCount = [&](int delta, std::optional<Vector2>, float, float) { grants.push_back(delta); };
  // A swipe would be refused by CanPlay once the level has stopped, whereas the clip event reaches
  // OnShoot without that check.
  ReleaseAtCentre(g);  // a ball that was in the air when the bot finished
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.Player()._currentStateIndex == 1; }, 300));
  ASSERT_EQ(grants.size(), 1u);
  EXPECT_GE(grants[0], 1);
  EXPECT_LE(grants[0], 4);
  g.Game().StepSeconds(2);
  // The walk to the second spot, at z −1, still runs after the failure, because OnBallTrigger does
  // not ask whether the level continues.
  EXPECT_NEAR(g.Player().PlayerPosition().z, -1.0f, 1e-3f);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelFailedMenu), 1);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelCompletedMenu), 0);
}

// ---- camera and hoop ---------------------------------------------------------------------------

TEST(BasketRaceCamera, FollowsThePlayerToDefaultPlusOffsetAndEasesTheFieldOfView) {
  BasketRaceLayout l = ThreeSpots();
  l.spotFieldView = 45;
  BasketRaceGame g(AtLevel(0, l));
  Camera* camera = g.Manager().MainCamera();
  const Vector3 home = g.Manager()._defaultCameraPosition;
  EXPECT_EQ(home, BasketRaceLayout{}.cameraPosition);
  const float fov0 = camera->FieldOfView();
  ASSERT_TRUE(g.Shoot(0));
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.Player()._currentStateIndex == 1; }, 240));
  g.Game().StepSeconds(3);
  // This is the same sum LateUpdate aims for, so the camera's local position has to settle on it
  // once the walk is over.
  const Vector3 expected = home + g.Player().CameraOffset() + g.Player().PlayerPosition();
  EXPECT_EQ(g.Player().CameraOffset(), Vector3(0, 0.2f, -0.3f));
  EXPECT_LT((camera->GetTransform()->LocalPosition() - expected).Magnitude(), 0.01f);
  EXPECT_LT(camera->FieldOfView(), fov0);
  // Each frame closes a share of the gap equal to the frame time, so about e^−3, or 5 percent, is
  // left after 3 seconds. The limit of 10 percent leaves room for that.
  EXPECT_LT(std::fabs(camera->FieldOfView() - 45), 0.1f * std::fabs(fov0 - 45));
}

TEST(BasketRaceHoop, LevelFivesHoopSweepsAndStopsWhenItsControllerIsDisabled) {
  BasketRaceGame g(AtLevel(4));
  // The sweep is watched for 25 seconds, long enough for bots to end the level on their own.
  g.Bots().SetEnabled(false);
  Transform* hoop = g.Hoop();
  EXPECT_NEAR(hoop->Position().x, -0.25f, 0.01f);
  g.Game().StepSeconds(10);
  EXPECT_NEAR(hoop->Position().x, 0.25f, 0.01f);
  g.Game().StepSeconds(10);
  EXPECT_NEAR(hoop->Position().x, -0.25f, 0.01f);
  // Three seconds into a sweep the hoop is between its ends and moving, so a tween that went on
  // after the disable would show as a changed x.
  g.Game().StepSeconds(3);
  auto* controller = g.Spots().GetGameObject()->GetComponent<HoopController>();
  controller->SetEnabled(false);
  const float x = hoop->Position().x;
  g.Game().StepSeconds(2);
  EXPECT_EQ(hoop->Position().x, x);
}

// ---- layout: every spot, every level, both hoop extremes ----------------------------------------

TEST(BasketRaceLayoutRows, InsideCornersScoreFromEverySpotAndOutsideExtremesDoNot) {
  const BasketRaceLayout shipped;
  for (int level = 0; level < 5; ++level) {
    BasketRaceGame g(AtLevel(level));
    g.Bots().SetEnabled(false);
    auto* hoopController = g.Spots().GetGameObject()->GetComponent<HoopController>();
    // Disabling the controller kills its tween, which would otherwise pull the hoop away from the
    // x set below for each case.
    hoopController->SetEnabled(false);
    const BasketRaceLevel& row = shipped.levels[static_cast<size_t>(level)];
    std::vector<float> hoopXs{row.hoopPosition.x};
    // A moving hoop is tested at both ends of its sweep, a fixed one at its single place.
    if (row.isMotion) hoopXs.push_back(row.lastPosition.x);
    for (const float hoopX : hoopXs) {
      g.Hoop()->SetPosition({hoopX, row.hoopPosition.y, g.Hoop()->Position().z});
      for (int k = 0; k < g.Spots().StateCount(); ++k) {
        SCOPED_TRACE("level " + std::to_string(level + 1) + " spot " + std::to_string(k + 1) + " hoop x " + std::to_string(hoopX));
        g.Player().SetCurrentState(k, false);
        g.Game().Step(2);
        struct Shot {
          Vector3 offset;
          bool scores;
          std::optional<bool> scored;
        };
        std::vector<Shot> shots;
        // These are the four corners of the inside scatter, about 0.28 m from the centre (the root
        // of 0.04 + 0.04), which is the farthest an inside shot can be aimed.
        for (const float x : {-0.2f, 0.2f}) {
          for (const float z : {-0.2f, 0.2f}) shots.push_back({{x, 0, z}, true, std::nullopt});
        }
        for (const Vector3 o : {Vector3{3, 0, 0}, Vector3{-3, 0, 0}, Vector3{0, 0, 3}, Vector3{0, 0, -3}, Vector3{3, 0, 3},
                                Vector3{-3, 0, 3}, Vector3{3, 0, -3}, Vector3{-3, 0, -3}}) {
          shots.push_back({o, false, std::nullopt});
        }
        int landed = 0;
        for (Shot& shot : shots) {
          // The callbacks run after this loop has moved on, so each one captures its own pointer.
          // The pointers hold because the vector does not grow once the releases start.
          Shot* s = &shot;
          BallListener* ball = ReleaseBall(
              g.Manager().BotBallPool.get(), g.Player()._ballLauncher.Get(), g.Player()._launchPosition->Position(),
              g.Player()._targetPosition->Position() + shot.offset, 2, -14.0f,
              [s](BallListener* b, Collider& other) {
                // As in the player's own handler, the first trigger decides, so a ball that
                // touches another trigger first counts as a miss.
                b->_canTriggerEvent = false;
                s->scored = other.GetGameObject()->CompareTag("Score");
              },
              [&g, &landed](BallListener* b, const Collision& c) {
                if (c.gameObject && c.gameObject->CompareTag("Ground")) {
                  // Returning the ball switches its collision listener off, so a bounce does not
                  // count the same shot as landed twice.
                  ReturnBall(g.Manager().BotBallPool.get(), b);
                  ++landed;
                }
              });
          ASSERT_NE(ball, nullptr);
        }
        // The 12 balls fly together, and results are read only after each has reached the ground,
        // when no score can still be pending.
        ASSERT_TRUE(g.Game().StepUntil([&] { return landed == static_cast<int>(shots.size()); }, 600));
        for (const Shot& shot : shots) {
          // A ball that entered no trigger has no value here and counts as not scored.
          EXPECT_EQ(shot.scored.value_or(false), shot.scores) << "offset " << shot.offset.x << ", " << shot.offset.z;
        }
      }
    }
  }
}

// ---- layout faults -----------------------------------------------------------------------------

TEST(BasketRaceFaults, AMarkerOffX0IsLogged) {
  BasketRaceGame g(AtLevel(0, WithFirstLevel({0, -1, -2}, 1, 0.5f)));
  EXPECT_TRUE(g.Game().Log().Contains(LogLevel::Error, "off x 0"));
}

TEST(BasketRaceFaults, NoSpotsOrNoLevelObjectLogAndDoNothing) {
  BasketRaceLayout empty = ThreeSpots(1);
  empty.levels[0].spotZ.clear();
  BasketRaceLayout oneLevel = ThreeSpots(1);
  oneLevel.levels.resize(1);
  struct Row {
    const char* name;
    BasketRaceLayout layout;
    int level;
  };
  // The first row has a spot controller with nothing in its list; the second asks for level index
  // 3 where a single level exists. Both give SetCurrentState a null spot, and so the same error.
  const Row rows[] = {{"empty spot list", empty, 0}, {"no level object", oneLevel, 3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    BasketRaceGame g(AtLevel(row.level, row.layout));
    EXPECT_EQ(g.Player().CurrentState(), nullptr);
    EXPECT_TRUE(g.Game().Log().Contains(LogLevel::Error, "no shooting spot"));
    // CanPlay requires a current spot, so the swipe is ignored and the animation stays at Idle.
    g.SwipeAt(0);
    g.Game().StepSeconds(5);
    EXPECT_EQ(g.PlayerAni().CharacterCurrentState(), 0);
    EXPECT_FALSE(g.Ended());
    const Vector3 camera = g.Manager().MainCamera()->GetTransform()->Position();
    // LateUpdate returns early without a spot, so the camera must still have a finite position
    // after five seconds.
    EXPECT_TRUE(std::isfinite(camera.x) && std::isfinite(camera.y) && std::isfinite(camera.z));
  }
}

TEST(BasketRaceFaults, TheScenesGravityIsPutBackWhenItEnds) {
  ActionGameOptions options = AtLevel(0, ThreeSpots());
  options.addScenes = [](Content& content) {
    // Gravity is given a known value before the game's scene loads, so the last check can tell a
    // real restore from a leftover −14.
    content.BeforeFirstScene("earth gravity", [] { Physics::SetGravity({0, -9.81f, 0}); });
    AddBasketRaceScene(content, ThreeSpots());
  };
  BasketRaceGame g(options);
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -14, 0));
  Destroy(g.Level().GetGameObject());
  // The steps let the destruction take effect before gravity is read again.
  g.Game().Step(2);
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
}

// ---- the content -------------------------------------------------------------------------------

TEST(BasketRaceContent, RaceBallIsLayer19IgnoringItselfAndNoIndexHasTwoNames) {
  BasketRaceGame g(AtLevel(0, ThreeSpots()));
  EXPECT_EQ(LayerMask::NameToLayer(RACE_BALL_LAYER), RACE_BALL_LAYER_INDEX);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(RACE_BALL_LAYER_INDEX, RACE_BALL_LAYER_INDEX));
  for (BallListener* b : g.AllBalls("")) EXPECT_EQ(b->GetGameObject()->Layer(), RACE_BALL_LAYER_INDEX);
  for (const auto& a : Basketball::Base::SceneLayers()) {
    for (const auto& b : Basketball::Base::SceneLayers()) {
      // Each pair is compared, including an entry with itself, which passes trivially. Two entries
      // may share an index as long as they agree on its name.
      if (a.index == b.index) {
        EXPECT_STREQ(a.name, b.name) << "layer " << a.index;
      }
    }
  }
  EXPECT_EQ(g.SceneName(), "BasketRace");
}

}  // namespace
