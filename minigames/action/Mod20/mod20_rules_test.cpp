// The spin ball's rules on the real scene: the swipe, the meter, the end, the wobble and hand, the
// tutorial, the settings and the level materials.
#include "mod20_test_support.h"

#include "engine/device/QualitySettings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Camera.h"

namespace {

using namespace mod20_test;

// The comparison is strict: a swipe of exactly the threshold does nothing, one pixel more spins
// the ball. Right to left gives a positive spin about y, left to right a negative one.
TEST(Mod20Swipe, OnlyASwipeWiderThanTheThresholdSpinsTheBallItsWay) {
  const struct {
    float extra;     // pixels beyond the threshold
    float sign;      // +1 right to left
    bool spins;
  } rows[] = {{0, 1, false}, {1, 1, true}, {0, -1, false}, {1, -1, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.extra) + " " + std::to_string(row.sign));
    Mod20Game g(AtLevel(1, Unclamped()));
    g.Game().Step(2);
    const float threshold = g.Controls().swipeThreshold;
    // The division is done in whole numbers, so the threshold drops its fraction: a width of 1090
    // would give 54, not 54.5.
    EXPECT_EQ(threshold, static_cast<float>(static_cast<int>(g.Options().game.screenWidth) * 5 / 100));
    const float half = (threshold + row.extra) / 2;
    const float mid = g.Options().game.screenWidth / 2;
    // Centred on the screen, the swipe is threshold + extra pixels long, and `sign` only swaps its
    // ends.
    g.SwipeX(mid + row.sign * half, mid - row.sign * half);
    g.Game().Step(3);
    if (row.spins) {
      EXPECT_GT(g.Spin() * row.sign, 0);
    } else {
      EXPECT_EQ(g.Spin(), 0);
    }
  }
}

// The steps add up rather than compound: the factors are 1, 1.1 and 1.2, not 1.21. Each change is
// the difference between two spins, which works because this ball has no drag and no clamp in
// reach.
TEST(Mod20Swipe, EachAcceptedSwipeAddsATenthMoreTorque) {
  Mod20Game g(AtLevel(1, Unclamped()));
  g.Game().Step(2);
  float before = g.Spin();
  float changes[3];
  for (float& change : changes) {
    g.ReferenceSwipe();
    g.Game().Step(3);
    change = g.Spin() - before;
    before = g.Spin();
  }
  ASSERT_GT(changes[0], 0);
  EXPECT_NEAR(changes[1] / changes[0], 1.1f, 1e-3f);
  EXPECT_NEAR(changes[2] / changes[0], 1.2f, 1e-3f);
  EXPECT_NEAR(g.Controls().latterMultiplier, 1.3f, 1e-5f);
}

TEST(Mod20Swipe, ASwipeInOneGameInstantAddsNothing) {
  Mod20Game g(AtLevel(1, Unclamped()));
  g.Game().Step(2);
  // At time scale 0 the swipe covers distance while no game time passes, so a speed worked out
  // from it would have no finite value.
  Time::SetTimeScale(0);
  g.ReferenceSwipe();
  g.Game().Step(3);
  Time::SetTimeScale(1);
  // Steps with time running again, so a torque left over from the swipe would show up in the spin.
  g.Game().Step(2);
  EXPECT_EQ(g.Spin(), 0);
  EXPECT_TRUE(std::isfinite(g.Body().AngularVelocity().y));
  EXPECT_FLOAT_EQ(g.Controls().latterMultiplier, 1);
}

// Holds the spin at `w` and steps one frame; returns the meter's target.
float TargetAt(Mod20Game& g, float w) {
  // Set again before each frame, since drag would otherwise slow the ball from one call to the
  // next.
  g.Body().SetAngularVelocity({0, w, 0});
  g.Game().Step(1);
  return g.Meter().barFillAmount;
}

TEST(Mod20Meter, TheTargetFollowsTheSpinAndGrowsNearTheTopSpeed) {
  const struct {
    // The target is |w| / 15 / 1.2, so 10 and -10 both give 0.556. 13.99 gives 0.777 and sits just
    // under 14, where the growing begins.
    float w, target;
  } rows[] = {{10, 10.0f / 15 / 1.2f}, {-10, 10.0f / 15 / 1.2f}, {13.99f, 13.99f / 15 / 1.2f}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.w);
    Mod20Game g;
    g.Game().Step(2);
    // The drag acts in the step, so the meter reads a touch less than the set spin.
    EXPECT_NEAR(TargetAt(g, row.w), row.target, 2e-3f);
  }
  Mod20Game g;
  g.Game().Step(2);
  TargetAt(g, 10);
  const float held = g.Meter().barFillAmount;
  g.Body().SetAngularVelocity({0, 0, 0});
  g.Game().Step(5);
  EXPECT_FLOAT_EQ(g.Meter().barFillAmount, held);  // a still ball leaves the target unchanged
  const float fill = g.Fill();
  const float a = TargetAt(g, 15);
  // Both readings are taken inside the growing band, so their difference is one frame's growth:
  // the frame time over the 3 s of TimeToFillBar.
  const float b = TargetAt(g, 15);
  EXPECT_NEAR(b - a, Time::DeltaTime() / 3, 1e-4f);
  // `fill` was read two frames ago while the formula makes one step; the wide tolerance covers the
  // gap.
  EXPECT_NEAR(g.Fill(), Mathf::Lerp(fill, b, Time::DeltaTime() / 3), 0.02f);
}

TEST(Mod20End, AFullMeterEndsTheLevelOnceWithBounceCameraCoinsAndPanel) {
  Mod20Game g;
  const int64_t start = g.Balance();
  g.Game().Step(2);
  ASSERT_TRUE(g.Game().StepUntil([&] {
    // Renewed inside the condition, so the spin stays at the top speed until the level ends, for
    // at most 30 s of frames.
    g.Body().SetAngularVelocity({0, 15, 0});
    return g.Manager().GameEnded;
  }, 60 * 30));
  const float endedAt = Time::UnscaledTime();
  // A disabled meter gets no more updates and so cannot end the level a second time.
  EXPECT_FALSE(g.Meter().Enabled());
  EXPECT_GE(g.Fill(), 0.99f);
  g.Game().Step(1);
  EXPECT_GE(g.Balance(), start + 10);
  EXPECT_LE(g.Balance(), start + 20);
  Transform* ball = g.Manager().Basketball->GetTransform();
  float highest = 0;
  Transform* camera = Camera::Main()->GetTransform();
  bool cameraThere = false;
  // Two seconds are enough for both movements: the bounce takes 0.75 + 1.0 s, and the camera's
  // lerp fraction reaches 1 at 2 s.
  for (int i = 0; i < 120; ++i) {
    g.Game().Step(1);
    highest = std::max(highest, ball->Position().y);
    cameraThere = cameraThere || camera->Position() == Vector3(0, 1.5f, -3);
  }
  EXPECT_NEAR(highest, 1.75f, 0.01f);
  EXPECT_TRUE(cameraThere);
  EXPECT_NEAR(ball->Position().y, 1.0f, 0.01f);
  // A swipe after the end still spins the ball (before the panel covers the screen) but ends nothing.
  g.Body().SetAngularVelocity({0, 0, 0});
  g.ReferenceSwipe();
  g.Game().Step(3);
  EXPECT_NE(g.Spin(), 0);
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.Completed(); }, 60 * 5));
  for (const auto& show : g.Shows()) {
    // The end sequence waits 0.4 s and then 3.0 s before it shows the panel.
    if (show.type == UIElementType::LevelCompletedMenu) EXPECT_NEAR(show.unscaledTime - endedAt, 3.4f, 0.1f);
  }
  // Time for a second panel to appear, had the end been run twice.
  g.Game().StepSeconds(4);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelCompletedMenu), 1);
}

TEST(Mod20Wobble, ASlowBallWobblesWithinThirtyDegreesAndAgainAfterSpeedingUp) {
  Mod20Game g;
  g.Game().Step(2);
  g.Game().Step(30);
  EXPECT_FALSE(g.Controls().isWobbling);  // w = 0 never wobbles
  int starts = 0;
  bool was = false;
  float maxTilt = 0;
  auto run = [&](float w, int frames) {
    for (int i = 0; i < frames; ++i) {
      g.Body().SetAngularVelocity({0, w, 0});
      g.Game().Step(1);
      const bool now = g.Controls().isWobbling;
      // Counts only the change from still to wobbling, so one long wobble is one start.
      starts += now && !was;
      was = now;
      float x = g.Manager().Basketball->GetTransform()->EulerAngles().x;
      // Euler angles read from 0 to 360; 350 is a tilt of -10.
      if (x > 180) x -= 360;
      maxTilt = std::max(maxTilt, std::fabs(x));
    }
  };
  run(1.5f, 120);
  EXPECT_GE(starts, 1);
  // Sped up, the ball straightens and the wobble ends (it used to stay set for ever).
  run(3, 180);
  EXPECT_FALSE(g.Controls().isWobbling);
  float x = g.Manager().Basketball->GetTransform()->EulerAngles().x;
  // A straight ball may read just above 0 or just below 360, so both ends count as upright.
  EXPECT_TRUE(x <= 0.1f || x >= 359.9f) << x;
  const int before = starts;
  run(1.5f, 60);
  EXPECT_GT(starts, before);
  // maxTilt spans all three runs. The upper bound checks the 30 degree limit with a little room
  // for rounding, the lower one that the ball really tilted.
  EXPECT_LE(maxTilt, 30.01f);
  EXPECT_GT(maxTilt, 5);
}

TEST(Mod20Hand, TheArmRestsWithAStillBallAndRocksWhileItSpins) {
  Mod20Game g;
  g.Game().Step(2);
  Transform* arm = g.Controls().arm.Get();
  g.Game().StepSeconds(2);
  // Compared exactly: after two seconds with no spin the arm must not have moved at all.
  EXPECT_EQ(arm->LocalRotation(), Quaternion::Identity());
  float most = 0;
  for (int i = 0; i < 60 * 5; ++i) {
    g.Body().SetAngularVelocity({0, 10, 0});
    g.Game().Step(1);
    float z = arm->LocalEulerAngles().z;
    if (z > 180) z -= 360;
    most = std::max(most, std::fabs(z));
  }
  // The largest tilt to either side over five seconds, so the rocking must reach 5 degrees and not
  // pass it.
  EXPECT_NEAR(most, 5, 0.1f);
}

TEST(Mod20Tutorial, ShownOnceOnTheFirstLevelAndHiddenByTheFirstPress) {
  {
    // The inner block closes this game before the loop below boots the next ones.
    Mod20Game g(AtLevel(0, {}, /*tutorialSeen*/ false));
    g.Game().Step(2);
    Animator* hand = g.Manager().TutorialAnimation.Get();
    EXPECT_TRUE(hand->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(hand->Enabled());
    EXPECT_TRUE(Prefs::HasKey(GameManager::TUTORIAL_KEY));
    g.ReferenceSwipe();
    g.Game().Step(1);
    EXPECT_FALSE(hand->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(g.Manager().GameStarted);
  }
  // Each pair breaks one half of ShouldShowTutorial: a later level with the key unset, then the
  // first level with the key already set.
  for (auto [level, seen] : {std::pair{1, false}, std::pair{0, true}}) {
    Mod20Game g(AtLevel(level, {}, seen));
    g.Game().Step(2);
    EXPECT_FALSE(g.Manager().TutorialAnimation->GetGameObject()->ActiveSelf()) << level << seen;
  }
}

TEST(Mod20Settings, ShadowsAndFrameRateWhileTheSceneRunsAndEachLevelItsMaterial) {
  // The first, middle and last of the five materials; the zero-based level is also the index into
  // the list.
  for (int level : {0, 2, 4}) {
    Mod20Game g(AtLevel(level));
    g.Game().Step(2);
    EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 12);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    // Taken from the ball itself and not its children, so a material put on a seam would fail
    // here.
    auto* renderer = g.Manager().Basketball->GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer->GetSharedMaterials().front(), LevelManager::Instance()->Levels_Materials[level]);
  }
}

}  // namespace
