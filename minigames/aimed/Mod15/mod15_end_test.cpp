// The ball's rules (hoops, "Finish", stuck), the end of the level, the tutorial and the registry's
// flag, and the engine settings the scene changes and puts back.
#include <limits>

#include "engine/core/storage/Prefs.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "minigames/aimed/Mod15/mod15_test_support.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace mod15_test {
namespace {

// Launched, then on the course: the hoops stand still, the force is off, and the ball is the
// test's to place.
void OnTheCourse(Mod15Game& game) {
  // 420 pixels down is past the full-power limit, so the launch does not depend on the exact
  // length. The ASSERTs here leave only this helper; the calling test goes on after a failure.
  game.DragFromBall({0, -420});
  ASSERT_TRUE(game.Controller().ballLaunched);
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Controller().ballLeftLaunchZone; }, 300));
  game.Controller().ballConstantForce = Vector3::Zero();
  for (HoopMod15* hoop : game.Hoops()) hoop->speed = 0;
}

// Drops the ball through hoop 1's trigger from `fromY` m above the ring with vertical speed `vy`.
void ThroughHoopOne(Mod15Game& game, float fromY, float vy, int frames = 60) {
  // The ring's position is read once, at the call, so the hoop must already stand still, as
  // OnTheCourse leaves it.
  HoopMod15* hoop = game.Hoops().front();
  const Vector3 ring = hoop->rb->Position();
  game.Ball().SetPosition(ring + Vector3{0, fromY, 0});
  game.Ball().SetVelocity({0, vy, 0});
  game.Game().Step(frames);
}

TEST(Mod15Ball, AHoopCountsAFallingEntryOnceAndARisingOneNever) {
  {
    SCOPED_TRACE("rising through and staying above (no gravity)");
    Mod15Game game;
    OnTheCourse(game);
    // With no gravity the ball keeps rising after it has crossed the ring, so there is no fall
    // that could score.
    Physics::SetGravity(Vector3::Zero());
    ThroughHoopOne(game, -0.6f, 3.0f, 30);
    EXPECT_EQ(game.Controller().score, 0);
    EXPECT_TRUE(game.BallComponent().passedHoops.empty());
  }
  SCOPED_TRACE("rising through, then falling back in");
  Mod15Game game;
  OnTheCourse(game);
  const int64_t balance = game.Balance();
  // Taken after the launch, so that only pulses from the baskets are in the recorder.
  RecordingHapticOutput& haptics = Haptics::Record();  // a fresh recorder from here on
  // 4.5 m/s against 9.81 m/s² climbs 4.5² / 19.62 = 1.03 m; less the 0.6 m start below the ring,
  // that leaves 0.43 m. The 20 frames end before the fall back through the ring, the next 40
  // include it.
  ThroughHoopOne(game, -0.6f, 4.5f, 20);  // the top of the rise is 0.43 m above the ring
  EXPECT_EQ(game.Controller().score, 0) << "the rise counts nothing";
  game.Game().Step(40);
  EXPECT_EQ(game.Controller().score, 1) << "the fall back in counts";
  ThroughHoopOne(game, 0.6f, -1.0f);
  EXPECT_EQ(game.Controller().score, 1) << "the same hoop counts once";
  EXPECT_EQ(game.BallComponent().passedHoops.size(), 1u);
  // Each basket: 5 coins (the remote "mod15_score_multiplier" default) and a medium haptic.
  EXPECT_EQ(game.Balance() - balance, 5);
  // Counted by kind, so that pulses of other kinds do not disturb the result.
  int medium = 0;
  for (HapticKind kind : haptics.pulses) medium += kind == HapticKind::MediumImpact;
  EXPECT_EQ(medium, 1);
}

// One basket is scored in each case, so the change in balance is the multiplier itself: 8 for a
// remote "8", and the default 5 for "-3", which must also log an error. The valid value must log
// none.
TEST(Mod15Ball, TheRemoteScoreMultiplierAndItsNegativeFallback) {
  struct Case {
    const char* remote;
    int coins;
    bool error;
  };
  for (const Case c : {Case{"8", 8, false}, Case{"-3", 5, true}}) {
    SCOPED_TRACE(c.remote);
    Mod15Game game(WithRemote(Mod15::SCORE_MULTIPLIER_KEY, c.remote));
    EXPECT_EQ(game.Logged("mod15_score_multiplier"), c.error);
    OnTheCourse(game);
    const int64_t balance = game.Balance();
    ThroughHoopOne(game, 0.6f, -1.0f);
    EXPECT_EQ(game.Balance() - balance, c.coins);
  }
}

TEST(Mod15Ball, TheFinishBrakesTheBallAndEndsTheLevelOnce) {
  Mod15Game game;
  OnTheCourse(game);
  std::vector<UIElementType> shown;
  Playframe::UI()->OnUIElementShown.Add([&](UIElementType t) { shown.push_back(t); });
  // Onto the catch floor, with no basket.
  game.Ball().SetPosition({0, -7.5f, 10});
  // The ball starts just above the catch floor and moves down, so it reaches the finish without
  // touching a hoop; with a score of 0 the level must end as failed.
  game.Ball().SetVelocity({0, -3, 0});
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Controller().gameOver; }, 120));
  EXPECT_FLOAT_EQ(game.Ball().Drag(), 5.0f);
  EXPECT_FLOAT_EQ(game.Ball().AngularDrag(), 5.0f);
  // Repeated calls, with either argument, must neither change the outcome nor open another panel.
  game.Controller().GameOver(false);
  game.Controller().GameOver(true);
  ASSERT_TRUE(game.StepUntilEnded(180));
  // Two more seconds give a late second panel time to show before the count.
  game.Game().StepSeconds(2);
  EXPECT_TRUE(game.Failed());
  int panels = 0;
  // Both kinds of end panel are counted, so a second panel of the other kind would fail the test
  // too.
  for (UIElementType t : shown) panels += t == UIElementType::LevelFailedMenu || t == UIElementType::BonusLevelRewardMenu;
  EXPECT_EQ(panels, 1) << "one panel however often GameOver is called";
}

TEST(Mod15Ball, AStuckBallFailsEvenAfterABasket) {
  Mod15Game game;
  OnTheCourse(game);
  ThroughHoopOne(game, 0.6f, -1.0f);
  ASSERT_EQ(game.Controller().score, 1);
  // The ball came to rest on the terrace under the hoop, with gravity on: it reads as still.
  EXPECT_LT(game.Ball().Velocity().Magnitude(), 0.01f);
  // The ball may have been at rest for part of the helper's 60 frames already, so this wait is
  // kept well under 2 s.
  game.Game().StepSeconds(1.5);
  EXPECT_FALSE(game.Controller().gameOver) << "not yet 2 s at rest";
  ASSERT_TRUE(game.StepUntilEnded(240));
  // The score is 1 here, which would otherwise earn the bonus panel: being stuck outweighs the
  // basket.
  EXPECT_TRUE(game.Failed());
  EXPECT_FALSE(game.BonusReward());
}

// The amount is score times multiplier: 2 × 15 = 30. For 3 × 2147483647 the product does not fit
// in 32 bits, so the largest int32 is expected instead of a wrapped value. A remote -5 is replaced
// by 15, giving 30 again, with an error logged. No basket, or a stuck ball, means the failed panel
// whatever the multiplier.
TEST(Mod15End, ScoreRemoteRewardAndHowItEndedChooseThePanelAndTheAmount) {
  struct Case {
    const char* name;
    int32_t score;
    const char* reward;  // the remote "mod15_reward_multiplier"
    bool stuck;
    bool bonus;
    int32_t amount;
    bool error;
  };
  const Case cases[] = {
      {"no basket", 0, "15", false, false, 0, false},
      {"two baskets", 2, "15", false, true, 30, false},
      {"two baskets, stuck", 2, "15", true, false, 0, false},
      {"a huge remote multiplier", 3, "2147483647", false, true, std::numeric_limits<int32_t>::max(), false},
      {"a negative remote multiplier", 2, "-5", false, true, 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mod15Game game(WithRemote(Mod15::REWARD_MULTIPLIER_KEY, c.reward));
    const int64_t balance = game.Balance();
    // Score and ending are set directly, so no ball has to be played and only the choice of panel
    // is under test.
    game.Controller().score = c.score;
    game.Controller().GameOver(c.stuck);
    ASSERT_TRUE(game.StepUntilEnded(240));
    EXPECT_EQ(game.BonusReward(), c.bonus);
    EXPECT_EQ(game.Failed(), !c.bonus);
    if (c.bonus) {
      EXPECT_EQ(Playframe::UI()->BonusLevelRewardAmount(), c.amount);
    }
    EXPECT_EQ(game.Logged("mod15_reward_multiplier"), c.error);
    // Showing the panel pays nothing: the amount is on display, but the balance is still the one
    // from before the end.
    EXPECT_EQ(game.Balance(), balance);
  }
}

TEST(Mod15End, AfterAWinTheBallBrakesAndTheCameraWidensAndStopsTurning) {
  Mod15Game game;
  OnTheCourse(game);
  ThroughHoopOne(game, 0.6f, -1.0f);
  Mod15& m = game.Controller();
  // Read before GameOver, which lowers the offset by 0.75; read afterwards, there would be nothing
  // to compare with.
  const float offsetY = m.follow.cameraOffset.y;
  m.GameOver(false);
  ASSERT_TRUE(game.StepUntilEnded(240));
  ASSERT_TRUE(game.BonusReward());
  EXPECT_FLOAT_EQ(m.follow.cameraFollowRotationLerp, 0.0f);
  EXPECT_NEAR(m.follow.cameraOffset.y, offsetY - 0.75f, 1e-5f);
  EXPECT_FLOAT_EQ(m.ballPhysxMaterial->dynamicFriction, 1.0f);
  // The two changes run at different lengths: by now the field of view has arrived at 75 while the
  // drag is still climbing, and only the further 1.5 s bring the drag to 25.
  game.Game().StepSeconds(0.55);
  EXPECT_NEAR(Camera::Main()->FieldOfView(), 75.0f, 1e-3f);
  EXPECT_LT(game.Ball().Drag(), 25.0f);
  game.Game().StepSeconds(1.5);
  EXPECT_NEAR(game.Ball().Drag(), 25.0f, 1e-3f);
}

TEST(Mod15Tutorial, ShowsUntilTheFirstPressAndThenTheCalloutIsDue) {
  Mod15Game game(TutorialDue());
  GameObject* tutorial = game.Controller().tutorial.Get();
  ASSERT_NE(tutorial, nullptr);
  // The boot and the fade took 0.5 s: the tutorial is up.
  EXPECT_TRUE(tutorial->ActiveSelf());
  EXPECT_TRUE(Mod15::ShouldShowTutorial());
  EXPECT_FALSE(Brisko::Minigames::LevelManager(Brisko::GameType::Mod15)->ShowCallout());
  game.Game().Press(game.BallOnScreen());
  game.Game().Step(2);
  EXPECT_FALSE(tutorial->ActiveSelf());
  EXPECT_EQ(Prefs::GetInt("Mod15Tutorial", 0), 1);
  // The key must be written out at the press, not just set in memory, so that the tutorial stays
  // away after a restart.
  EXPECT_FALSE(World::Current().Prefs().HasUnsavedChanges());
  EXPECT_FALSE(Mod15::ShouldShowTutorial());
  const ILevelManager* mod15 = Brisko::Minigames::LevelManager(Brisko::GameType::Mod15);
  EXPECT_TRUE(mod15->ShowCallout());
  EXPECT_EQ(mod15->CalloutText(), "Aim Basketball");
  // The callout belongs to this game type alone; finishing its tutorial must not switch it on for
  // the others.
  EXPECT_FALSE(Brisko::Minigames::LevelManager(Brisko::GameType::Mod18)->ShowCallout());
  EXPECT_FALSE(Brisko::Minigames::LevelManager(Brisko::GameType::Mod18v2)->ShowCallout());
  EXPECT_TRUE(game.Controller().pointerDown) << "the same press starts a drag";
}

TEST(Mod15Tutorial, AppearsAfterAQuarterSecondAndNeverOnceTheKeyIsStored) {
  {
    const Mod15Options options = TutorialDue();
    // Built without Mod15Game, whose boot and fade already take 0.5 s and would run past the
    // moment the tutorial appears. Two frames plus 0.2 s is still short of 0.25 s; another 0.1 s
    // goes beyond it.
    MinigameGame game(GameOptions(options));  // two frames after the boot
    GameObject* tutorial = Mod15::Instance()->tutorial.Get();
    EXPECT_FALSE(tutorial->ActiveSelf());
    game.Game().StepSeconds(0.2);
    EXPECT_FALSE(tutorial->ActiveSelf());
    game.Game().StepSeconds(0.1);
    EXPECT_TRUE(tutorial->ActiveSelf());
  }
  {
    Mod15Game game;  // the key stored (value 1)
    game.Game().StepSeconds(1);
    EXPECT_FALSE(game.Controller().tutorial->ActiveSelf());
  }
}

TEST(Mod15Settings, CreationSetsGravityFixedStepAndShadowsAndDestructionPutsThemBack) {
  Mod15Options options;
  MinigameGameOptions boot = GameOptions(options);
  // A copy of the original callback, because the next statement replaces boot.addScenes and the
  // new callback still has to call the old one.
  const auto addMod15 = boot.addScenes;
  boot.addScenes = [addMod15](Content& content) {
    addMod15(content);
    content.AddScene("After", [](Scene&) {});
    // These prior values differ from the ones the scene sets (gravity -9.81, step 0.01, shadows
    // 35), so the checks can tell a true restore from settings left as they were.
    content.BeforeFirstScene("prior settings", [] {
      Physics::SetGravity({0, -7, 0});
      Time::SetFixedDeltaTime(0.025f);
      QualitySettings::SetShadowDistance(70);
    });
  };
  MinigameGame game(boot);
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
  EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.01f);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 35);
  // Time scale has no prior value in this test; destruction is expected to bring it back to 1 even
  // when a launch has slowed it.
  Time::SetTimeScale(0.5f);  // as at a launch
  Mod15* controller = Mod15::Instance().Get();
  ASSERT_NE(controller, nullptr);
  Destroy(controller->GetGameObject());
  game.Game().Step();
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -7, 0));
  EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.025f);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 70);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace mod15_test
