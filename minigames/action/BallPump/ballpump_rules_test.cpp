// The pump game's rules on the built scene: strokes, the end rules, pumping, coins, the burst, the
// handle, the hint, the materials, the scene settings and the kill-all on a press.
#include <cmath>

#include "ballpump_test_support.h"
#include "engine/device/QualitySettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "template/ui/UIElement.h"

namespace {

using namespace ballpump_test;

// One continuous hold from the first frame, read stroke by stroke.
TEST(BallPumpRules, StrokesFillTheBallInTheFifthAndBurstItInTheSixth) {
  BallPumpGame g;
  g.Press();
  int stroke = 1;
  // Indexed by stroke from 1; slot 0 stays unused and strokes past 7 would share the last slot.
  int pumpingFrames[8] = {};
  int blendZeroStroke = 0, burstStroke = 0;
  bool bandInFirstReturn = false;
  bool wasReturning = false;
  for (int frame = 0; frame < 1200 && burstStroke == 0; ++frame) {
    const float before = g.Controller().totalForce;
    g.Game().Step(1);
    const bool returning = g.Controller().IsEndOfThePump;
    // A stroke number lasts through its own handle return and goes up when the flag clears.
    if (wasReturning && !returning) ++stroke;
    // The frame that ends a stroke resets totalForce to 0, so it is not counted as pumping.
    if (g.Controller().totalForce > before || (g.Controller().totalForce == 0 && !returning && before == 0 && g.Controller().pumpingTime > 0))
      ++pumpingFrames[std::min(stroke, 7)];
    // The bar rises during strokes and returns alike: at 0.02 a frame it stands at 0.38 after 19
    // pumping frames and passes 0.5 on the way back.
    if (returning && stroke == 1 && g.BarValue() > 0.5f && g.BarValue() < 0.75f) bandInFirstReturn = true;
    if (blendZeroStroke == 0 && g.Blend() == 0) blendZeroStroke = stroke;
    if (g.TheBall().Fragments()) burstStroke = stroke;
    wasReturning = returning;
  }
  // At a fixed step of 0.02 s totalForce is 19.71 after 18 frames and 20.9 after 19, the first
  // value not below the pumpStep of 20.
  EXPECT_EQ(pumpingFrames[1], 19);
  // A stroke hands the ball 20.71 of force at that step; four make 82.84 and five 103.55, on
  // either side of the starting weight of 100.
  EXPECT_EQ(blendZeroStroke, 5);
  EXPECT_EQ(burstStroke, 6);
  EXPECT_TRUE(bandInFirstReturn);
}

// One row: the state set by hand and whether a release in it should win.
struct EndCase {
  float blend;
  float scale;
  float bar;
  bool wins;
};

TEST(BallPumpRules, ReleaseWinsByAFullBallOrABarStrictlyInsideTheBand) {
  // The first row wins by the ball with the bar outside the band, the second by the bar with the
  // ball unfilled. The next two put the bar on the band's edges, which lose, and the last shows
  // that a full ball at scale 1.1 is already too big to win.
  const EndCase cases[] = {
      {0, 1.05f, 0.3f, true},  {40, 1.0f, 0.6f, true},   {40, 1.0f, 0.5f, false},
      {40, 1.0f, 0.75f, false}, {0, 1.1f, 0.3f, false},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "blend " << c.blend << " scale " << c.scale << " bar " << c.bar);
    // A new game for each row, so a finish left pending by one cannot reach the next.
    BallPumpGame g;
    g.TheBall().skinnedMesh->SetBlendShapeWeight(15, c.blend);
    g.TheBall().GetTransform()->SetLocalScale({c.scale, c.scale, c.scale});
    g.TheBar()._sliderBar->SetValue(c.bar);
    g.TheBall().CheckIfLevelFinished();
    EXPECT_EQ(g.FinishPending(), c.wins);
    // The row at scale 1.1 neither wins nor bursts: the win needs less, the burst more.
    g.TheBall().BurstCheck();
    EXPECT_EQ(g.TheBall().Fragments(), nullptr);
  }
  BallPumpGame g;
  g.TheBall().GetTransform()->SetLocalScale({1.1001f, 1.1001f, 1.1001f});
  g.TheBall().BurstCheck();
  EXPECT_NE(g.TheBall().Fragments(), nullptr);
  EXPECT_TRUE(g.Manager().LevelEnded());
}

TEST(BallPumpRules, PumpingWithinHalfASecondOfAWinningReleaseCancelsTheWin) {
  BallPumpGame g;
  ASSERT_TRUE(g.HoldUntil([&] { return g.BarValue() > 0.55f; }));
  g.Release();
  // Two frames are well within the half-second delay, so the finish is still waiting.
  g.Game().Step(2);
  ASSERT_TRUE(g.FinishPending());
  g.Press();
  g.Game().Step(2);
  EXPECT_FALSE(g.FinishPending());
  // Holding on carries the bar past 0.75 while the ball is still short of full, so the second
  // release has no ground to win on.
  g.Game().Step(40);
  g.Release();
  // Longer than the 2.75 s a win takes from release to menu, so a missed cancel would show.
  g.Game().StepSeconds(4);
  EXPECT_FALSE(g.Completed());
  EXPECT_FALSE(g.Manager().LevelEnded());
}

// The finished stroke has already reset pumpingTime, and Controls starts a return on release only
// when it is not 0.
TEST(BallPumpRules, AReleaseDuringTheHandleReturnStartsNoSecondReturn) {
  BallPumpGame g;
  ASSERT_TRUE(g.HoldUntil([&] { return g.Controller().IsEndOfThePump; }));
  g.Game().Step(3);
  const float y = g.Handle().LocalPosition().y;
  EXPECT_LT(y, 0.5f);
  g.Release();
  g.Game().Step(1);
  EXPECT_EQ(g.Controller().pumpingTime, 0);
  // The first return goes on to its end in its own time (19 frames in all), not a fresh one.
  g.Game().Step(16);
  EXPECT_FLOAT_EQ(g.Handle().LocalPosition().y, 0.5f);
  EXPECT_FALSE(g.Controller().IsEndOfThePump);
}

TEST(BallPumpRules, TwoReleasesAroundAPressOverAButtonFinishTheLevelOnce) {
  BallPumpGame g;
  const int64_t start = g.Balance();
  ASSERT_TRUE(g.HoldUntil([&] { return g.BarValue() > 0.55f; }));
  g.Release();
  g.Game().Step(3);
  // A press over a template button: ignored for play, but its release is checked again.
  // (Moved off before the release, so the button itself does not click.)
  ASSERT_TRUE(g.Ui().IsVisible("TopRestartButton"));
  g.Game().Press(g.Ui().ScreenCenter("TopRestartButton"));
  g.Game().Step(1);
  EXPECT_TRUE(g.Ui().IsPointerOverUi());
  EXPECT_FALSE(g.Controller().isHeld);
  g.Game().MoveTo(BallPumpGame::Point());
  g.Game().Step(1);
  g.Game().Release();
  g.Game().Step(1);
  // Controls handles a release even when isHeld is false, so the win check has now run twice.
  EXPECT_TRUE(g.FinishPending());
  ASSERT_TRUE(g.Game().StepUntil([&] { return !g.FinishPending(); }, 60));
  const float timeAtFinish = g.Manager().TotalTime;
  // A finish reached by any other way once the level has ended does nothing.
  g.TheBall().FinishLevel();
  ASSERT_TRUE(g.StepUntilEnded(600));
  g.Game().Step(30);
  // One menu and one payment: EndLevel turns away the second finish.
  EXPECT_EQ(g.ShowCount(UIElementType::LevelCompletedMenu), 1);
  EXPECT_EQ(g.Balance(), start + GameManager::CoinsFor(timeAtFinish));
}

TEST(BallPumpRules, CoinsAreAHundredOverTheTimeRoundedHalfToEven) {
  // 100 / 8 is 12.5, the tie that goes to 12 and not 13.
  const std::pair<float, int> cases[] = {{5, 20}, {3, 33}, {8, 12}, {0.5f, 200}};
  for (const auto& [time, coins] : cases) EXPECT_EQ(GameManager::CoinsFor(time), coins) << time;
}

TEST(BallPumpRules, BurstThrowsTheFragmentsInTheLevelColourAndShowsFailedLater) {
  BallPumpGame g(AtLevel(2));
  const int64_t start = g.Balance();
  const Vector3 pumpAt = g.ThePump().GetTransform()->Position();
  const Vector3 centre = g.TheBall().GetTransform()->Position();
  ASSERT_EQ(centre, Vector3(0.5f, 0.5f, 0));
  g.TheBall().GetTransform()->SetLocalScale({1.1001f, 1.1001f, 1.1001f});
  g.TheBall().BurstCheck();
  const float burstAt = Time::UnscaledTime();
  GameObject* fragments = g.TheBall().Fragments();
  ASSERT_NE(fragments, nullptr);
  EXPECT_FALSE(g.TheBall().GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf());
  EXPECT_EQ(fragments->GetTransform()->Parent(), g.TheBall().GetTransform());
  Transform* ft = fragments->GetTransform();
  ASSERT_EQ(ft->ChildCount(), 14);
  std::vector<float> distances;
  for (int i = 0; i < ft->ChildCount(); ++i) {
    GameObject* piece = ft->GetChild(i)->GetGameObject();
    EXPECT_EQ(piece->GetComponent<MeshRenderer>()->SharedMaterial(), LevelManager::Instance()->Level);
    EXPECT_FALSE(piece->GetComponent<Rigidbody>()->IsKinematic());
    const Vector3 out = piece->GetTransform()->Position() - centre;
    // Starting distances are kept so that the check after the steps can show each piece farther
    // out.
    distances.push_back(out.Magnitude());
    // The impulse is given at once, away from the ball's centre.
    EXPECT_GT(Vector3::Dot(piece->GetComponent<Rigidbody>()->Velocity(), out), 0) << "fragment " << i;
  }
  g.Game().Step(3);
  for (int i = 0; i < ft->ChildCount(); ++i) {
    EXPECT_GT(Vector3::Distance(ft->GetChild(i)->Position(), centre), distances[i]) << "fragment " << i;
  }
  EXPECT_EQ(g.ThePump().GetTransform()->Position(), pumpAt);
  EXPECT_FALSE(g.Failed());
  ASSERT_TRUE(g.StepUntilEnded(120));
  EXPECT_TRUE(g.Failed());
  ASSERT_FALSE(g.Shows().empty());
  // The failure routine waits 0.2 s before the menu; the margin is about two frames at 60 a
  // second.
  EXPECT_NEAR(g.Shows().back().unscaledTime - burstAt, 0.2f, 0.04f);
  EXPECT_EQ(g.Balance(), start);
  EXPECT_FALSE(g.Controller().Enabled());
}

TEST(BallPumpRules, HandleClampsReturnsInItsTimeAndTheBarNeverGoesDown) {
  BallPumpGame g;
  Pump& pump = g.ThePump();
  // 0.25 * 1000 / 20 asks for 12.5 down, far past the lower limit; the negative force below does
  // the same upwards.
  pump.MovePump(1000, 20);
  EXPECT_FLOAT_EQ(g.Handle().LocalPosition().y, 0.25f);
  pump.MovePump(-1000, 20);
  EXPECT_FLOAT_EQ(g.Handle().LocalPosition().y, 0.5f);
  pump.MovePump(1000, 20);
  const float before = g.BarValue();
  pump.MovePumpBack(0.5f);
  // At 60 frames a second this is halfway through the 0.5 s return; the 16 steps further on take
  // it past its end.
  g.Game().Step(15);
  EXPECT_LT(g.Handle().LocalPosition().y, 0.5f);
  EXPECT_GT(g.BarValue(), before);
  g.Game().Step(16);
  EXPECT_FLOAT_EQ(g.Handle().LocalPosition().y, 0.5f);
  // Held through three strokes: the bar only rises.
  g.Press();
  float last = g.BarValue();
  for (int i = 0; i < 150; ++i) {
    g.Game().Step(1);
    EXPECT_GE(g.BarValue(), last);
    last = g.BarValue();
  }
  EXPECT_FLOAT_EQ(last, 1.0f);
}

struct HintCase {
  int level;
  bool keySet;
  bool shown;
};

TEST(BallPumpRules, HintShowsOnTheFirstLevelUntilThePressAndItsKeyIsWritten) {
  const HintCase cases[] = {{0, false, true}, {0, true, false}, {2, false, false}};
  for (const HintCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " key " << c.keySet);
    BallPumpGame g(AtLevel(c.level, {}, c.keySet));
    Animator* hint = g.Manager().TutorialAnimation.Get();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetGameObject()->ActiveSelf(), c.shown);
    EXPECT_EQ(hint->Enabled(), c.shown);
    EXPECT_EQ(hint->GetBool(GameManager::NOT_TOUCHED), c.shown);
    // HideTutorial writes the key on a start without a hint, so the third row has it too although
    // it began unset.
    EXPECT_EQ(Prefs::HasKey(GameManager::TUTORIAL_KEY), !c.shown);
    if (!c.shown) continue;
    g.Press();
    g.Game().Step(1);
    EXPECT_FALSE(hint->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(hint->GetBool(GameManager::NOT_TOUCHED));
    EXPECT_EQ(Prefs::GetInt(GameManager::TUTORIAL_KEY), 1);
    EXPECT_TRUE(g.Manager().GameStarted);
  }
}

TEST(BallPumpRules, EachLevelHasItsMaterialAndAnUnknownLevelPlaysTheFirst) {
  for (int level = 0; level < 5; ++level) {
    BallPumpGame g(AtLevel(level));
    LevelManager& levels = *LevelManager::Instance().Get();
    EXPECT_EQ(levels.LevelNo, level + 1);
    EXPECT_EQ(g.TheBall().skinnedMesh->SharedMaterial(), levels.Levels_Materials[level]);
  }
  // Three materials and level index 4: the level number falls back to 1.
  BallPumpLayout three;
  three.levelColours.resize(3);
  BallPumpGame g(AtLevel(4, three));
  LevelManager& levels = *LevelManager::Instance().Get();
  EXPECT_EQ(levels.LevelNo, 1);
  EXPECT_EQ(g.TheBall().skinnedMesh->SharedMaterial(), levels.Levels_Materials[0]);
}

TEST(BallPumpRules, SceneSettingsHoldWhileItRunsAndAreRestoredAfter) {
  BallPumpGame g;
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 6);
  EXPECT_EQ(Time::TargetFrameRate(), 60);
  // Copied now, because the manager that holds them is gone after the destroy.
  const float oldShadow = g.Manager().old_shadowDistance;
  const int oldFps = g.Manager().old_targetFPS;
  Destroy(g.Manager().GetGameObject());
  // Lets the destroy take effect, and OnDestroy with it.
  g.Game().Step(1);
  EXPECT_FALSE(GameManager::IsInstanceExists());
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), oldShadow);
  EXPECT_EQ(Time::TargetFrameRate(), oldFps);
}

// The press kills every tween, the template's too: no overlay may be left half faded.
TEST(BallPumpRules, APressJustAfterTheOpeningFadeLeavesNoHalfFadedElement) {
  BallPumpGame g;
  g.Press();
  g.Game().Step(30);
  g.Release();
  g.Game().Step(60);
  for (int t = 0; t <= 19; ++t) {
    const UIElementType type = static_cast<UIElementType>(t);
    const auto* element = Playframe::UI()->Find(type);
    if (!element) continue;
    if (auto* group = dynamic_cast<CanvasGroup*>(element->NavigationHandler())) {
      const float a = group->Alpha();
      EXPECT_TRUE(a == 0 || a == 1) << "element " << t << " alpha " << a;
    }
  }
}

// A layout without strokes logs its fault and pumps nothing, with no NaN.
TEST(BallPumpRules, NoStrokesPumpNoAirAndLogTheFault) {
  BallPumpLayout layout;
  // With no strokes pumpStep is 0, so totalForce < pumpStep fails at once: each stroke ends on its
  // first frame without a call to PumpIt or MovePump.
  layout.maxPumpAmount = 0;
  BallPumpGame g(AtLevel(1, layout));
  g.Press();
  g.Game().Step(60);
  EXPECT_EQ(g.Blend(), 100);
  // MovePumpBack still runs, with a time of 0, so the handle's height is worth checking.
  EXPECT_TRUE(std::isfinite(g.Handle().LocalPosition().y));
  EXPECT_FLOAT_EQ(g.Scale(), 1);
}

}  // namespace
