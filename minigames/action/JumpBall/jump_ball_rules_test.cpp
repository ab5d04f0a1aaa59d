// The tip-off with the real scene and physics: its timeline, the tap's two outcomes, the jump's end
// without a tap, and the settings it changes and puts back.
#include "minigames/action/JumpBall/jump_ball_test_support.h"

#include "engine/device/QualitySettings.h"
#include "engine/render/ParticleSystem.h"

namespace {

using namespace jump_ball_test;

// The checks follow one running clock, so each wait starts where the one before stopped;
// reordered, a wait could pass at once and miss its moment.
TEST(JumpBallTimeline, FadeTossJumpAndSlowMotionComeAtTheirTimes) {
  JumpBallGame g;
  auto* ui = Playframe::UI();
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(ui->fadeOverlay.IsVisible);
  // The end of the fade is bracketed, not timed: still visible at 0.18 s and gone at 0.24 s.
  g.Game().StepUntil([&] { return g.SceneTime() >= 0.18f; });
  EXPECT_TRUE(ui->fadeOverlay.IsVisible);
  g.Game().StepUntil([&] { return g.SceneTime() >= 0.24f; });
  EXPECT_FALSE(ui->fadeOverlay.IsVisible);

  // Before 1 s the characters stand still; at 1 s all three animators run.
  EXPECT_FALSE(g.AnimatorOf("Player")->Enabled());
  g.Game().StepUntil([&] { return g.SceneTime() >= 1.02f; });
  for (const char* name : {"Player", "Opponent", "Referee"}) EXPECT_TRUE(g.AnimatorOf(name)->Enabled()) << name;
  EXPECT_FALSE(g.AnimatorOf("Player")->GetBool(BasketballPlayer::SUCCESS));
  EXPECT_TRUE(g.AnimatorOf("Opponent")->GetBool(BasketballPlayer::SUCCESS));
  EXPECT_TRUE(g.AnimatorOf("Referee")->GetBool(BasketballPlayer::THROW));

  // The toss leaves the referee's hand at 4.4 s and reaches the end point 0.5 s later.
  Transform* ball = g.TheBall()->GetTransform();
  // Losing the parent is the sign of the toss, so the ball must have one first; otherwise the wait
  // below would end at once.
  ASSERT_NE(ball->Parent(), nullptr);
  ASSERT_TRUE(g.Game().StepUntil([&] { return ball->Parent() == nullptr; }, 400));
  const float thrown = g.SceneTime();
  EXPECT_NEAR(thrown, 4.4f, 0.03f);
  const Vector3 end = g.Manager().ballEndPosition->Position();
  ASSERT_TRUE(g.Game().StepUntil([&] { return Vector3::Distance(ball->Position(), end) < 1e-3f; }, 60));
  EXPECT_NEAR(g.SceneTime() - thrown, 0.5f, 0.03f);

  // From 5 s: slow motion and the needle swinging.
  ASSERT_TRUE(g.Game().StepUntil([&] { return Time::TimeScale() < 1; }, 60));
  EXPECT_NEAR(g.SceneTime(), 5.0f, 0.03f);
  EXPECT_FLOAT_EQ(Time::TimeScale(), GameManager::SLOW_MOTION);
  // The needle is read twice, three frames apart, while time is slowed, so a needle that stops
  // with the slow motion fails here.
  const float z = g.Needle()->LocalEulerAngles().z;
  g.Game().Step(3);
  EXPECT_NE(g.Needle()->LocalEulerAngles().z, z);
}

// Follows one winning tap from press to panel. Scene time measures the tap to the tip; unscaled
// time measures what comes after the tip.
TEST(JumpBallTip, ATapNearUprightWinsTheTipAndTwentyCoins) {
  JumpBallGame g;
  const int64_t start = g.Balance();
  ASSERT_TRUE(g.WaitForWindow());
  ASSERT_TRUE(g.WaitForWinningNeedle(g.Needle()));
  // Press and steps are written out instead of using TapWhen, so the frames between can be
  // checked: the verdict after the first step, the time scale and the hidden bar after the second.
  g.Game().Press({540, 960});
  g.Game().Step(1);
  EXPECT_TRUE(g.Manager().perfectTiming);
  g.Game().Step(1);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  EXPECT_FALSE(g.Bar()->GetGameObject()->ActiveSelf());
  g.Game().Release();
  const float tapped = g.SceneTime();
  ASSERT_TRUE(g.WaitForTip());
  EXPECT_NEAR(g.SceneTime() - tapped, 0.13f, 0.04f);
  const float tipReal = Time::UnscaledTime();
  EXPECT_EQ(g.BallBody()->Constraints(), RigidbodyConstraints::None);
  EXPECT_TRUE(g.Manager().starParticle->IsPlaying());
  ASSERT_FALSE(g.Haptics().empty());
  EXPECT_EQ(g.Haptics().back(), HapticKind::LightImpact);
  // The 20 coins are in the balance at the tip itself, well before the panel, which comes 5 s
  // later.
  EXPECT_EQ(g.Balance(), start + 20);
  auto* ui = Playframe::UI();
  ASSERT_EQ(ui->activeSpawnedCoins.size(), 20u);
  const auto point = g.ToScreen(g.Manager().ballEndPosition->Position());
  ASSERT_TRUE(point.has_value());
  const Vector3 first = ui->activeSpawnedCoins[0]->GetTransform()->Position();
  EXPECT_LE(std::hypot(first.x - point->x, first.y - point->y), 30.0f + 40.0f);
  // 150 N for one 0.02 s step on 0.6 kg, away from the camera's side.
  EXPECT_NEAR(g.PushedVelocity().z, -5.0f, 0.01f);

  ASSERT_TRUE(g.Game().StepUntil([&] { return ui->celebrationParticlesRoot->ActiveSelf(); }, 120));
  EXPECT_NEAR(Time::UnscaledTime() - tipReal, 0.5f, 0.04f);
  ASSERT_TRUE(g.StepUntilEnded(400));
  EXPECT_TRUE(g.Completed());
  EXPECT_NEAR(g.Shows().back().unscaledTime - tipReal, 5.0f, 0.04f);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelCompletedMenu), 1);
}

// The two ways of losing must share one ending. A tap brings the tip within 60 frames, while
// without one the wait runs up to 400, until the jump ends by itself.
TEST(JumpBallTip, ALateTapAndTheJumpsEndEachLoseWithOnePushAndOnePanel) {
  for (bool tap : {true, false}) {
    SCOPED_TRACE(tap ? "tap at 45 degrees or more" : "no tap");
    JumpBallGame g;
    const int64_t start = g.Balance();
    if (tap) {
      ASSERT_TRUE(g.TapWhen(/*win*/ false));
      EXPECT_FALSE(g.Manager().perfectTiming);
    } else {
      ASSERT_TRUE(g.WaitForWindow());
    }
    ASSERT_TRUE(g.WaitForTip(tap ? 60 : 400));
    const float tipReal = Time::UnscaledTime();
    ASSERT_FALSE(g.Haptics().empty());
    EXPECT_EQ(g.Haptics().back(), HapticKind::HeavyImpact);
    // Same size as the winning push, 150 × 0.02 / 0.6 = 5, but along +z, so the sign alone tells
    // who got the ball.
    EXPECT_NEAR(g.PushedVelocity().z, 5.0f, 0.01f);
    ASSERT_TRUE(g.StepUntilEnded(300));
    EXPECT_TRUE(g.Failed());
    // A loss shows its panel 2 s after the tip, against 5 s for a win.
    EXPECT_NEAR(g.Shows().back().unscaledTime - tipReal, 2.0f, 0.04f);
    // Both jumpers' end events came and went: one push, one panel, one pulse.
    g.Game().StepSeconds(3);
    EXPECT_EQ(g.ShowCount(UIElementType::LevelFailedMenu), 1);
    EXPECT_EQ(g.Haptics().size(), 1u);
    EXPECT_EQ(g.Balance(), start);
    EXPECT_FALSE(g.Completed());
  }
}

TEST(JumpBallTip, TapsBeforeTheWindowAndAfterTheResultChangeNothing) {
  JumpBallGame g;
  // Slow motion has begun but the bar's window is not open yet.
  ASSERT_TRUE(g.Game().StepUntil([&] { return Time::TimeScale() < 1; }, 400));
  // Makes sure that the tap falls in the gap between the start of slow motion and the opening of
  // the window.
  ASSERT_FALSE(g.Manager().CanPlay());
  g.TapCentre();
  EXPECT_FALSE(g.Manager().Decided());
  EXPECT_TRUE(g.Bar()->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(Time::TimeScale(), GameManager::SLOW_MOTION);

  // The same game must still be winnable, which shows that the early tap used nothing up.
  ASSERT_TRUE(g.TapWhen(/*win*/ true));
  ASSERT_TRUE(g.WaitForTip());
  const int64_t after = g.Balance();
  // Further taps, spread over 30 frames after the tip, must add no coins, no second pulse and no
  // other panel.
  for (int i = 0; i < 3; ++i) {
    g.TapCentre();
    g.Game().Step(10);
  }
  ASSERT_TRUE(g.StepUntilEnded(400));
  EXPECT_EQ(g.Balance(), after);
  EXPECT_EQ(g.Haptics().size(), 1u);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelCompletedMenu), 1);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelFailedMenu), 0);
}

TEST(JumpBallSettings, DisablingMidSlowMotionPutsBackTheTimeScaleAndShadowsFoundAtEnable) {
  // Starting from 0.7 instead of the default 1 shows that the recorded scale is the one found, not
  // a constant.
  JumpBallGame g(AtLevel(0, /*timeScaleBefore*/ 0.7f));
  const float shadowsBefore = g.Manager().prevShadowDistance;
  EXPECT_FLOAT_EQ(g.Manager()._initialTimeScale, 0.7f);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 10);
  ASSERT_TRUE(g.Game().StepUntil([&] { return Time::TimeScale() < 1; }, 400));
  g.Game().StepSeconds(0.5);
  g.Manager().SetEnabled(false);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.7f);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), shadowsBefore);
}

// Both outcomes share one mark and one camera turn: whoever wins ends at playerJumpPosition with a
// yaw of -130 degrees. Rotations are compared as quaternions, so -130 and 230 degrees count as
// equal.
TEST(JumpBallShow, TheWinnerDancesToItsMarkAndTheCameraTurnsToIt) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "player wins" : "opponent wins");
    JumpBallGame g;
    ASSERT_TRUE(g.TapWhen(win));
    Transform* winner = g.Character(win ? "Player" : "Opponent")->GetTransform();
    Transform* camera = Camera::Main()->GetTransform();
    ASSERT_TRUE(g.StepUntilEnded(600));
    EXPECT_LT(Vector3::Distance(winner->Position(), g.Manager().playerJumpPosition->Position()), 1e-3f);
    EXPECT_LT(Quaternion::Angle(winner->Rotation(), Quaternion::Euler({0, -130, 0})), 0.5f);
    EXPECT_LT(Quaternion::Angle(camera->Rotation(), Quaternion::Euler({-2, 52, 0})), 0.5f);
  }
}

TEST(JumpBallShow, RotateCameraReachesItsTurnInTwoSeconds) {
  JumpBallGame g;
  auto* controller = CameraController::Instance().Get();
  Transform* camera = controller->GetTransform();
  controller->RotateCamera();
  g.Game().StepSeconds(1.9);
  EXPECT_GT(Quaternion::Angle(camera->Rotation(), Quaternion::Euler({-2, 52, 0})), 0.01f);
  g.Game().StepSeconds(0.15);
  EXPECT_LT(Quaternion::Angle(camera->Rotation(), Quaternion::Euler({-2, 52, 0})), 0.01f);
}

TEST(JumpBallShow, ShakeCameraTakesThreeValuesInOneText) {
  // The rows refuse a missing or a fourth value, text that is no number, a first value of zero or
  // less, a negative second one, and a fractional or negative third one.
  const struct {
    const char* text;
    bool shakes;
  } rows[] = {{"0.3;0.2;10", true}, {"0.3;0.2", false}, {"x;1;2", false}, {"-1;0.2;10", false}, {"0.3;0.2;1.5", false},
              {"0.3;0.2;10;4", false}, {"0;0.2;10", false}, {"0.3;-1;10", false}, {"0.3;0.2;-2", false}, {"", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(CameraController::ParseShake(row.text).has_value(), row.shakes);
  }
  JumpBallGame g;
  Transform* camera = Camera::Main()->GetTransform();
  const Vector3 home = camera->Position();
  g.Game().Log().ClearCaptured();
  camera->GetGameObject()->SendMessage("ShakeCamera", MethodArg(std::string("0.3;0.2;10")));
  g.Game().Step(5);
  EXPECT_GT(Vector3::Distance(camera->Position(), home), 1e-4f);
  // By now 0.3 s have passed since the message, and the camera must be back at its start, not left
  // at its last offset.
  g.Game().StepSeconds(0.35);
  EXPECT_LT(Vector3::Distance(camera->Position(), home), 1e-4f);
  for (const char* bad : {"0.3;0.2", "x;1;2", "-1;0.2;10", "0.3;0.2;1.5"}) {
    SCOPED_TRACE(bad);
    // The log is emptied for each text, so an error from the previous one can't satisfy the check.
    g.Game().Log().ClearCaptured();
    camera->GetGameObject()->SendMessage("ShakeCamera", MethodArg(std::string(bad)));
    EXPECT_TRUE(g.Game().Log().Contains(LogLevel::Error, "ShakeCamera"));
    g.Game().Step(5);
    EXPECT_LT(Vector3::Distance(camera->Position(), home), 1e-4f);
  }
}

}  // namespace

namespace {

using namespace jump_ball_test;

// With the bar destroyed, its OnWindowOpened can't let the controller take a tap, so the loss has
// to come from the jumpers' own end.
TEST(JumpBallFaults, WithoutItsBarTheLevelStillEndsThroughTheJumpsEnd) {
  JumpBallGame g;
  Destroy(g.Bar()->GetGameObject());
  ASSERT_TRUE(g.StepUntilEnded(900));
  EXPECT_TRUE(g.Failed());
  EXPECT_EQ(g.ShowCount(UIElementType::LevelFailedMenu), 1);
}

TEST(JumpBallFaults, AbsentSceneReferencesAreReportedAtStart) {
  ActionGameOptions options = AtLevel(0);
  // This callback takes the place of the one from AtLevel, so the scene must be registered under
  // the same SCENE_NAME for the game to find it.
  options.addScenes = [](Content& content) {
    // A scene that lost its referee: the toss never comes, nothing crashes.
    content.AddScene(SCENE_NAME, [](Scene& scene) {
      BuildJumpBallScene(scene);
      if (auto* manager = FindObjectOfType<GameManager>(/*includeInactive*/ true)) manager->referee.Reset();
    });
  };
  JumpBallGame g(options);
  EXPECT_TRUE(g.Game().Log().Contains(LogLevel::Error, "JumpBall: the scene has no referee"));
  g.Game().StepSeconds(6);
  // Six seconds is well past the toss at 4.4 s, so a ball that still has its parent was never
  // released.
  EXPECT_NE(g.TheBall()->GetTransform()->Parent(), nullptr);
}

}  // namespace
