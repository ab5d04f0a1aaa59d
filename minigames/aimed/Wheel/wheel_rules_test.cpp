// The Wheel's rules in its real scene: failure mends, progression, spawning, pool, tutorial,
// settings and the level clamp.
#include "engine/device/QualitySettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "minigames/aimed/Wheel/ObjectPooler.h"
#include "minigames/aimed/Wheel/ScoreTriggerActivator.h"
#include "minigames/aimed/Wheel/wheel_test_support.h"

namespace {

using namespace wheel_test;

// Calls OnLevelFailed directly instead of hitting a slider, so the moment of failure is exact and
// the delay of the panel can be measured from it.
TEST(WheelFailure, RunsOnceTakesTheLevelsCoinsBackAndEndsPlay) {
  WheelGame wheel;
  const int64_t start = wheel.Balance();
  ASSERT_TRUE(wheel.ThrowAndScore());
  ASSERT_TRUE(wheel.ThrowAndScore());
  ASSERT_TRUE(wheel.WaitForBall());
  std::vector<UIElementType> shown;
  Playframe::UI()->OnUIElementShown.Add([&](UIElementType t) { shown.push_back(t); });

  wheel.Manager().OnLevelFailed();
  // The second call must change nothing: the balance stays at the start instead of dropping by
  // another two coins, and only one panel is counted below.
  wheel.Manager().OnLevelFailed();  // a second ball on an obstacle
  EXPECT_EQ(wheel.Balance(), start);
  EXPECT_EQ(wheel.Manager().totalAddedScore, 0);
  wheel.Game().StepSeconds(0.1);
  EXPECT_TRUE(shown.empty()) << "the panel comes 0.2 s later";
  wheel.Game().StepSeconds(0.2);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), UIElementType::LevelFailedMenu), 1);

  Ref<GameObject> waiting = wheel.Manager().CurrentBall;
  wheel.Tap();
  wheel.Game().Step(3);
  ASSERT_TRUE(waiting);
  // Gravity that is still off shows the ball was not thrown, since a launch switches it on.
  EXPECT_FALSE(waiting->GetComponent<Rigidbody>()->UseGravity()) << "taps do nothing after a failure";

  wheel.Manager().OnScore({});  // a basket landing late
  // A late basket still pays its coin after the failure, and that coin is not taken back. It must
  // not bring up the completed menu either, which the three seconds below leave time for.
  EXPECT_EQ(wheel.Balance(), start + 1);
  wheel.Game().StepSeconds(3);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), UIElementType::LevelFailedMenu), 1);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), UIElementType::LevelCompletedMenu), 0);
}

// Once the level is won, a failure is ignored: the flag stays false and the coins, bonus included,
// are kept.
TEST(WheelFailure, NothingAfterAWin) {
  WheelGame wheel;
  for (int k = 0; k < 6; ++k) ASSERT_TRUE(wheel.ThrowAndScore());
  const int64_t won = wheel.Balance();
  wheel.Manager().OnLevelFailed();
  EXPECT_FALSE(wheel.Manager().LevelFailed());
  EXPECT_EQ(wheel.Balance(), won);
}

TEST(WheelProgression, EachBasketMovesTheActiveHoopAndTurnsTheWheel) {
  for (int n : {6, 7}) {
    for (bool ccw : {true, false}) {
      SCOPED_TRACE(std::to_string(n) + (ccw ? " ccw" : " cw"));
      WheelGameOptions options;
      options.layout.hoopCount = n;
      options.layout.counterClockwise = ccw;
      WheelGame wheel(options);
      // Integer division gives 60 degrees for six hoops and 51 for seven; the sign is positive for
      // counter-clockwise.
      const int step = (360 / n) * (ccw ? 1 : -1);
      // Stops one short of n, because the last basket has no next hoop to activate. It is thrown
      // separately below, where it pays the bonus.
      for (int k = 1; k < n; ++k) {
        ASSERT_TRUE(wheel.ThrowAndScore());
        // At 0.2 s after the basket the score trigger has moved on, but the old net still has its
        // cloth. The further 1.0 s below takes it past the point where that cloth is switched off
        // and its ball list emptied.
        wheel.Game().StepSeconds(0.15 + 0.05);
        auto& hoops = wheel.Wheel().Hoops;
        EXPECT_EQ(wheel.Manager().CurrentHoopIndex, k);
        EXPECT_TRUE(hoops[k]->ScoreTrigger_Activator->GetComponent<BoxCollider>()->Enabled());
        EXPECT_FALSE(hoops[k - 1]->ScoreTrigger_Activator->GetComponent<BoxCollider>()->Enabled());
        auto* oldCloth = hoops[k - 1]->Net->GetComponent<Cloth>();
        EXPECT_TRUE(oldCloth->Enabled()) << "the cloth goes 1 s later";
        // The newly active net must know every pooled ball, not just the one in play, as any of
        // them may be thrown next.
        EXPECT_EQ(hoops[k]->Net->GetComponent<Cloth>()->SphereColliders().size(),
                  static_cast<size_t>(wheel.Layout().poolSize));
        wheel.Game().StepSeconds(1.0);
        EXPECT_FALSE(oldCloth->Enabled());
        EXPECT_TRUE(oldCloth->SphereColliders().empty());
        const float z = wheel.Wheel().rotatableParts->LocalEulerAngles().z;
        // The % operator keeps the sign in C++, so a clockwise angle needs the + 360. For seven
        // hoops and k = 2, -102 becomes 258.
        const float expected = static_cast<float>(((k * step) % 360 + 360) % 360);
        // Compares angles around the circle, so equal directions match whatever turn they are
        // written in. A z of -60 against an expected 300 gives -360 + 540 = 180, and 180 - 180 =
        // 0.
        EXPECT_NEAR(std::fmod(z - expected + 540.0f, 360.0f) - 180.0f, 0.0f, 0.05f);
      }
      const int64_t before = wheel.Balance();
      ASSERT_TRUE(wheel.ThrowAndScore());
      const int64_t bonus = wheel.Balance() - before - 1;
      EXPECT_GE(bonus, 5);
      EXPECT_LE(bonus, 10);
      EXPECT_EQ(BallController::Instance()->ballCount, n) << "exactly one ball per hoop";
      // The menu must still be hidden 2.1 s after the last basket and visible at 2.3 s, which
      // brackets its delay.
      wheel.Game().StepSeconds(2.1);
      EXPECT_FALSE(wheel.Shown(UIElementType::LevelCompletedMenu));
      wheel.Game().StepSeconds(0.2);
      EXPECT_TRUE(wheel.Shown(UIElementType::LevelCompletedMenu));
    }
  }
}

// The clock is read after the step that handles the tap, so the wait starts at the throw. The
// expected 0.9 s plus three frames is 0.95 s, with a tolerance of two and a half frames, about
// 0.04 s.
TEST(WheelSpawning, TheNextBallIsReadyNineTenthsOfASecondAndThreeFramesAfterTheTap) {
  WheelGame wheel;
  ASSERT_TRUE(wheel.WaitForBall());
  ASSERT_TRUE(wheel.WaitForSafeThrow());
  wheel.Tap();
  wheel.Game().Step();
  const double tapped = Time::TimeSinceStartPrecise();
  ASSERT_FALSE(wheel.BallReady());
  wheel.Tap();  // ignored: no ball waiting
  ASSERT_TRUE(wheel.WaitForBall());
  const double waited = Time::TimeSinceStartPrecise() - tapped;
  EXPECT_NEAR(waited, 0.9 + 3.0 / 60.0, 2.5 / 60.0);
  // Two balls, the thrown one and its successor, show that the extra tap did not bring a third.
  EXPECT_EQ(BallController::Instance()->ballCount, 2);
}

// The pool holds five balls, so the sixth request must return the same object as the first,
// wherever the ring stood before. An unknown tag gives null.
TEST(WheelPool, TheRingHandsOutTheOldestAndTheNetsListEveryBall) {
  WheelGame wheel;
  auto pooler = ObjectPooler::Instance();
  EXPECT_EQ(wheel.Manager().BallColliderPairs.size(), 5u);
  EXPECT_EQ(pooler->SpawnFromPool("Nothing", {}, Quaternion::Identity()), nullptr);
  std::vector<GameObject*> seen;
  for (int i = 0; i < 6; ++i) seen.push_back(pooler->SpawnFromPool("Ball", {}, Quaternion::Identity()));
  EXPECT_EQ(seen[5], seen[0]);
  EXPECT_NE(seen[4], seen[0]);
}

// With no balls to hand out, the game must keep running with no current ball and leave an error in
// the log, not crash.
TEST(WheelPool, AnEmptyPoolGivesNoBallAndLogs) {
  WheelGameOptions options;
  options.layout.poolSize = 0;
  WheelGame wheel(options);
  wheel.Game().StepSeconds(1.0);
  EXPECT_FALSE(wheel.Manager().CurrentBall);
  EXPECT_TRUE(wheel.Game().Log().Contains(LogLevel::Error, "has no objects"));
}

TEST(WheelBall, AScoredBallBelowMinusTenIsPutAway) {
  WheelGame wheel;
  ASSERT_TRUE(wheel.WaitForBall());
  // Kept from before the throw, because the manager lets go of CurrentBall once the ball is
  // thrown.
  Ref<GameObject> ball = wheel.Manager().CurrentBall;
  ASSERT_TRUE(wheel.ThrowAndScore());
  EXPECT_EQ(ball->Tag(), "Garbage");
  // Also accepts a ball that is already inactive, in case it is put away before a position below
  // -10 is seen. From there it has 61 frames, just over a second, to disappear.
  ASSERT_TRUE(wheel.Game().StepUntil([&] { return ball->GetTransform()->Position().y < -10 || !ball->ActiveSelf(); }, 400));
  EXPECT_TRUE(wheel.Game().StepUntil([&] { return !ball->ActiveSelf(); }, 61));
  EXPECT_FALSE(wheel.Manager().LevelFailed()) << "a counted ball never fails the level";
}

// Each block ends its game before the next one boots. At the first level the key is written and
// already saved; at the second it must stay absent even though the tutorial was never seen.
TEST(WheelTutorial, ShownAndSavedAtTheFirstLevelOnly) {
  {
    WheelGameOptions options;
    options.tutorialSeen = false;
    WheelGame wheel(options);
    EXPECT_TRUE(wheel.Manager().TutorialAnimation->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Prefs::GetInt(GameManager::TUTORIAL_KEY, -1), 1);
    EXPECT_FALSE(World::Current().Prefs().HasUnsavedChanges());
    ASSERT_TRUE(wheel.WaitForBall());
    wheel.Tap();
    wheel.Game().Step(2);
    EXPECT_FALSE(wheel.Manager().TutorialAnimation->GetGameObject()->ActiveSelf()) << "a tap hides it and throws";
    EXPECT_FALSE(wheel.Manager().CanPlay);
  }
  {
    WheelGameOptions options = AtLevel(1);
    options.tutorialSeen = false;
    WheelGame wheel(options);
    EXPECT_FALSE(wheel.Manager().TutorialAnimation->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Prefs::HasKey(GameManager::TUTORIAL_KEY));
  }
}

// The old values are copied out first, because the manager that holds them is gone by the time
// they are compared.
TEST(WheelSettings, TheGameManagerSetsAndRestoresShadowsGravityAndFrameRate) {
  WheelGame wheel;
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 50);
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
  EXPECT_EQ(Time::TargetFrameRate(), 60);
  const float shadows = wheel.Manager().old_shadowDistance;
  const Vector3 gravity = wheel.Manager().old_gravity;
  const int fps = wheel.Manager().old_targetFPS;
  Destroy(wheel.Manager().GetGameObject());
  wheel.Game().Step();
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), shadows);
  EXPECT_EQ(Physics::Gravity(), gravity);
  EXPECT_EQ(Time::TargetFrameRate(), fps);
}

// An index outside the range falls back to level one and not to the nearest level: with five
// levels, 5 gives 1, while 4 gives 5.
TEST(WheelLevels, AnIndexOutsideTheLevelsPlaysLevelOne) {
  const std::pair<int, int> table[] = {{-1, 1}, {0, 1}, {4, 5}, {5, 1}, {1, 2}};
  for (auto [active, expected] : table) EXPECT_EQ(LevelManager::LevelNoFor(active, 5), expected) << active;
  WheelGame wheel(AtLevel(4));
  EXPECT_TRUE(LevelManager::Instance()->Levels[4]->ActiveSelf());
  EXPECT_FALSE(LevelManager::Instance()->Levels[0]->ActiveSelf());
}

// The drop from the apex to the target would be 1.5 - 2.4 = -0.9, and a negative drop has no real
// fall time. A velocity computed from it would be NaN, which would spread into the ball's
// position.
TEST(WheelLayoutFaults, ATargetAboveTheApexIsLoggedAndStaysFinite) {
  WheelGameOptions options;
  options.layout.target = {0, 4.5f, 4.5f};  // Δy 2.4 > h 1.5
  WheelGame wheel(options);
  ASSERT_TRUE(wheel.WaitForBall());
  Ref<GameObject> ball = wheel.Manager().CurrentBall;
  wheel.Tap();
  wheel.Game().Step(2);
  const Vector3 v = ball->GetComponent<Rigidbody>()->Velocity();
  EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  EXPECT_TRUE(wheel.Game().Log().Contains(LogLevel::Error, "target above the apex"));
}

// Only the target in the scene moves, two units nearer or farther; the hoop stays where it was.
// The 300 frames are five seconds at 60 frames per second.
TEST(WheelLayout, AThrowAtAMovedTargetFailsWithinFiveSeconds) {
  for (float shift : {-2.0f, 2.0f}) {
    SCOPED_TRACE(shift);
    WheelGame wheel;
    BallController::Instance()->target->SetPosition(wheel.Layout().target + Vector3(0, 0, shift));
    ASSERT_TRUE(wheel.WaitForBall());
    ASSERT_TRUE(wheel.WaitForSafeThrow());
    wheel.Tap();
    EXPECT_TRUE(wheel.Game().StepUntil([&] { return wheel.Shown(UIElementType::LevelFailedMenu); }, 300));
    EXPECT_EQ(wheel.Manager().Score, 0);
  }
}

}  // namespace
